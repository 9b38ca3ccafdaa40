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

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Contact;

class Component : public Object {
  public:
    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

  private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
};

class Behaviour : public Component {
  public:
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

    template <class T>
    std::function<void()> Bound(void (T::*method)()) {
        T* self = static_cast<T*>(this);
        return [self, method] { (self->*method)(); };
    }

    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false;
    bool firstFrameDone_ = false;
    // Slot and generation of each timer this component may still have pending; stale pairs are dropped
    // lazily.
    std::vector<std::pair<uint32_t, uint32_t>> timers_;
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
