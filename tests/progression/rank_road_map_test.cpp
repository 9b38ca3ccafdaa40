/*
 * Drives the rank road map inside a built scene and checks where its strip, marker, cells and
 * buttons come to rest, together with what gets saved. A test stores its settings through Open,
 * which then builds the level, and afterwards brings the map up by plain activation, in browse
 * mode or through the animated promotion step. Time passes when a test steps it, so the waits are
 * chosen to land inside or after a given stage of an animation. Tests that loop over cases replace
 * the fixture's runtime for each one, so that saved settings start afresh.
 */
#include "progression/rank_road_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/time_manager.h"
#include "platform/runtime.h"
#include "tests/progression/rank_level.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor::testing {
namespace {

constexpr int kShown = 2;  // cells kept in view below the rank held
constexpr float kCenter = 540;

// The strip's y that leaves `cellsAbove` cells above the rank held.
float StripAt(int cellsAbove) {
    // With no cells above, the strip stands at kPitch, the ladder's top. The last rank gives -1
    // cells, which puts the strip at 0.
    return kPitch + kPitch * static_cast<float>(cellsAbove);
}

// The count that puts the player at road-map rank r on the long rank rows (0, 3, 10, 20 ...).
int CountForRank(int r) {
    // One past the row's threshold: rank 2 gives 10 + 1 = 11 and rank 3 gives 20 + 1 = 21, so a
    // count of 13 is still rank 2.
    return LongRankCounts()[r] + 1;
}

RuntimeOptions ScreenOf(int height) {
    RuntimeOptions options;
    options.screenHeight = height;
    return options;
}

// What a cell shows: its insignia's and name's scale, its fills, and whether its lock shows.
struct CellLook {
    float insignia, name, circle, line;
    bool locked;
};

// A rank not yet reached is at natural size, empty and locked. The other two looks are full and
// unlocked and differ in scale: the held cell has grown, a passed one has shrunk.
constexpr CellLook kAhead{1, 1, 0, 0, true};
constexpr CellLook kHeld{1.65f, 1.25f, 1, 1, false};
constexpr CellLook kPassed{0.65f, 0.65f, 1, 1, false};

// The reading helpers look at the scene as it stands at the call, so a test has to step time
// before it checks anything animated. Cell, StripY and MarkerY go through Map() and need a level
// opened first.
class RankRoadMapTest : public engine::testing::RuntimeTest {
  protected:
    RankRoadMapTest() : RuntimeTest(ScreenOf(kShortScreen)) {}

