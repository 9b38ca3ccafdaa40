#include <string>

#include "scenes/range_kit.h"
#include "scenes/strike_kit.h"
#include "scenes/strike_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/weapon_change.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kEyeHeight = 1.6f;

struct Option {
    const char* picture;
    GameObject* shown;
    GameObject* hidden;
    bool video = false;
};

WeaponChange::ObjectEnableDisableList MakeOption(const Option& option, Image& slot) {
    WeaponChange::ObjectEnableDisableList list;
    list.currentSprite = option.picture;
    list.uiRef = &slot;
    list.objectToEnable = {option.shown};
    list.objectToDisable = {option.hidden};
    list.haveRvVideos = option.video;
    return list;
}

// A gun on the rig that waits on its rack until it is picked for the fight.
PlayerShooting& RackedGun(const LevelFrame& level, const char* name, Guntype type) {
    PlayerShooting& gun = GunOnRig(level, {.name = name, .guntype = type, .aimType = FireMode::Hold});
    gun.hasVehicalScript = true;
    gun.totalTargetsToShoot = 1;
    gun.totalBulletToShoot = 60;
    gun.gunDelay = 0.15f;
    gun.Owner().SetActive(false);
    gun.SetEnabled(false);
    return gun;
}

// The fight after the choice: a jeep rolls up the lane with the squad walking behind the player.
GameObject& Fight(WeaponChange& choice) {
    GameObject& fight = Hidden(Prop("choiceFight", {0, 0, 20}));
    Vehicle& jeep =
        EnemyVehicle({.name = "choiceJeep", .at = {0, kEyeHeight, 18}, .hits = 6, .pieces = 2}, &fight);
    choice.listOfObjectsToChangeTag = {&jeep.Owner()};
    return fight;
}

}  // namespace

void BuildWeaponChoice() {
    const LevelFrame level = BuildLevelFrame({.cameras = {{{0, kEyeHeight, 0}, {0, kEyeHeight, 20}}}});
    UIManager& hud = level.hud;
    GameManager& game = level.game;
    Prop("armoury", {0, 0, 10});
    Backstop({0, kEyeHeight, 40}, {40, 12, 1});
    auto* choice = Prop("weaponChange", {}).Add<WeaponChange>();
    GameObject& fight = Fight(*choice);

    // The option buttons on the HUD's weapon panel, and the pictures the stages put on them.
    UiBuilder ui;
    GameObject& panel = *hud.weaponPanel;
    GameObject& first = ui.Press("choiceOption1", {300, 520, 380, 380});
    GameObject& second = ui.Press("choiceOption2", {780, 520, 380, 380});
    // On the panel, where they stay on the screen: they scale in and out with it.
    for (GameObject* button : {&first, &second}) button->GetTransform().SetParent(&panel.GetTransform());
    choice->selectionButtons = {&first, &second};
    OnClick(first, choice, [choice] {
        choice->ClickOnFirstButton();
        choice->PopSelectedUI();
    });
    OnClick(second, choice, [choice] {
        choice->ClickOnSecondButton();
        choice->PopSelectedUI();
    });
    OnClick(*hud.weponSelectionNextButton, choice, &WeaponChange::ClickOnNextButton);
    hud.weaponPanelRvImageOption1->Owner().SetActive(false);
    hud.weaponPanelRvImageOption2->Owner().SetActive(false);
    Image& slot1 = *first.Get<Image>();
    Image& slot2 = *second.Get<Image>();

    // Stage 0, the sidearm; stage 1, the armour of the target (the heavy one behind a video); stage 2, the
    // gun for the fight.
    GameObject& pistolOnBelt = Hidden(Shown("pistolOnBelt", {0.3f, 1, 0.3f}, {"Pistol"}).Owner());
    GameObject& knifeOnBelt = Hidden(Shown("knifeOnBelt", {0.3f, 1, 0.3f}, {"Knife"}).Owner());
    GameObject& lightArmour = Hidden(Prop("lightArmourSign", {0, 3, 18}));
    GameObject& heavyArmour = Hidden(Prop("heavyArmourSign", {0, 3, 18}));
    // Both held down: a vehicle counts for the gun once the hit that brings it down has landed.
    PlayerShooting& turret = RackedGun(level, "turretGun", Guntype::Turret);
    PlayerShooting& m16 = RackedGun(level, "m16Gun", Guntype::M16);
    choice->FirstListOfObjectsToEnable = {MakeOption({"Pistol", &pistolOnBelt, &knifeOnBelt}, slot1),
                                          MakeOption({"LightArmour", &lightArmour, &heavyArmour}, slot1),
                                          MakeOption({"Turret", &turret.Owner(), &m16.Owner()}, slot1)};
    choice->SecondListOfObjectsToEnable = {
        MakeOption({"Knife", &knifeOnBelt, &pistolOnBelt}, slot2),
        MakeOption({"HeavyArmour", &heavyArmour, &lightArmour, true}, slot2),
        MakeOption({"M16", &m16.Owner(), &turret.Owner()}, slot2)};
    // The armour sets how many hits the jeep takes, and makes it the fight's target.
    for (auto* list : {&choice->FirstListOfObjectsToEnable, &choice->SecondListOfObjectsToEnable}) {
        const int hits = list == &choice->FirstListOfObjectsToEnable ? 2 : 6;
        (*list)[1].onselectionEvent.Add(choice, [choice, hits] {
            choice->AssignNoOfBulletToDestroy(hits);
            choice->AssignTag("ManualTarget");
        });
    }
    const auto arm = [&game](PlayerShooting& picked, PlayerShooting& other) {
        other.SetEnabled(false);
        picked.SetEnabled(true);
        game.activeShootingScript = &picked;
    };
    choice->FirstListOfObjectsToEnable[2].onselectionEvent.Add(choice,
                                                               [arm, &turret, &m16] { arm(turret, m16); });
    choice->SecondListOfObjectsToEnable[2].onselectionEvent.Add(choice,
                                                                [arm, &turret, &m16] { arm(m16, turret); });

    // After the last stage: the fight with the pick.
    choice->EndCinamatic = true;
    choice->FirstWeapon = After(0.5f, choice, [&fight, &hud] {
        fight.SetActive(true);
        hud.ShowTutorial(true, "Stop the jeep!");
    });
    level.start.EndEvents.Add(choice, [choice, &hud] {
        choice->SetUiInfo();
        hud.TurnOnWeaponPanel(*choice);
        hud.ShowTutorial(true, "Pick your kit");
    });
}

}  // namespace drillmoor
