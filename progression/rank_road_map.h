#pragma once
// The promotion road map: the ladder of ranks as a vertical strip of cells, one per road-map rank, with the
// player's portrait beside the rank held. A dialogue's promotion step opens it animated (the first rank, a
// rank-up or a demotion, by the scene's flags), the start screen's rank button opens it to browse before the
// level starts (a drag moves the strip; the tap-to-start overlay waits meanwhile), and at some ranks the
// rank-up offers a double promotion for a rewarded video.

#include <functional>
#include <string>
#include <vector>

#include "core/camera_movement.h"
#include "core/drillmoor.h"
#include "core/promotion_road_map.h"
#include "core/starting_sequeance.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_rect.h"
#include "progression/rank_bg_panel.h"

namespace drillmoor {

class RankRoadMap : public Behaviour, public PromotionRoadMap {
  public:
    bool isDemotionLevel = false;  // the animation is a demotion (unless it is the first rank)
    bool isFirstRankUp = false;
    Ref<UiRect> panel;                          // scales in and out
    Ref<UiRect> rankPanelScrollAnchorPoint;     // the strip of cells
    std::vector<Ref<RankBgPanel>> rankBgPanel;  // index = road-map rank
    float npcImageScaleSize = 0.5f;
    float panelPopUpSpeed = 0;      // seconds the panel takes to scale in and out
    float movementIncrement = 300;  // the strip's scroll for one cell
    float panelSpeedPerBloack = 0;  // seconds per cell of the first-rank scroll
    float startAnimationDelay = 0.5f;
    int totalRankShowInPanel = 2;  // cells kept in view below the rank held
    int totalRanks = 0;
    int currentRank = 0;
    float nextRankShowSpeed = 0;  // seconds of the one-cell scroll of a rank-up or demotion
    Ref<UiRect> acceptButton;
    Ref<UiRect> promotionAdButton;
    Ref<VerticalLayout> verticalLayout;
    Ref<CameraMovement> rankPanelMovement;  // drags the strip, in panel mode
    float rankPanelMiny = 0;                // the drag bounds of the last animation
    float rankPanelMaxy = 0;
    float acceptButtonDistanceFromCurruntRank = 300;
    float rewardAdButtonDistanceFromCurruntRank = 200;
    float rankScaleTime = 0.25f;
    float fillBarTime = 0.25f;
    Ref<UiRect> clossPanelButton;
    float panelMovementDelayForNextRank = 0.5f;
    Ref<UiRect> playerTransform;  // the player's marker
    Ref<Image> playerImage;
    std::vector<std::string> maleImageCollection;  // portraits by the saved skin choice
    std::vector<std::string> femaleImageCollection;
    Ref<StartingSequeance> startingSequeance;  // looked up at activation
    int secondResolutionValue = 375;           // cell spacing for screens 2688 to 2731 pixels high
    std::vector<bool> promotionAdBool;         // per road-map rank: the double promotion is offered there
    int lastLevelPromoted = 0;

    // The rank, the portrait and the cell spacing for this opening.
    void OnActivated() override;

    float PanelPopUpSpeed() const override { return panelPopUpSpeed; }
    // The drag goes off and, for a rank on the map, the scene's animation plays.
    void ShowRankPanelWithAnimation() override;
    void NextRank();
    void FirstRank();
    // From the rank below to the rank held.
    void RankUp();
    // From the rank above down to the rank held.
    void Demotion();
    // Browse mode, from the start screen's rank button.
    void OpenRankPanelWithScrollOn();
    void TurnOnPanel();
    void TurnOffPanel();
    // The close button of the browse mode: the overlay listens again.
    void TurnOffScrollabelPanel();
    void OnClickPromotionAdButton();

  private:
    // Cell k, or nullptr where the map has none: the steps that name it are skipped.
    RankBgPanel* Cell(int k) const;
    bool PromotionOffered(int rank) const;
    // Every animation starts over the tweens of the one before, and keeps where the strip was.
    void BeginAnimation();
    void KillTweens();
    // The strip's anchored y that leaves `cellsAbove` cells of the ladder above the rank held in view.
    float StripAt(int cellsAbove) const;
    void PlaceStrip(float anchoredY);
    // The one-cell scroll of a rank-up or demotion; the drag bounds follow its end.
    void ScrollStrip(float by, std::function<void()> onStart);
    void PlaceBeside(const Ref<UiRect>& widget, const RankBgPanel& cell, float below);
    Tween ScalePanelIn();
    void AfterScaleIn(std::function<void()> then);
    std::function<void()> Later(void (RankRoadMap::*step)());
    void PopUpButton(const Ref<UiRect>& button);
    void SetDrag(bool on);
    float DragY() const;
    void SetDragBounds();
    void CloseAfterScalingOut();
    void FirstRankScroll();
    void FirstRankArrived();
    void RankUpScroll();
    void DemotionScroll();
    void OnPromotionVideo(int rankBefore);
    void FinishClosing();
};

}  // namespace drillmoor
