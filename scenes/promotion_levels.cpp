/*
 * Builds three parade scenes through one shared routine, fed by a small record of lines, pop-up
 * text and flags. The routine lays out the level and HUD, sets the road map's flags, gives the
 * colonel two blocks of speech and wires buttons to events. Control then runs through callbacks:
 * the level's start switches the colonel on, a road map button moves him to his closing block, and
 * his end events show the pop-up, whose button calls up the end panel. The road map is shared
 * throughout: its flags go in at build time, and the rank for the certificate is read back at the
 * end.
 */
#include "scenes/promotion_levels.h"

#include <memory>
#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/dialouge_manager.h"
#include "core/scene_objects.h"
#include "progression/rank_road_map.h"
#include "progression/rank_up_manager.h"
#include "scenes/level_frame.h"
#include "scenes/rank_hud.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The colonel goes on this long after the map has closed.
constexpr float kAfterAccept = 0.5f;
// A watched video has brought the map back by then; a video not watched has left it closed.
constexpr float kVideoAnswerWait = 1;
constexpr float kClosingPopUpDelay = 0.5f;
// Counted from the click on the pop-up's button, not from the colonel's last word.
constexpr float kEndPanelDelay = 1;
constexpr float kProgressFill = 0.3f;

// The speech blocks keep pointers to these clips, not copies, so the clips live at namespace scope
// and outlast the build functions.
const AudioClip kPromotionStanding{"ParadeStillStanding", 2.0f};
const AudioClip kPromotionStepUp{"ParadeStepUp", 1.8f};
const AudioClip kPromotionDismissed{"ParadePromotionDismissed", 2.0f};
const AudioClip kDemotionRifle{"ParadeRifleInTheMud", 1.8f};
const AudioClip kDemotionStripe{"ParadeCostsAStripe", 1.5f};
const AudioClip kDemotionDismissed{"ParadeEarnItBack", 2.0f};
const AudioClip kFirstRankLadder{"ParadeTheLadder", 1.8f};
const AudioClip kFirstRankStand{"ParadeWhereYouStand", 1.5f};
const AudioClip kFirstRankDismissed{"ParadeLookItOver", 2.0f};

struct Line {
    const char* text;
    const AudioClip* voice;
};

// One parade's script. The callers fill it with designated initializers, which C++ accepts only in
// declaration order, so moving a field here means reordering them too. Flags left out stay false.
struct Parade {
    std::vector<Line> promotion;  // the step that opens the road map
    Line closing;                 // said once the map has closed; the parade ends with it
    const char* closingPopUp;
    bool isDemotionLevel = false;
    bool isFirstRankUp = false;
    bool certificate = false;
};

Dialouges Block(const std::vector<Line>& lines) {
    Dialouges block;
    for (const Line& line : lines) {
        // Text and voice are added in pairs, so the same index in both lists belongs to one line:
        // two lines give entries 0 and 1 in each.
        block.dialouge.emplace_back(line.text);
        block.dialogsAudio.push_back(line.voice);
    }
    return block;
}

struct SpeechUi {
    GameObject& bubble;
    Text& line;
};

SpeechUi ColonelsBubble(UiBuilder& ui) {
    GameObject& bubble = ui.Picture("chatBubble", {540, 1250, 900, 300});
    // Starts scaled to nothing. The label below is its child, so growing the bubble brings the
    // text up with it.
    bubble.GetTransform().SetLocalScale(Vector3::Zero());
    bubble.Get<Image>()->raycastTarget = false;
    return {bubble, *ui.Label("dialougeBubble", {540, 1250, 840, 240}, {}, &bubble).Get<Text>()};
}

// Handed over at the close: the rank the parade ends on, double promotion included.
RankUpManager& Certificate(UiBuilder& ui) {
    GameObject& panel = Hidden(ui.Picture("rankCertificate", {540, 1500, 640, 360}));
    ui.Label("certificateTitle", {540, 1620, 560, 60}, "CERTIFICATE OF RANK", &panel);
    auto* certificate = panel.Add<RankUpManager>();
    certificate->rankImage = ui.Picture("rankImage", {540, 1500, 140, 140}, &panel).Get<Image>();
    certificate->rankText = ui.Label("rankText", {540, 1380, 560, 70}, {}, &panel).Get<Text>();
    certificate->rankDetails = RankTable();
    // Runs after the pictures are made, since a picture added below this loop would not be covered
    // by it.
    for (Image* picture : panel.GetAllInChildren<Image>()) picture->raycastTarget = false;
    return *certificate;
}

// After the last line: the certificate if there is one, and the pop-up whose close ends the level.
std::vector<DelayEvent> Closing(UIManager& hud, const RankRoadMap& map, RankUpManager* certificate,
                                const char* message) {
    hud.PopUpPanel->GetInChildren<Text>(true)->text = message;
    hud.popUpPanelButton->onClick.Add(&hud, [&hud] {
        hud.FillProgressBar(kProgressFill);
        hud.TurnOnConfitty(false);
        hud.ShowLevelEndPanel(kEndPanelDelay);
    });
    DelayEvent close;
    close.delayTime = kClosingPopUpDelay;
    // The rank is read when this event fires, not while the scene is built, so a promotion taken
    // in between counts. With currentRank at 4, rankNo becomes 5. It is written before the panel
    // is activated, so whatever runs on activation already finds it.
    if (certificate)
        close.DelayEvents.Add(certificate, [certificate, &map] {
            certificate->rankNo = map.currentRank + 1;
            certificate->Owner().SetActive(true);
        });
    close.DelayEvents.Add(&hud, [&hud] { hud.TurnOnPopUpUI(0); });
    return {close};
}

