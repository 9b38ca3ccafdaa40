/*
 * Derives both bars afresh from the completed-level count. UpdateReard first counts the rows
 * passed in each list, and those counts then serve as indexes: the row before the count is the one
 * held, the row at the count is in progress. UpdateRank draws the rank from them. UpdateItem
 * relies on UpdateReard having run, fills the item bar and moves its index on when a row
 * completes. Double promotions are loaded from settings and saved back, while GetRankIndex only
 * writes the road-map rank there.
 */
#include "progression/rank_and_unlock_ui.h"

#include <cmath>
#include <string_view>

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/audio.h"
#include "platform/clip_player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "progression/rank_road_map.h"

namespace drillmoor {

namespace {

constexpr std::string_view kPromotedList = "PromotedInTheList";
constexpr std::string_view kCurrentPromotionRank = "CurrentPromotionRank";
constexpr float kCountDelay = 0.2f;
constexpr float kFillSeconds = 0.5f;
constexpr float kCelebrationDelay = 0.5f;
// A fill is a float: 53 of 100 levels times 100 comes out a hair below 53, which must still read 53%.
constexpr float kPercentTolerance = 1e-3f;

int CompletedLevels() {
    if (const GameManager* game = GameManager::instance.Get()) return game->awardDayCount;
    Log::Error("RankAndUnlockUI: the scene has no GameManager to count the completed levels");
    return 1;
}

// The share of a count span that is done; a span of no levels is complete.
float Progress(int done, int span) {
    // Also keeps a zero span out of the division below. The result is not clamped: 6 levels done
    // of 5 gives 1.2, so UpdateItem tests for a full bar with >= 1.
    if (span <= 0) return 1;
    return static_cast<float>(done) / static_cast<float>(span);
}

void ShowSprite(const Ref<Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void RankAndUnlockUI::OnActivated() {
    Schedule("UpdateReard", kCountDelay, &RankAndUnlockUI::UpdateReard);
}

void RankAndUnlockUI::UpdateReard() {
    const int n = CompletedLevels();
    ShowHeadline();
    // A row at exactly N is the one this level reaches: not passed yet.
    currentUnlockItemNumber = 0;
    for (UnlockUiInformation& item : unlockedUiInfos) {
        // The counter can double as an index only because the rows ascend. With stages 3, 8 and 12
        // and N = 8, just the row at 3 passes, so the count is 1 and row 1, the one at 8, is in
        // progress.
        if (item.unlockStage >= n) continue;
        item.unlocked = true;
        ++currentUnlockItemNumber;
    }
    currentRankUnlocked = 0;
    for (UnlockUiInformation& rank : rankInfoList) {
        if (rank.unlockStage >= n) continue;
        rank.unlocked = true;
        ShowText(rankText, rank.rankName);
        ++currentRankUnlocked;
    }
    UpdateTheRankUnlock();
    UpdateRank();
}

void RankAndUnlockUI::ShowHeadline() {
    if (!levelCompleteImage) return;
    if (levelCompleteSprite.empty()) {
        Log::Error("RankAndUnlockUI: no headline pictures to choose from");
        return;
    }
    levelCompleteImage->sprite =
        levelCompleteSprite[Random::Range(0, static_cast<int>(levelCompleteSprite.size()))];
}

void RankAndUnlockUI::UpdateTheRankUnlock() {
    // An absent (or unreadable) list starts from the one in memory; a short one gains false entries.
    promoted = TypedSettings::GetList<bool>(kPromotedList, promoted);
    if (promoted.size() < rankInfoList.size()) promoted.resize(rankInfoList.size(), false);
    for (size_t i = 0; i < rankInfoList.size(); ++i) rankInfoList[i].promotedInTheLevel = promoted[i];
    TypedSettings::SetList(kPromotedList, promoted);
}

void RankAndUnlockUI::UpdateRank() {
    const int n = CompletedLevels();
    const int rows = static_cast<int>(rankInfoList.size());
    int& c = currentRankUnlocked;
    // A bar left full by an earlier run in this scene: its rank is held now.
    if (rankedDiffrence == 1 && c < rows) ++c;
    const bool hasNext = c < rows;
    if (c > 0) {
        const UnlockUiInformation& held = rankInfoList[c - 1];
        if (hasNext) {
            nextUnlockStageRanked = rankInfoList[c].unlockStage - held.unlockStage;
            ShowSprite(newRankImage, rankInfoList[c].unlockableImage);
        }
        ShowSprite(oldRankImage, held.unlockableImage);
    }
    ShowCurrentInsignia(c);
    if (hasNext) {
        // With no rank held yet the bar stays empty.
        rankedDiffrence = 0;
        if (c > 0) {
            // Ranks at 4 and 10 with N = 7 give a span of 6 with 3 done, so the bar goes to 0.5.
            prevUnlockStageRanked = n - rankInfoList[c - 1].unlockStage;
            rankedDiffrence = Progress(prevUnlockStageRanked, nextUnlockStageRanked);
        }
        if (rankfillImage) Tween::Fill(*rankfillImage, rankedDiffrence, kFillSeconds);
        // The strict count in UpdateReard leaves out a rank reached at exactly N, so it is marked
        // here.
        if (n == rankInfoList[c].unlockStage) rankInfoList[c].unlocked = true;
    }
    if (c == rows && UIManager::instance) Show(UIManager::instance->rankUpUi, false);
}

// The picture's object is switched off below two passed ranks, and that early return also keeps
// the row index from going negative. A promoted rank without a picture of its own falls back to
// the plain insignia.
void RankAndUnlockUI::ShowCurrentInsignia(int ranksPassed) {
    if (!currentRankImage) return;
    const bool shown = ranksPassed >= 2;
    currentRankImage->Owner().SetActive(shown);
    if (!shown) return;
    const UnlockUiInformation& held = rankInfoList[ranksPassed - 1];
    const bool promotedLook = held.promotedInTheLevel && !held.promotedImage.empty();
    currentRankImage->sprite = promotedLook ? held.promotedImage : held.unlockableImage;
}

void RankAndUnlockUI::UpdateItem() {
    const int i = currentUnlockItemNumber;
    const int m = static_cast<int>(unlockedUiInfos.size());
    if (i >= m) return;
    const int n = CompletedLevels();
    UnlockUiInformation& item = unlockedUiInfos[i];
    // The first item counts from zero, a later one from the stage of the row before it. With rows
    // at 3 and 8 and N = 5, the second item has 2 of its 5 levels done and fills to 0.4.
    const int before = i > 0 ? unlockedUiInfos[i - 1].unlockStage : 0;
    nextUnlockStage = item.unlockStage - before;
    prevUnlockStage = n - before;
    diffrence = Progress(prevUnlockStage, nextUnlockStage);
    if (unlockSound) unlockSound->Play();
    // The text is refreshed on the tween's updates, so the number climbs with the bar. The Ref is
    // tested because the tween may outlive this object.
    if (unlockableImage)
        Tween::Fill(*unlockableImage, diffrence, kFillSeconds).OnUpdate([self = Ref<RankAndUnlockUI>(this)] {
            if (self) self->ShowPercentage();
        });
    if (n == item.unlockStage) item.unlocked = true;
    ShowSprite(unlockableImage, item.unlockableImage);
    ShowSprite(lockImage, item.unlockableImage);
    if (lockImage)
        if (UiRect* rect = lockImage->Owner().Get<UiRect>()) {
            rect->SetHorizontalSize(item.imageSize.x);
            rect->SetVerticalSize(item.imageSize.y);
        }
    // The pictures keep showing the item just completed; the last item fills without moving on.
    if (diffrence >= 1 && i < m - 1) {
        Schedule("PlayUnlockImage", kCelebrationDelay, &RankAndUnlockUI::PlayUnlockImage);
        currentUnlockItemNumber = i + 1;
    }
}

void RankAndUnlockUI::ShowPercentage() {
    if (!unlockableImage) return;
    // Reads the fill as it stands now, not the target, and rounds down, so 99.9 shows as 99%.
    rankedPercent = static_cast<int>(std::floor(unlockableImage->FillAmount() * 100 + kPercentTolerance));
    ShowText(percentageUnlockText, Format::Int(rankedPercent) + "%");
}

void RankAndUnlockUI::PlayUnlockImage() {
    if (!unlockableImage) return;
    const Transform* parent = unlockableImage->GetTransform().Parent();
    if (!parent) return;
    if (Animation* clip = parent->Owner().Get<Animation>()) clip->Play();
    if (AudioSource* sound = parent->Owner().Get<AudioSource>()) sound->Play();
}

void RankAndUnlockUI::GetRankIndex() {
    const int n = CompletedLevels();
    RankRoadMap* roadMap = UIManager::instance ? As<RankRoadMap>(UIManager::instance->rankRoadMap) : nullptr;
    int rank = roadMap ? roadMap->currentRank : 0;
    for (const UnlockUiInformation& row : rankInfoList) {
        // The rows ascend, so the first one ahead of N ends the search. With rows at 0, 5 and 12
        // and N = 5, the row at 5 is taken, though UpdateReard would not count it as passed yet.
        // If no row is reached, the starting rank stands.
        if (n < row.unlockStage) break;
        rank = row.currentRankIndex;
    }
    if (roadMap) roadMap->currentRank = rank;
    Settings::SetInt(kCurrentPromotionRank, rank);
}

void RankAndUnlockUI::GetPromotedInSameLevel(int no) {
    if (no < 0 || no >= static_cast<int>(rankInfoList.size())) {
        Log::Error("RankAndUnlockUI: no rank row " + Format::Int(no) + " to mark as a double promotion");
        return;
    }
    // The saved list first: an earlier promotion's mark must not be lost to a stale copy.
    UpdateTheRankUnlock();
    // The call above has grown the list to at least one entry per rank row, so this index is in
    // range.
    promoted[no] = true;
    rankInfoList[no].promotedInTheLevel = true;
    TypedSettings::SetList(kPromotedList, promoted);
}

void RankAndUnlockUI::UnlockMedal() {
    const int n = CompletedLevels();
    for (const MedalInformation& medal : medalInformationList)
        Show(medal.medalImage, medal.levelToUnlock <= n);
}

void RankAndUnlockUI::ButtonEvent() {
    // The count goes up first, because UpdateItem reads it back through CompletedLevels.
    if (GameManager* game = GameManager::instance.Get()) ++game->awardDayCount;
    UpdateItem();
}

}  // namespace drillmoor
