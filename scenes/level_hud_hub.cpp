// The level HUD's start screen: the hub's buttons with their locks, the tutorial hands, and the level-name
// list.

#include "scenes/level_hud_panels.h"

#include <string>

#include "scenes/campaign_levels.h"
#include "scenes/scene_resources.h"

namespace drillmoor::hud_panels {

using namespace engine;

namespace {

// One row of the hub's table. Rows are filled by position, and each HUD_FIELD supplies two
// neighbouring members, the field pointer and its name, so those pairs must stay together and in
// this order.
struct HubButton {
    PanelField object;
    const char* name;
    // Points to a second UIManager field for the same widget: `object` names the one for the game
    // object, this one the one for its Button component.
    Ref<Button> UIManager::*button;
    Ref<Image> UIManager::*icon;
    const char* iconName;
    PanelField lock;
    const char* lockName;
    ScreenBox at;
    // Whether the button is visible when the HUD is built. This is separate from being locked: the
    // camp button is shown but cannot be pressed yet.
    bool shown;
    void (UIManager::*onClick)();
    const char* caption;
};

}  // namespace

// Lays out the start screen. The bottom panel and the two full-screen backdrops come first, then
// the five lockable buttons from the table, then the widgets that have no lock. A backdrop moved
// below the loop would cover the buttons.
void Hub(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = h.Picture(HUD_FIELD(mainButtonPanel), {540, 150, 1080, 260});
    h.Picture(HUD_FIELD(characterImage), {540, 170, 200, 240}, &panel);
    hud.characterImagesMale = {"recruitMale0", "recruitMale1", "recruitMale2", "recruitMale3"};
    hud.characterImagesFemale = {"recruitFemale0", "recruitFemale1", "recruitFemale2", "recruitFemale3"};
    // The tutorial backdrops sit behind the hub buttons.
    Hidden(h.Picture(HUD_FIELD(buttonBgImage), kFullScreen));
    Hidden(h.Picture(HUD_FIELD(storeUiBgImage), kFullScreen));

    // The campaign opens the daily reward, the gun store and the training ground later; the camp shows
    // locked.
    const HubButton buttons[] = {
        {HUD_FIELD(dailRewardButton),
         &UIManager::dailyRewardButtonRef,
         HUD_FIELD(dailyRewardIcon),
         HUD_FIELD(dailyRewardLockImage),
         {120, 1400, 180, 180},
         false,
         &UIManager::EnableDailyRewardPanel,
         "DAILY REWARD"},
        {HUD_FIELD(campButton),
         &UIManager::campButtonRef,
         HUD_FIELD(campIcon),
         HUD_FIELD(campRewardLockImage),
         {120, 1200, 180, 180},
         true,
         &UIManager::OnClickCampButton,
         "CAMP"},
        {HUD_FIELD(trainingGroundButton),
         &UIManager::TrainingGroundButtonRef,
         HUD_FIELD(trainingIcon),
         HUD_FIELD(trainingLockImage),
         {120, 1000, 180, 180},
         false,
         &UIManager::OnclickTrainingGround,
         "TRAINING"},
        {HUD_FIELD(storeButton),
         &UIManager::storeButtonRef,
         HUD_FIELD(storeIcon),
         HUD_FIELD(storeLockImage),
         {960, 1400, 180, 180},
         true,
         &UIManager::OnClickStoreButton,
         "STORE"},
        {HUD_FIELD(gunStoreButton),
         &UIManager::gunStoreButtonRef,
         HUD_FIELD(gunStoreIcon),
         HUD_FIELD(gunStoreLockImage),
         {960, 1200, 180, 180},
         false,
         &UIManager::OnClickGunStoreButton,
         "GUN STORE"},
    };
    for (const HubButton& b : buttons) {
        GameObject& button = h.Press(b.object, b.name, b.at);
        button.SetActive(b.shown);
        // Press has stored the game object under `object`; the Button reference is a separate
        // field and is filled by hand.
        hud.*b.button = button.Get<Button>();
        // The icon takes 60 percent of the button around the same centre, so a button of 180 gets
        // an icon of 108.
        const ScreenBox badge{b.at.x, b.at.y, b.at.width * 0.6f, b.at.height * 0.6f};
        h.Picture(b.icon, b.iconName, badge, &button);
        // The caption lies along the lower edge inside the button: for the camp, centred at 1200,
        // it spans 1110 to 1150 and the button ends at 1110.
        h.Ui().Label(std::string(b.name) + "Caption", {b.at.x, b.at.y - 70, b.at.width, 40}, b.caption,
                     &button);
        // Locked where the campaign has not opened them yet; the HUD's start-up unlocks them.
        h.Picture(b.lock, b.lockName, {b.at.x + 60, b.at.y + 60, 70, 70}, &button);
        button.Get<Button>()->interactable = false;
        // The handler is bound while the button is still locked, so unlocking needs no further
        // binding.
        OnClick(button, &hud, b.onClick);
    }
    // Kept out of the table because it has no icon, no lock and no second field; it can be pressed
    // from the start.
    GameObject& leaderBoard = h.Press(HUD_FIELD(leaderBoardButton), {960, 1000, 180, 180});
    h.Ui().Label("leaderBoardButtonCaption", {960, 930, 180, 40}, "LEADERBOARD", &leaderBoard);
    OnClick(leaderBoard, &hud, &UIManager::ShowTournamentSelection);
    Hidden(h.Picture(HUD_FIELD(storeTutorialHand), {900, 1320, 140, 140}));
    Hidden(h.Picture(HUD_FIELD(camptutorialHand), {180, 1120, 140, 140}));
    // This button and the next share one box and both start hidden. If both were shown, the gun
    // shop's, built later, would take the press. They reuse the handlers of the hub's store
    // buttons.
    OnClick(Hidden(h.Press(HUD_FIELD(challangeStoreButton), {960, 800, 180, 180})), &hud,
            &UIManager::OnClickStoreButton);
    OnClick(Hidden(h.Press(HUD_FIELD(challangeGunShopButton), {960, 800, 180, 180})), &hud,
            &UIManager::OnClickGunStoreButton);
    // The settings stay at hand through the level: the panel pauses whatever runs.
    OnClick(h.Ui().Press("settingButton", {1010, 1690, 110, 110}), &hud, &UIManager::OnClickSettingButton);
}

void LevelNames(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(levelNamePanel), kFullScreen));
    GameObject& list = h.Node(HUD_FIELD(parentObject), {540, 900, 1000, 1560}, &panel);
    list.Add<VerticalLayout>()->spacing = 10;
    // Every entry jumps to its own scene when pressed.
    const Template entry = Templates::Find(resource::kLevelNameEntry);
    // Without the template the list stays empty and objectToInstantiate is left unset, while the
    // rest of the panel is still built.
    if (entry) {
        // Wraps the template's builder so that entries the HUD makes later get the click handler
        // too. The inner builder is copied into the lambda because `entry` is gone once this
        // function returns.
        hud.objectToInstantiate = {entry.path, [builder = entry.builder, &hud] {
                                       GameObject* made = builder();
                                       OnClick(*made, &hud, &UIManager::ClickOnLevelNameButton);
                                       return made;
                                   }};
        // The list holds the entry of scene 1; the HUD adds one per further campaign level.
        GameObject* first = hud.objectToInstantiate.builder();
        // An entry is named by its scene number, here "1".
        first->name = std::to_string(1);
        first->GetTransform().SetParent(&list.GetTransform(), false);
    }
    // One less than the last scene because scene 1 is already in the list: if the last were 50, 49
    // entries would remain to be made.
    hud.totalObjectHaveToInstantiate = kLastIndexedScene - 1;
    OnClick(h.Ui().Press("levelNameCloseButton", {1000, 1800, 110, 110}, &panel), &hud,
            &UIManager::CloseTheLevelNameButton);
}

}  // namespace drillmoor::hud_panels