    void UseScreen(int height) {
        // The old runtime is destroyed before its successor is made, so the two do not overlap.
        // Whatever was set on the old one, such as the advert answer, has to be set again, and
        // Open has to follow before Map() is used.
        runtime.reset();
        runtime = std::make_unique<Runtime>(ScreenOf(height));
    }
    // Level `levelNo` at completed-level count `count`, its bars settled.
    void Open(int count, int levelNo = 18, RankLevel level = {.rankCounts = LongRankCounts()}) {
        // The settings are saved before StartScene so that the scene finds them from its first
        // frame.
        Settings::SetInt("CurrentDayForReward", count);
        Settings::SetInt("LevelNo", levelNo);
        // Today's reward is claimed: its panel would cover the start screen.
        Settings::SetInt("Daily Reward Progress", 1);
        TimeManager::SetDailyRewardClaimedDate();
        // The level is captured by value because the scene can be built again after Open has
        // returned, as Scenes::Load(0) does in a test below.
        StartScene([level] { BuildRankLevel(level); });
        StepSeconds(0.8);
    }
    // A dialogue's promotion step, played out.
    void OpenAnimated() {
        // With a delay of 0 the step begins at once, and after 2 s both the rank-up and the
        // demotion are at rest.
        UIManager::instance->DelayTurnOnRankPanel(0);
        StepSeconds(2);
    }
    void OpenToBrowse() {
        // Activation comes first because it makes the map work out the current rank; the scroll
        // call then places the strip for that rank.
        UIManager::instance->rankPanel->SetActive(true);
        Map().OpenRankPanelWithScrollOn();
        StepSeconds(1);
    }
    RankBgPanel& Cell(int k) { return *Map().rankBgPanel[k]; }
    float StripY() { return LocalY(*Map().rankPanelScrollAnchorPoint); }
    float MarkerY() { return LocalY(*Map().playerTransform); }
    bool MapOpen() const { return UIManager::instance->rankPanel->IsActiveSelf(); }
    bool LevelStarted() const { return !UIManager::instance->tapToStartUi->IsActive(); }
    bool ErrorLogged(const std::string& part) const {
        const std::vector<std::string> lines = LogLines();
        // Both conditions must hold for the same line, so an unrelated error or a plain line
        // naming the part does not count.
        return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
            return line.starts_with("Error") && line.find(part) != std::string::npos;
        });
    }
    CellLook LookOf(int k) {
        const RankBgPanel& cell = Cell(k);
        // A lock can be hidden by being disabled or by being shrunk away, so it counts as showing
        // when it is both enabled and larger than a trace.
        const bool lockShows = cell.lockImage->IsEnabled() && ScaleOf(*cell.lockImage) > 0.01f;
        return {ScaleOf(*cell.rankImage), ScaleOf(*cell.rankText), cell.circleFillImage->FillAmount(),
                cell.LineFillImage->FillAmount(), lockShows};
    }
    void ExpectLook(int k, CellLook expected, const char* why = "") {
        const CellLook look = LookOf(k);
        EXPECT_NEAR(look.insignia, expected.insignia, 1e-4f) << "cell " << k << " " << why;
        EXPECT_NEAR(look.name, expected.name, 1e-4f) << "cell " << k << " " << why;
        EXPECT_NEAR(look.circle, expected.circle, 1e-4f) << "cell " << k << " " << why;
        EXPECT_NEAR(look.line, expected.line, 1e-4f) << "cell " << k << " " << why;
        EXPECT_EQ(look.locked, expected.locked) << "cell " << k << " " << why;
    }
    void SetVideo(RewardedAnswer answer) { runtime->sdk().SetRewardedAnswer(answer); }
};

// --- Opening

struct SpacingCase {
    int screenHeight;
    float spacing;
};

class CellSpacingTest : public RankRoadMapTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(CellSpacingTest, TheCellsAreSpacedForTheScreensHeight) {
    // Replaces the short-screen runtime that the fixture's constructor has already started.
    UseScreen(GetParam().screenHeight);
    Open(1);
    // No time is stepped after this, so the checks below see what the activation alone has laid
    // out.
    UIManager::instance->rankPanel->SetActive(true);
    EXPECT_FLOAT_EQ(Map().verticalLayout->spacing, GetParam().spacing);
    EXPECT_FLOAT_EQ(LocalY(Cell(1)) - LocalY(Cell(0)), kCellHeight + GetParam().spacing)
        << "laid out at once";
}

// The spacing does not grow steadily with the height: 2700 gives 375, but 2800 drops to 350. The
// 1800 row ties the spacing to the kPitch from which StripAt computes its positions.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, CellSpacingTest,
                         ::testing::Values(SpacingCase{2400, 365}, SpacingCase{2700, 375},
                                           SpacingCase{2800, 350}, SpacingCase{1800, kPitch - kCellHeight}),
                         [](const ::testing::TestParamInfo<SpacingCase>& info) {
                             return "Height" + std::to_string(info.param.screenHeight);
                         });

// The saved rank wins when LastPromotedLevel equals LevelNo and the rank is one that a double
// promotion gives. Otherwise the count decides and its rank overwrites the saved one: rank 3 saved
// in level 18 holds in 18, but in 19 count 13 gives 2, and 2 is saved.
TEST_F(RankRoadMapTest, TheRankComesFromTheCountOrFromADoublePromotionInThisLevel) {
    struct Case {
        int lastPromotedLevel;  // 0: none saved
        int savedRank;
        int levelNo;
        int expected;
        int savedAfter;
    };
    // At count 13 the count's rank is 2.
    const Case cases[] = {
        {0, 0, 18, 2, 2},      // from the count, and saved
        {18, 3, 18, 3, 3},     // promoted twice in this very level
        {18, 13, 18, 13, 13},  // the top of the table holds too
        {18, 3, 19, 2, 2},     // the next level: the count again
        {18, 5, 18, 2, 2},     // a saved rank no double promotion gives
    };
    for (const Case& c : cases) {
        UseScreen(kShortScreen);
        // For 0 the key is left unset, so the first case stands for a player with no promotion at
        // all.
        if (c.lastPromotedLevel) Settings::SetInt("LastPromotedLevel", c.lastPromotedLevel);
        Settings::SetInt("CurrentPromotionRank", c.savedRank);
        Open(13, c.levelNo);
        UIManager::instance->rankPanel->SetActive(true);
        EXPECT_EQ(Map().currentRank, c.expected) << "saved " << c.savedRank << " in level " << c.levelNo;
        // The default of -1 keeps a missing key from passing as rank 0.
        EXPECT_EQ(Settings::GetInt("CurrentPromotionRank", -1), c.savedAfter);
        EXPECT_EQ(Map().lastLevelPromoted, c.lastPromotedLevel);
    }
}

