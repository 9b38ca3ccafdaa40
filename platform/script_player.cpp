#include "platform/script_player.h"

#include <algorithm>
#include <cmath>

#include "platform/text_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace engine {

namespace {
constexpr int kScriptFinger = 0;
constexpr float kSwipeLength = 400;  // pixels, well past any swipe threshold
constexpr float kSwipeSeconds = 0.1f;

constexpr float kPlaceTolerance = 1;  // pixels

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// The picture or text an object shows: a graphic on the object itself that is active and enabled.
const Graphic* ShownGraphic(const GameObject* object) {
    const Graphic* graphic = object ? object->Get<Graphic>() : nullptr;
    return graphic && graphic->IsActiveAndEnabled() ? graphic : nullptr;
}

std::string PointText(Vector2 p) {
    return Format::Int(std::lround(p.x)) + " " + Format::Int(std::lround(p.y));
}
}  // namespace

void ScriptPlayer::ApplySetUp() {
    while (next_ < script_.commands.size() && script_.commands[next_].IsSetUp())
        Run(script_.commands[next_++]);
}

ScriptOutcome ScriptPlayer::Play(double maxSeconds) {
    deadline_ = maxSeconds;
    for (; next_ < script_.commands.size(); ++next_) {
        const ScriptCommand& command = script_.commands[next_];
        if (runtime_.HasQuit()) break;
        if (static_cast<double>(runtime_.UnscaledMicros()) * 1e-6 >= deadline_)
            return {ScriptOutcome::Status::TimedOut, command.line,
                    "the run reached its limit of " + std::to_string(maxSeconds) + " s of game time"};
        if (command.kind == ScriptCommand::Kind::Quit) {
            runtime_.Quit();
            return {ScriptOutcome::Status::Quit, command.line, {}};
        }
        std::string failure = Run(command);
        if (!failure.empty()) return {ScriptOutcome::Status::Failed, command.line, failure};
    }
    return {runtime_.HasQuit() ? ScriptOutcome::Status::Quit : ScriptOutcome::Status::Finished, 0, {}};
}

std::string ScriptPlayer::Run(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    InputSystem& input = runtime_.input();
    switch (c.kind) {
        case K::Wait: {
            const double left = deadline_ - static_cast<double>(runtime_.UnscaledMicros()) * 1e-6;
            runtime_.StepSeconds(std::min<double>(c.seconds, std::max(0.0, left)));
            return {};
        }
        case K::Tap:
            input.PressFinger(kScriptFinger, c.point);
            runtime_.Step();
            input.ReleaseFinger(kScriptFinger, c.point);
            runtime_.Step();
            return {};
        case K::Press:
            input.PressFinger(kScriptFinger, c.point);
            runtime_.Step();
            return {};
        case K::Move:
            input.MoveFinger(kScriptFinger, c.point);
            runtime_.Step();
            return {};
        case K::Release:
            input.ReleaseFinger(kScriptFinger, c.point);
            runtime_.Step();
            return {};
        case K::Drag:
            Drag(c.point, c.to, c.seconds);
            return {};
        case K::Swipe: {
            const Vector2 centre{runtime_.ScreenWidth() * 0.5f, runtime_.ScreenHeight() * 0.5f};
            Vector2 d;
            if (c.word == "left") d = {-kSwipeLength, 0};
            if (c.word == "right") d = {kSwipeLength, 0};
            if (c.word == "up") d = {0, kSwipeLength};
            if (c.word == "down") d = {0, -kSwipeLength};
            Drag(centre - d * 0.5f, centre + d * 0.5f, kSwipeSeconds);
            return {};
        }
        case K::Click:
            return Click(c.key);
        case K::Video:
            runtime_.sdk().SetRewardedAnswer(c.word == "watched"   ? RewardedAnswer::Watched
                                             : c.word == "skipped" ? RewardedAnswer::Skipped
                                                                   : RewardedAnswer::Unavailable);
            return {};
        case K::Clock:
            runtime_.SetLocalNow(c.clock);
            return {};
        case K::Set:
            if (c.word == "int") runtime_.settings().SetInt(c.key, std::stoi(c.value));
            if (c.word == "float") runtime_.settings().SetFloat(c.key, std::stof(c.value));
            if (c.word == "string") runtime_.settings().SetString(c.key, c.value);
            runtime_.journal().Write("settings", "set " + Quote(c.key) + " = " + c.value);
            return {};
        case K::ExpectScene:
            return ExpectScene(c);
        case K::ExpectText:
            return ExpectText(c);
        case K::ExpectKey:
            return ExpectKey(c);
        case K::ExpectShown:
            return ExpectShown(c);
        case K::ExpectHidden:
            return ExpectHidden(c);
        case K::Quit:
            return {};
    }
    return {};
}

