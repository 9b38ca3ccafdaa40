// The base HUD on the 1080 × 1920 screen: the coins, the back button, the army counters, the battle and map
// buttons, the purchase ring, the reward panel, the tutorial panel and pointer, and the coin effects.

#include <string>

#include "base/ideal_ui_manager.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr const char* kCoinsClip = "Audio/Base Coins";
constexpr int kFlyOutCoins = 5;
// Both tutorial clips, the one that brings the panel in and the one that takes it out, last this
// long.
constexpr float kTutorialClipSeconds = 0.3f;

void CoinDisplay(UiBuilder& ui, IdealUIManager& hud) {
    GameObject& panel = ui.Picture("coinPanel", {900, 1830, 195, 90});
    hud.coinPanel = panel.Get<UiRect>();
    // Children take screen coordinates, not offsets from their panel. The panel spans x 802.5 to
    // 997.5 around 900; the icon covers 805 to 865 and the count 865 to 985, so both fit inside.
    // Moving the panel means changing their numbers too.
    hud.coinIcon = ui.Picture("coinIcon", {835, 1830, 60, 60}, &panel).Get<UiRect>();
    hud.coinCount = ui.Label("coinCount", {925, 1830, 120, 60}, "0", &panel).Get<Text>();
    GameObject& flyOut = ui.Node("animCoinP", kFullScreen);
    // The coins wait hidden exactly on the coin icon, at the same size. Their parent spans the
    // whole screen and is not a child of the coin panel. The manager is handed that parent alone,
    // so it has to reach the coins as its children.
    for (int i = 0; i < kFlyOutCoins; ++i)
        Hidden(ui.Picture("flyOutCoin" + std::to_string(i), {835, 1830, 60, 60}, &flyOut));
    hud.animCoinP = &flyOut;
    hud.coinCollectSource = &Sound("coinCollectSource", kCoinsClip, &ui.Canvas());
    hud.moneyColleactParticle = GameObject::Create("moneyColleactParticle", &panel)->Add<UiParticleBurst>();
}

void ArmyCounters(UiBuilder& ui, IdealUIManager& hud) {
    GameObject& panel = ui.Picture("battleUnitPanel", {540, 1700, 760, 90});
    hud.battleUnitPanel = &panel;
    // Five labels, 130 wide and 150 apart, leave gaps of 20 and run from x 175 to 905, inside the
    // panel's 160 to 920. A sixth counter needs a wider panel or a smaller step.
    hud.battleUnitText = ui.Label("battleUnitText", {240, 1700, 130, 60}, "0", &panel).Get<Text>();
    hud.battleUnitJeepText = ui.Label("battleUnitJeepText", {390, 1700, 130, 60}, "0", &panel).Get<Text>();
    hud.battleUnitTankText = ui.Label("battleUnitTankText", {540, 1700, 130, 60}, "0", &panel).Get<Text>();
    hud.battleUnitJetText = ui.Label("battleUnitJetText", {690, 1700, 130, 60}, "0", &panel).Get<Text>();
    hud.battleUnitShipText = ui.Label("battleUnitShipText", {840, 1700, 130, 60}, "0", &panel).Get<Text>();
}

// The map itself comes with the battle map; until then its panel holds a title and a way back, which reloads
// the base as every way out of the map does.
void BattleAccess(UiBuilder& ui, IdealUIManager& hud) {
    // The map and battle buttons start hidden and the manager keeps their objects, so that it can
    // show them later. The back button below is there from the start.
    GameObject& map = Hidden(ui.Press("mapButton", {985, 1520, 150, 150}));
    OnClick(map, &hud, &IdealUIManager::MapButtonClick);
    hud.mapButton = &map;
    hud.mapButtonImg = map.Get<Image>();
    GameObject& battle = Hidden(ui.Press("battleButton", {540, 260, 340, 140}));
    ui.Label("battleButtonCaption", {540, 260, 300, 80}, "BATTLE", &battle);
    OnClick(battle, &hud, &IdealUIManager::BattleButtonClick);
    hud.battleButton = &battle;
    hud.battlePanelOpenDelay = 0.2f;

    GameObject& panel = Hidden(ui.Picture("battleMapPanel", kFullScreen));
    hud.battleMapPanel = &panel;
    hud.battleCanvasGroup = panel.Add<UiGroup>();
    // The map panel starts both hidden and fully transparent. Showing the object is not enough:
    // the group's alpha has to rise as well.
    hud.battleCanvasGroup->alpha = 0;
    ui.Label("battleMapTitle", {540, 1500, 800, 120}, "WORLD MAP", &panel);
    // As a child of the panel, the close button appears and goes with the map. It loads the scene
    // anew instead of hiding the panel, so nothing here has to undo what opening the map changed.
    OnClick(ui.Press("closeMapButton", {980, 1830, 140, 110}, &panel), &hud,
            [] { Scenes::Load("Ideals V3"); });

    GameObject& back = ui.Press("backButton", {100, 1830, 150, 110});
    OnClick(back, &hud, &IdealUIManager::Back);
    hud.backButton = &back;
}

