#pragma once
// The rank bar of the start screen and the unlock-item bar of the level-end panel. Neither is earned as
// points: both are worked out, each time they show, from the completed-level count
// (GameManager::awardDayCount, N below). The rank bar shows the rank held, the next one and how far N has
// come towards it; the item bar fills the next unlockable item with its percentage at the level end. It also
// works out the road-map rank ("CurrentPromotionRank") and keeps the ranks reached by a double promotion
// ("PromotedInTheList"), and shows the medal pictures earned so far.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "core/rank_bar.h"
#include "platform/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

class RankAndUnlockUI : public Behaviour, public RankBar {
  public:
    // A row of either list: an unlockable item or a rank.
    struct UnlockUiInformation {
        bool unlocked = false;            // reached; worked out in every scene, never saved
        bool promotedInTheLevel = false;  // (ranks) reached by a double promotion
        int unlockStage = 0;              // the count N at which the row is reached
        int currentRankIndex = 0;         // (ranks) the rank's cell on the road map
        std::string rankName;             // (ranks)
        std::string unlockableImage;      // the item's picture, or the rank's insignia
        std::string promotedImage;        // (ranks) the insignia after a double promotion; empty: none
        Vector2 imageSize;                // (items) the size of the item's locked picture
    };
    struct MedalInformation {
        int levelToUnlock = 0;  // the count from which the picture shows
        Ref<GameObject> medalImage;
    };

    // --- The unlock-item bar; the counters are worked out while the scene runs
    std::vector<UnlockUiInformation> unlockedUiInfos;  // ascending unlockStage, at least two rows
    int currentUnlockItemNumber = 0;                   // item rows already passed: the item in progress
    int nextUnlockStage = 0;                           // the item's count span
    int prevUnlockStage = 0;                           // the part of it completed
    float diffrence = 0;                               // the bar's target fill
    Ref<Image> unlockableImage;                        // fills up; its parent celebrates an unlock
    Ref<Image> lockImage;                              // the locked picture behind it
    Ref<AudioSource> unlockSound;
    int rankedPercent = 0;  // the percentage last shown
    Ref<Text> percentageUnlockText;

    // --- The rank bar
    Ref<Image> oldRankImage;      // the rank held
    Ref<Image> newRankImage;      // the next rank
    Ref<Image> currentRankImage;  // the rank held, from the second rank on
    Ref<Image> rankfillImage;
    Ref<Text> rankText;
    Ref<Button> rankPanelButton;  // opens the road map; the level's start switches it off
    float rankedDiffrence = 0;    // the bar's target fill
    int nextUnlockStageRanked = 0;
    int prevUnlockStageRanked = 0;
    int currentRankUnlocked = 0;                    // rank rows passed; the last of them is the rank held
    std::vector<UnlockUiInformation> rankInfoList;  // ascending unlockStage, row 0 at 0
    std::vector<bool> promoted;                     // per rank row: reached by a double promotion

    // --- The level-end headline and the medals
    Ref<Image> levelCompleteImage;
    std::vector<std::string> levelCompleteSprite;  // at least one
    std::vector<MedalInformation> medalInformationList;

    // Sets the bars 0.2 s later, once the count has been read.
    void OnActivated() override;

    // The headline picture, the rows passed, the promoted flags and the rank bar; every run counts afresh.
    void UpdateReard();
    // Loads (or starts) "PromotedInTheList" and copies it into the rank rows.
    void UpdateTheRankUnlock();
    void UpdateRank();
    // Fills the item bar by the level just completed; called once per level end.
    void UpdateItem() override;
    // The item bar's celebration: its parent's clip and sound.
    void PlayUnlockImage();
    // Sets the road map's rank from the count (a row at exactly N counts as reached) and saves it.
    void GetRankIndex();
    // Marks rank row `no` as reached by a double promotion.
    void GetPromotedInSameLevel(int no);
    // Shows each medal picture whose count has been reached, hides the others.
    void UnlockMedal();
    // One more completed level in memory (not saved), and the item bar follows.
    void ButtonEvent();

    Ref<Button> RankPanelButton() const override { return rankPanelButton; }

  private:
    void ShowHeadline();
    void ShowCurrentInsignia(int ranksPassed);
    void ShowPercentage();
};

}  // namespace drillmoor
