/*
 * Checks the item bar, the rank bar, the saved promotion flags and the road-map rank against small
 * levels made by BuildRankLevel. Open stores the completed-level count, starts the scene and waits
 * until the rank bar has filled; the item bar moves only when a test calls for it, mostly through
 * EndLevel. Anything else a level should find in the settings has to be written before Open. Bar()
 * and Map() go through UIManager::instance, so they can be used only once the scene is up.
 */
#include "progression/rank_and_unlock_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/progression/rank_level.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor::testing {
namespace {

// Together these take 0.7 s, which leaves 0.1 s of margin.
constexpr float kSettled = 0.8f;  // the count 0.2 s in, then the bar's 0.5 s fill

class RankAndUnlockUITest : public engine::testing::RuntimeTest {
  protected:
    // A level at completed-level count `count`, settled.
    void Open(int count, const RankLevel& level = {}) {
        // Must come before StartScene, because the game state reads the count on the scene's first
        // frame.
        Settings::SetInt("CurrentDayForReward", count);
        StartScene([level] { BuildRankLevel(level); });
        StepSeconds(kSettled);
    }
    // The level ends: the end panel's one item update, and its fill played out.
    void EndLevel() {
        Bar().UpdateItem();
        // The fill takes 0.5 s; the extra 0.05 s makes sure it has ended.
        StepSeconds(0.55);
    }
    bool ErrorLogged(const std::string& part) const {
        const std::vector<std::string> lines = LogLines();
        // Both conditions must hold on the same line, so an unrelated error next to a harmless
        // mention of `part` does not count.
        return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
            return line.starts_with("Error") && line.find(part) != std::string::npos;
        });
    }
    std::vector<bool> SavedPromotions() const {
        // The fallback is an empty list, so a key that was never written cannot pass for a saved
        // list of three false flags.
        return TypedSettings::GetList<bool>("PromotedInTheList", {});
    }
};

// --- The item bar, rows at 5, 12 and 20

struct ItemCase {
    int count;
    const char* percentage;
    float fill;
    bool rowUnlocked;     // the item in progress is marked reached
    bool celebrates;      // 0.5 s after the update
    int itemAfter;        // the item in progress afterwards
    const char* picture;  // what both item pictures show
};

// gtest finds this overload through the argument's namespace and prints a failing case as, for
// example, "N = 12" instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const ItemCase& c) {
    return out << "N = " << c.count;
}

class ItemBarTest : public RankAndUnlockUITest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemBarTest, TheLevelEndFillsTheItemInProgressAndCelebratesAnUnlock) {
    const ItemCase& c = GetParam();
    Open(c.count);
    RankAndUnlockUI& bar = Bar();
    // Read before the update, which may move the index on. At count 12 it is still 1, since an
    // item at exactly the count is not passed yet, and the update makes it 2.
    const int before = bar.currentUnlockItemNumber;
    bar.UpdateItem();
    // Halfway through the 0.5 s fill.
    StepSeconds(0.25);
    EXPECT_FALSE(bar.unlockableImage->Owner().GetTransform().Parent()->Owner().Get<Animation>()->IsPlaying())
        << "no celebration before the fill";
    StepSeconds(0.3);
    // At count 8 the share is (8 - 5) / (12 - 5) = 3/7, or 42.86%, and the text reads 42%: the
    // fraction is dropped, not rounded up.
    EXPECT_EQ(bar.percentageUnlockText->text, c.percentage);
    EXPECT_NEAR(bar.unlockableImage->FillAmount(), c.fill, 1e-4f);
    EXPECT_EQ(bar.unlockSound->IsPlaying(), c.count <= 20) << "the bar sounds whenever it moves";
    // At count 21 the index is 3, one past the last row, so there is no row to look at.
    if (before < static_cast<int>(bar.unlockedUiInfos.size())) {
        EXPECT_EQ(bar.unlockedUiInfos[before].unlocked, c.rowUnlocked);
    }
    const GameObject& celebration = bar.unlockableImage->GetTransform().Parent()->Owner();
    // The animation and the sound sit on the pictures' parent, not on the pictures. Count 12
    // starts them because another item follows; count 20 fills the last item and does not.
    EXPECT_EQ(celebration.Get<Animation>()->IsPlaying(), c.celebrates);
    EXPECT_EQ(celebration.Get<AudioSource>()->IsPlaying(), c.celebrates);
    EXPECT_EQ(bar.currentUnlockItemNumber, c.itemAfter);
    EXPECT_EQ(bar.unlockableImage->sprite, c.picture) << "the pictures keep showing the item just filled";
    EXPECT_EQ(bar.lockImage->sprite, c.picture);
}

