#pragma once
// State-machine animation: an Animator plays the states of a controller, moves between them on its
// parameters, and calls named methods on the components of its object at timed moments of a state.
//
// A controller is scene data, registered with the build list as a resource and found by path:
//
//   builds.AddResource("Animator/Thrower", AnimatorController{
//       .name = "Thrower",
//       .states = {{.name = "Idle", .length = 1, .loop = true},
//                  {.name = "Throw", .length = 0.8f, .events = {{.time = 0.5f, .method = "ShootBall"}}}},
//       .transitions = {{.from = "Idle", .to = "Throw", .when = AnimatorCondition::Trigger("Throw")},
//                       {.from = "Throw", .to = "Idle", .exitTime = 1}}});
//
// Time: an active, enabled animator advances once a frame, right after the OnFrame pass, by the frame's
// scaled time × `speed`. A state entered during a frame (Play, a swap, a transition) starts at 0 and gains
// time from the next frame on, so its clock runs like a delayed call scheduled at that moment. While the time
// scale is 0 nothing happens at all: no time passes, no transition is taken, no event fires. An inactive or
// disabled animator keeps its state and its time stands still.
//
// Each advance first moves the state's time and fires the events it passes, then takes at most one
// transition: the first of the controller's list, in order, that leaves the current state and whose
// condition holds (and whose exit time has come). A transition's trigger is used up when it is taken; a
// trigger that no transition takes stays set until ResetTrigger. The new state starts at 0.
//
// Animation events: a state's event calls the method of that name on every component of the animator's own
// object that implements AnimationEventTarget and lists the name (in component order, disabled ones too).
// When no component answers, an error is logged. An event that plays another state, swaps the controller or
// disables the animator ends the events of that advance.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace engine {

// A timed call in a state: `method` at `time` seconds of state time (which runs at the animator's speed).
// The method may take one argument: it gets the float, int or string given here, by its parameter type.
// An event past the state's length never fires.
struct StateEvent {
    float time = 0;
    std::string method{};
    float floatArgument = 0;
    int intArgument = 0;
    std::string stringArgument{};
};

struct AnimatorState {
    std::string name{};
    float length = 1;  // seconds
    // A looping state starts over at its end (and its events fire again); any other holds at its end.
    bool loop = false;
    std::vector<StateEvent> events{};
};

struct AnimatorCondition {
    enum class Kind { Always, Trigger, BoolIs, FloatAbove, FloatBelow, IntIs };
    Kind kind = Kind::Always;
    std::string parameter{};
    bool flag = false;
    float number = 0;
    int whole = 0;

    static AnimatorCondition Trigger(std::string parameter);
    static AnimatorCondition BoolIs(std::string parameter, bool value);
    // Strictly above or below.
    static AnimatorCondition FloatAbove(std::string parameter, float value);
    static AnimatorCondition FloatBelow(std::string parameter, float value);
    static AnimatorCondition IntIs(std::string parameter, int value);
};

struct AnimatorTransition {
    // Empty: from any state, though never into the state that is already playing.
    std::string from{};
    std::string to{};
    AnimatorCondition when{};
    // A transition to a state the controller lacks is never taken.
    // When given, the transition also waits until the state's normalised time (counting every pass of a loop)
    // reaches it: 1 is the end of its first pass.
    std::optional<float> exitTime{};
};

struct AnimatorController {
    std::string name{};
    // The first state is where the animator starts.
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
};

// The named methods a component answers animation events with.
class AnimationEventTable {
  public:
    template <class T, class C>
    void Add(std::string name, T* self, void (C::*method)()) {
        Put(std::move(name), [self, method](const StateEvent&) { (self->*method)(); });
    }
    template <class T, class C>
    void Add(std::string name, T* self, void (C::*method)(float)) {
        Put(std::move(name), [self, method](const StateEvent& e) { (self->*method)(e.floatArgument); });
    }
    template <class T, class C>
    void Add(std::string name, T* self, void (C::*method)(int)) {
        Put(std::move(name), [self, method](const StateEvent& e) { (self->*method)(e.intArgument); });
    }
    template <class T, class C>
    void Add(std::string name, T* self, void (C::*method)(const std::string&)) {
        Put(std::move(name), [self, method](const StateEvent& e) { (self->*method)(e.stringArgument); });
    }
    template <class T, class C>
    void Add(std::string name, T* self, void (C::*method)(std::string)) {
        Put(std::move(name), [self, method](const StateEvent& e) { (self->*method)(e.stringArgument); });
    }

