#pragma once
// Callbacks.
//
// EventList: the calls a scene binds to a moment (a button's click, the end of a delay); fired in order.
// Event<Args...>: a multicast slot that components subscribe to when they become active and leave when they
// become inactive. A raise calls a snapshot of the handlers in the order they were added (so handlers added
// or removed during the raise take effect from the next raise) and skips handlers whose owner has been
// destroyed.

#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace engine {

class EventList {
  public:
    void Add(std::function<void()> call) { calls_.push_back({{}, false, std::move(call)}); }
    // A call on a scene object; skipped once that object is gone.
    template <class T>
    void Add(T* target, void (T::*method)()) {
        calls_.push_back({Ref<Object>(target), true, [target, method] { (target->*method)(); }});
    }
    template <class T, class Fn, class = std::enable_if_t<std::is_invocable_v<Fn&>>>
    void Add(T* target, Fn call) {
        calls_.push_back({Ref<Object>(target), true, std::function<void()>(std::move(call))});
    }

    void Fire() const;
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }
    size_t Count() const { return calls_.size(); }

  private:
    struct Call {
        Ref<Object> target;
        bool hasTarget;
        std::function<void()> call;
    };
    std::vector<Call> calls_;
};

// A member function bound to its owner, for `event += Bind(this, &T::OnTap)`.
template <class T, class... Args>
struct BoundMethod {
    T* owner;
    void (T::*method)(Args...);
};
template <class T, class... Args>
BoundMethod<T, Args...> Bind(T* owner, void (T::*method)(Args...)) {
    return {owner, method};
}

template <class... Args>
class Event {
  public:
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, T>, "event handlers belong to platform objects");
        handlers_.push_back(Handler{Ref<Object>(owner), static_cast<const Object*>(owner), KeyOf(method),
                                    [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        RemoveWhere(static_cast<const Object*>(owner), KeyOf(method));
    }
    // A free function or static member; removed by the same pointer.
    void Add(void (*function)(Args...)) {
        handlers_.push_back(Handler{{}, nullptr, KeyOf(function), function});
    }
    void Remove(void (*function)(Args...)) { RemoveWhere(nullptr, KeyOf(function)); }
    // Every handler of this owner, whatever method it calls.
    void RemoveAll(const Object* owner) {
        const void* key = owner;
        std::erase_if(handlers_, [key](const Handler& h) { return h.ownerKey == key; });
    }
    void Clear() { handlers_.clear(); }

    template <class T>
    Event& operator+=(BoundMethod<T, Args...> bound) {
        Add(bound.owner, bound.method);
        return *this;
    }
    template <class T>
    Event& operator-=(BoundMethod<T, Args...> bound) {
        Remove(bound.owner, bound.method);
        return *this;
    }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            if (h.ownerKey && !h.owner) continue;
            detail::RunningIn running(h.ownerKey ? h.owner.Get() : detail::RunningIn::Current());
            h.call(args...);
        }
    }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

  private:
    struct Key {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const Key& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    template <class P>
    static Key KeyOf(P pointer) {
        static_assert(sizeof(P) <= sizeof(Key::bytes));
        Key key;
        std::memcpy(key.bytes, &pointer, sizeof(P));
        return key;
    }
    struct Handler {
        Ref<Object> owner;
        const void* ownerKey;  // identity of the owner, kept after it is gone so Remove still matches
        Key key;
        std::function<void(Args...)> call;
    };
    void RemoveWhere(const void* owner, const Key& key) {
        // One Remove undoes one Add: the last matching handler goes.
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->ownerKey == owner && it->key == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
