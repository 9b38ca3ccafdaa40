/*
 * Plays a parsed script against a Runtime, turning each command into finger, key, settings or app
 * events and stepping frames so the game reacts. ApplySetUp takes the leading set-up lines without
 * playing time, and Play goes on from the same cursor, next_, until the script ends, the game
 * quits, a line fails or the time limit is reached. Run carries out one command and returns an
 * empty string for success or the failure text. Frame and Wait are the places where time passes;
 * they keep to deadline_ and set cut_ when it stops a line short. Expect lines read the state and
 * step no frame.
 */
#include "platform/script_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/script_text.h"
#include "platform/sprite_renderer.h"
#include "platform/text_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace engine {

namespace {
// The base to which a command's finger, 0 or 1, is added. Tap, drag, swipe and click use this
// finger itself.
constexpr int kScriptFinger = 0;
constexpr float kSwipeLength = 400;  // pixels, well past any swipe threshold
constexpr float kSwipeSeconds = 0.1f;

constexpr float kPlaceTolerance = 1;  // pixels
// The number of paths FindOne writes out when a name is ambiguous, which keeps the failure message
// short.
constexpr size_t kListedCandidates = 8;

using ScriptText::Quote;
using ScriptText::Word;

// Whether an object shows a picture or text of its own: a UI graphic or a renderer of the 3D scene on the
// object itself, active and enabled (a sprite renderer with a sprite).
bool ShowsSomething(const GameObject* object) {
    if (!object) return false;
    // A graphic that is off does not settle the answer; the renderers below are still asked.
    if (const Graphic* graphic = object->Get<Graphic>(); graphic && graphic->IsActiveAndEnabled())
        return true;
    // A sprite renderer decides alone, by whether it has a sprite to show, and the general
    // renderer test is not reached.
    if (const auto* sprite = object->Get<SpriteRenderer>()) return !sprite->ShownSprite().empty();
    const Renderer* renderer = object->Get<Renderer>();
    return renderer && renderer->IsActiveAndEnabled();
}

// Rounded to whole pixels for messages only. ExpectShown compares the unrounded points, so a miss
// can print two points that look almost alike.
std::string PointText(Vector2 p) {
    return Format::Int(std::lround(p.x)) + " " + Format::Int(std::lround(p.y));
}

std::string VectorText(Vector3 v) {
    return Format::Float(v.x) + " " + Format::Float(v.y) + " " + Format::Float(v.z);
}

GameObject* ParentOf(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

// "Canvas/rewardPanel/option0": the names from the root down.
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* up = ParentOf(object); up; up = ParentOf(*up)) path = up->name + "/" + path;
    return path;
}

// The object is named `path`, or its last name and its parents' names read up the path.
bool AnswersTo(const GameObject& object, std::string_view path) {
    // Compared whole first, so an object whose own name holds a slash can be found by it.
    if (object.name == path) return true;
    const GameObject* at = &object;
    // Matches from the end of the path upwards, so it need not start at the root. For
    // "panel/option0" the object must be named option0; the path shrinks to "panel", which the
    // parent must be named, and with no slash left the answer is true.
    while (at) {
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->name != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = ParentOf(*at);
    }
    // The parents ran out while names were left in the path, as when "Canvas/option0" is asked of
    // a root object option0.
    return false;
}

// The difference of two angles in degrees, in [-180, 180].
float AngleDifference(float a, float b) {
    // remainder takes off the nearest multiple of 360: 350 against 10 gives 340 - 360 = -20, and
    // 359 against -1 gives 0.
    const float d = std::remainder(a - b, 360.f);
    // An angle that is not finite gives NaN here; infinity makes it miss every finite tolerance.
    return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
}
}  // namespace

