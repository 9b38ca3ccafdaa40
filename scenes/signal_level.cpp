// Level 43, the signal drill.

#include <array>
#include <memory>
#include <string>

#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/input_relay.h"
#include "scenes/level_frame.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

enum class Signal { Left, Right, Up, Down };

// Where the lamp points for each signal.
constexpr std::array<Vector3, 4> kLampAngles{{{0, -45, 0}, {0, 45, 0}, {-30, 0, 0}, {20, 0, 0}}};
constexpr std::array<const char*, 4> kSignalNames{"LEFT", "RIGHT", "UP", "DOWN"};
// The sergeant's calls, in order; no call repeats the one before, so one swipe answers one call.
constexpr std::array<Signal, 4> kCalls{Signal::Left, Signal::Up, Signal::Right, Signal::Down};
constexpr Vector3 kFlareAt{2, 1, 6};
constexpr float kFlareHeight = 30;
constexpr float kFlareClimb = 2;
constexpr float kPromptDelay = 0.5f;

std::string CallText(size_t call) {
    return std::string("Signal ") + kSignalNames[static_cast<size_t>(kCalls[call])] + ": swipe";
}

// The drill's state: which call the sergeant is on.
struct Drill {
    UIManager& hud;
    Transform& lamp;
    Text& flareStatus;
    size_t call = 0;
};

// Every swipe turns the lamp; the one the sergeant called moves the drill on. Once every call is answered,
// the flare is next.
void Answer(Drill& drill, Signal signal) {
    drill.lamp.SetEulerAngles(kLampAngles[static_cast<size_t>(signal)]);
    if (drill.call >= kCalls.size() || kCalls[drill.call] != signal) return;
    ++drill.call;
    if (drill.call < kCalls.size()) {
        drill.hud.ShowTutorial(true, CallText(drill.call));
        return;
    }
    drill.flareStatus.text = "FLARE READY";
    drill.hud.ShowTutorial(true, "Two fingers down to light the flare, lift one to fire it");
}

void BindSwipes(InputRelay& relay, const std::shared_ptr<Drill>& drill) {
    const std::array<std::pair<EventList*, Signal>, 4> swipes{{{&relay.onSwipeLeft, Signal::Left},
                                                               {&relay.onSwipeRight, Signal::Right},
                                                               {&relay.onSwipeUp, Signal::Up},
                                                               {&relay.onSwipeDown, Signal::Down}}};
    for (const auto& [list, signal] : swipes)
        list->Add(&relay, [drill, signal = signal] { Answer(*drill, signal); });
}

// Lit while two fingers are down, fired when one of them lifts; only once every signal was answered.
void BindFlare(InputRelay& relay, const std::shared_ptr<Drill>& drill, GameObject& flare) {
    relay.onTap2.Add(&relay, [drill] {
        if (drill->flareStatus.text != "FLARE READY") return;
        drill->flareStatus.text = "FLARE LIT";
    });
    relay.onRelease2.Add(&relay, [drill, &flare] {
        if (drill->flareStatus.text != "FLARE LIT") return;
        drill->flareStatus.text = "FLARE AWAY";
        Tween::MoveAxis(flare.GetTransform(), Axis::Y, kFlareHeight, kFlareClimb).SetEase(Ease::OutQuad);
        OfferConfirm(drill->hud, "Flare away: tap DONE");
    });
}

}  // namespace

void BuildSignalLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 2, -6}, {0, 2, 4}}}});
    level.input.allowSwipe = true;
    Prop("signalPost", {0, 0, 4});
    GameObject& lamp = Prop("signalLamp", {0, 2.5f, 4});
    GameObject& flare = Prop("flare", kFlareAt);
    UiBuilder ui;
    Text& flareStatus = *Caption(ui, "flareStatus", {540, 1450, 600, 80}, "FLARE PACKED").Get<Text>();

    auto drill = std::make_shared<Drill>(Drill{level.hud, lamp.GetTransform(), flareStatus});
    GameObject& relayObject = Hidden(*GameObject::Create("signalTouch"));
    auto* relay = relayObject.Add<InputRelay>();
    BindSwipes(*relay, drill);
    BindFlare(*relay, drill, flare);
    level.start.EndEvents.Add(&relayObject, [&relayObject] { relayObject.SetActive(true); });
    level.start.endEventDelay = kPromptDelay;
    level.start.EndEventDelay.Add(&level.hud, [&hud = level.hud] { hud.ShowTutorial(true, CallText(0)); });
    EndLevelWhenConfirmed(level);
}

}  // namespace drillmoor
