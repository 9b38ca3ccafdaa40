/*
 * Advances state machines on scaled time, counted in whole microseconds. AnimatorSystem calls
 * Advance on the active animators; RunTime then moves the state time and has FireEvents send due
 * events through Dispatch to the object's components, after which TakeTransition may change the
 * state. Every change of state goes through Enter, which resets the time and event marks and
 * raises entries_, the count by which the event code notices the change. Controllers are held by
 * pointer and state_ points into the controller's list, so a controller in use must stay alive
 * with its states unmoved.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace engine {

namespace {
// Rounded to whole microseconds, so 0.8f gives 800000; negative times become 0.
int64_t ToMicros(float seconds) {
    return std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * 1e6));
}

// Finds by string_view without building a string, which the maps' std::less<> allows; reading a
// name never set does not add it.
template <class Map, class Value>
Value Read(const Map& map, std::string_view name, Value fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

template <class Map, class Value>
void Write(Map& map, std::string_view name, Value value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}
}  // namespace

// ---------------------------------------------------------------------------------------------- conditions

AnimatorCondition AnimatorCondition::Trigger(std::string parameter) {
    return {.kind = Kind::Trigger, .parameter = std::move(parameter)};
}
AnimatorCondition AnimatorCondition::BoolIs(std::string parameter, bool value) {
    return {.kind = Kind::BoolIs, .parameter = std::move(parameter), .flag = value};
}
AnimatorCondition AnimatorCondition::FloatAbove(std::string parameter, float value) {
    return {.kind = Kind::FloatAbove, .parameter = std::move(parameter), .number = value};
}
AnimatorCondition AnimatorCondition::FloatBelow(std::string parameter, float value) {
    return {.kind = Kind::FloatBelow, .parameter = std::move(parameter), .number = value};
}
AnimatorCondition AnimatorCondition::IntIs(std::string parameter, int value) {
    return {.kind = Kind::IntIs, .parameter = std::move(parameter), .whole = value};
}

// ---------------------------------------------------------------------------------------------- event table

void AnimationEventTable::Put(std::string name, std::function<void(const StateEvent&)> call) {
    // A name listed twice keeps the later method.
    methods_.insert_or_assign(std::move(name), std::move(call));
}

bool AnimationEventTable::Call(const StateEvent& event) const {
    auto it = methods_.find(event.method);
    if (it == methods_.end()) return false;
    it->second(event);
    return true;
}

// ---------------------------------------------------------------------------------------------- parameters

void Animator::SetTrigger(std::string_view name) {
    // A set, not a counter: a trigger set twice before a transition takes it is used up by that
    // one transition.
    if (!triggers_.contains(name)) triggers_.emplace(name);
}
void Animator::ResetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) triggers_.erase(it);
}
bool Animator::GetTrigger(std::string_view name) const {
    return triggers_.contains(name);
}
void Animator::SetBool(std::string_view name, bool value) {
    Write(bools_, name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name, false);
}
void Animator::SetFloat(std::string_view name, float value) {
    Write(floats_, name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name, 0.f);
}
void Animator::SetInt(std::string_view name, int value) {
    Write(ints_, name, value);
}
int Animator::GetInt(std::string_view name) const {
    return Read(ints_, name, 0);
}

// ---------------------------------------------------------------------------------------------- states

void Animator::Play(std::string_view state) {
    if (!controller_) {
        Enter(nullptr, std::string(state));
        return;
    }
    const AnimatorState* found = FindState(state);
    if (!found) {
        Log::Error("Animator: \"" + Owner().name + "\" has no state \"" + std::string(state) + "\" in \"" +
                   controller_->name + "\"");
        return;
    }
    Enter(found, found->name);
}

float Animator::NormalizedTime() const {
    if (!state_) return 0;
    const int64_t length = LengthMicros();
    // A state of no length counts as finished, which also avoids a division by zero.
    if (length == 0) return 1;
    return static_cast<float>(static_cast<double>(stateMicros_) / static_cast<double>(length));
}

void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    if (controller_ && !controller_->states.empty())
        Enter(&controller_->states.front(), controller_->states.front().name);
    else
        Enter(nullptr, {});
}

void Animator::SetController(std::string_view resourcePath) {
    const auto* found = Resources::Find<AnimatorController>(resourcePath);
    if (!found) {
        Log::Error("Animator: \"" + Owner().name + "\" finds no controller at \"" +
                   std::string(resourcePath) + "\"");
        return;
    }
    SetController(found);
}

const std::string& Animator::ControllerName() const {
    // Static, so the returned reference stays valid when there is no controller.
    static const std::string none;
    return controller_ ? controller_->name : none;
}

void Animator::Enter(const AnimatorState* state, std::string name) {
    state_ = state;
    stateName_ = std::move(name);
    stateMicros_ = 0;
    passes_ = 0;
    // -1 lies before every event time, so an event at 0 still fires.
    firedUpTo_ = -1;
    // Time before the entry is not credited to the new state.
    clockMicros_ = Runtime::Current().ScaledMicros();
    // Raised even when the same state is entered again, so a restart is noticed too.
    ++entries_;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    if (!controller_) return nullptr;
    for (const AnimatorState& s : controller_->states)
        if (s.name == name) return &s;
    return nullptr;
}

int64_t Animator::LengthMicros() const {
    return state_ ? ToMicros(state_->length) : 0;
}

// ---------------------------------------------------------------------------------------------- advancing

void Animator::OnActivated() {
    clockMicros_ = Runtime::Current().ScaledMicros();  // no time passed for it while it was off
    Runtime::Current().animators().Add(*this);
}

void Animator::OnDeactivated() {
    Runtime::Current().animators().Remove(*this);
}

void Animator::Advance(int64_t scaledNowMicros) {
    const int64_t elapsed = scaledNowMicros - clockMicros_;
    clockMicros_ = scaledNowMicros;
    if (!state_) return;
    // At speed 1.5, 16000 elapsed microseconds become 24000. A step of 0 still goes through
    // RunTime, so an event at 0 can fire.
    const int64_t step = speed > 0 ? std::llround(static_cast<double>(elapsed) * speed) : 0;
    // When an event changed the state or switched the animator off, no transition is tried in this
    // advance.
    if (RunTime(step)) TakeTransition();
}

bool Animator::RunTime(int64_t micros) {
    const int64_t length = LengthMicros();
    stateMicros_ += micros;
    // A looping state of no length must stay out of the loop below, which would never end for it.
    if (state_->loop && length > 0) {
        while (stateMicros_ >= length) {
            // Events up to the end fire before the wrap, so a long step passes over none: 0.9 s
            // into a 1 s loop, a step of 1.3 s completes two passes and leaves 0.2 s. On false
            // nothing more is touched, since Enter may have reset the time for a new state.
            if (!FireEvents(length)) return false;
            stateMicros_ -= length;
            ++passes_;
            firedUpTo_ = -1;
        }
    } else {
        stateMicros_ = std::min(stateMicros_, length);
    }
    return FireEvents(stateMicros_);
}

bool Animator::FireEvents(int64_t upTo) {
    std::vector<const StateEvent*> due;
    for (const StateEvent& e : state_->events) {
        const int64_t at = ToMicros(e.time);
        // Open below and closed above, so an event is not fired twice in a pass: after a window
        // ending at 500000, an event at 500000 is no longer due.
        if (at > firedUpTo_ && at <= upTo) due.push_back(&e);
    }
    // Set before the calls: a method that plays a state makes Enter reset the mark to -1, and
    // setting it afterwards would lose the new state's early events.
    firedUpTo_ = upTo;
    // Stable, so events at the same time keep their order in the state's list.
    std::stable_sort(due.begin(), due.end(),
                     [](const StateEvent* a, const StateEvent* b) { return a->time < b->time; });
    const uint64_t entry = entries_;
    for (const StateEvent* e : due) {
        Dispatch(*e);
        if (entries_ != entry || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Dispatch(const StateEvent& event) {
    // Gathered first: a method may add components to the object.
    std::vector<std::pair<Ref<Component>, AnimationEventTarget*>> targets;
    for (const auto& c : Owner().Components())
        if (auto* target = dynamic_cast<AnimationEventTarget*>(c.get()))
            targets.emplace_back(c.get(), target);
    bool answered = false;
    for (const auto& [component, target] : targets) {
        // A method called earlier in this loop may have destroyed the component.
        if (!component || component->IsDestroyPending()) continue;
        AnimationEventTable table;
        target->ListAnimationEvents(table);
        // The call stands left of ||, so later components are still called once one has answered.
        answered = table.Call(event) || answered;
    }
    if (!answered)
        Log::Error("Animator: no component of \"" + Owner().name + "\" answers the animation event \"" +
                   event.method + "\"");
}

bool Animator::Holds(const AnimatorCondition& c) const {
    switch (c.kind) {
        case AnimatorCondition::Kind::Always:
            return true;
        case AnimatorCondition::Kind::Trigger:
            return GetTrigger(c.parameter);
        case AnimatorCondition::Kind::BoolIs:
            return GetBool(c.parameter) == c.flag;
        case AnimatorCondition::Kind::FloatAbove:
            return GetFloat(c.parameter) > c.number;
        case AnimatorCondition::Kind::FloatBelow:
            return GetFloat(c.parameter) < c.number;
        case AnimatorCondition::Kind::IntIs:
            return GetInt(c.parameter) == c.whole;
    }
    return false;
}

void Animator::TakeTransition() {
    if (!controller_) return;
    const int64_t length = LengthMicros();
    // Normalised time over every pass, compared in whole microseconds; a state of no length is at its end.
    const int64_t elapsed = passes_ * length + stateMicros_;
    for (const AnimatorTransition& t : controller_->transitions) {
        // With an empty from, this skips a transition into the current state; otherwise it skips
        // those that leave another state.
        if (t.from.empty() ? t.to == stateName_ : t.from != stateName_) continue;
        // On a 1 s loop an exit time of 2.5 is reached after two passes and 500000 microseconds,
        // when elapsed is 2500000.
        if (t.exitTime && (length == 0 ? *t.exitTime > 1
                                       : elapsed < std::llround(static_cast<double>(*t.exitTime) *
                                                                static_cast<double>(length))))
            continue;
        if (!Holds(t.when)) continue;
        const AnimatorState* target = FindState(t.to);
        if (!target) continue;
        // Comes after the target check, so a transition to a state the controller lacks does not
        // use up the trigger.
        if (t.when.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(t.when.parameter);
        Enter(target, target->name);
        return;
    }
}

// ---------------------------------------------------------------------------------------------- the system

void AnimatorSystem::Add(Animator& animator) {
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimatorSystem::Advance(int64_t scaledNowMicros) {
    if (scaledNowMicros == lastMicros_) return;  // frozen: the time scale is 0
    lastMicros_ = scaledNowMicros;
    // A copy: events may switch animators on and off. Objects are only deleted at the end of the frame.
    const std::vector<Animator*> animators = animators_;
    // An animator switched off earlier in this pass is still in the copy, so it is checked again;
    // one switched on during the pass is not in it and waits for the next.
    for (Animator* animator : animators)
        if (animator->IsActiveAndEnabled()) animator->Advance(scaledNowMicros);
}

}  // namespace engine
