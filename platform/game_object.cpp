#include "platform/game_object.h"

#include "platform/runtime.h"

namespace engine {

GameObject::GameObject() : Object(Kind::GameObject) {
    components_.reserve(4);  // most objects have a few components: no reallocation as they are added
    auto transform = std::make_unique<Transform>();
    transform->typeId_ = detail::ComponentTypeId<Transform>();
    transform_ = transform.get();
    transform_->owner_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Runtime::Current().RefreshActivation(*this);
}

bool GameObject::IsPersistent() const {
    return const_cast<GameObject*>(this)->GetTransform().Root().Owner().persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Runtime::Current().AttachComponent(*this, std::move(component));
}

void Destroy(Object* object, float delaySeconds) {
    Runtime::Current().Destroy(object, delaySeconds);
}

void KeepAcrossScenes(GameObject* object) {
    Runtime::Current().KeepAcrossScenes(object);
}

}  // namespace engine
