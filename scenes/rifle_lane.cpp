#include <string>

#include "core/scene_objects.h"
#include "scenes/range_kit.h"
#include "scenes/shooting_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/night_vision_activate.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kShots = 40;
constexpr int kMagazine = 30;
constexpr float kEyeHeight = 1.6f;
constexpr int kLightsOutAtShot = 15;
constexpr int kTalkAtShot = 8;
const Color kDusk{0.2f, 0.2f, 0.25f, 1};
const Color kDark{0.02f, 0.02f, 0.04f, 1};
const Color kNightVisionGreen{0.1f, 0.6f, 0.15f, 1};

// The boards score their tags; the one with the civilian on it costs points. (8, 9 and 10 are the tags of
// props that break apart.)
void Boards() {
    struct Board {
        const char* name;
        float x;
        const char* points;
    };
    for (const Board& board : {Board{"scoreBoardCentre", 0, "15"}, Board{"scoreBoardLeft", -4, "5"},
                               Board{"scoreBoardCivilian", 4, "-3"}}) {
        GameObject& box = Shown(board.name, {board.x, kEyeHeight, 20}, {"ScoreBoard"}).Owner();
        box.tag = board.points;
        box.layer = kTargetLayer;
        box.GetTransform().SetLocalScale({2, 2, 0.2f});
        box.Add<BoxCollider>();
    }
    // Whatever misses the boards lands in the bank, and scores what its tag says: nothing.
    Backstop({0, kEyeHeight, 30}, {40, 12, 1}).tag = "0";
}

struct NightVisionSwitch {
    NightVisionActivate& vision;
    GameObject& button;  // up once the lights are out
};

NightVisionSwitch NightVision() {
    auto* vision = GameObject::Create("nightVision")->Add<NightVisionActivate>();
    vision->defaultLight = kDark;
    vision->nightVisionColor = kNightVisionGreen;
    UiBuilder ui;
    GameObject& overlay = Hidden(ui.Picture("nightVisionObject", kFullScreen));
    overlay.Get<Image>()->color = {0.1f, 1, 0.2f, 0.25f};
    overlay.Get<Image>()->raycastTarget = false;
    vision->nightVisionObject = &overlay;
    GameObject& button = Hidden(ui.Press("nightVisionButton", {960, 760, 150, 150}));
    ui.Label("nightVisionCaption", {960, 760, 140, 60}, "NV", &button);
    OnClick(button, vision, &NightVisionActivate::ToggleNightVision);
    return {*vision, button};
}

// At the fifteenth shot the lane goes dark and the night-vision switch comes up; the instructor's talk under
// way is cut short.
void LightsOut(PlayerShooting& gun, UIManager& hud, const NightVisionSwitch& night) {
    gun.callMidEventAfterBulletShot = true;
    gun.callMidEventAfterBulletShootCount = kLightsOutAtShot;
    gun.midLevelShootingEvents.resize(1);
    EventList& dark = gun.midLevelShootingEvents[0].DelayEvents;
    dark.Add(&gun, &PlayerShooting::StopCallingMidMoreEvent);
    dark.Add(&night.vision, [&vision = night.vision, &button = night.button] {
        RenderSettings::Current().ambientLight = vision.defaultLight;
        RenderSettings::Current().fog = true;
        button.SetActive(true);
    });
    dark.Add(&hud, [&hud] { hud.ShowTutorial(true, "Lights out! Tap NV for night vision"); });

    gun.moreMidLevelEvents.resize(1);
    MoreMidLevelEvents& talk = gun.moreMidLevelEvents[0];
    talk.callAfterEmemyDied = kTalkAtShot;
    talk.midLevelEvents.resize(2);
    talk.midLevelEvents[0].DelayEvents.Add(&hud,
                                           [&hud] { hud.ShowTutorial(true, "Short bursts, recruit!"); });
    talk.midLevelEvents[1].delayTime = 6;
    talk.midLevelEvents[1].DelayEvents.Add(&hud,
                                           [&hud] { hud.ShowTutorial(true, "Keep the muzzle down range"); });
}

void LaneClear(PlayerShooting& gun, UIManager& hud) {
    gun.stagesAfterShooting = true;
    gun.stagesAfterShootingEvents.resize(2);
    gun.stagesAfterShootingEvents[0].delayTime = 0.5f;
    gun.stagesAfterShootingEvents[0].DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Lane clear!"); });
    gun.stagesAfterShootingEvents[1].delayTime = 1;
    gun.stagesAfterShootingEvents[1].DelayEvents.Add(&hud, [&hud] {
        hud.DisableTutorial();
        hud.EnableSuccessEndText();
        hud.TurnOnConfitty(true);
        hud.ShowLevelEndPanel(2);
    });
}

}  // namespace

void BuildRifleLane() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, kEyeHeight, 0}, {0, kEyeHeight, 20}}}});
    RenderSettings::Current().ambientLight = kDusk;
    Prop("rifleLane", {0, 0, 12});
    UIManager& hud = level.hud;
    PlayerShooting& gun =
        GunOnRig(level, {.guntype = Guntype::M16, .aimType = FireMode::Hold, .stageType = StageType::Auto});
    gun.gunDelay = 0.1f;
    gun.totalBulletToShoot = kShots;
    // The boards score, none of them counts: the lane ends on its shots.
    gun.totalTargetsToShoot = kShots;
    gun.showPointPopUp = true;
    gun.scoreText = hud.scoreText;
    gun.gunRecoil = gun.Owner().Add<Animation>();
    gun.gunRecoil->clips = {{"M16Recoil", 0.1f}};
    gun.itHasReload = true;
    gun.magazineSize = kMagazine;
    gun.gunReloadTime = 1.5f;
    gun.relodeClip = Resources::Find<AudioClip>(resource::kReloadClip);
    gun.overrideUIPanel = true;  // the HUD's reload panel, with its seconds
    gun.reloadTimeText = true;
    gun.cameraShake = true;
    // The magazine's count shows on the M16's panel, which the gun brings up and the level end puts away.
    hud.bulletCount->GetTransform().SetParent(&hud.M16bulletPanel->GetTransform());
    hud.bulletCount->Owner().SetActive(true);
    Boards();
    LightsOut(gun, hud, NightVision());
    LaneClear(gun, hud);
    level.start.EndEvents.Add(&hud, [&hud] {
        ShowParentOf(hud.scoreText.Get(), true);
        hud.ShowTutorial(true, "Hold to fire");
    });
}

}  // namespace drillmoor
