/*
 * Stores scene builders, template builders and typed resources in lists that keep the order of
 * adding, and finds entries by a scan from the front, so the first of two equal names or paths
 * wins. The free functions hold no state: each passes its call to the current Runtime or reads
 * that runtime's build list and objects.
 */
#include "platform/scenes.h"

#include "platform/runtime.h"

namespace engine {

int BuildList::AddScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    // The new scene's position is its index: the first one added gets 0, the second 1.
    return SceneCount() - 1;
}

void BuildList::AddTemplate(std::string path, TemplateBuilder builder) {
    // Growing the vector can move its entries, so a pointer FindTemplate gave earlier must not be
    // used after this.
    templates_.push_back({std::move(path), std::move(builder)});
}

int BuildList::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const TemplateBuilder* BuildList::FindTemplate(std::string_view path) const {
    for (const auto& entry : templates_)
        if (entry.path == path) return &entry.builder;
    return nullptr;
}

const void* BuildList::FindResource(std::string_view path, const std::type_info& type) const {
    for (const auto& entry : resources_)
        if (entry.path == path && entry.type == type) return entry.value.get();
    return nullptr;
}

namespace Templates {
Template Find(std::string_view path) {
    const TemplateBuilder* builder = Runtime::Current().Builds().FindTemplate(path);
    if (!builder) return {};
    // Copies the builder, so the Template does not depend on the list's storage.
    return {std::string(path), *builder};
}
}  // namespace Templates

namespace Resources {
const void* Find(std::string_view path, const std::type_info& type) {
    return Runtime::Current().Builds().FindResource(path, type);
}
}  // namespace Resources

GameObject* Spawn(const Template& what, Vector3 position, Quaternion rotation, Transform* parent) {
    return Runtime::Current().Spawn(what, position, rotation, parent);
}

GameObject* SpawnAsBuilt(const Template& what, Transform* parent) {
    // The two nullopt values leave position and rotation to the builder; SpawnAt leaves just the
    // rotation.
    return Runtime::Current().Spawn(what, std::nullopt, std::nullopt, parent);
}

GameObject* SpawnAt(const Template& what, Vector3 position, Transform* parent) {
    return Runtime::Current().Spawn(what, position, std::nullopt, parent);
}

namespace Scenes {
void Load(int index) {
    Runtime::Current().RequestSceneLoad(index);
}
void Load(std::string_view name) {
    Runtime::Current().RequestSceneLoad(name);
}
SceneInfo Active() {
    return Runtime::Current().ActiveScene();
}
int Count() {
    return Runtime::Current().Builds().SceneCount();
}
GameObject* FirstObject(const std::function<bool(const GameObject&)>& match, bool includeInactive) {
    for (GameObject* object : Runtime::Current().Objects())
        if ((includeInactive || object->IsActive()) && match(*object)) return object;
    return nullptr;
}
}  // namespace Scenes

}  // namespace engine
