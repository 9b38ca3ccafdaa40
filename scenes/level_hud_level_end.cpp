// The level HUD's end panel: the headline, the plain claim, the claim twice for a video and its offer.

#include "scenes/level_hud_panels.h"

namespace drillmoor::hud_panels {

using namespace engine;

// The end panel and both claim buttons start hidden, so whoever opens the panel must also switch
// on the claim that applies.
void EndPanel(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(endPanel), kFullScreen));
    hud.levelCompleteSprite = {"levelComplete1", "levelComplete2", "levelComplete3"};
    hud.levelFailCompleteSprite = {"levelFailed1", "levelFailed2"};
    h.Picture(HUD_FIELD(levelCompleteImage), {540, 1450, 800, 300}, &panel);
    // Shows the first success headline until another is chosen; the list must not be empty here,
    // as front() needs an element.
    hud.levelCompleteImage->sprite = hud.levelCompleteSprite.front();
    h.Add(HUD_FIELD(moneyColleactParticle), {540, 1050, 200, 200}, &panel).count = 20;

    GameObject& plain = Hidden(h.Press(HUD_FIELD(claimNextButton), {540, 620, 520, 170}, &panel));
    h.Label(HUD_FIELD(levelNextReward), {600, 620, 300, 110}, {}, &plain);
    OnClick(plain, &hud, &UIManager::OnClickNextButton);

    // Overlaps the plain claim, 565 to 755 against 535 to 705, so the two are alternatives; shown
    // together, this one would lie on top.
    GameObject& twice = Hidden(h.Press(HUD_FIELD(claim2xButton), {540, 660, 560, 190}, &panel));
    h.Label(HUD_FIELD(level2xRewardText), {600, 660, 300, 120}, {}, &twice);
    OnClick(twice, &hud, &UIManager::OnClickRewardNextButton);
    // The way on without a video: the plain claim under the claim-twice button, with the plain amount.
    GameObject& noVideo = h.Ui().Press("claimPlainButton", {540, 440, 440, 110}, &twice);
    // The label hangs on the smaller button, which is itself a child of the claim-twice button, so
    // all three show and hide together.
    h.Label(HUD_FIELD(levelReward), {600, 440, 200, 80}, {}, &noVideo);
    OnClick(noVideo, &hud, &UIManager::OnClickNextButton);
    hud.rewardGreenUnpressed = "rewardGreen";
    hud.rewardGreenPressed = "rewardGreenPressed";
    hud.rewardGreyUnpressed = "rewardGrey";
    hud.rewardGreyPressed = "rewardGreyPressed";

    // Accepting runs the same handler as the claim-twice button, and declining the same one as the
    // plain claim. Either handler is therefore reached from more than one place, and a change to
    // it affects each of them.
    GameObject& offer = Hidden(h.Picture(HUD_FIELD(watchAdAcceptPanel), kFullScreen, &panel));
    h.Ui().Label("watchAdOfferText", {540, 1150, 900, 200}, "WATCH A VIDEO TO CLAIM TWICE THE COINS", &offer);
    OnClick(h.Ui().Press("watchAdAcceptButton", {540, 820, 520, 170}, &offer), &hud,
            &UIManager::OnClickRewardNextButton);
    OnClick(h.Ui().Press("watchAdDeclineButton", {540, 600, 400, 110}, &offer), &hud,
            &UIManager::OnClickNextButton);
}

}  // namespace drillmoor::hud_panels