INSTANTIATE_TEST_SUITE_P(RowsAt5And12And20, ItemBarTest,
                         ::testing::Values(
                             // Item 1 in progress: span 7, 3 of it done.
                             ItemCase{8, "42%", 3.f / 7, false, false, 1, "item1"},
                             // The level that reaches item 1's count fills it, and item 2 is next.
                             ItemCase{12, "100%", 1, true, true, 2, "item1"},
                             // The last item fills without a celebration and stays in progress.
                             ItemCase{20, "100%", 1, true, false, 2, "item2"},
                             // Every item passed: the bar is left as it was.
                             ItemCase{21, "0%", 0, false, false, 3, ""}),
                         [](const ::testing::TestParamInfo<ItemCase>& info) {
                             // gtest accepts only letters, digits and underscores here and needs
                             // each name to be unique, which the differing counts provide.
                             return "N" + std::to_string(info.param.count);
                         });

TEST_F(RankAndUnlockUITest, TheLockedPictureTakesTheItemsSizeAndAWholePercentageReadsWhole) {
    // 53 of 100 levels read 53%, though 0.53 × 100 comes out a hair below 53 in floats.
    Open(53, {.itemCounts = {100, 200}});
    EndLevel();
    EXPECT_EQ(Bar().percentageUnlockText->text, "53%");
    EXPECT_EQ(Bar().rankedPercent, 53);
    // Row 0 asks for 100 by 50, the size FillRows gives to the first row.
    const Vector2 size = Bar().lockImage->Owner().Get<UiRect>()->LocalSize();
    EXPECT_FLOAT_EQ(size.x, 100);
    EXPECT_FLOAT_EQ(size.y, 50);
}

TEST_F(RankAndUnlockUITest, TwoItemsAtOneCountFillTheSecondWholeWithoutDividingByNothing) {
    Open(5, {.itemCounts = {5, 5, 12}});
    EndLevel();
    // The first of the two items at count 5 is done, and its twin is now in progress.
    EXPECT_EQ(Bar().currentUnlockItemNumber, 1);
    // One more level in memory: item 1 spans no levels at all.
    Bar().ButtonEvent();
    StepSeconds(0.55);
    EXPECT_EQ(Bar().percentageUnlockText->text, "100%");
    // Item 1 spans 5 - 5 = 0 levels, so there is no share to compute; the bar takes it as full.
    EXPECT_FLOAT_EQ(Bar().diffrence, 1);
    EXPECT_EQ(Bar().currentUnlockItemNumber, 2);
    EXPECT_EQ(GameManager::instance->awardDayCount, 6);
    EXPECT_EQ(Settings::GetInt("CurrentDayForReward", 0), 5) << "the extra level is not saved";
}

// --- The rank bar, rows at 0, 3 and 10

TEST_F(RankAndUnlockUITest, TheLevelThatReachesARankFillsTheBarToItAndTheNextLevelHoldsIt) {
    Open(3);
    RankAndUnlockUI& bar = Bar();
    // Row 0 is passed and row 3 is the one being filled: (3 - 0) / (3 - 0) gives the full bar
    // below.
    EXPECT_EQ(bar.currentRankUnlocked, 1) << "a row at exactly N is not passed yet";
    EXPECT_EQ(bar.rankText->text, "rank0");
    EXPECT_EQ(bar.oldRankImage->sprite, "insignia0");
    EXPECT_EQ(bar.newRankImage->sprite, "insignia1");
    EXPECT_FLOAT_EQ(bar.rankfillImage->fillAmount, 1);
    EXPECT_TRUE(bar.rankInfoList[1].unlocked);
    EXPECT_FALSE(bar.currentRankImage->Owner().IsActiveSelf()) << "one rank held: no insignia of its own";
    EXPECT_TRUE(UIManager::instance->rankUpUi->IsActiveSelf());
}