TEST_F(RankRoadMapTest, ThePortraitFollowsTheSavedGenderAndSkin) {
    struct Case {
        std::optional<int> isMale;
        int skin;
        const char* portrait;
        bool error;
    };
    const Case cases[] = {
        {1, 1, "male1", false},
        {std::nullopt, 0, "female0", false},  // no choice yet reads as a woman
        {0, 1, "female1", false},
        {1, 2, "scenePortrait", true},  // a skin with no portrait keeps the scene's
    };
    for (const Case& c : cases) {
        // The new runtime drops the IsMale saved by the case before; the unset case depends on
        // that.
        UseScreen(kShortScreen);
        if (c.isMale) Settings::SetInt("IsMale", *c.isMale);
        Settings::SetInt("SkinCustomization", c.skin);
        Open(1);
        UIManager::instance->rankPanel->SetActive(true);
        EXPECT_EQ(Map().playerImage->sprite, c.portrait);
        EXPECT_EQ(ErrorLogged("portrait"), c.error);
    }
}

// --- Browse mode

TEST_F(RankRoadMapTest, BrowsingAtTheFirstRankFillsItsCellAndDragsBetweenTheLaddersTopAndIt) {
    Open(1);
    OpenToBrowse();
    ExpectLook(0, kHeld);
    ExpectLook(1, kAhead);
    // Rank 0 leaves kRoadMapCells - 0 - 2 cells above the view, the highest resting place a rank
    // can have.
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - kShown));
    EXPECT_FLOAT_EQ(MarkerY(), CellY(0));
    EXPECT_TRUE(Map().clossPanelButton->Owner().IsActiveSelf());
    CameraMovement& drag = *Map().rankPanelMovement;
    ASSERT_TRUE(drag.IsEnabled());
    // The resting place is also the upper bound, so the player can look up the ladder but not drag
    // further below the rank held.
    EXPECT_FLOAT_EQ(drag.rankPanelRectTransformMaxY, StripAt(kRoadMapCells - kShown));
    EXPECT_FLOAT_EQ(drag.rankPanelRectTransformMinY, kPitch)
        << "the top of the ladder, where the strip starts";
    // The finger travels 300 and the strip follows it one for one, less what the press frame
    // loses, hence the band from 280 to 300.
    ASSERT_TRUE(PlayScript("drag 540 900 540 600 0.5\nwait 0.1").Passed());
    // The finger's first frame is its press, which starts the drag.
    EXPECT_LE(StripY(), StripAt(kRoadMapCells - kShown) - 280);
    EXPECT_GE(StripY(), StripAt(kRoadMapCells - kShown) - 300);
    // Two long strokes push against the lower bound, which has to stop the strip at kPitch.
    ASSERT_TRUE(PlayScript("drag 540 1500 540 100 0.5\ndrag 540 1500 540 100 0.5\nwait 0.1").Passed());
    EXPECT_FLOAT_EQ(StripY(), kPitch) << "held at the top of the ladder";
}

