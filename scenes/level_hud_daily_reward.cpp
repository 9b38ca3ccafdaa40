// The level HUD's daily reward: the eight day tiles, the claim, the reveal and the coins that fly out.

#include "scenes/level_hud_panels.h"

#include <string>

namespace drillmoor::hud_panels {

using namespace engine;

namespace {

// Eight days fill two rows of four. A ninth would open a third row at y 580, whose tiles reach
// down to 420 and so into the claim button, which spans 345 to 495.
constexpr int kDailyRewardDays = 8;
constexpr int kDailyRewardCoins = 10;

}  // namespace

void DailyReward(HudBuilder& h) {
    UIManager& hud = h.Hud();
    UiGroup& panel = h.Add(HUD_FIELD(dailyRewardPanel), kFullScreen);
    Hidden(panel.Owner());
    panel.Owner().Add<Image>()->sprite = "dailyRewardPanel";
    for (int day = 0; day < kDailyRewardDays; ++day) {
        // The remainder picks the column and the quotient the row: day 5 gives column 1 and row 1,
        // so x is 420 and y is 940, and its label reads "DAY 6".
        const float x = 180 + 240 * static_cast<float>(day % 4);
        const float y = 1300 - 360 * static_cast<float>(day / 4);
        GameObject& tile =
            h.Ui().Picture("dailyRewardElements" + std::to_string(day), {x, y, 220, 320}, &panel.Owner());
        // The children carry the same names in every tile, so they are told apart by these
        // pointers, stored in day order from 0.
        hud.dailyRewardElements.push_back({
            .currentRewardBG = &Hidden(h.Ui().Picture("currentRewardBG", {x, y, 220, 320}, &tile)),
            .dayIndicator =
                &h.Ui().Label("dayIndicator", {x, y + 120, 200, 60}, "DAY " + std::to_string(day + 1), &tile),
            .claimedIndicator = &Hidden(h.Ui().Picture("claimedIndicator", {x, y, 120, 120}, &tile)),
        });
    }
    GameObject& claim = h.Press(HUD_FIELD(dailyRewardClaimBtn), {540, 420, 460, 150}, &panel.Owner());
    h.Ui().Label("dailyRewardClaimText", {540, 420, 400, 110}, "CLAIM", &claim);
    OnClick(claim, &hud, &UIManager::DailyRewardClaimButton);
    OnClick(h.Ui().Press("dailyRewardCloseButton", {960, 1760, 110, 110}, &panel.Owner()), &hud,
            &UIManager::DisableDailyRewardsPanel);
    // One picture per reward; the seventh shows two.
    for (int picture = 0; picture <= kDailyRewardDays; ++picture)
        hud.dailyRewardSprites.push_back("dailyReward" + std::to_string(picture));
    UiGroup& shown = h.Add(HUD_FIELD(dailyRewardShowPanel), kFullScreen);
    Hidden(shown.Owner());
    h.Picture(HUD_FIELD(dailyRewardShowImage), {540, 1100, 500, 500}, &shown.Owner());
    h.Label(HUD_FIELD(dailyRewardShowText), {540, 760, 700, 110}, {}, &shown.Owner());
    // The node itself stays on and its ten coins are hidden one by one, so each coin has to be
    // switched on by itself. It also sits outside the reveal panel and does not vanish with it.
    GameObject& coins = h.Node(HUD_FIELD(dailyRewardesCoinP), {540, 1100, 300, 300});
    for (int coin = 0; coin < kDailyRewardCoins; ++coin)
        Hidden(h.Ui().Picture("dailyRewardCoin" + std::to_string(coin), {540, 1100, 60, 60}, &coins));
}

}  // namespace drillmoor::hud_panels
