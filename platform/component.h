#pragma once
// Components: what a scene object is made of. Behaviour is a component with an enabled switch, the
// lifecycle hooks, named delayed calls and routines.
//
// Hook order, per component:
//   OnCreated      once, the first time its object is active in the hierarchy (even while disabled)
//   OnActivated    each time it becomes active in the hierarchy and enabled
//   OnFirstFrame   once, before its first OnFrame, only while enabled
//   OnFrame / OnLateFrame / OnFixedStep   every frame / after the tweens / every fixed step, while active
//   OnDeactivated  each time it stops being active and enabled
//   OnDestroyed    once
// Activation is synchronous: SetActive and SetEnabled run the hooks before they return.
//
// The frame calls OnFirstFrame, OnFrame, OnLateFrame and OnFixedStep only on the components whose class
// overrides them (GameObject::Add sees which), so a component pays per frame only for the hooks it has.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/detail/swept_list.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Contact;

namespace detail {
// A number per component class, handed out on first use; 0 is no class.
uint32_t NewComponentTypeId();
template <class T>
uint32_t ComponentTypeId() {
    static const uint32_t id = NewComponentTypeId();
    return id;
}
// Per class looked up as a T: whether components of that class are a T (-1: not asked yet).
template <class T>
std::vector<int8_t>& KnownToBe() {
    static std::vector<int8_t> known;
    return known;
}
}  // namespace detail

class Component : public Object {
  public:
    Component() : Object(Kind::Component) {}

    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

  protected:
    explicit Component(Kind kind) : Object(kind) {}

  private:
    friend class GameObject;
    friend class Runtime;

    // This component as a T (a class or an interface), or nullptr, for GameObject::Get. Whether a class is
    // a T is learnt once, so a lookup in a frame costs no cast.
    template <class T>
    T* AsKnownType() {
        if constexpr (std::is_base_of_v<T, Component>) {
            return this;
        } else {
            if (typeId_ == 0) return dynamic_cast<T*>(this);
            if (typeId_ != detail::ComponentTypeId<T>()) {
                std::vector<int8_t>& known = detail::KnownToBe<T>();
                if (typeId_ >= known.size()) known.resize(typeId_ + 1, -1);
                if (known[typeId_] < 0) known[typeId_] = dynamic_cast<T*>(this) ? 1 : 0;
                if (known[typeId_] == 0) return nullptr;
            }
            if constexpr (std::is_base_of_v<Component, T>)
                return static_cast<T*>(this);
            else
                return dynamic_cast<T*>(this);  // an interface beside Component: the cast finds it
        }
    }

    GameObject* owner_ = nullptr;
    uint32_t typeId_ = 0;  // the class it was made as, when GameObject::Add made it
};

class Behaviour;

namespace detail {
enum FrameHook : uint8_t {
    kFirstFrameHook = 1,
    kFrameHook = 2,
    kLateFrameHook = 4,
    kFixedStepHook = 8,
    kEveryFrameHook = 15,
};
// The per-frame hooks that T's class, or a class between it and Behaviour, declares. A hook that cannot be
// seen from here (a private override) counts as declared.
template <class T>
constexpr uint8_t FrameHooksOf() {
    using Hook = void (Behaviour::*)();
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFirstFrame), Hook>; })
        hooks |= kFirstFrameHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), Hook>; }) hooks |= kFrameHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), Hook>; })
        hooks |= kLateFrameHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFixedStep), Hook>; })
        hooks |= kFixedStepHook;
    return hooks;
}
}  // namespace detail

class Behaviour : public Component {
  public:
    Behaviour() : Component(Kind::Behaviour) {}

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its OnActivated has run.
    bool IsActiveAndEnabled() const { return activated_; }

    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerBegin(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerEnd(Collider&) {}
    virtual void OnCollisionBegin(Contact&) {}
    virtual void OnCollisionEnd(Contact&) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // Named delayed calls, on scaled time. A delay of 0 or less runs in the next frame. Several calls of
    // one name may be pending. They survive deactivation and disabling and end with the component.
    void Schedule(std::string_view name, float delaySeconds, std::function<void()> call);
    template <class T>
    void Schedule(std::string_view name, float delaySeconds, void (T::*method)()) {
        Schedule(name, delaySeconds, Bound(method));
    }
    // First call after `delaySeconds`, then every `intervalSeconds`.
    void ScheduleRepeating(std::string_view name, float delaySeconds, float intervalSeconds,
                           std::function<void()> call);
    template <class T>
    void ScheduleRepeating(std::string_view name, float delaySeconds, float intervalSeconds,
                           void (T::*method)()) {
        ScheduleRepeating(name, delaySeconds, intervalSeconds, Bound(method));
    }
    // Cancels every pending call of that name on this component.
    void Cancel(std::string_view name);
    void CancelAll();
    bool IsScheduled(std::string_view name) const;

    // Runs the routine up to its first wait and returns its handle. On an inactive object nothing starts
    // and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

  private:
    friend class Runtime;
    friend class GameObject;

    template <class T>
    std::function<void()> Bound(void (T::*method)()) {
        T* self = static_cast<T*>(this);
        return [self, method] { (self->*method)(); };
    }

    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false;
    bool firstFrameDone_ = false;
    uint8_t frameHooks_ = detail::kEveryFrameHook;  // what GameObject::Add saw its class override
    // Its places in the runtime's lists.
    uint32_t listPlace_ = detail::kNotListed;
    uint32_t firstFramePlace_ = detail::kNotListed;
    uint32_t framePlace_ = detail::kNotListed;
    uint32_t lateFramePlace_ = detail::kNotListed;
    uint32_t fixedStepPlace_ = detail::kNotListed;
    // Slot and generation of each timer this component may still have pending; stale pairs are dropped
    // lazily.
    std::vector<std::pair<uint32_t, uint32_t>> timers_;
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
