#pragma once
// A small shooting range for the gun's tests: the level's game state, input hub and real HUD (with a bullet
// panel of ten icons), a main camera, a list of three level cameras, the gun aiming along its world crosshair
// from the muzzle, and targets placed where a test wants them. The gun fires its pooled trail, score pop-ups,
// hit marks and hit effects from the templates registered here.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/level_info.h"
#include "core/ui_manager.h"
#include "scenes/level_hud.h"
#include "scenes/scene_resources.h"
#include "shooting/bullet_panel.h"
#include "shooting/i_on_get_shot.h"
#include "shooting/player_shooting.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/seam_stand_ins.h"
#include "tests/support/ui_widgets.h"

namespace drillmoor::testing {

// Notes when it was shot, on scaled time.
class ShotRecorder : public Behaviour, public IOnGetShot {
  public:
    std::vector<double> shotAt;
    void OnGetShot() override { shotAt.push_back(Time::Now()); }
};

inline constexpr int kRangeBulletIcons = 10;

// A HUD with only the range modes (and the coin label every HUD keeps), for the targets' own tests.
inline UIManager& RangeModes(bool shatter, bool flip) {
    auto* hud = GameObject::Create("UIManager")->Add<UIManager>();
    hud->coinCount = AddWidget<Text>("coinCount");
    hud->coinPanel = AddWidget<UiRect>("coinPanel");
    hud->shatterObject = shatter;
    hud->flipObject = flip;
    return *hud;
}

// A target box at a point, on a shootable layer (under `parent` when given).
inline GameObject& Target(const std::string& name, Vector3 at, const std::string& tag = "ManualTarget",
                          int layer = 7, GameObject* parent = nullptr) {
    GameObject* target = GameObject::Create(name, parent);
    target->tag = tag;
    target->layer = layer;
    target->GetTransform().SetPosition(at);
    target->Add<BoxCollider>();
    return *target;
}
inline const Vector3 kMuzzle{0, 1, 0};

class ShootingRange : public engine::testing::RuntimeTest {
  protected:
    // Opens the range; `setUp` runs inside the scene's build, after the range is made, to set the gun and
    // place targets as a scene would. The gun starts as a manual stage with a hundred targets and shots to
    // go, so that no shot ends the level unless a test says so.
    void OpenRange(const std::function<void(PlayerShooting&)>& setUp = {}) {
        BuildList builds;
        builds.AddResource(resource::kCoinsClip, AudioClip{"Coins", 1});
        builds.AddResource(resource::kPopClip, AudioClip{"SoftPop", 0.3f});
        builds.AddResource(resource::kLevelTable, LevelPrefabScript{{LevelInfo{}, LevelInfo{}}});
        builds.AddTemplate("Shots/Trail", [] {
            GameObject* trail = GameObject::Create("trail");
            trail->Add<TrailRenderer>();
            return trail;
        });
        builds.AddTemplate("PopUps/Score", [] { return PopUp("scorePopUp", "0"); });
        builds.AddTemplate("PopUps/HeadShot", [] {
            GameObject* popUp = PopUp("headShotPopUp", "HEADSHOT");
            popUp->GetTransform().Child(0)->Owner().SetActive(false);
            return popUp;
        });
        builds.AddTemplate("Marks/Bullet", [] { return GameObject::Create("bulletMark"); });
        builds.AddTemplate("Effects/Hit", [] { return GameObject::Create("hitEffect"); });
        builds.AddScene("Range", [this, setUp] {
            auto* game = GameObject::Create("GameManager")->Add<GameManager>();
            game->cameraManager = &Cameras();
            GameObject::Create("InputManager")->Add<InputManager>();
            UIManager& hud = BuildLevelHud(1, {.rankBar = [](GameObject& bar, Button& button) -> RankBar& {
                                               auto* rank = bar.Add<StandInRankBar>();
                                               rank->rankPanelButton = &button;
                                               return *rank;
                                           }});
            hud.levelCompleteSprite = {"won"};
            hud.levelFailCompleteSprite = {"lost"};
            BulletIcons(hud);
            GameObject* camera = GameObject::Create("mainCamera");
            camera->tag = Camera::kMainTag;
            camera->Add<Camera>();
            GameObject* rig = GameObject::Create("gun");
            auto* gun = rig->Add<PlayerShooting>();
            gun->bullet = Templates::Find("Shots/Trail");
            gun->ScorePopUp = Templates::Find("PopUps/Score");
            gun->headShotPopUp = Templates::Find("PopUps/HeadShot");
            gun->bulletMark = Templates::Find("Marks/Bullet");
            gun->hitEffect = Templates::Find("Effects/Hit");
            GameObject* muzzle = GameObject::Create("bulletPoint", rig);
            muzzle->GetTransform().SetPosition(kMuzzle);
            gun->bulletPoint = muzzle;
            GameObject* sight = GameObject::Create("worldCrossHair", rig);
            sight->GetTransform().SetPosition(kMuzzle);
            gun->worldCrossHair = sight;
            gun->stageType = StageType::Manual;
            gun->totalTargetsToShoot = 100;
            gun->totalBulletToShoot = 100;
            if (setUp) setUp(*gun);
        });
        StartBuilds(std::move(builds));
    }

