/*
 * Supplies the scene for the rank tests and the helpers that read it back. BuildRankLevel is meant
 * to run inside a StartScene callback: it makes the managers and the HUD, has RankBarWidgets fill
 * in the bar, and adds the map through RoadMap if cells are asked for. Later the tests reach the
 * bar and the map with Bar() and Map(), and compare LocalY with the place CellY computes.
 * Functions and constants are inline, so more than one test source can include the header.
 */
#pragma once
// A campaign level for the rank tests: the game state, the input hub, the level HUD with its tap-to-start
// overlay, the rank bar with bare widgets and the given rows, and a road map of plain cells on the HUD's
// rank panel. Cells are kCellHeight high and kPitch apart, the top rank first; the strip hangs by its top
// from the panel's centre, so its local y is its anchored y.

#include <string>
#include <vector>

#include "core/camera_movement.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/scene_objects.h"
#include "core/starting_sequeance.h"
#include "core/ui_manager.h"
#include "progression/rank_and_unlock_ui.h"
#include "progression/rank_road_map.h"
#include "scenes/level_hud.h"
#include "tests/support/ui_widgets.h"

namespace drillmoor::testing {

// From the top of one cell to the top of the next: 40 of cell and 60 of gap.
inline constexpr float kPitch = 100;
inline constexpr float kCellHeight = 40;
inline constexpr int kRoadMapCells = 14;
// The tests' screen is short enough to keep the scene's cell spacing.
inline constexpr int kShortScreen = 1800;

// Kept a plain aggregate so that a test can name just what it changes, as in {.itemCounts = {5, 5,
// 12}}. With `cells` at 0 no road map is built, and Map() must not be called.
struct RankLevel {
    std::vector<int> rankCounts{0, 3, 10};
    std::vector<int> itemCounts{5, 12, 20};
    int cells = kRoadMapCells;
};

// Rank rows 0, 3, 10 and then one every 10 levels: enough rows for the ranks the double promotion marks.
inline std::vector<int> LongRankCounts() {
    // Goes on with 20, 30 and so forth until there is a row for each of the 14 cells; the last is
    // 120.
    std::vector<int> counts{0, 3, 10};
    while (counts.size() < kRoadMapCells) counts.push_back(counts.back() + 10);
    return counts;
}

inline const AnimationClip kCelebrationClip{.name = "Celebration", .length = 1};
// The audio sources keep this object's address, so it has to outlive every scene.
inline const AudioClip kBarSound{"BarSound", 1};

inline Image* Picture(const std::string& name, GameObject* parent = nullptr, bool shown = true) {
    return Widget(name, shown, parent)->Add<Image>();
}

// Numbers come from the list's size before the push, so they start at 0 in an empty list: the
// second rank row is "rank1" with picture "insignia1" and a width of 110. Counts are taken as
// given, neither sorted nor checked, which lets tests pass equal ones.
inline void FillRows(std::vector<RankAndUnlockUI::UnlockUiInformation>& rows, const std::vector<int>& counts,
                     const std::string& picture) {
    for (int count : counts) {
        RankAndUnlockUI::UnlockUiInformation row;
        row.unlockStage = count;
        row.currentRankIndex = static_cast<int>(rows.size());
        row.rankName = "rank" + std::to_string(rows.size());
        row.unlockableImage = picture + std::to_string(rows.size());
        row.imageSize = {100.f + 10 * static_cast<float>(rows.size()), 50};
        rows.push_back(std::move(row));
    }
}

inline void RankBarWidgets(RankAndUnlockUI& bar, const RankLevel& level) {
    bar.oldRankImage = Picture("oldRankImage");
    bar.newRankImage = Picture("newRankImage");
    // Starts hidden, so a test that finds it shown knows the bar turned it on.
    bar.currentRankImage = Picture("currentRankImage", nullptr, false);
    bar.rankfillImage = Picture("rankfillImage");
    bar.rankfillImage->fillAmount = 0;
    bar.rankText = AddWidget<Text>("rankText");
    // The two item pictures become children of this object, and the tests look for the
    // celebration's animation and sound on the pictures' parent.
    GameObject* item = Widget("itemBar");
    item->Add<Animation>()->clips = {kCelebrationClip};
    item->Add<AudioSource>()->clip = &kBarSound;
    bar.unlockableImage = Picture("unlockableImage", item);
    bar.unlockableImage->fillAmount = 0;
    bar.lockImage = Picture("lockImage", item);
    bar.percentageUnlockText = AddWidget<Text>("percentageUnlockText");
    bar.percentageUnlockText->text = "0%";
    // Separate from the source on the item bar, so the tests can tell the sound of a moving bar
    // from that of a celebration.
    bar.unlockSound = GameObject::Create("unlockSound")->Add<AudioSource>();
    bar.unlockSound->clip = &kBarSound;
    bar.levelCompleteImage = Picture("levelCompleteImage");
    bar.levelCompleteSprite = {"headlineA", "headlineB"};
    FillRows(bar.rankInfoList, level.rankCounts, "insignia");
    FillRows(bar.unlockedUiInfos, level.itemCounts, "item");
}

inline RankBgPanel& RoadMapCell(GameObject& column, int rank) {
    GameObject* cell = Widget("cell" + std::to_string(rank), true, &column);
    cell->Get<UiRect>()->sizeDelta = {600, kCellHeight};
    auto* panel = cell->Add<RankBgPanel>();
    panel->rankImage = Picture("rankImage", cell);
    panel->circleFillImage = Picture("circleFillImage", cell);
    panel->LineFillImage = Picture("LineFillImage", cell);
    for (Image* fill : {panel->circleFillImage.Get(), panel->LineFillImage.Get()}) fill->fillAmount = 0;
    panel->lockImage = Picture("lockImage", cell);
    panel->rankText = Widget("rankText", true, cell)->Add<Text>();
    // Odd ranks have an officer and even ones do not, so one map holds both kinds. The panel below
    // exists either way.
    panel->hasNpcImage = rank % 2 == 1;
    panel->npcImagePanel = Widget("npcImagePanel", true, cell)->Get<UiRect>();
    return *panel;
}

// Hands back the same object, so it can wrap the call that creates a widget.
inline GameObject& ScaledOut(GameObject& object) {
    object.GetTransform().SetLocalScale(Vector3::Zero());
    return object;
}

inline void RoadMap(UIManager& hud, int cells) {
    auto* map = hud.rankPanel->Add<RankRoadMap>();
    hud.rankRoadMap = map;
    map->totalRanks = cells;
    map->movementIncrement = kPitch;
    map->panelPopUpSpeed = 0.3f;
    map->panelSpeedPerBloack = 0.1f;
    map->nextRankShowSpeed = 0.5f;
    map->promotionAdBool.assign(cells, false);
    // The check keeps small maps within bounds: with 5 cells only rank 2 is marked.
    for (int rank : {2, 10, 12})
        if (rank < cells) map->promotionAdBool[rank] = true;
    map->maleImageCollection = {"male0", "male1"};
    map->femaleImageCollection = {"female0", "female1"};

    GameObject& panel = ScaledOut(*Widget("panel", true, hud.rankPanel.Get()));
    panel.Get<UiRect>()->sizeDelta = {1000, 1600};
    map->panel = panel.Get<UiRect>();
    GameObject& strip = *Widget("strip", true, &panel);
    auto* rect = strip.Get<UiRect>();
    rect->pivot = {0.5f, 1};
    // The last cell has no gap after it: 14 cells give 14 × 100 - 60 = 1340.
    rect->sizeDelta = {800, static_cast<float>(cells) * kPitch - (kPitch - kCellHeight)};
    rect->anchoredPosition = {0, kPitch};
    map->rankPanelScrollAnchorPoint = rect;
    map->rankPanelMiny = kPitch;
    GameObject& column = *Widget("column", true, &strip);
    auto* fill = column.Get<UiRect>();
    // Anchors on opposite corners and no extra size make the column exactly as large as the strip.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    fill->sizeDelta = {0, 0};
    fill->pivot = {0.5f, 1};
    auto* layout = column.Add<VerticalLayout>();
    layout->spacing = kPitch - kCellHeight;
    map->verticalLayout = layout;
    map->rankBgPanel.resize(cells);
    // Cells are created from the top rank down because the column lays out its children in that
    // order, while the list stays indexed by rank. That is why it is resized first and filled by
    // index.
    for (int rank = cells - 1; rank >= 0; --rank) map->rankBgPanel[rank] = &RoadMapCell(column, rank);
    GameObject* marker = Widget("marker", true, &strip);
    map->playerTransform = marker->Get<UiRect>();
    map->playerImage = Picture("playerImage", marker);
    // This name is in neither image collection, so a test can see whether the map has replaced the
    // portrait.
    map->playerImage->sprite = "scenePortrait";
    for (auto [field, name] : {std::pair{&RankRoadMap::acceptButton, "acceptButton"},
                               std::pair{&RankRoadMap::promotionAdButton, "promotionAdButton"}}) {
        // These two buttons are active but scaled to nothing, whereas the close button further
        // down starts inactive.
        GameObject& button = ScaledOut(*Widget(name, true, &strip));
        button.Add<Image>();
        button.Add<Button>();
        map->*field = button.Get<UiRect>();
    }
    GameObject* close = Widget("clossPanelButton", false, &panel);
    close->Add<Image>();
    close->Add<Button>()->onClick.Add(map, &RankRoadMap::TurnOffScrollabelPanel);
    map->clossPanelButton = close->Get<UiRect>();
    auto* drag = strip.Add<CameraMovement>();
    drag->rankPanel = true;
    drag->SetEnabled(false);
    map->rankPanelMovement = drag;
}

// The level's objects; the count is read from "CurrentDayForReward" on the first frame.
inline void BuildRankLevel(const RankLevel& level) {
    GameObject::Create("GameManager")->Add<GameManager>();
    GameObject::Create("InputManager")->Add<InputManager>();
    // The HUD knows the bar only as a RankBar. The callback adds the concrete component, and the
    // cast further down gets it back from the HUD.
    UIManager& hud = BuildLevelHud(1, {.rankBar = [](GameObject& bar, Button& button) -> RankBar& {
                                       auto* rank = bar.Add<RankAndUnlockUI>();
                                       rank->rankPanelButton = &button;
                                       return *rank;
                                   }});
    hud.tapToStartUi->GetTransform().Parent()->Owner().Add<StartingSequeance>();
    // Switched on here so that the bar hiding it, once every rank is held, is a visible change.
    hud.rankUpUi->SetActive(true);
    RankAndUnlockUI& bar = *As<RankAndUnlockUI>(hud.unlockingUiScript);
    RankBarWidgets(bar, level);
    if (level.cells > 0) RoadMap(hud, level.cells);
}

inline RankAndUnlockUI& Bar() {
    return *As<RankAndUnlockUI>(UIManager::instance->unlockingUiScript);
}

inline RankRoadMap& Map() {
    return *As<RankRoadMap>(UIManager::instance->rankRoadMap);
}

inline float LocalY(const Component& part) {
    // Sync has to run first, because the position is read from the transform and not from the
    // rect. Parts without a UiRect are read as they are.
    if (UiRect* rect = part.Owner().Get<UiRect>()) rect->Sync();
    return part.GetTransform().LocalPosition().y;
}

inline float ScaleOf(const Component& part) {
    // Reads x alone, so it stands for the whole scale only where the part is scaled evenly.
    return part.GetTransform().LocalScale().x;
}

// Where cell `rank` of a map of `cells` sits on the strip.
inline float CellY(int rank, int cells = kRoadMapCells) {
    // The result is the cell's centre, measured down from the strip's top. Of 14 cells, rank 13
    // sits at -20 and rank 0 at -1320, which puts the lowest edge at -1340, the strip's full
    // height.
    return -static_cast<float>(cells - 1 - rank) * kPitch - kCellHeight / 2;
}

}  // namespace drillmoor::testing
