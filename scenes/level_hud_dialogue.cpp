// The level HUD's dialogue widgets: the subtitle, the two replies and their countdown, and the pop-ups.

#include "scenes/level_hud_panels.h"

#include "scenes/scene_resources.h"

namespace drillmoor::hud_panels {

using namespace engine;

namespace {

GameObject& Shrunk(GameObject& object) {
    object.GetTransform().SetLocalScale(Vector3::Zero());
    return object;
}

// A reply button raises its index to the HUD's selection listeners (the dialogue among them); the HUD reads
// the answer back from the label at child 1, behind the button's icon.
void ChoiceButton(HudBuilder& h, Ref<Button> UIManager::*button, const char* buttonName,
                  Ref<Text> UIManager::*label, const char* labelName, ScreenBox at, int reply,
                  GameObject& panel) {
    UIManager& hud = h.Hud();
    GameObject& choice = h.Press(button, buttonName, at, &panel);
    h.Ui().Picture("replyIcon", {at.x - at.width / 2 + 40, at.y, 50, 50}, &choice);
    h.Label(label, labelName, {at.x + 20, at.y, at.width - 80, at.height - 40}, {}, &choice);
    OnClick(choice, &hud, [&hud, reply] { hud.OnClickSelectionButton(reply); });
}

// A pop-up grows in from nothing over everything else and sounds as it opens; its message is the first
// label under it, its close button carries a label of its own.
GameObject& PopUp(HudBuilder& h, PanelField field, const char* name, const std::string& message) {
    GameObject& panel = Shrunk(Hidden(h.Picture(field, name, {540, 1000, 900, 900})));
    panel.Add<AudioSource>()->clip = Resources::Find<AudioClip>(resource::kPopClip);
    h.Ui().Label(std::string(name) + "Text", {540, 1150, 800, 300}, message, &panel);
    return panel;
}

GameObject& CloseButton(HudBuilder& h, Ref<Button> UIManager::*field, const char* name, GameObject& panel,
                        const std::string& caption) {
    GameObject& close = h.Press(field, name, {540, 700, 400, 130}, &panel);
    h.Ui().Label(std::string(name) + "Label", {540, 700, 360, 100}, caption, &close);
    // Its pop-up's opening makes it pressable.
    close.Get<Button>()->interactable = false;
    return close;
}

}  // namespace

void Dialogue(HudBuilder& h) {
    GameObject& subtitle = Shrunk(Hidden(h.Picture(HUD_FIELD(subtitleUi), {540, 460, 1000, 160})));
    h.Label(HUD_FIELD(subtitleText), {540, 460, 940, 120}, {}, &subtitle);
    // Up but shrunk: the dialogue grows the replies in and out.
    GameObject& choices = Shrunk(h.Node(HUD_FIELD(buttonsPanel), {540, 250, 1000, 260}));
    ChoiceButton(h, HUD_FIELD(narrativeButton1), HUD_FIELD(chatButton1), {300, 250, 440, 170}, 0, choices);
    ChoiceButton(h, HUD_FIELD(narrativeButton2), HUD_FIELD(chatButton2), {780, 250, 440, 170}, 1, choices);
    // The reply countdown; its first child is the fill the dialogue runs down.
    GameObject& countdown = Hidden(h.Picture(HUD_FIELD(choiceFilledImage), {540, 370, 1000, 24}));
    h.Ui().Picture("choiceFillImage", {540, 370, 1000, 24}, &countdown);
}

void Popups(HudBuilder& h) {
    UIManager& hud = h.Hud();
    Hidden(h.Picture(HUD_FIELD(introScreen), kFullScreen));
    Shrunk(Hidden(h.Picture(HUD_FIELD(filePopUp), {540, 960, 900, 1200})));

    // The level that opens the generic pop-up writes its message and binds what its close leads to.
    GameObject& popUp = PopUp(h, HUD_FIELD(PopUpPanel), {});
    OnClick(CloseButton(h, HUD_FIELD(popUpPanelButton), popUp, "OK"), &hud,
            [&hud] { hud.TurnOffPupUpUI(0); });
    GameObject& medal = PopUp(h, HUD_FIELD(PopUpMedalsPanel), "YOU EARNED A MEDAL");
    OnClick(CloseButton(h, HUD_FIELD(medalPanelButton), medal, "COLLECT"), &hud,
            [&hud] { hud.TurnOffMedalPanel(0); });
}

}  // namespace drillmoor::hud_panels