TEST_F(RankRoadMapTest, WhileBrowsingTheTapsDoNotStartTheLevelAndAfterTheCloseTheNextTapDoes) {
    Open(1);
    ASSERT_FALSE(LevelStarted());
    OpenToBrowse();
    ASSERT_TRUE(Map().startingSequeance);
    // The same tap is made again at the end with the map closed, so the open map is what makes the
    // difference.
    Tap({kCenter, 300});
    StepSeconds(0.2);
    EXPECT_FALSE(LevelStarted());
    Click("clossPanelButton");
    // Long enough for the panel to close and for the click's release to have shown any effect on
    // the level.
    StepSeconds(0.5);
    EXPECT_FALSE(MapOpen());
    EXPECT_FALSE(LevelStarted()) << "the close's own release does not start it";
    Tap({kCenter, 300});
    StepSeconds(0.2);
    EXPECT_TRUE(LevelStarted());
}

TEST_F(RankRoadMapTest, BrowsingHigherUpShowsTheClimbBelowTheRankHeld) {
    // With two cells kept in view below rank 3, cells 1 and 2 fall in the filled range and cell 0
    // outside it.
    Open(CountForRank(3));
    OpenToBrowse();
    // Below the cells in view: shrunk with the rank above it, never filled.
    ExpectLook(0, {0.65f, 0.65f, 0, 0, false});
    ExpectLook(1, kPassed);
    ExpectLook(2, kPassed);
    ExpectLook(3, kHeld);
    ExpectLook(4, kAhead);
    // The officer of the rank held has stepped aside (the rank below has none); further down they stay.
    EXPECT_FLOAT_EQ(Cell(3).npcImagePanel->GetTransform().LocalPosition().x, -450);
    EXPECT_FLOAT_EQ(ScaleOf(*Cell(3).npcImagePanel), 0.5f);
    EXPECT_FLOAT_EQ(Cell(1).npcImagePanel->GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(ScaleOf(*Cell(1).npcImagePanel), 1);
    // Three ranks up, the strip rests 3 * kPitch lower than it does at rank 0.
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - 3 - kShown));
    EXPECT_TRUE(Map().rankPanelMovement->IsEnabled());
}

// For the last rank, kRoadMapCells - (kRoadMapCells - 1) - 2 is -1, so the upper bound becomes 0.
// That lies under the ladder's top at kPitch and leaves no range to drag in.
TEST_F(RankRoadMapTest, BrowsingOnTheLastCellLeavesTheDragOff) {
    Open(CountForRank(kRoadMapCells - 1));
    OpenToBrowse();
    ASSERT_EQ(Map().currentRank, kRoadMapCells - 1);
    ExpectLook(kRoadMapCells - 1, kHeld);
    EXPECT_FALSE(Map().rankPanelMovement->IsEnabled());
    EXPECT_FLOAT_EQ(Map().rankPanelMovement->rankPanelRectTransformMaxY, StripAt(-1)) << "its bounds are set";
}

// --- The animations

TEST_F(RankRoadMapTest, ARankUpScrollsTheNewRankInUnderTheMarkerAndOffersTheVideoWhereItMay) {
    // The two readings bracket the scroll. At 0.5 s the strip stands where rank 1 would rest,
    // since 2 held less 1 is the same sum as rank 1 itself; by 2 s strip and marker have both
    // moved one cell on to rank 2.
    Open(CountForRank(2));
    UIManager::instance->DelayTurnOnRankPanel(0);
    StepSeconds(0.5);
    // Scaled in: one cell short, the marker still on the rank below.
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - 2 - kShown + 1));
    EXPECT_FLOAT_EQ(MarkerY(), CellY(1));
    EXPECT_FALSE(Map().clossPanelButton->Owner().IsActiveSelf());
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - 2 - kShown));
    EXPECT_FLOAT_EQ(MarkerY(), CellY(2));
    ExpectLook(0, {0.65f, 0.65f, 1, 1, false});
    ExpectLook(1, kPassed);
    ExpectLook(2, kHeld);
    ExpectLook(3, kAhead);
    EXPECT_FLOAT_EQ(Cell(1).npcImagePanel->GetTransform().LocalPosition().x, -450);
    const RankRoadMap& map = Map();
    EXPECT_FLOAT_EQ(ScaleOf(*map.acceptButton), 1);
    // The buttons are placed relative to cells: accept 300 under the held one, the video 200 under
    // the next one up. The video button therefore needs a rank above to get a new place.
    EXPECT_FLOAT_EQ(LocalY(*map.acceptButton), CellY(2) - 300);
    EXPECT_FLOAT_EQ(ScaleOf(*map.promotionAdButton), 1);
    EXPECT_FLOAT_EQ(LocalY(*map.promotionAdButton), CellY(3) - 200);
    EXPECT_FALSE(map.rankPanelMovement->IsEnabled()) << "a rank-up leaves the drag off";
    // The bounds are set even though the drag is off, and the upper one matches the strip's
    // resting place.
    EXPECT_FLOAT_EQ(map.rankPanelMovement->rankPanelRectTransformMinY, kPitch);
    EXPECT_FLOAT_EQ(map.rankPanelMovement->rankPanelRectTransformMaxY, StripY());
}