// Stops at the first line that is not set, clock or video, and leaves next_ on it for Play. A
// set-up line further down is run by PlayLines in its turn.
void ScriptPlayer::ApplySetUp() {
    while (next_ < script_.commands.size() && script_.commands[next_].IsSetUp()) {
        const ScriptCommand& command = script_.commands[next_++];
        Journal(command.text);
        ++played_;
        // The result can be dropped, since Run returns an empty string for each of the three
        // set-up kinds.
        Run(command);
    }
}

ScriptOutcome ScriptPlayer::Play(double maxSeconds) {
    const ScriptOutcome outcome = PlayLines(maxSeconds);
    // Must follow PlayLines, because the closing line needs the final count in played_ and, on a
    // failure, next_.
    Journal(Closing(outcome));
    return outcome;
}

ScriptOutcome ScriptPlayer::PlayLines(double maxSeconds) {
    // An absolute time on the runtime's unscaled clock, not a span from this call: time already
    // played counts against it.
    deadline_ = maxSeconds;
    const std::string limit =
        "the run reached its limit of " + Format::Float(static_cast<float>(maxSeconds)) + " s of game time";
    // next_ moves on only after a line has passed. The returns below leave it on the line that
    // ended the run, and Closing reads that line.
    for (; next_ < script_.commands.size(); ++next_) {
        const ScriptCommand& command = script_.commands[next_];
        if (runtime_.HasQuit()) break;
        // Holds for expect lines too: once the limit is reached they are not checked, and the run
        // counts as timed out rather than failed.
        if (Seconds() >= deadline_) return {ScriptOutcome::Status::TimedOut, command.line, limit};
        // An action is journaled before it runs, so its entry comes ahead of what it causes. A
        // check is journaled afterwards, as its entry says whether it held.
        if (!command.IsCheck()) Journal(command.text);
        ++played_;
        // Quit ends the run here and never reaches Run, whose own case for it does nothing.
        if (command.kind == ScriptCommand::Kind::Quit) {
            runtime_.Quit();
            return {ScriptOutcome::Status::Quit, command.line, {}};
        }
        // Cleared for each line, so that after Run it tells whether this very line was stopped by
        // the limit.
        cut_ = false;
        const std::string failure = Run(command);
        if (command.IsCheck()) Journal(command.text + (failure.empty() ? " held" : " failed"));
        // Tested before cut_, so a line that fails is reported as failed even if the limit was
        // reached too.
        if (!failure.empty()) return {ScriptOutcome::Status::Failed, command.line, failure};
        if (cut_) return {ScriptOutcome::Status::TimedOut, command.line, limit};
    }
    // A quit during the last line leaves the loop in the normal way, so it is asked for once more
    // here.
    return {runtime_.HasQuit() ? ScriptOutcome::Status::Quit : ScriptOutcome::Status::Finished, 0, {}};
}

std::string ScriptPlayer::Closing(const ScriptOutcome& outcome) const {
    std::string text = "script: " + std::to_string(played_) + (played_ == 1 ? " line, " : " lines, ");
    const std::string at = " at " + name_ + ":" + std::to_string(outcome.line);
    switch (outcome.status) {
        case ScriptOutcome::Status::Finished:
            return text + "ended at its last line";
        case ScriptOutcome::Status::Quit:
            return text + "ended at quit";
        case ScriptOutcome::Status::TimedOut:
            return text + "stopped at the time limit" + at;
        case ScriptOutcome::Status::Failed:
            break;
    }
    // next_ still points at the failed line. Click and the expect lines are the commands that can
    // return a failure, so two wordings are enough; a new one that can fail needs its own.
    const bool click = script_.commands[next_].kind == ScriptCommand::Kind::Click;
    return text + (click ? "click failed" : "expect failed") + at;
}

void ScriptPlayer::Journal(const std::string& text) {
    runtime_.journal().Write("input", text);
}

double ScriptPlayer::Seconds() const {
    return static_cast<double>(runtime_.UnscaledMicros()) * 1e-6;
}