    PlayerShooting& Gun() const { return *runtime->FindObject("gun")->Get<PlayerShooting>(); }
    UIManager& Hud() const { return *UIManager::instance; }

    // Turns the world crosshair towards a point.
    void AimAt(Vector3 point) const { Gun().worldCrossHair->GetTransform().LookAt(point); }

    // A tap anywhere (the gun ignores where) and the frames it takes.
    void Fire() { Tap({540, 960}); }
    void Press() {
        runtime->input().PressFinger(0, {540, 960});
        StepFrames(1);
    }
    void Lift() {
        runtime->input().ReleaseFinger(0, {540, 960});
        StepFrames(1);
    }

    int Pulses(HapticPulse pulse) const {
        int count = 0;
        for (const HapticPlay& play : runtime->haptics().Played()) count += play.pulse == pulse ? 1 : 0;
        return count;
    }

    bool EndPanelDue() const { return Hud().IsScheduled("EnableEndPanelDelay"); }
    const std::string& Headline() const { return Hud().levelCompleteImage->sprite; }

    // The level's camera i (a virtual camera; camera 0 is on at the start).
    GameObject& LevelCamera(int i) const { return *GameManager::instance->cameraManager->cameras.at(i); }
    bool CameraOn(int i) const { return LevelCamera(i).IsActiveSelf(); }

  private:
    static CameraManager& Cameras() {
        auto* list = GameObject::Create("cameraManager")->Add<CameraManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* camera = GameObject::Create("cameras" + std::to_string(i));
            camera->Add<VirtualCamera>();
            camera->SetActive(i == 0);
            list->cameras.push_back(camera);
        }
        list->activeCam = list->cameras.front();
        return *list;
    }

    static GameObject* PopUp(const std::string& name, const std::string& text) {
        GameObject* popUp = GameObject::Create(name);
        GameObject::Create("text", popUp)->Add<Text>()->text = text;
        return popUp;
    }

    // Ten empty icons with a full one over each, as the HUD's bullet panel holds them.
    static void BulletIcons(UIManager& hud) {
        GameObject* row = GameObject::Create("bulletPanel");
        auto* panel = row->Add<BulletPanel>();
        for (int i = 0; i < kRangeBulletIcons; ++i) {
            GameObject* empty = GameObject::Create("bulletGreyImage" + std::to_string(i), row);
            panel->bulletGreyImage.push_back(empty->Add<Image>());
            GameObject* slot = GameObject::Create("bulletImage" + std::to_string(i), row);
            panel->bulletImage.push_back(slot->Add<Image>());
            GameObject::Create("full", slot)->Add<Image>();
        }
        hud.bulletPanel = panel;
    }
};

}  // namespace drillmoor::testing