TEST_F(RankRoadMapTest, ARankUpWithoutAnOfferKeepsTheVideoButtonAway) {
    // Rank 3 carries no offer in the level's list, whereas rank 2 in the test above does.
    Open(CountForRank(3));
    OpenAnimated();
    EXPECT_FLOAT_EQ(ScaleOf(*Map().promotionAdButton), 0);
    EXPECT_FLOAT_EQ(ScaleOf(*Map().acceptButton), 1);
}

TEST_F(RankRoadMapTest, ADemotionEmptiesAndLocksTheRankLostAndScrollsDownToTheRankHeld) {
    Open(CountForRank(2));
    // The flag lives on the map that Open builds, and it has to be up before the step starts,
    // because the step chooses its animation by it.
    Map().isDemotionLevel = true;
    UIManager::instance->DelayTurnOnRankPanel(0);
    StepSeconds(0.5);
    // The start lies on the other side from a rank-up: the strip stands where rank 3 would rest,
    // then moves back by one cell to rank 2.
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - 2 - 1 - kShown)) << "the rank lost in view first";
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - 2 - kShown));
    EXPECT_FLOAT_EQ(MarkerY(), CellY(2));
    ExpectLook(2, kHeld);
    ExpectLook(3, {1, 1, 0, 0, true});
    // ExpectLook accepts any lock scale above 0.01, so the full size is checked here. Likewise it
    // would pass an enabled lock shrunk to nothing, so the next line asks for the passed cells'
    // locks to be disabled.
    EXPECT_FLOAT_EQ(ScaleOf(*Cell(3).lockImage), 1);
    for (int k : {0, 1}) EXPECT_FALSE(Cell(k).lockImage->IsEnabled());
    EXPECT_FLOAT_EQ(LocalY(*Map().acceptButton), CellY(2) - 300);
    EXPECT_FLOAT_EQ(ScaleOf(*Map().acceptButton), 1);
    EXPECT_FALSE(Map().rankPanelMovement->IsEnabled());
    EXPECT_FLOAT_EQ(Map().rankPanelMovement->rankPanelRectTransformMaxY, StripY());
}

TEST_F(RankRoadMapTest, TheFirstRankScrollsFromTheLaddersTopAndThenLetsThePlayerDrag) {
    Open(CountForRank(2));
    Map().isFirstRankUp = true;
    UIManager::instance->DelayTurnOnRankPanel(0);
    // 0.3 s in, 0.5 s wait, then ten cells at 0.1 s each.
    StepSeconds(1);
    // At 1 s the scroll has run for about 0.2 s, or two of its ten cells, so the strip must be
    // strictly between its two ends.
    const float midway = StripY();
    EXPECT_GT(midway, kPitch);
    EXPECT_LT(midway, StripAt(kRoadMapCells - 2 - kShown));
    EXPECT_FLOAT_EQ(MarkerY(), CellY(2)) << "the marker waits at the rank for the strip";
    // The scroll is due to end at 0.3 + 0.5 + 1.0 = 1.8 s, so by 3 s the strip is at rest and the
    // accept button is up.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - 2 - kShown));
    ExpectLook(2, kHeld);
    ExpectLook(1, kAhead, "the first rank fills only its own cell");
    EXPECT_FLOAT_EQ(ScaleOf(*Map().acceptButton), 1);
    CameraMovement& drag = *Map().rankPanelMovement;
    EXPECT_TRUE(drag.IsEnabled());
    EXPECT_FLOAT_EQ(drag.rankPanelRectTransformMinY, kPitch);
    EXPECT_FLOAT_EQ(drag.rankPanelRectTransformMaxY, StripAt(kRoadMapCells - 2 - kShown));
}

