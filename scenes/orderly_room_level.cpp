// Level 45, the orderly room: the recruit's file, signed and stamped on the HUD's widgets.

#include <string>

#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/input_relay.h"
#include "scenes/level_frame.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kFileDelay = 1;
constexpr float kSubtitleShown = 1.5f;
constexpr float kSentBackFor = 1;
constexpr int kStamp = 0;
constexpr int kSendBack = 1;

struct Form {
    GameObject& sign;
    Image& signedTick;
    Image& stampedTick;
    Text& decision;
};

Form BuildForm() {
    UiBuilder ui;
    Caption(ui, "signedTickLabel", {300, 1480, 400, 70}, "SIGNED");
    Caption(ui, "stampedTickLabel", {780, 1480, 400, 70}, "STAMPED");
    Image& signedTick = *ui.Picture("signedTick", {300, 1400, 80, 80}).Get<Image>();
    Image& stampedTick = *ui.Picture("stampedTick", {780, 1400, 80, 80}).Get<Image>();
    signedTick.raycastTarget = stampedTick.raycastTarget = false;
    Text& decision = *Caption(ui, "fileDecision", {540, 1320, 900, 70}, "FILE OPEN").Get<Text>();
    GameObject& sign = Hidden(CaptionedPress(ui, "signButton", {540, 760, 420, 130}, "SIGN"));
    return {sign, signedTick, stampedTick, decision};
}

// Signed, the file goes half way on the bar and the clerk asks what to do with it.
void OnSigned(UIManager& hud, const Form& form) {
    form.sign.SetActive(false);
    hud.ChangeImageColorToGreen(form.signedTick);
    hud.SetProgressBarValue(0.5f);
    hud.TurnOnSubtitle("FILE SIGNED");
    hud.TurnOffSubtitlePanelDelay(kSubtitleShown);
    hud.ShowChoiceButton();
}

// Stamped, the file is done; sent back, the clerk puts the question again a moment later.
SelectionRelay& Decisions(UIManager& hud, const Form& form) {
    auto* relay = Hidden(*GameObject::Create("fileDecisions")).Add<SelectionRelay>();
    relay->onSelection.resize(2);
    relay->onSelection[kStamp].Add(&hud, [&hud, form] {
        hud.CloseChoiceButton();
        hud.ChangeImageColorToGreen(form.stampedTick);
        hud.SetProgressBarValue(1);
        form.decision.text = "FILE STAMPED";
        // Filed away: the file leaves the screen to DONE.
        hud.filePopUp->SetActive(false);
        OfferConfirm(hud, "Filed: tap DONE");
    });
    relay->onSelection[kSendBack].Add(&hud, [&hud, &decision = form.decision] {
        hud.TurnOffChatButtonFromEvent();
        decision.text = "FILE SENT BACK";
        hud.ShowTutorial(true, "The clerk sends it back: stamp it");
    });
    relay->onSelection[kSendBack].Add(relay, [relay, &hud] {
        relay->Schedule("AskAgain", kSentBackFor, [&hud] { hud.TurnOnChatButtonFromEvent(); });
    });
    return *relay;
}

}  // namespace

void BuildOrderlyRoomLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 2, -3}, {0, 1, 1}}}});
    UIManager& hud = level.hud;
    Prop("desk", {0, 0, 1});
    Prop("rubberStamp", {0.5f, 0.8f, 1});
    hud.chatButton1->text = "STAMP IT";
    hud.chatButton2->text = "SEND IT BACK";
    const Form form = BuildForm();
    SelectionRelay& decisions = Decisions(hud, form);

    // The file is read without the advert: the banner goes as the level starts, the file comes up after.
    StartingSequeance& start = level.start;
    start.EndEvents.Add(&hud, &UIManager::HideBannerFrom);
    start.EndEvents.Add(&hud, [&hud] { hud.TurnOnFilePopUp(kFileDelay); });
    start.EndEvents.Add(&decisions, [&decisions] { decisions.Owner().SetActive(true); });
    start.endEventDelay = kFileDelay;
    start.EndEventDelay.Add(&form.sign, [&sign = form.sign] { sign.SetActive(true); });
    OnClick(form.sign, &hud, [&hud, form] { OnSigned(hud, form); });
    // Before the file, the start screen offers the kit inspection once more, as a rehearsal.
    UiBuilder ui;
    GameObject& rehearse =
        CaptionedPress(ui, "rehearseButton", {540, 1150, 520, 130}, "REHEARSE THE INSPECTION");
    OnClick(rehearse, &hud, [] { Scenes::Load(kInspectionLevel); });
    start.EndEvents.Add(&rehearse, [&rehearse] { rehearse.SetActive(false); });
    EndLevelWhenConfirmed(level);
}

}  // namespace drillmoor