void PurchaseRing(UiBuilder& ui, IdealUIManager& hud) {
    // The ring starts at 540, 960, the middle of the screen. The fill bar is its child, so hiding
    // the ring hides the progress too.
    GameObject& ring = Hidden(ui.Picture("playerInteractionUiRectTransform", {540, 960, 160, 160}));
    hud.playerInteractionUiRectTransform = ring.Get<UiRect>();
    Image* fill = ui.Picture("playerInteractionFillBar", {540, 960, 140, 140}, &ring).Get<Image>();
    fill->fillAmount = 0;
    hud.playerInteractionFillBar = fill;
}

void RewardPanel(UiBuilder& ui, IdealUIManager& hud) {
    GameObject& panel = Hidden(ui.Picture("rewardPanel", {540, 960, 640, 420}));
    hud.rewardPanel = &panel;
    // The three headings share one rectangle and would overlap if shown together. Each starts
    // hidden inside the hidden panel, so a reward needs the panel and one heading switched on.
    hud.moneyInfo = &Hidden(ui.Label("moneyInfo", {540, 1080, 560, 80}, "COLLECT THE BRIEFCASE", &panel));
    hud.unlockInfo = &Hidden(ui.Label("unlockInfo", {540, 1080, 560, 80}, "UNLOCK FOR A VIDEO", &panel));
    hud.analyzerRequestText =
        &Hidden(ui.Label("analyzerRequestText", {540, 1080, 560, 80}, "HELP THE ANALYST", &panel));
    // The amount is not hidden by itself: it comes up with the panel, whichever heading is chosen.
    hud.rewardMoneyText = ui.Label("rewardMoneyText", {540, 960, 300, 90}, "0", &panel).Get<Text>();
    GameObject& accept = ui.Press("rewardAcceptButton", {540, 830, 320, 110}, &panel);
    OnClick(accept, &hud, &IdealUIManager::OnClickReawrdAcceptButton);
    hud.rewardAcceptButton = accept.Get<Button>();
    // The button's looks are handed over as sprite names, two colours with a pressed and an
    // unpressed state each.
    hud.rewardGreenUnpressed = "rewardGreenUnpressed";
    hud.rewardGreenPressed = "rewardGreenPressed";
    hud.rewardGreyUnpressed = "rewardGreyUnpressed";
    hud.rewardGreyPressed = "rewardGreyPressed";
}

void TutorialWidgets(UiBuilder& ui, IdealUIManager& hud) {
    GameObject& panel = Hidden(ui.Picture("tutorialPanel", {540, 1450, 900, 200}));
    hud.tutorialPanel = &panel;
    hud.tutorialText = ui.Label("tutorialText", {540, 1450, 860, 160}, "", &panel).Get<Text>();
    auto* clips = panel.Add<Animation>();
    // Clips are registered by name, so code that plays one must use exactly these strings.
    clips->clips = {{"tutorial enable", kTutorialClipSeconds}, {"tutorial disable", kTutorialClipSeconds}};
    hud.tutorialAnimation = clips;
    // The pointer is no child of the tutorial panel, so either can be shown without the other. The
    // three fields below are the object, rectangle and image of this one picture.
    GameObject& pointer = Hidden(ui.Picture("pointerObj", {540, 1060, 120, 120}));
    hud.pointerObj = &pointer;
    hud.pointerTrans = pointer.Get<UiRect>();
    hud.pointerIcon = pointer.Get<Image>();
}

}  // namespace

// The manager has to exist first, because each builder below writes its widgets into the manager's
// fields. No builder reads a field that another one sets, but their order is the order in which
// the widgets are created.
IdealUIManager& BuildBaseHud() {
    auto* hud = GameObject::Create("IdealUIManager")->Add<IdealUIManager>();
    UiBuilder ui;
    CoinDisplay(ui, *hud);
    ArmyCounters(ui, *hud);
    BattleAccess(ui, *hud);
    PurchaseRing(ui, *hud);
    RewardPanel(ui, *hud);
    TutorialWidgets(ui, *hud);
    return *hud;
}

}  // namespace drillmoor