void ScriptPlayer::Drag(Vector2 from, Vector2 to, float seconds) {
    InputSystem& input = runtime_.input();
    input.PressFinger(kScriptFinger, from);
    runtime_.Step();
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * runtime_.FramesPerSecond())));
    for (int i = 1; i <= frames; ++i) {
        input.MoveFinger(kScriptFinger,
                         Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        runtime_.Step();
    }
    input.ReleaseFinger(kScriptFinger, to);
    runtime_.Step();
}

std::string ScriptPlayer::Click(const std::string& name) {
    GameObject* target = runtime_.FindObject(name);
    UiRect* rect = target ? target->Get<UiRect>() : nullptr;
    if (!rect) return "click " + name + ": no active UI object of that name";
    const Vector2 centre = rect->ScreenCenter();
    InputSystem& input = runtime_.input();
    input.PressFinger(kScriptFinger, centre);
    runtime_.Step();
    input.ReleaseFinger(kScriptFinger, centre);
    runtime_.Step();
    return {};
}

std::string ScriptPlayer::ExpectScene(const ScriptCommand& c) const {
    const SceneInfo active = runtime_.ActiveScene();
    const bool matches = c.sceneIndex >= 0 ? active.index == c.sceneIndex : active.name == c.key;
    if (matches) return {};
    const std::string wanted = c.sceneIndex >= 0 ? std::to_string(c.sceneIndex) : Quote(c.key);
    return "expected scene " + wanted + ", saw scene " + std::to_string(active.index) + " " +
           Quote(active.name);
}

std::string ScriptPlayer::ExpectText(const ScriptCommand& c) const {
    GameObject* target = runtime_.FindObject(c.key);
    if (!target)
        return "expected text " + Quote(c.value) + " on " + c.key + ", saw no active object of that name";
    Text* text = target->Get<Text>();
    if (!text) text = target->GetInChildren<Text>();
    if (!text) return "expected text " + Quote(c.value) + " on " + c.key + ", saw an object without a text";
    if (text->text == c.value) return {};
    return "expected text " + Quote(c.value) + " on " + c.key + ", saw " + Quote(text->text);
}

std::string ScriptPlayer::ExpectKey(const ScriptCommand& c) const {
    const std::optional<std::string> saved = runtime_.settings().ValueText(c.key);
    if (saved == c.value) return {};
    return "expected key " + Quote(c.key) + " = " + Quote(c.value) + ", saw " +
           (saved ? Quote(*saved) : std::string("no such key"));
}

std::string ScriptPlayer::ExpectShown(const ScriptCommand& c) const {
    GameObject* target = runtime_.FindObject(c.key);
    if (!ShownGraphic(target))
        return "expected " + c.key + " shown, saw " +
               (target ? std::string("it with no picture or text on show") : "no active object of that name");
    if (!c.atPoint) return {};
    UiRect* rect = target->Get<UiRect>();
    if (!rect) return "expected " + c.key + " shown at " + PointText(c.point) + ", saw it off the UI";
    const Vector2 centre = rect->ScreenCenter();
    if (Vector2::Distance(centre, c.point) <= kPlaceTolerance) return {};
    return "expected " + c.key + " shown at " + PointText(c.point) + ", saw it at " + PointText(centre);
}

std::string ScriptPlayer::ExpectHidden(const ScriptCommand& c) const {
    if (!ShownGraphic(runtime_.FindObject(c.key))) return {};
    return "expected " + c.key + " hidden, saw it shown";
}

}  // namespace engine