TEST_F(RankRoadMapTest, TheEdgeCellsPlayWhatTheyHave) {
    // The first rank has no cell below it.
    Open(1);
    OpenAnimated();
    ExpectLook(0, kHeld);
    EXPECT_FLOAT_EQ(MarkerY(), CellY(0));
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - kShown));

    // The last rank has none above it: no place for the video button, which still comes up; a demotion
    // there has no rank lost to show.
    for (bool demotion : {false, true}) {
        UseScreen(kShortScreen);
        Open(CountForRank(kRoadMapCells - 1));
        // Forces an offer on the last rank, so that the button's absence after a demotion is due
        // to the demotion and not to the list.
        Map().promotionAdBool.back() = true;
        Map().isDemotionLevel = demotion;
        // Read before the map opens: with no cell above to place the button by, it has to stay
        // where the scene put it.
        const float videoY = LocalY(*Map().promotionAdButton);
        OpenAnimated();
        ExpectLook(kRoadMapCells - 1, kHeld);
        EXPECT_FLOAT_EQ(MarkerY(), CellY(kRoadMapCells - 1));
        EXPECT_FLOAT_EQ(LocalY(*Map().promotionAdButton), videoY);
        EXPECT_FLOAT_EQ(ScaleOf(*Map().promotionAdButton), demotion ? 0 : 1);
    }

    // An offer list shorter than the map offers nothing past its end.
    UseScreen(kShortScreen);
    Open(CountForRank(12));
    // Rank 12 now points past the five entries left, which has to read as no offer.
    Map().promotionAdBool.resize(5);
    OpenAnimated();
    EXPECT_FLOAT_EQ(ScaleOf(*Map().promotionAdButton), 0);
}

TEST_F(RankRoadMapTest, ARankPastTheCellsPlaysNoAnimationAndBrowsesWithoutCells) {
    // Both keys match level 18, so the map takes rank 13 although the count gives 12. Twelve cells
    // end at index 11, so there is no cell for it.
    Settings::SetInt("LastPromotedLevel", 18);
    Settings::SetInt("CurrentPromotionRank", 13);
    Open(CountForRank(12), 18, {.rankCounts = LongRankCounts(), .cells = 12});
    OpenAnimated();
    EXPECT_EQ(Map().currentRank, 13);
    // With no cell to animate, the panel is left at scale 0; the browse call below still scales it
    // in.
    EXPECT_FLOAT_EQ(ScaleOf(*Map().panel), 0);
    Map().OpenRankPanelWithScrollOn();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScaleOf(*Map().panel), 1);
    // 12 - 13 - 2 is -3, so the strip stands at -2 * kPitch: its place is not clamped to the
    // ladder.
    EXPECT_FLOAT_EQ(StripY(), StripAt(12 - 13 - kShown));
    EXPECT_FALSE(Map().rankPanelMovement->IsEnabled());
}

// --- The double promotion

struct PromotionCase {
    int rank;  // before the video
    // The index set in PromotedInTheList, or empty when nothing is marked. It can differ from the
    // new rank: from 12 the mark goes on 12 while the saved rank becomes 13.
    std::optional<int> marked;
    int savedAfter;  // "CurrentPromotionRank"
};

// GoogleTest prints a failing parameter through this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const PromotionCase& c) {
    return out << "rank " << c.rank;
}

