#pragma once
// Scene objects: a name, a tag, a layer, an activity switch, a transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace engine {

class GameObject : public Object {
  public:
    // Creates an active object in the current scene of the current runtime (under `parent` when given).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    std::string name;
    std::string tag;
    int layer = 0;

    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& GetTransform() { return *transform_; }
    const Transform& GetTransform() const { return *transform_; }

    // Runs OnCreated/OnActivated or OnDeactivated of every affected component before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    // Active itself and through every parent.
    bool IsActive() const { return activeInHierarchy_; }
    // Kept across scene loads (set by KeepAcrossScenes on its root).
    bool IsPersistent() const;

    template <class T>
    T* Add() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        raw->Component::typeId_ = detail::ComponentTypeId<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>)
            raw->Behaviour::frameHooks_ = detail::FrameHooksOf<T>();
        Attach(std::move(component));
        return raw;
    }
    // The first component of that type (classes and interfaces alike), or nullptr.
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (T* found = c->AsKnownType<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (T* t = c->AsKnownType<T>()) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth-first; inactive objects only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&found](const GameObject& go) {
            found = go.Get<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&found](const GameObject& go) {
            for (T* t : go.GetAll<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then its parents.
    template <class T>
    T* GetInParent() const {
        for (const Transform* t = transform_; t; t = t->Parent())
            if (T* found = t->Owner().Get<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    GameObject();
    ~GameObject() override;

  private:
    friend class Runtime;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    // Calls visit on this object and its descendants in depth-first order until it returns false.
    template <class Visit>
    bool VisitTree(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : transform_->Children())
            if (!child->Owner().VisitTree(includeInactive, visit)) return false;
        return true;
    }

    std::vector<std::unique_ptr<Component>> components_;  // the transform first
    Transform* transform_ = nullptr;
    uint32_t listPlace_ = detail::kNotListed;  // in the runtime's objects
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
};

// Destroys an object (with its children) or a component at the end of the frame, or `delaySeconds` later.
void Destroy(Object* object, float delaySeconds = 0);
template <class T>
void Destroy(const Ref<T>& object, float delaySeconds = 0) {
    if (object) Destroy(static_cast<Object*>(object.Get()), delaySeconds);
}
// Keeps an object's whole hierarchy alive across scene loads.
void KeepAcrossScenes(GameObject* object);

}  // namespace engine
