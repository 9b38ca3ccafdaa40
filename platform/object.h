#pragma once
// Objects and the weak references the game holds to them.
//
// Every scene object and component is owned by the runtime. Game code never owns them: it keeps a Ref<T>,
// which reads empty once the object has been destroyed (at the end of the frame of its Destroy, or at a scene
// load), so a stale reference is tested, never followed. Following an empty one (`->`, `*`) stops the
// program in every build, with a message that names the type and the object whose code followed it.

#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
// The object whose code the platform is running (a component's hook, a delayed call or routine of it, an
// event handler, a clicked button's calls), for the message of a Ref followed while empty.
class RunningIn {
  public:
    explicit RunningIn(const Object* object) : before_(current_) { current_ = object; }
    ~RunningIn() { current_ = before_; }
    RunningIn(const RunningIn&) = delete;
    RunningIn& operator=(const RunningIn&) = delete;
    static const Object* Current() { return current_; }

  private:
    static inline const Object* current_ = nullptr;
    const Object* before_;
};

// Says which Ref was followed while empty, and from where, then stops the program.
[[noreturn]] void FollowedAnEmptyRef(const std::type_info& type);

// Whether an object still exists, without a heap block of its own: each live object holds a slot of this
// table, whose count goes up when the object goes. A Ref keeps the slot and the count it saw. The table is
// never freed, so a Ref may be read until the program ends.
class Lives {
  public:
    static uint32_t Take();
    static void Release(uint32_t slot);
    static uint32_t CountOf(uint32_t slot) { return counts_[slot]; }

  private:
    static inline uint32_t* counts_ = nullptr;
};
}  // namespace detail

class Object {
  public:
    Object() : Object(Kind::Other) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique per runtime session, never reused; also the order of creation.
    uint64_t Id() const { return id_; }
    // True from Destroy() on (the object still exists until the end of the frame).
    bool IsDestroyPending() const { return destroyPending_; }

  protected:
    // What the platform needs to tell apart without a cast on its hot paths.
    enum class Kind : uint8_t { Other, GameObject, Component, Transform, Behaviour };
    explicit Object(Kind kind);

  private:
    template <class T>
    friend class Ref;
    friend class Runtime;
    friend class TweenSystem;
    friend void detail::FollowedAnEmptyRef(const std::type_info& type);

    uint64_t id_;
    uint32_t life_;  // its slot in detail::Lives
    Kind kind_;
    bool destroyPending_ = false;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    // The object, or nullptr once it is gone.
    T* Get() const { return object_ && detail::Lives::CountOf(life_) == count_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* object = Get();
        if (!object) [[unlikely]]
            detail::FollowedAnEmptyRef(typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  private:
    void Reset(T* object) {
        object_ = nullptr;
        if (!object) return;
        const Object* base = ObjectOf(object);
        assert(base && "a Ref can only watch a platform object");
        if (!base) return;
        object_ = object;
        life_ = base->life_;
        count_ = detail::Lives::CountOf(life_);
    }
    template <class U>
    static const Object* ObjectOf(U* object) {
        if constexpr (std::is_base_of_v<Object, U>)
            return object;
        else
            return dynamic_cast<const Object*>(object);  // interfaces implemented by components
    }

    T* object_ = nullptr;
    uint32_t life_ = 0;
    uint32_t count_ = 0;
};

}  // namespace engine