// Steps one frame and tells whether it did. False means the game has quit or the limit is reached;
// both last, so further calls in the same command do nothing and callers need not test each one.
bool ScriptPlayer::Frame() {
    if (runtime_.HasQuit()) return false;
    if (Seconds() >= deadline_) {
        cut_ = true;
        return false;
    }
    runtime_.Step();
    return true;
}

void ScriptPlayer::Wait(double seconds) {
    // Never negative, so a time already past the deadline asks for a wait of 0 rather than a
    // negative one.
    const double left = std::max(0.0, deadline_ - Seconds());
    // With a limit of 10 s and 8 s played, "wait 5" plays 2 s and is marked as cut. "wait 2" just
    // fits and is not; the line after it meets the limit in PlayLines.
    if (seconds > left) cut_ = true;
    runtime_.StepSeconds(std::min(seconds, left));
}

std::string ScriptPlayer::Run(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    InputSystem& input = runtime_.input();
    switch (c.kind) {
        case K::Wait:
            Wait(c.seconds);
            return {};
        case K::Tap:
            input.PressFinger(kScriptFinger, c.point);
            // The frame between press and release lets the game see the finger down. If that frame
            // could not be played the release is left out, and the second Frame does nothing
            // either.
            if (Frame()) input.ReleaseFinger(kScriptFinger, c.point);
            Frame();
            return {};
        case K::Press:
            input.PressFinger(kScriptFinger + c.finger, c.point);
            Frame();
            return {};
        case K::Move:
            input.MoveFinger(kScriptFinger + c.finger, c.point);
            Frame();
            return {};
        case K::Release:
            input.ReleaseFinger(kScriptFinger + c.finger, c.point);
            Frame();
            return {};
        case K::Cancel:
            input.CancelFinger(kScriptFinger + c.finger);
            Frame();
            return {};
        case K::Drag:
            Drag(c.point, c.to, c.seconds);
            return {};
        case K::Swipe: {
            // The swipe is centred on the screen: on 1080 x 1920, "left" has d = (-400, 0) and
            // runs from 740 to 340 at height 960. The origin is at the bottom left, so "up" is
            // positive y.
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
        case K::Type:
            input.TypeText(c.value);
            Frame();
            return {};
        case K::Key:
            input.PressKey(c.key);
            // Two frames, as for a tap: one with the key down and one after its release.
            if (Frame()) input.ReleaseKey(c.key);
            Frame();
            return {};
        case K::Video:
            // The parser lets through only three words, so the last branch stands for
            // "unavailable".
            runtime_.sdk().SetRewardedAnswer(c.word == "watched"   ? RewardedAnswer::Watched
                                             : c.word == "skipped" ? RewardedAnswer::Skipped
                                                                   : RewardedAnswer::Unavailable);
            return {};
        case K::Clock:
            runtime_.SetLocalNow(c.clock);
            return {};
        case K::Set:
            return Set(c);
        case K::App:
            App(c.word);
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
        case K::ExpectPosition:
        case K::ExpectAngles:
            return ExpectPose(c);
        case K::Quit:
            return {};
    }
    return {};
}

std::string ScriptPlayer::Set(const ScriptCommand& c) {
    SettingsStore& settings = runtime_.settings();
    if (c.word == "int") settings.SetInt(c.key, c.intValue);
    if (c.word == "float") settings.SetFloat(c.key, c.floatValue);
    if (c.word == "string") settings.SetString(c.key, c.value);
    // Shows the value as the script wrote it, not as the store holds it.
    runtime_.journal().Write("settings", "set " + Quote(c.key) + " = " + ScriptText::Word(c.value));
    return {};
}

void ScriptPlayer::App(const std::string& event) {
    if (event == "pause") runtime_.SetPaused(true);
    if (event == "resume") runtime_.SetPaused(false);
    if (event == "focus") runtime_.SetFocus(true);
    if (event == "unfocus") runtime_.SetFocus(false);
    if (event == "memory") runtime_.RaiseLowMemory();
}

void ScriptPlayer::Drag(Vector2 from, Vector2 to, float seconds) {
    InputSystem& input = runtime_.input();
    input.PressFinger(kScriptFinger, from);
    // On a quit or at the limit the drag stops where it is, with the finger still down.
    if (!Frame()) return;
    // In double: a huge duration still moves the finger frame by frame until the run's limit stops it.
    const double wanted = std::round(static_cast<double>(seconds) * runtime_.FramesPerSecond());
    // At least one move, so a drag of 0 seconds jumps to its end in a single frame. The upper
    // bound keeps the cast within int64_t. At 60 frames per second a swipe's 0.1 s gives 6 moves,
    // with one frame more for the press and one for the release.
    const int64_t frames = static_cast<int64_t>(std::clamp(wanted, 1.0, 1e15));
    for (int64_t i = 1; i <= frames; ++i) {
        // Divided in double because float cannot tell neighbouring counts apart beyond about 16
        // million. The last step is exactly 1, so the finger ends on `to`.
        const float along = static_cast<float>(static_cast<double>(i) / static_cast<double>(frames));
        input.MoveFinger(kScriptFinger, Vector2::Lerp(from, to, along));
        if (!Frame()) return;
    }
    input.ReleaseFinger(kScriptFinger, to);
    Frame();
}

// Finds the single active object that answers to a name or path. `object` is set only for exactly
// one match; otherwise `problem` says why not, and `count` lets callers tell none from several.
ScriptPlayer::Found ScriptPlayer::FindOne(const std::string& name) const {
    Found found;
    std::vector<GameObject*> candidates;
    for (GameObject* object : runtime_.Objects())
        if (object->IsActive() && AnswersTo(*object, name)) candidates.push_back(object);
    found.count = candidates.size();
    if (found.count == 1) {
        found.object = candidates[0];
        return found;
    }
    if (found.count == 0) {
        found.problem = "no active object of that name";
        return found;
    }
    std::string list;
    for (size_t i = 0; i < std::min(found.count, kListedCandidates); ++i)
        list += (i ? ", " : "") + Word(PathOf(*candidates[i]));
    // With ten matches, eight paths are listed, followed by "and 2 more".
    if (found.count > kListedCandidates)
        list += " and " + std::to_string(found.count - kListedCandidates) + " more";
    found.problem =
        std::to_string(found.count) + " active objects of that name (" + list + "); name one by its path";
    return found;
}

std::string ScriptPlayer::Click(const std::string& name) {
    const Found found = FindOne(name);
    UiRect* rect = found.object ? found.object->Get<UiRect>() : nullptr;
    // Several matches get FindOne's list of paths. No match, and a match without a UI box, share
    // the other message.
    if (!rect)
        return "click " + Word(name) + ": " +
               (found.count > 1 ? found.problem : "no active UI object of that name");
    // Taken once, before the press, so the release lands on the same point even if the element
    // moves during the frame between.
    const Vector2 centre = rect->ScreenCenter();
    InputSystem& input = runtime_.input();
    input.PressFinger(kScriptFinger, centre);
    if (Frame()) input.ReleaseFinger(kScriptFinger, centre);
    Frame();
    return {};
}

std::string ScriptPlayer::ExpectScene(const ScriptCommand& c) const {
    const SceneInfo active = runtime_.ActiveScene();
    // The parser leaves sceneIndex at -1 for a name, so 0 or more means the line gave a number.
    const bool matches = c.sceneIndex >= 0 ? active.index == c.sceneIndex : active.name == c.key;
    if (matches) return {};
    const std::string wanted = c.sceneIndex >= 0 ? std::to_string(c.sceneIndex) : Quote(c.key);
    return "expected scene " + wanted + ", saw scene " + std::to_string(active.index) + " " +
           Quote(active.name);
}

std::string ScriptPlayer::ExpectText(const ScriptCommand& c) const {
    const std::string expected = "expected text " + Quote(c.value) + " on " + Word(c.key) + ", saw ";
    const Found found = FindOne(c.key);
    if (!found.object) return expected + found.problem;
    Text* text = found.object->Get<Text>();
    // Only when the object has no text of its own, so a label inside a button can be checked by
    // the button's name.
    if (!text) text = found.object->GetInChildren<Text>();
    if (!text) return expected + "an object without a text";
    const std::string shown = text->VisibleText();
    if (shown == c.value) return {};
    return expected + Quote(shown);
}

std::string ScriptPlayer::ExpectKey(const ScriptCommand& c) const {
    const std::optional<std::string> saved = runtime_.settings().ValueText(c.key);
    // Compared as text, not as numbers. A missing key is an empty optional, which equals no value,
    // not even an empty one.
    if (saved == c.value) return {};
    return "expected key " + Quote(c.key) + " = " + Quote(c.value) + ", saw " +
           (saved ? Quote(*saved) : std::string("no such key"));
}

std::string ScriptPlayer::ExpectShown(const ScriptCommand& c) const {
    const Found found = FindOne(c.key);
    const std::string expected = "expected " + Word(c.key) + " shown";
    if (!found.object) return expected + ", saw " + found.problem;
    // Looks at the object itself: a parent that merely holds visible children does not count as
    // shown.
    if (!ShowsSomething(found.object)) return expected + ", saw it with no picture or text on show";
    if (!c.atPoint) return {};
    UiRect* rect = found.object->Get<UiRect>();
    const std::string at = expected + " at " + PointText(c.point);
    // A point is compared with the centre of a UI box, so an object without one fails here even if
    // it shows a sprite.
    if (!rect) return at + ", saw it off the UI";
    const Vector2 centre = rect->ScreenCenter();
    // The straight distance, with exactly 1 allowed: a centre off by 1 pixel on both axes is about
    // 1.41 away and fails.
    if (Vector2::Distance(centre, c.point) <= kPlaceTolerance) return {};
    return at + ", saw it at " + PointText(centre);
}

std::string ScriptPlayer::ExpectHidden(const ScriptCommand& c) const {
    const Found found = FindOne(c.key);
    const std::string expected = "expected " + Word(c.key) + " hidden, saw ";
    // No active match is a success, since an inactive or missing object shows nothing. Several
    // matches fail with their list, whether or not they show something, because the name does not
    // say which one is meant.
    if (!found.object) return found.count == 0 ? std::string() : expected + found.problem;
    if (!ShowsSomething(found.object)) return {};
    return expected + "it shown";
}

std::string ScriptPlayer::ExpectPose(const ScriptCommand& c) const {
    const bool angles = c.kind == ScriptCommand::Kind::ExpectAngles;
    const std::string expected = "expected " + Word(c.key) + (angles ? " turned to " : " at ") +
                                 VectorText(c.expected) + " (within " + Format::Float(c.tolerance) +
                                 "), saw ";
    const Found found = FindOne(c.key);
    if (!found.object) return expected + found.problem;
    const Transform& transform = found.object->GetTransform();
    const Vector3 seen = angles ? transform.EulerAngles() : transform.Position();
    const auto near = [&](float a, float b) {
        // The tolerance itself still passes. Angles go through AngleDifference, so 359.995 against
        // 0 differs by 0.005 and holds at 0.01. A NaN position fails, as its comparison is false.
        return std::fabs(angles ? AngleDifference(a, b) : a - b) <= c.tolerance;
    };
    // Each axis is tested alone. For angles this compares the three numbers and not the rotation,
    // so other Euler angles for the same turn do not match.
    if (near(seen.x, c.expected.x) && near(seen.y, c.expected.y) && near(seen.z, c.expected.z)) return {};
    return expected + (angles ? "it turned to " : "it at ") + VectorText(seen);
}

}  // namespace engine