TEST_F(RankAndUnlockUITest, MidwayTheBarShowsTheShareOfTheSpanAndTheSecondRanksInsignia) {
    Open(6);
    RankAndUnlockUI& bar = Bar();
    EXPECT_EQ(bar.rankText->text, "rank1");
    // Rows 0 and 3 are passed at count 6, so the bar runs from 3 to 10: a span of 7 with 3 levels
    // done.
    EXPECT_EQ(bar.nextUnlockStageRanked, 7);
    EXPECT_EQ(bar.prevUnlockStageRanked, 3);
    EXPECT_NEAR(bar.rankfillImage->fillAmount, 3.f / 7, 1e-5f);
    EXPECT_TRUE(bar.currentRankImage->Owner().IsActiveSelf());
    EXPECT_EQ(bar.currentRankImage->sprite, "insignia1");
}

TEST_F(RankAndUnlockUITest, EveryRankHeldHidesTheBar) {
    // One level past the last row. At exactly 10 that row would still be in progress and the bar
    // would stay.
    Open(11);
    EXPECT_EQ(Bar().currentRankUnlocked, 3);
    EXPECT_EQ(Bar().oldRankImage->sprite, "insignia2");
    EXPECT_EQ(Bar().rankText->text, "rank2");
    EXPECT_FALSE(UIManager::instance->rankUpUi->IsActiveSelf());
}

TEST_F(RankAndUnlockUITest, ARankReachedByADoublePromotionWearsItsPromotedInsigniaWhereItHasOne) {
    // Three flags for four rows. Count 12 passes the rows at 0, 3 and 10, so row 2 supplies the
    // insignia and its flag is the one that matters.
    TypedSettings::SetList<bool>("PromotedInTheList", {false, true, true});
    Open(12, {.rankCounts = {0, 3, 10, 20}});
    RankAndUnlockUI& bar = Bar();
    EXPECT_EQ(bar.currentRankImage->sprite, "insignia2") << "row 2 has no promoted picture";
    bar.rankInfoList[2].promotedImage = "insignia2Gold";
    // The picture is chosen anew at each update, so the row's new promoted picture shows without a
    // restart of the level.
    bar.UpdateRank();
    EXPECT_EQ(bar.currentRankImage->sprite, "insignia2Gold");
}

TEST_F(RankAndUnlockUITest, WithNoRankPassedTheBarStaysEmpty) {
    // Scene data whose first rank comes after the first level.
    Open(1, {.rankCounts = {2, 5}});
    RankAndUnlockUI& bar = Bar();
    EXPECT_EQ(bar.currentRankUnlocked, 0);
    EXPECT_FLOAT_EQ(bar.rankfillImage->fillAmount, 0);
    EXPECT_EQ(bar.oldRankImage->sprite, "") << "the scene's picture stays";
    EXPECT_FALSE(bar.currentRankImage->Owner().IsActiveSelf());
    EXPECT_TRUE(UIManager::instance->rankUpUi->IsActiveSelf());
}

TEST_F(RankAndUnlockUITest, ASecondActivationCountsAfreshAndMovesOnFromAFullBar) {
    Open(3, {.rankCounts = {0, 3, 3, 10}});
    RankAndUnlockUI& bar = Bar();
    // An assertion, because the rest of the test depends on a bar that was full before the second
    // activation.
    ASSERT_FLOAT_EQ(bar.rankedDiffrence, 1);
    const int items = bar.currentUnlockItemNumber;
    GameObject& owner = bar.Owner();
    // Switching the owner off and on runs the activation again on the same component, whose fields
    // still hold the values of the first run.
    owner.SetActive(false);
    owner.SetActive(true);
    StepSeconds(kSettled);
    EXPECT_EQ(bar.currentUnlockItemNumber, items) << "the items are counted again, not added to";
    // The full bar means rank 1 is held now; rank 2 shares its count, a span of no levels: full at once.
    EXPECT_EQ(bar.currentRankUnlocked, 2);
    EXPECT_EQ(bar.oldRankImage->sprite, "insignia1");
    EXPECT_EQ(bar.newRankImage->sprite, "insignia2");
    EXPECT_FLOAT_EQ(bar.rankfillImage->fillAmount, 1);
    EXPECT_TRUE(bar.rankInfoList[2].unlocked);
}

// --- Saved flags and the road-map rank

struct SavedListCase {
    const char* name;
    const char* saved;  // the stored text; nullptr: absent (a first run)
    std::vector<bool> afterwards;
    bool error;
};