class DoublePromotionTest : public RankRoadMapTest, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(DoublePromotionTest, AWatchedVideoPromotesByTheTableAndTheMapReopensAtTheNewRank) {
    const PromotionCase& c = GetParam();
    Open(CountForRank(c.rank), 40);
    OpenAnimated();
    Map().OnClickPromotionAdButton();
    // This moment falls after the video's answer and before the reopening at 0.2 s, the one window
    // in which the map is seen closed.
    StepSeconds(0.1);
    EXPECT_FALSE(MapOpen()) << "closed for the video";
    // Rank 5 gains nothing from the table, yet the level is recorded for it as well.
    EXPECT_EQ(Settings::GetInt("LastPromotedLevel", 0), 40);
    EXPECT_EQ(Settings::GetInt("CurrentPromotionRank", -1), c.savedAfter);
    EXPECT_FALSE(Settings::GetString("Last Rv WatchTime", "").empty());
    // The list is compared as a whole, so a mark in the wrong place or a list of another length
    // fails too.
    std::vector<bool> promoted(kRoadMapCells, false);
    if (c.marked) promoted[*c.marked] = true;
    EXPECT_EQ(TypedSettings::GetList<bool>("PromotedInTheList", {}), promoted);
    StepSeconds(0.2);
    ASSERT_TRUE(MapOpen()) << "open again 0.2 s after the video";
    EXPECT_EQ(Map().currentRank, c.savedAfter);
    // Its rank-up, and the second one 0.4 s after the video, which takes over from the first.
    StepSeconds(3);
    const int r = c.savedAfter;
    EXPECT_FLOAT_EQ(StripY(), StripAt(kRoadMapCells - r - kShown));
    EXPECT_FLOAT_EQ(MarkerY(), CellY(r));
    ExpectLook(r, kHeld);
    ExpectLook(r - 1, kPassed);
}

INSTANTIATE_TEST_SUITE_P(Table, DoublePromotionTest,
                         ::testing::Values(PromotionCase{2, 3, 3}, PromotionCase{10, 11, 11},
                                           PromotionCase{12, 12, 13}, PromotionCase{5, std::nullopt, 5}),
                         [](const ::testing::TestParamInfo<PromotionCase>& info) {
                             return "Rank" + std::to_string(info.param.rank);
                         });

TEST_F(RankRoadMapTest, TheDoublePromotionHoldsForTheRestOfItsLevelOnly) {
    Open(CountForRank(2), 40);
    OpenAnimated();
    Map().OnClickPromotionAdButton();
    StepSeconds(3);
    Map().TurnOffPanel();
    StepSeconds(1);
    UIManager::instance->rankPanel->SetActive(true);
    EXPECT_EQ(Map().currentRank, 3) << "reopened in level 40";
    UIManager::instance->rankPanel->SetActive(false);
    Settings::SetInt("LevelNo", 41);
    // The scene is built anew in the same runtime, so saved values carry over. LevelNo is changed
    // first so that the new map starts in level 41.
    Scenes::Load(0);
    StepSeconds(0.8);
    UIManager::instance->rankPanel->SetActive(true);
    EXPECT_EQ(Map().currentRank, 2) << "level 41 goes by the count";
    EXPECT_EQ(Settings::GetInt("CurrentPromotionRank", -1), 2);
    EXPECT_TRUE(TypedSettings::GetList<bool>("PromotedInTheList", {})[3]) << "the promoted mark stays";
}

TEST_F(RankRoadMapTest, AVideoNotWatchedOrNotReadyGrantsNothingAndTheMapStaysClosed) {
    // Skipped shows the advert without earning the reward, while Unavailable shows none. Both must
    // leave the same saved state; the journal is what tells them apart.
    for (RewardedAnswer answer : {RewardedAnswer::Skipped, RewardedAnswer::Unavailable}) {
        UseScreen(kShortScreen);
        Open(CountForRank(2), 40);
        OpenAnimated();
        // The answer belongs to the current runtime's SDK, so it is set after UseScreen and before
        // the click that asks for the video.
        SetVideo(answer);
        Map().OnClickPromotionAdButton();
        // Well past the 0.2 s after which a watched video brings the map back.
        StepSeconds(2);
        EXPECT_FALSE(MapOpen());
        EXPECT_EQ(Settings::GetInt("LastPromotedLevel", 0), 0);
        // Opening the map has already saved rank 2 from the count, so this checks that the value
        // has not moved.
        EXPECT_EQ(Settings::GetInt("CurrentPromotionRank", -1), 2);
        EXPECT_EQ(Settings::GetString("Last Rv WatchTime", ""), "");
        EXPECT_EQ(TypedSettings::GetList<bool>("PromotedInTheList", {}),
                  std::vector<bool>(kRoadMapCells, false));
        const std::vector<std::string> adverts = Journal("ad");
        const bool shown = std::any_of(adverts.begin(), adverts.end(), [](const std::string& line) {
            return line.find("DoublePromotion") != std::string::npos;
        });
        EXPECT_EQ(shown, answer == RewardedAnswer::Skipped);
    }
}

}  // namespace
}  // namespace drillmoor::testing