// The colonel goes on once, when the promotion has been taken: from the map's accept button, or from the
// double-promotion button when its video did not bring the map back.
void GoOnAfterPromotion(DialougeManager& talk, RankRoadMap& map, UIManager& hud) {
    // The copies of goOn share this one flag through the pointer. A plain bool would be copied
    // along with the lambda, and the accept button and the video check could then both move the
    // talk on.
    auto goneOn = std::make_shared<bool>(false);
    const auto goOn = [&talk, goneOn] {
        if (*goneOn) return;
        *goneOn = true;
        talk.NextDialogueDelay(kAfterAccept);
    };
    map.acceptButton->Owner().Get<Button>()->onClick.Add(&talk, goOn);
    // If the map is still closed 1 second after the tap, goOn runs and asks for a further 0.5,
    // about 1.5 seconds in total. If the map is open again, nothing happens here and its accept
    // button does the job.
    map.promotionAdButton->Owner().Get<Button>()->onClick.Add(&talk, [&talk, &hud, goOn] {
        talk.Schedule("GoOnUnlessPromoted", kVideoAnswerWait, [&hud, goOn] {
            if (!hud.rankPanel->IsActive()) goOn();
        });
    });
}

void BuildParade(const Parade& parade) {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 1.8f, -3}, {0, 1.5f, 3}}}});
    Prop("paradeGround", {0, 0, 3});
    Prop("flagPole", {2, 0, 7});
    UIManager& hud = level.hud;
    // The frame's HUD must already hold a road map of this type, because the result is
    // dereferenced at once.
    RankRoadMap& map = *As<RankRoadMap>(hud.rankRoadMap);
    map.isDemotionLevel = parade.isDemotionLevel;
    map.isFirstRankUp = parade.isFirstRankUp;

    UiBuilder ui;
    const SpeechUi speech = ColonelsBubble(ui);
    // Waits for the level's start: the colonel speaks on its first frame.
    auto* talk = Hidden(*GameObject::Create("activeDialogueScript")).Add<DialougeManager>();
    level.game.activeDialogueScript = talk;
    talk->Colonel = &Prop("Colonel", {0, 0, 3});
    talk->chatBubble = &speech.bubble;
    talk->dialougeBubble = &speech.line;
    talk->removeNameFromFirstDialouge = true;
    talk->audioSource = GameObject::Create("audioSource", talk->Colonel.Get())->Add<AudioSource>();
    Dialouges promotion = Block(parade.promotion);
    promotion.isPopUP = true;
    Dialouges closing = Block({parade.closing});
    closing.AutoSkip = true;
    closing.AutoSkipafterDialougeOver = true;
    // The order matters: the block marked as a pop-up comes first, and the next-dialogue call made
    // by the map's buttons leads on to the second. The blocks are copied in here, so their flags
    // have to be set above.
    talk->dialougesCollection = {promotion, closing};
    // Null for the demotion and first-rank parades; Closing then leaves out the certificate step
    // and shows just the pop-up.
    RankUpManager* certificate = parade.certificate ? &Certificate(ui) : nullptr;
    talk->EndEvents = Closing(hud, map, certificate, parade.closingPopUp);
    GoOnAfterPromotion(*talk, map, hud);
    GameObject& talker = talk->Owner();
    // The capture refers to the scene object, not to a local, so it still holds when this function
    // has returned.
    level.start.EndEvents.Add(&talker, [&talker] { talker.SetActive(true); });
}

}  // namespace

// The one parade that asks for a certificate. Both map flags stay false.
void BuildPromotionDay() {
    BuildParade({.promotion = {{"Eighteen days on the drill square, and you are still standing.",
                                &kPromotionStanding},
                               {"Step up, recruit. Your new rank is waiting.", &kPromotionStepUp}},
                 .closing = {"Wear your stripes with pride. Parade, dismissed!", &kPromotionDismissed},
                 .closingPopUp = "PROMOTION COMPLETE",
                 .certificate = true});
}

// Takes the same path as the promotion; the lines, the pop-up text and isDemotionLevel make the
// difference, and no certificate is built.
void BuildDemotionLevel() {
    BuildParade({.promotion = {{"Your rifle was found in the mud, recruit.", &kDemotionRifle},
                               {"That costs you a stripe.", &kDemotionStripe}},
                 .closing = {"Earn it back on the range. Dismissed!", &kDemotionDismissed},
                 .closingPopUp = "DEMOTION RECORDED",
                 .isDemotionLevel = true});
}

void BuildFirstRankLevel() {
    BuildParade({.promotion = {{"This is the ladder every soldier climbs.", &kFirstRankLadder},
                               {"Here is where you stand today.", &kFirstRankStand}},
                 .closing = {"Look it over, then back to work. Dismissed!", &kFirstRankDismissed},
                 .closingPopUp = "RANK CONFIRMED",
                 .isFirstRankUp = true});
}

}  // namespace drillmoor
