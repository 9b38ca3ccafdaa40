/*
 * Fills the HUD's rank displays from fixed tables: the rank bar, the item bar on the end panel and
 * the scrolling road map. The rank table is the common source, and a rank's index in it is its
 * number in the bar's list, in the map's cells and in the double-promotion offers. AddRankBar must
 * come first, as it creates the component and stores the button that BuildRankPanels later
 * decorates and wires. The road map is built closed, and its component is given references to the
 * widgets it works on. Other code reads the same ranks through RankRows and RankTable.
 */
#include "scenes/rank_hud.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "core/camera_movement.h"
#include "core/scene_objects.h"
#include "progression/rank_and_unlock_ui.h"
#include "progression/rank_road_map.h"

namespace drillmoor {

using namespace engine;

namespace {

// A row's position is the rank's number, 0 to 13, so inserting a row shifts the later numbers, and
// kPromotionOffers must then be adjusted to match. The counts rise from row to row. A null last
// column means the rank has no promoted insignia.
constexpr std::array<RankRow, 14> kRanks{{
    {0, "RECRUIT", "insigniaRecruit", nullptr},
    {3, "PRIVATE", "insigniaPrivate", nullptr},
    {10, "PRIVATE FIRST CLASS", "insigniaPrivateFirstClass", nullptr},
    {20, "LANCE CORPORAL", "insigniaLanceCorporal", "insigniaLanceCorporalGold"},
    {30, "CORPORAL", "insigniaCorporal", nullptr},
    {42, "SERGEANT", "insigniaSergeant", nullptr},
    {55, "STAFF SERGEANT", "insigniaStaffSergeant", nullptr},
    {68, "SERGEANT FIRST CLASS", "insigniaSergeantFirstClass", nullptr},
    {80, "MASTER SERGEANT", "insigniaMasterSergeant", nullptr},
    {92, "FIRST SERGEANT", "insigniaFirstSergeant", nullptr},
    {104, "SERGEANT MAJOR", "insigniaSergeantMajor", nullptr},
    {116, "WARRANT OFFICER", "insigniaWarrantOfficer", "insigniaWarrantOfficerGold"},
    {128, "SECOND LIEUTENANT", "insigniaSecondLieutenant", "insigniaSecondLieutenantGold"},
    {140, "FIRST LIEUTENANT", "insigniaFirstLieutenant", nullptr},
}};

// The ranks at which a rank-up offers the double promotion.
constexpr std::array<int, 3> kPromotionOffers{2, 10, 12};

struct ItemRow {
    int count;
    const char* picture;
    Vector2 size;
};

// The counts rise down the table and become each item's unlockStage. A size goes with each picture
// because the shapes differ, while the image on the end panel is built as a 220 by 220 square.
constexpr std::array<ItemRow, 10> kItems{{
    {5, "unlockHelmet", {200, 180}},
    {12, "unlockGoggles", {220, 120}},
    {20, "unlockCamoUniform", {180, 220}},
    {30, "unlockPistolGrip", {220, 160}},
    {42, "unlockSniperSkin", {240, 120}},
    {56, "unlockWarPaint", {200, 200}},
    {72, "unlockBeret", {200, 160}},
    {90, "unlockShotgunSkin", {240, 120}},
    {110, "unlockDressUniform", {180, 220}},
    {130, "unlockGoldenRifle", {240, 120}},
}};

struct MedalRow {
    int count;
    const char* name;
    float x;
};

// The centres stand 160 apart around the panel's middle at 540, which leaves a gap of 70 between
// pictures 90 wide.
constexpr std::array<MedalRow, 3> kMedals{{
    {5, "medalMarksman", 380},
    {12, "medalDrill", 540},
    {25, "medalValour", 700},
}};

// The audio sources are given the addresses of these clips, so the clips must outlive the HUD.
const AudioClip kUnlockTick{"UnlockTick", 0.5f};
const AudioClip kUnlockCheer{"UnlockCheer", 1.2f};
const AnimationClip kUnlockCelebration{.name = "UnlockCelebration", .length = 0.8f};

// --- The road map's layout: the panel, and a strip of cells that scrolls inside it. The rank held sits at
// kHeldCellY; each cell is kCellHeight high, kCellPitch from the next (the layout's spacing on this screen
// makes up the rest).
constexpr ScreenBox kRoadMapPanel{540, 960, 1000, 1700};
constexpr float kCellPitch = 465;
constexpr float kCellHeight = 100;
// 465 - 100 = 365, the gap from the bottom of one cell to the top of the next.
constexpr float kCellSpacing = kCellPitch - kCellHeight;
constexpr float kHeldCellY = 1150;
constexpr float kCellWidth = 700;
constexpr float kStripWidth = 900;
constexpr float kMarkerX = 200;

void Decoration(GameObject& picture) {
    picture.Get<Image>()->raycastTarget = false;
}

GameObject& Shrunk(GameObject& object) {
    // Sets just the scale and does not deactivate the object, so whatever shows it has to scale it
    // up again.
    object.GetTransform().SetLocalScale(Vector3::Zero());
    return object;
}

// --- Start screen

void RankBarWidgets(HudBuilder& h, RankAndUnlockUI& bar) {
    UiBuilder& ui = h.Ui();
    GameObject& shown = *h.Hud().rankUpUi;
    shown.SetActive(true);
    const ScreenBox box = ui.BoxOf(shown);
    const float row = box.y + 20;
    bar.oldRankImage = ui.Picture("oldRankImage", {box.x - 250, row, 100, 100}, &shown).Get<Image>();
    GameObject& track = ui.Picture("rankBarTrack", {box.x, row, 340, 34}, &shown);
    bar.rankfillImage = ui.Picture("rankfillImage", {box.x, row, 340, 34}, &track).Get<Image>();
    bar.rankfillImage->fillAmount = 0;
    bar.newRankImage = ui.Picture("newRankImage", {box.x + 250, row, 100, 100}, &shown).Get<Image>();
    bar.rankText =
        ui.Label("rankText", {box.x, box.y - 55, 520, 50}, kRanks.front().name, &shown).Get<Text>();
    for (const RankRow& rank : kRanks) {
        RankAndUnlockUI::UnlockUiInformation info;
        info.unlockStage = rank.count;
        // The list's size before the push is this row's index, 0 for the first and 13 for the
        // last, provided the list starts empty.
        info.currentRankIndex = static_cast<int>(bar.rankInfoList.size());
        info.rankName = rank.name;
        info.unlockableImage = rank.insignia;
        // Ranks with no gold insignia keep promotedImage at its default.
        if (rank.promoted) info.promotedImage = rank.promoted;
        bar.rankInfoList.push_back(std::move(info));
    }
    // The rank button wears the insignia of the rank held.
    GameObject& button = bar.rankPanelButton->Owner();
    const ScreenBox at = ui.BoxOf(button);
    GameObject& insignia = Hidden(ui.Picture("currentRankImage", {at.x - 60, at.y, 80, 80}, &button));
    // The insignia lies on the button and must not take the taps meant for it.
    Decoration(insignia);
    bar.currentRankImage = insignia.Get<Image>();
    ui.Label("rankPanelButtonCaption", {at.x + 40, at.y, 120, 50}, "RANKS", &button);
}

// --- End panel

void ItemBar(HudBuilder& h, RankAndUnlockUI& bar) {
    UiBuilder& ui = h.Ui();
    UIManager& hud = h.Hud();
    GameObject& item = ui.Node("unlockItemBar", {540, 1110, 300, 320}, hud.endPanel.Get());
    auto* celebration = item.Add<Animation>();
    celebration->clips = {kUnlockCelebration};
    // The cheer has its source on the item itself and the tick has one on a child, so neither clip
    // has to be swapped out for the other.
    item.Add<AudioSource>()->clip = &kUnlockCheer;
    GameObject& locked = ui.Picture("lockImage", {540, 1130, 220, 220}, &item);
    Decoration(locked);
    bar.lockImage = locked.Get<Image>();
    // Given the same box as the lock, so the picture fills exactly where the lock stands. It
    // starts empty, in step with the 0% label.
    GameObject& filling = ui.Picture("unlockableImage", {540, 1130, 220, 220}, &item);
    Decoration(filling);
    bar.unlockableImage = filling.Get<Image>();
    bar.unlockableImage->fillAmount = 0;
    bar.percentageUnlockText = ui.Label("percentageUnlockText", {540, 975, 240, 70}, "0%", &item).Get<Text>();
    bar.unlockSound = GameObject::Create("unlockSound", &item)->Add<AudioSource>();
    bar.unlockSound->clip = &kUnlockTick;
    for (const ItemRow& row : kItems) {
        RankAndUnlockUI::UnlockUiInformation info;
        // The record type is shared with the ranks; an item sets just these three fields and
        // leaves the rank name and index at their defaults.
        info.unlockStage = row.count;
        info.unlockableImage = row.picture;
        info.imageSize = row.size;
        bar.unlockedUiInfos.push_back(std::move(info));
    }
    // The headline of the end panel is the HUD's.
    bar.levelCompleteImage = hud.levelCompleteImage;
    bar.levelCompleteSprite = hud.levelCompleteSprite;
}

// --- Road map

struct Strip {
    GameObject& strip;
    // Holds the cells alone, so the layout on it does not space out the marker and the buttons,
    // which hang on the strip.
    GameObject& column;
    float top;  // screen y of the strip's top edge as the scene opens
};

// The strip hangs from a point above the rank held, by its top edge: its anchored y is how far its top
// stands above that point.
Strip RoadMapStrip(UiBuilder& ui, GameObject& panel, RankRoadMap& map) {
    // The top edge of the held cell: 1150 + 50 = 1200.
    const float hangY = kHeldCellY + kCellHeight / 2;
    // Fourteen pitches less the gap that would follow the last cell: 14 * 465 - 365 = 6145.
    const float height = static_cast<float>(kRanks.size()) * kCellPitch - kCellSpacing;
    // Reads movementIncrement, so RoadMap has to set it before this call. With 465 the top is at
    // 1665 and rank 12, the second highest, sits on the held line. Rank r gets there with an
    // offset of (13 - r) * 465, so rank 0 needs 6045.
    const float top = hangY + map.movementIncrement;
    const ScreenBox box{kRoadMapPanel.x, top - height / 2, kStripWidth, height};
    GameObject& strip = ui.Node("rankPanelScrollAnchorPoint", box, &panel);
    auto* rect = strip.Get<UiRect>();
    const float panelBottom = kRoadMapPanel.y - kRoadMapPanel.height / 2;
    // The hanging point as a share of the panel's height: the panel's bottom is at 960 - 850 =
    // 110, so (1200 - 110) / 1700 is about 0.64. Equal anchors let the strip keep its own size
    // instead of stretching with the panel.
    rect->anchorMin = rect->anchorMax = {0.5f, (hangY - panelBottom) / kRoadMapPanel.height};
    // With the pivot at the top centre, anchoredPosition measures the top edge; a centred pivot
    // would put the strip out by half its height.
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, map.movementIncrement};
    GameObject& column = ui.Node("cellColumn", box, &strip);
    auto* fill = column.Get<UiRect>();
    // Anchors at opposite corners with a zero sizeDelta make the column exactly as large as the
    // strip.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    fill->sizeDelta = {0, 0};
    fill->pivot = {0.5f, 1};
    fill->anchoredPosition = {0, 0};
    return {strip, column, top};
}

RankBgPanel& RoadMapCell(UiBuilder& ui, GameObject& column, int rank, float y) {
    // The index is not range-checked, so rank must lie between 0 and 13.
    const RankRow& row = kRanks[rank];
    GameObject& cell =
        ui.Node("rankBgPanel" + std::to_string(rank), {540, y, kCellWidth, kCellHeight}, &column);
    auto* panel = cell.Add<RankBgPanel>();
    // Line, circle and insignia share this x. The line is 465 - 110 = 355 high and centred half a
    // pitch down, so it runs from y - 410 to y - 55: from the top of the lower circle to the
    // bottom of this one.
    const float circleX = 340;
    // The line leads up from the cell below.
    GameObject& line =
        ui.Picture("LineFillImage", {circleX, y - kCellPitch / 2, 14, kCellPitch - 110}, &cell);
    panel->LineFillImage = line.Get<Image>();
    GameObject& circle = ui.Picture("circleFillImage", {circleX, y, 110, 110}, &cell);
    panel->circleFillImage = circle.Get<Image>();
    for (Image* fill : {panel->LineFillImage.Get(), panel->circleFillImage.Get()}) fill->fillAmount = 0;
    GameObject& insignia = ui.Picture("rankImage", {circleX, y, 80, 80}, &cell);
    // The widget is named for its role in the cell, so the rank's own picture is set separately.
    insignia.Get<Image>()->sprite = row.insignia;
    panel->rankImage = insignia.Get<Image>();
    panel->rankText = ui.Label("rankText", {600, y, 340, 60}, row.name, &cell).Get<Text>();
    panel->lockImage = ui.Picture("lockImage", {830, y, 60, 60}, &cell).Get<Image>();
    // Every rank but the first has its officer, who steps aside when the player arrives.
    panel->hasNpcImage = rank > 0;
    if (panel->hasNpcImage)
        panel->npcImagePanel = ui.Picture("npcImagePanel", {kMarkerX + 10, y, 110, 110}, &cell).Get<UiRect>();
    // Comes last so that it also reaches the officer's picture.
    for (Image* picture : cell.GetAllInChildren<Image>()) picture->raycastTarget = false;
    return *panel;
}

GameObject& RoadMapButton(UiBuilder& ui, const std::string& name, ScreenBox at, GameObject& parent,
                          const std::string& caption) {
    GameObject& button = ui.Press(name, at, &parent);
    // The caption is inset from the button's edges: a 380 by 120 button leaves it 340 by 90.
    ui.Label(name + "Label", {at.x, at.y, at.width - 40, at.height - 30}, caption, &button);
    return button;
}

void RoadMap(HudBuilder& h, RankAndUnlockUI& bar) {
    UiBuilder& ui = h.Ui();
    UIManager& hud = h.Hud();
    GameObject& holder = *hud.rankPanel;
    auto* map = holder.Add<RankRoadMap>();
    hud.rankRoadMap = map;
    map->movementIncrement = kCellPitch;
    map->totalRanks = static_cast<int>(kRanks.size());
    map->panelPopUpSpeed = 0.3f;
    map->panelSpeedPerBloack = 0.15f;
    map->nextRankShowSpeed = 0.5f;
    // The list needs an entry per rank before the offers are set by index, and the offers must
    // stay below its size of 14.
    map->promotionAdBool.assign(kRanks.size(), false);
    for (int rank : kPromotionOffers) map->promotionAdBool[rank] = true;
    map->maleImageCollection = hud.characterImagesMale;
    map->femaleImageCollection = hud.characterImagesFemale;

    // Two things decide whether the map is seen: the holder's active state, which the parade
    // checks, and this panel's scale, which starts at zero.
    GameObject& panel = Shrunk(ui.Picture("panel", kRoadMapPanel, &holder));
    map->panel = panel.Get<UiRect>();
    ui.Label("roadMapTitle", {540, 1750, 800, 80}, "PROMOTION ROAD MAP", &panel);
    for (const MedalRow& medal : kMedals) {
        // A reference to the scene's object, so the address stored below stays good after this
        // turn of the loop.
        GameObject& picture = Hidden(ui.Picture(medal.name, {medal.x, 1660, 90, 90}, &panel));
        Decoration(picture);
        bar.medalInformationList.push_back({.levelToUnlock = medal.count, .medalImage = &picture});
    }

    const Strip strip = RoadMapStrip(ui, panel, *map);
    map->rankPanelScrollAnchorPoint = strip.strip.Get<UiRect>();
    auto* layout = strip.column.Add<VerticalLayout>();
    layout->spacing = kCellSpacing;
    map->verticalLayout = layout;
    // From the top rank down to the first.
    const int ranks = static_cast<int>(kRanks.size());
    // Sized first, because the loop fills it from the highest index down.
    map->rankBgPanel.resize(kRanks.size());
    // The cells are made in the order they stand, top to bottom, while the vector is indexed by
    // rank: rank 13 is made first, at y 1615, and rank 0 last, at -4430, far below the panel.
    for (int rank = ranks - 1; rank >= 0; --rank) {
        const float y = strip.top - static_cast<float>(ranks - 1 - rank) * kCellPitch - kCellHeight / 2;
        map->rankBgPanel[rank] = &RoadMapCell(ui, strip.column, rank, y);
    }
    const float firstCellY = strip.top - static_cast<float>(ranks - 1) * kCellPitch - kCellHeight / 2;
    // The marker and both buttons start level with the lowest rank; as children of the strip they
    // scroll along with the cells.
    GameObject& marker = ui.Node("playerTransform", {kMarkerX, firstCellY, 130, 130}, &strip.strip);
    map->playerTransform = marker.Get<UiRect>();
    map->playerImage = ui.Picture("playerImage", {kMarkerX, firstCellY, 110, 110}, &marker).Get<Image>();
    Decoration(map->playerImage->Owner());
    GameObject& accept =
        Shrunk(RoadMapButton(ui, "acceptButton", {540, firstCellY, 380, 120}, strip.strip, "ACCEPT"));
    map->acceptButton = accept.Get<UiRect>();
    // Attached while the HUD is built; a parade later adds its own listener to the same button to
    // move the colonel on.
    OnClick(accept, map, &RankRoadMap::TurnOffPanel);
    GameObject& video = Shrunk(
        RoadMapButton(ui, "promotionAdButton", {540, firstCellY, 460, 120}, strip.strip, "DOUBLE PROMOTION"));
    map->promotionAdButton = video.Get<UiRect>();
    OnClick(video, map, &RankRoadMap::OnClickPromotionAdButton);
    auto* drag = strip.strip.Add<CameraMovement>();
    drag->rankPanel = true;
    // Off at first, so a touch does not drag the strip until the drag is switched on.
    drag->SetEnabled(false);
    map->rankPanelMovement = drag;
    // The first animation's drag reaches back up to the top of the ladder, where the strip starts.
    strip.strip.Get<UiRect>()->Sync();
    map->rankPanelMiny = strip.strip.GetTransform().LocalPosition().y;

    // A child of the panel and not of the strip, so it keeps its corner while the ladder scrolls.
    GameObject& close = Hidden(RoadMapButton(ui, "clossPanelButton", {960, 1750, 110, 110}, panel, "X"));
    map->clossPanelButton = close.Get<UiRect>();
    OnClick(close, map, &RankRoadMap::TurnOffScrollabelPanel);

    // The rank button opens the map to browse, with the medals earned so far.
    GameObject& button = bar.rankPanelButton->Owner();
    OnClick(button, &bar, &RankAndUnlockUI::UnlockMedal);
    OnClick(button, map, [map] {
        // The map component sits on the holder itself, so the holder is switched on before the map
        // is asked to open.
        map->Owner().SetActive(true);
        map->OpenRankPanelWithScrollOn();
    });
}

}  // namespace

