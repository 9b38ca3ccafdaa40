/*
 * Runs the promotion map: a strip of rank cells that is scrolled to the current rank, either as an
 * animation (first rank, rank up, demotion) or at once for browsing. Activation settles
 * currentRank, and the animations and the browsing view then read it. An animation sets the cells
 * to the old state, scales the panel in, and only then scrolls, with the remaining steps chained
 * on tween callbacks. A watched video closes the map, saves the higher rank and reopens it, so
 * activation picks that rank up before RankUp plays.
 */
#include "progression/rank_road_map.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "core/game_manager.h"
#include "core/recruit_voice.h"
#include "core/scene_objects.h"
#include "core/time_manager.h"
#include "core/ui_manager.h"
#include "platform/app.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "progression/rank_and_unlock_ui.h"

namespace drillmoor {

namespace {

constexpr std::string_view kLastPromotedLevel = "LastPromotedLevel";
constexpr std::string_view kCurrentPromotionRank = "CurrentPromotionRank";
constexpr std::string_view kDoublePromotionPlacement = "DoublePromotion";
constexpr float kReopenDelay = 0.2f;
constexpr float kRankUpDelay = 0.4f;
constexpr float kButtonPopSeconds = 0.15f;
constexpr float kButtonPopDelay = 0.25f;
constexpr float kButtonAwaySeconds = 0.15f;
constexpr float kFillStartDelay = 0.25f;
constexpr float kNextFillDelay = 0.5f;
constexpr float kLockBackSeconds = 0.25f;
constexpr float kPassedScale = 0.65f;
constexpr float kHeldInsigniaScale = 1.65f;
constexpr float kHeldNameScale = 1.25f;

// The ranks from which a watched video promotes twice: the rank row marked as promoted and the road-map rank
// saved. The saved ranks are the ones the rest of that level keeps.
struct DoublePromotion {
    int from;
    int markedRow;
    int savedRank;
};
// Row and saved rank are separate because they can differ: from rank 10 row 11 is marked and rank
// 11 saved, but from rank 12 row 12 is marked and rank 13 saved.
constexpr DoublePromotion kDoublePromotions[] = {{2, 3, 3}, {10, 11, 11}, {12, 12, 13}};

// Cell spacing by the screen's height in pixels; short screens keep the scene's.
float CellSpacing(int screenHeight, float sceneSpacing, int secondResolution) {
    // Tested from the tallest down, so the first match wins: a height of 2700 takes
    // secondResolution and 2000 takes 365.
    if (screenHeight >= 2732) return 350;
    if (screenHeight >= 2688) return static_cast<float>(secondResolution);
    if (screenHeight >= 1920) return 365;
    return sceneSpacing;
}

float LocalY(const Component& part) {
    // The rect is synced before the position is read, so that the y returned is up to date.
    if (UiRect* rect = part.Owner().Get<UiRect>()) rect->Sync();
    return part.GetTransform().LocalPosition().y;
}

void ScaleAtOnce(Component* part, float value) {
    if (part) Tween::Scale(part->GetTransform(), value, 0);
}

void FillAtOnce(const Ref<Image>& image) {
    if (image) Tween::Fill(*image, 1, 0);
}

void DisableLock(RankBgPanel& cell) {
    if (cell.lockImage) cell.lockImage->SetEnabled(false);
}

// A passed rank's insignia and name shrink.
void ShrinkPassed(RankBgPanel* cell, float time) {
    if (!cell) return;
    cell->ScaleBgImage(kPassedScale, time);
    cell->ScaleRankText(kPassedScale, time);
}

// The rank held stands out.
void GrowHeld(RankBgPanel* cell, float time) {
    if (!cell) return;
    cell->ScaleBgImage(kHeldInsigniaScale, time);
    cell->ScaleRankText(kHeldNameScale, time);
}

}  // namespace

// --- Opening

void RankRoadMap::OnActivated() {
    // The member's present value is the default, so it stays as it is when nothing has been saved.
    lastLevelPromoted = Settings::GetInt(kLastPromotedLevel, lastLevelPromoted);
    startingSequeance = Scenes::FindFirst<StartingSequeance>();
    if (verticalLayout) {
        verticalLayout->spacing =
            CellSpacing(Screen::Height(), verticalLayout->spacing, secondResolutionValue);
        verticalLayout->Apply();
    }
    if (playerImage) {
        const std::vector<std::string>& portraits =
            IsFemaleRecruit() ? femaleImageCollection : maleImageCollection;
        const int skin = Settings::GetInt("SkinCustomization", 0);
        // A saved skin outside the portrait list leaves the picture as it was and is only logged.
        if (skin >= 0 && skin < static_cast<int>(portraits.size()))
            playerImage->sprite = portraits[skin];
        else
            Log::Error("RankRoadMap: no portrait for the saved skin " + Format::Int(skin));
    }
    // A double promotion holds for the rest of the level in which it was watched.
    const int saved = Settings::GetInt(kCurrentPromotionRank, 0);
    // Both conditions must hold. A saved rank of 11 is kept while the stored level is still the
    // one of the promotion; on another level, or with a saved rank that is not in the table,
    // GetRankIndex works the rank out again and overwrites the saved one.
    const bool promotedHere = lastLevelPromoted == StoredLevelNo() &&
                              std::any_of(std::begin(kDoublePromotions), std::end(kDoublePromotions),
                                          [saved](const DoublePromotion& p) { return p.savedRank == saved; });
    if (promotedHere) {
        currentRank = saved;
        return;
    }
    if (RankAndUnlockUI* bar =
            UIManager::instance ? As<RankAndUnlockUI>(UIManager::instance->unlockingUiScript) : nullptr)
        bar->GetRankIndex();
    else
        Log::Error("RankRoadMap: the HUD has no rank bar to work out the rank");
}

void RankRoadMap::ShowRankPanelWithAnimation() {
    SetEnabled(true);
    // Dragging would fight the scroll tween. FirstRankArrived turns it back on, while RankUp and
    // Demotion leave it off.
    SetDrag(false);
    if (currentRank < totalRanks) NextRank();
}

void RankRoadMap::NextRank() {
    if (clossPanelButton) clossPanelButton->Owner().SetActive(false);
    // The order decides when both flags are set: the first rank-up wins over a demotion.
    if (isFirstRankUp)
        FirstRank();
    else if (isDemotionLevel)
        Demotion();
    else
        RankUp();
}

// --- The animations

void RankRoadMap::FirstRank() {
    BeginAnimation();
    AfterScaleIn(Later(&RankRoadMap::FirstRankScroll));
}

void RankRoadMap::FirstRankScroll() {
    const int r = currentRank;
    if (const RankBgPanel* cell = Cell(r)) {
        PlaceBeside(playerTransform, *cell, 0);
        PlaceBeside(acceptButton, *cell, acceptButtonDistanceFromCurruntRank);
    }
    // The higher the rank, the smaller the strip's y. With 20 ranks, 4 of them shown and rank 0
    // held, this is 16 cells, and StripAt turns it into 17 increments.
    const int cells = totalRanks - r - totalRankShowInPanel;
    if (!rankPanelScrollAnchorPoint) {
        FirstRankArrived();
        return;
    }
    // The time grows with the number of cells, so a longer way is not scrolled faster. Near the
    // top the number can fall below zero, hence the floor of 0 seconds.
    Tween::AnchorMoveAxis(*rankPanelScrollAnchorPoint, Axis::Y, StripAt(cells),
                          std::max(0.f, panelSpeedPerBloack * static_cast<float>(cells)))
        .SetEase(Ease::InOutCubic)
        .SetDelay(startAnimationDelay)
        .OnComplete(Later(&RankRoadMap::FirstRankArrived));
}

void RankRoadMap::FirstRankArrived() {
    if (RankBgPanel* cell = Cell(currentRank)) {
        // Starts only once the strip has arrived, so the fill and the growing insignia are seen in
        // place.
        cell->FillImage(fillBarTime, kFillStartDelay);
        GrowHeld(cell, rankScaleTime);
    }
    PopUpButton(acceptButton);
    SetDrag(true);
    SetDragBounds();
}

void RankRoadMap::RankUp() {
    BeginAnimation();
    const int r = currentRank;
    // One cell short of its place: the scroll brings the new rank in.
    PlaceStrip(StripAt(totalRanks - r - totalRankShowInPanel + 1));
    // Only the passed cells near the view are prepared. For rank 5 with 4 shown these are cells 1
    // to 4, and cells 0 to 3 shrink. Cell 4 is left alone because it is the rank held until the
    // scroll starts, and it shrinks then.
    for (int k = std::max(0, r - totalRankShowInPanel); k <= r - 1; ++k) {
        if (RankBgPanel* cell = Cell(k)) {
            cell->FillImage(0, kFillStartDelay);
            DisableLock(*cell);
        }
        if (k > 0) ShrinkPassed(Cell(k - 1), 0);
    }
    if (RankBgPanel* below = Cell(r - 1)) below->MoveNpcImage(npcImageScaleSize, 0, 0);
    AfterScaleIn(Later(&RankRoadMap::RankUpScroll));
}

void RankRoadMap::RankUpScroll() {
    const int r = currentRank;
    RankBgPanel* held = Cell(r);
    const RankBgPanel* above = Cell(r + 1);
    const RankBgPanel* below = Cell(r - 1);
    // Worked out once and captured below, so placing the button and popping it up follow the same
    // answer.
    const bool offered = PromotionOffered(r);
    if (held) PlaceBeside(acceptButton, *held, acceptButtonDistanceFromCurruntRank);
    if (offered && above) PlaceBeside(promotionAdButton, *above, rewardAdButtonDistanceFromCurruntRank);
    // The player starts beside the old rank and moves to the new one when the scroll starts.
    if (below) PlaceBeside(playerTransform, *below, 0);
    if (held) held->FillImage(fillBarTime, kNextFillDelay);
    // The scroll, the player's move and the officer's step aside all last nextRankShowSpeed, so
    // the handover reads as one movement.
    ScrollStrip(-movementIncrement, [self = Ref<RankRoadMap>(this), r, offered] {
        if (!self) return;
        ShrinkPassed(self->Cell(r - 1), self->rankScaleTime);
        if (RankBgPanel* cell = self->Cell(r)) {
            if (self->playerTransform)
                Tween::MoveLocalAxis(self->playerTransform->GetTransform(), Axis::Y, LocalY(*cell),
                                     self->nextRankShowSpeed);
            cell->MoveNpcImage(self->npcImageScaleSize, self->nextRankShowSpeed, self->nextRankShowSpeed);
            GrowHeld(cell, self->rankScaleTime);
        }
        self->PopUpButton(self->acceptButton);
        if (offered) self->PopUpButton(self->promotionAdButton);
    });
}

void RankRoadMap::Demotion() {
    BeginAnimation();
    // currentRank is already the lower rank here, so the rank lost is cell r + 1.
    const int r = currentRank;
    // The strip starts where the lost rank belongs: with 20 ranks, 4 shown and rank 5 left, at 11
    // increments. DemotionScroll adds one and ends at 12, the place of rank 5.
    PlaceStrip(StripAt(totalRanks - r - 1 - totalRankShowInPanel));
    for (int k = 0; k <= r; ++k)
        if (RankBgPanel* cell = Cell(k)) {
            cell->FillImage(0, kFillStartDelay);
            DisableLock(*cell);
        }
    // The rank lost stands out first; its lock comes back, so it is scaled on its own.
    if (RankBgPanel* lost = Cell(r + 1)) {
        ScaleAtOnce(lost->rankImage.Get(), kHeldInsigniaScale);
        ScaleAtOnce(lost->rankText.Get(), kHeldNameScale);
    }
    AfterScaleIn(Later(&RankRoadMap::DemotionScroll));
}

void RankRoadMap::DemotionScroll() {
    const int r = currentRank;
    if (RankBgPanel* lost = Cell(r + 1)) {
        // Scale 1 is the plain look of a rank still ahead, neither grown as held nor shrunk as
        // passed.
        if (lost->rankImage) Tween::Scale(lost->rankImage->GetTransform(), 1, rankScaleTime);
        if (lost->rankText) Tween::Scale(lost->rankText->GetTransform(), 1, rankScaleTime);
        lost->ReversedFillImage(fillBarTime, kNextFillDelay);
        // A lock can have been removed in two ways, scaled to 0 by ScaleBgImage or disabled by
        // DisableLock, so both are undone.
        if (lost->lockImage) {
            Tween::Scale(lost->lockImage->GetTransform(), 1, kLockBackSeconds);
            lost->lockImage->SetEnabled(true);
        }
    }
    if (const RankBgPanel* held = Cell(r)) {
        PlaceBeside(playerTransform, *held, 0);
        PlaceBeside(acceptButton, *held, acceptButtonDistanceFromCurruntRank);
    }
    ScrollStrip(movementIncrement, [self = Ref<RankRoadMap>(this), r] {
        if (!self) return;
        GrowHeld(self->Cell(r), self->rankScaleTime);
        self->PopUpButton(self->acceptButton);
    });
}

// --- Browsing

void RankRoadMap::OpenRankPanelWithScrollOn() {
    // A tween left from an animation would go on moving parts that are set at once below.
    KillTweens();
    if (clossPanelButton) clossPanelButton->Owner().SetActive(true);
    // The taps on the map must not start the level.
    if (startingSequeance) startingSequeance->UnSubscribeEvent();
    const int r = currentRank;
    RankBgPanel* held = Cell(r);
    PlaceStrip(StripAt(totalRanks - r - totalRankShowInPanel));
    // At rank 0 or before the first rank-up there are no passed cells to settle, so the other
    // branch only fills the held one.
    const bool climbed = !isFirstRankUp && r != 0;
    if (climbed) {
        for (int k = std::max(0, r - totalRankShowInPanel); k <= r - 1; ++k) {
            if (RankBgPanel* cell = Cell(k)) {
                // Filled directly rather than through FillImage, which would hold the fill back by
                // its start delay even with a time of 0.
                FillAtOnce(cell->circleFillImage);
                FillAtOnce(cell->LineFillImage);
                DisableLock(*cell);
            }
            if (k > 0) ShrinkPassed(Cell(k - 1), 0);
        }
        for (RankBgPanel* cell : {Cell(r - 1), held})
            if (cell) cell->MoveNpcImage(npcImageScaleSize, 0, 0);
        if (held) {
            FillAtOnce(held->circleFillImage);
            FillAtOnce(held->LineFillImage);
        }
        ShrinkPassed(Cell(r - 1), 0);
    } else {
        SetEnabled(true);
        if (held) held->FillImage(0, kFillStartDelay);
    }
    GrowHeld(held, 0);
    // From the last cell there is nothing further up to drag to.
    const bool dragAllowed = !climbed || r < static_cast<int>(rankBgPanel.size()) - 1;
    AfterScaleIn([self = Ref<RankRoadMap>(this), dragAllowed] {
        if (!self) return;
        if (const RankBgPanel* cell = self->Cell(self->currentRank))
            self->PlaceBeside(self->playerTransform, *cell, 0);
        // A drag that is already on keeps its bounds. Otherwise they are set even when dragging
        // stays off.
        if (!self->rankPanelMovement || self->rankPanelMovement->IsEnabled()) return;
        if (dragAllowed) self->SetDrag(true);
        self->SetDragBounds();
    });
}

// --- Panel in and out

void RankRoadMap::TurnOnPanel() {
    ScalePanelIn();
}

void RankRoadMap::TurnOffPanel() {
    KillTweens();
    for (const Ref<UiRect>& button : {acceptButton, promotionAdButton})
        if (button) Tween::Scale(button->GetTransform(), 0, kButtonAwaySeconds);
    CloseAfterScalingOut();
}

void RankRoadMap::TurnOffScrollabelPanel() {
    // Gives back the start tap that OpenRankPanelWithScrollOn took away, so the two calls belong
    // together.
    if (startingSequeance) startingSequeance->RegisterEvent();
    KillTweens();
    CloseAfterScalingOut();
}

void RankRoadMap::CloseAfterScalingOut() {
    // The object is switched off only after the panel has shrunk, or the closing would not be
    // seen. Without a panel there is no tween to wait for, so it happens at once.
    const auto close = [self = Ref<RankRoadMap>(this)] {
        if (self) self->Owner().SetActive(false);
    };
    if (!panel) {
        close();
        return;
    }
    Tween::Scale(panel->GetTransform(), 0, panelPopUpSpeed).OnComplete(close);
}

// --- The double promotion

void RankRoadMap::OnClickPromotionAdButton() {
    // The map closes whether or not a video is ready; without one nothing more happens.
    TurnOffPanel();
    if (!Sdk::IsRewardedVideoReady()) return;
    // The rank is captured at the click, because reactivating the map may change currentRank
    // before the video reports back. The watch time is saved even if the map is gone by then.
    Sdk::ShowRewardedVideo(kDoublePromotionPlacement,
                           [self = Ref<RankRoadMap>(this), before = currentRank](bool watched) {
                               if (!watched) return;
                               Settings::SetString("Last Rv WatchTime", TimeManager::GetDeviceTime());
                               if (self) self->OnPromotionVideo(before);
                           });
}

void RankRoadMap::OnPromotionVideo(int rankBefore) {
    // The video covered the screen: whatever was left of the closing is over.
    FinishClosing();
    // Level and rank must both be saved before the map reopens, because OnActivated compares them
    // to decide whether the promoted rank holds.
    lastLevelPromoted = StoredLevelNo();
    Settings::SetInt(kLastPromotedLevel, lastLevelPromoted);
    for (const DoublePromotion& promotion : kDoublePromotions) {
        if (promotion.from != rankBefore) continue;
        if (RankAndUnlockUI* bar =
                UIManager::instance ? As<RankAndUnlockUI>(UIManager::instance->unlockingUiScript) : nullptr)
            bar->GetPromotedInSameLevel(promotion.markedRow);
        else
            Log::Error("RankRoadMap: the HUD has no rank bar to mark the double promotion");
        Settings::SetInt(kCurrentPromotionRank, promotion.savedRank);
    }
    if (UIManager::instance) UIManager::instance->DelayTurnOnRankPanel(kReopenDelay);
    // RankUp comes later than the 0.2 s reopening so that it animates the new rank. From rank 10,
    // rank 11 is saved, the reopened map loads it, and cell 11 is the one that rises.
    Schedule("RankUp", kRankUpDelay, &RankRoadMap::RankUp);
}

void RankRoadMap::FinishClosing() {
    // If the closing tween has already finished, the object is off and there is nothing to cut
    // short.
    if (!Owner().IsActiveSelf()) return;
    KillTweens();
    // Leaves the same end state as a closing that ran through, so the next opening scales in from
    // 0.
    for (const Ref<UiRect>& part : {panel, acceptButton, promotionAdButton}) ScaleAtOnce(part.Get(), 0);
    Owner().SetActive(false);
}

// --- Helpers

RankBgPanel* RankRoadMap::Cell(int k) const {
    // Out of range gives null instead of an error, so callers can ask for r - 1 or r + 1 at either
    // end of the map and just test the result.
    if (k < 0 || k >= static_cast<int>(rankBgPanel.size())) return nullptr;
    return rankBgPanel[k].Get();
}

bool RankRoadMap::PromotionOffered(int rank) const {
    return rank >= 0 && rank < static_cast<int>(promotionAdBool.size()) && promotionAdBool[rank];
}

void RankRoadMap::BeginAnimation() {
    KillTweens();
    // Must be read before the strip is placed or scrolled: this is the lower drag bound, and
    // SetDragBounds takes the upper one from where the strip ends up.
    rankPanelMiny = DragY();
}

void RankRoadMap::KillTweens() {
    for (const Transform* part : Owner().GetAllInChildren<Transform>(true)) Tween::Kill(part->Owner());
}

float RankRoadMap::StripAt(int cellsAbove) const {
    // One increment is the base offset, so 0 cells above gives one increment and 3 give four.
    return movementIncrement + movementIncrement * static_cast<float>(cellsAbove);
}

void RankRoadMap::PlaceStrip(float anchoredY) {
    if (rankPanelScrollAnchorPoint) Tween::AnchorMoveAxis(*rankPanelScrollAnchorPoint, Axis::Y, anchoredY, 0);
}

void RankRoadMap::ScrollStrip(float by, std::function<void()> onStart) {
    if (!rankPanelScrollAnchorPoint) return;
    // The move is relative, so `by` is added to the strip's present y. What should move along with
    // the strip belongs in `onStart`; the drag bounds wait until it is at rest.
    Tween::MoveLocalAxis(rankPanelScrollAnchorPoint->GetTransform(), Axis::Y, by, nextRankShowSpeed)
        .Relative()
        .SetEase(Ease::Linear)
        .SetDelay(panelMovementDelayForNextRank)
        .OnStart(std::move(onStart))
        .OnComplete(Later(&RankRoadMap::SetDragBounds));
}

void RankRoadMap::PlaceBeside(const Ref<UiRect>& widget, const RankBgPanel& cell, float below) {
    // Only the height changes. A cell at y 700 with `below` 120 puts the widget at 580, and 0 puts
    // it level with the cell.
    if (widget) Tween::MoveLocalAxis(widget->GetTransform(), Axis::Y, LocalY(cell) - below, 0);
}

Tween RankRoadMap::ScalePanelIn() {
    if (!panel) return {};
    return Tween::Scale(panel->GetTransform(), 1, panelPopUpSpeed).SetEase(Ease::Linear);
}

void RankRoadMap::AfterScaleIn(std::function<void()> then) {
    // ScalePanelIn returns an empty tween when there is no panel, so the next step is called
    // directly here to keep the chain going.
    if (!panel) {
        then();
        return;
    }
    ScalePanelIn().OnComplete(std::move(then));
}

std::function<void()> RankRoadMap::Later(void (RankRoadMap::*step)()) {
    // Binds a step to a Ref rather than to a bare pointer, so a tween that ends after the map is
    // gone calls nothing.
    return [self = Ref<RankRoadMap>(this), step] {
        if (self) (self.Get()->*step)();
    };
}

void RankRoadMap::PopUpButton(const Ref<UiRect>& button) {
    if (button)
        Tween::Scale(button->GetTransform(), 1, kButtonPopSeconds)
            .SetEase(Ease::Linear)
            .SetDelay(kButtonPopDelay);
}

void RankRoadMap::SetDrag(bool on) {
    if (rankPanelMovement) rankPanelMovement->SetEnabled(on);
}

float RankRoadMap::DragY() const {
    return rankPanelMovement ? LocalY(*rankPanelMovement) : 0;
}

void RankRoadMap::SetDragBounds() {
    if (!rankPanelMovement) return;
    // The strip's present height becomes the upper bound, so this has to run after a scroll has
    // finished, not during it.
    rankPanelMaxy = DragY();
    rankPanelMovement->rankPanelRectTransformMaxY = rankPanelMaxy;
    rankPanelMovement->rankPanelRectTransformMinY = rankPanelMiny;
}

}  // namespace drillmoor