class SavedPromotionsTest : public RankAndUnlockUITest,
                            public ::testing::WithParamInterface<SavedListCase> {};

TEST_P(SavedPromotionsTest, TheRowsTakeTheSavedFlagsAndTheListIsSavedWithAnEntryPerRank) {
    const SavedListCase& c = GetParam();
    // For a null `saved` the key is left out altogether, which is not the same as storing an empty
    // text.
    if (c.saved) Settings::SetString("PromotedInTheList", c.saved);
    Open(3);
    EXPECT_EQ(SavedPromotions(), c.afterwards);
    std::vector<bool> rows;
    for (const auto& rank : Bar().rankInfoList) rows.push_back(rank.promotedInTheLevel);
    EXPECT_EQ(rows, c.afterwards);
    EXPECT_EQ(ErrorLogged("PromotedInTheList"), c.error);
}

// A short list is padded with false up to one flag per rank row. An unreadable one is logged as an
// error and replaced by all false, so the next level reads a whole list.
INSTANTIATE_TEST_SUITE_P(
    Lists, SavedPromotionsTest,
    ::testing::Values(SavedListCase{"FirstRun", nullptr, {false, false, false}, false},
                      SavedListCase{"Whole", R"({"list":[false,true,false]})", {false, true, false}, false},
                      SavedListCase{"Short", R"({"list":[true]})", {true, false, false}, false},
                      SavedListCase{"Unreadable", "not a list", {false, false, false}, true}),
    [](const ::testing::TestParamInfo<SavedListCase>& info) { return std::string(info.param.name); });

TEST_F(RankAndUnlockUITest, ADoublePromotionMarksItsRowAndKeepsEarlierMarks) {
    TypedSettings::SetList<bool>("PromotedInTheList", {false, true});
    Open(3);
    Bar().promoted.clear();  // a stale copy must not overwrite the saved marks
    Bar().GetPromotedInSameLevel(2);
    EXPECT_EQ(SavedPromotions(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Bar().rankInfoList[2].promotedInTheLevel);
    // The rows are 0 to 2, so rank 3 has none: the call logs an error and leaves the saved list
    // alone.
    Bar().GetPromotedInSameLevel(3);
    EXPECT_EQ(SavedPromotions(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(ErrorLogged("no rank row 3"));
}

TEST_F(RankAndUnlockUITest, TheRoadMapRankCountsARowAtExactlyTheCount) {
    Open(3);
    RankRoadMap& map = Map();
    // No row has index 7, so the check below can pass only if GetRankIndex really writes the
    // field.
    map.currentRank = 7;
    Bar().GetRankIndex();
    // Rows 0 and 3 both count as reached at count 3, which gives index 1. The rank bar treats the
    // same row as still in progress.
    EXPECT_EQ(map.currentRank, 1);
    EXPECT_EQ(Settings::GetInt("CurrentPromotionRank", -1), 1);
    // Without a road map only the rank is saved.
    UIManager::instance->rankRoadMap = {};
    GameManager::instance->awardDayCount = 10;
    Bar().GetRankIndex();
    EXPECT_EQ(Settings::GetInt("CurrentPromotionRank", -1), 2);
    // The map object still exists after the handle is emptied; it keeps 1 because the second call
    // could not reach it.
    EXPECT_EQ(map.currentRank, 1);
}

TEST_F(RankAndUnlockUITest, MedalPicturesShowFromTheirCountOn) {
    Open(12);
    RankAndUnlockUI& bar = Bar();
    // The medals at 5 and 12 start hidden and the one at 13 starts shown, each the reverse of its
    // expected state, so UnlockMedal has to both show and hide.
    for (int count : {5, 12, 13})
        bar.medalInformationList.push_back(
            {.levelToUnlock = count, .medalImage = Widget("medal", count > 12)});
    bar.UnlockMedal();
    std::vector<bool> shown;
    for (const auto& medal : bar.medalInformationList) shown.push_back(medal.medalImage->IsActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
}

TEST_F(RankAndUnlockUITest, TheHeadlineIsOneOfTheScenesPictures) {
    Open(3);
    const std::vector<std::string>& pictures = Bar().levelCompleteSprite;
    // Either headline passes, since the test does not fix which one is picked.
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), Bar().levelCompleteImage->sprite), pictures.end());
}

}  // namespace
}  // namespace drillmoor::testing