// A view of the static table, not a copy, so it stays valid for the whole run.
std::span<const RankRow> RankRows() {
    return kRanks;
}

// Both lists are filled together, so index i in each is rank i: index 4 gives insigniaCorporal and
// CORPORAL.
RankDetails RankTable() {
    RankDetails table;
    for (const RankRow& rank : kRanks) {
        table.rankImage.emplace_back(rank.insignia);
        table.rankText.emplace_back(rank.name);
    }
    return table;
}

// Creates just the component and its link to the button; the widgets it shows come later, from
// BuildRankPanels. The caller sees it as a plain RankBar.
RankBar& AddRankBar(GameObject& bar, Button& rankPanelButton) {
    auto* rank = bar.Add<RankAndUnlockUI>();
    rank->rankPanelButton = &rankPanelButton;
    return *rank;
}

void BuildRankPanels(HudBuilder& h) {
    // If the HUD's unlocking script is not a RankAndUnlockUI, As gives null and the HUD goes
    // without these panels.
    auto* bar = As<RankAndUnlockUI>(h.Hud().unlockingUiScript);
    if (!bar) return;
    // The widgets hang on the HUD's rankUpUi, endPanel and rankPanel, which must exist by now.
    RankBarWidgets(h, *bar);
    ItemBar(h, *bar);
    RoadMap(h, *bar);
}

}  // namespace drillmoor