    // Calls the method listed under the event's name; false when there is none.
    bool Call(const StateEvent& event) const;

  private:
    void Put(std::string name, std::function<void(const StateEvent&)> call);
    std::map<std::string, std::function<void(const StateEvent&)>, std::less<>> methods_;
};

// Implemented by components that answer animation events:
//
//   class Thrower : public engine::Behaviour, public engine::AnimationEventTarget {
//       void ListAnimationEvents(engine::AnimationEventTable& table) override {
//           table.Add("ShootBall", this, &Thrower::ShootBall);
//       }
//   };
//
// The table is asked for afresh at every event, so what it lists may depend on the component's state.
class AnimationEventTarget {
  public:
    virtual ~AnimationEventTarget() = default;
    virtual void ListAnimationEvents(AnimationEventTable& table) = 0;
};

class Animator : public Behaviour {
  public:
    // Multiplies the state time's progress; 0 or less holds it (transitions are still taken).
    float speed = 1;

    // --- Parameters. Each kind has its own names; a name never set reads false or 0. They belong to the
    // animator and survive controller swaps.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;

    // --- States. Play enters the state at once at time 0, restarting it when it is already playing. With a
    // controller that has no such state, an error is logged and the current state goes on. Without a
    // controller any name is taken as a state that holds for ever (no length, no events).
    void Play(std::string_view state);
    // Empty when there is no state.
    const std::string& StateName() const { return stateName_; }
    // Within the current pass: 0 at the start, 1 at the end of a state that holds there; a looping state runs
    // from 0 towards 1 on every pass. 0 without a controller.
    float NormalizedTime() const;

    // --- Controllers. Setting one enters its first state; nullptr leaves the animator without a controller
    // (and without a state).
    void SetController(const AnimatorController* controller);
    // The controller registered at that resource path (as in "Animator/" + name). When there is none, an
    // error is logged and the current controller stays.
    void SetController(std::string_view resourcePath);
    const AnimatorController* Controller() const { return controller_; }
    // The controller's name; empty without one.
    const std::string& ControllerName() const;

    // The animator system drives these.
    void OnActivated() override;
    void OnDeactivated() override;
    void Advance(int64_t scaledNowMicros);

  private:
    void Enter(const AnimatorState* state, std::string name);
    // Moves the state time by `micros`, firing the events passed; false when an event changed the state or
    // switched the animator off.
    bool RunTime(int64_t micros);
    // Fires the events with a time in (firedUpTo_, upTo], in time order; false as for RunTime.
    bool FireEvents(int64_t upTo);
    void Dispatch(const StateEvent& event);
    void TakeTransition();
    bool Holds(const AnimatorCondition& condition) const;
    const AnimatorState* FindState(std::string_view name) const;
    int64_t LengthMicros() const;

    const AnimatorController* controller_ = nullptr;
    const AnimatorState* state_ = nullptr;
    std::string stateName_;
    int64_t stateMicros_ = 0;  // into the current pass
    int64_t passes_ = 0;       // completed passes of a looping state
    int64_t firedUpTo_ = -1;   // events at or before this time of the pass have fired
    int64_t clockMicros_ = 0;  // the scaled time the state time was last brought up to
    uint64_t entries_ = 0;     // counts state entries, so an event can tell that it changed the state

    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
};

// The runtime's list of active animators, advanced once a frame after the OnFrame pass.
class AnimatorSystem {
  public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    // Brings every active animator up to `scaledNowMicros`; nothing happens when scaled time has not moved.
    void Advance(int64_t scaledNowMicros);

  private:
    std::vector<Animator*> animators_;  // activation order
    int64_t lastMicros_ = 0;
};

}  // namespace engine
