#pragma once
// Scenes, the build list and templates.
//
// A scene is a builder: code that creates the objects and components of the scene and sets their fields, the
// way an editor scene holds them. Loading is deferred to the end of the frame: code after Scenes::Load still
// runs in the old scene. At the load every object that is not kept across scenes is destroyed, then the new
// scene is built in two passes (every OnCreated, then every OnActivated).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"

namespace engine {

using SceneBuilder = std::function<void()>;
// Builds one object hierarchy and returns its root.
using TemplateBuilder = std::function<GameObject*()>;

struct SceneInfo {
    int index = -1;
    std::string name;
};

class BuildList {
  public:
    // Scenes are numbered in the order they are added, from 0.
    int AddScene(std::string name, SceneBuilder builder);
    // A template under a path such as "Enemies/Soldier"; Templates::Find looks it up.
    void AddTemplate(std::string path, TemplateBuilder builder);
    // A resource that is data, not objects (an animator controller, a sound clip), under a path such as
    // "Animator/Soldier"; Resources::Find looks it up by path and type. It lives as long as the build list.
    template <class T>
    void AddResource(std::string path, T value) {
        resources_.push_back({std::move(path), typeid(T), std::make_shared<const T>(std::move(value))});
    }

    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    // -1 when there is no scene of that name.
    int IndexOf(std::string_view name) const;
    const std::string& NameOf(int index) const { return scenes_.at(index).name; }
    const SceneBuilder& BuilderOf(int index) const { return scenes_.at(index).builder; }
    const TemplateBuilder* FindTemplate(std::string_view path) const;
    // The first resource of that path and type, or nullptr.
    const void* FindResource(std::string_view path, const std::type_info& type) const;

  private:
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    struct Entry {
        std::string path;
        TemplateBuilder builder;
    };
    struct Resource {
        std::string path;
        std::type_index type;
        std::shared_ptr<const void> value;  // shared by copies of the list, so what Find gave stays valid
    };
    std::vector<Scene> scenes_;
    std::vector<Entry> templates_;
    std::vector<Resource> resources_;
};

// A reference to a template, as a scene field holds it; empty when unset or not found.
struct Template {
    std::string path;
    TemplateBuilder builder;
    explicit operator bool() const { return static_cast<bool>(builder); }
};

namespace Templates {
Template Find(std::string_view path);
}

namespace Resources {
const void* Find(std::string_view path, const std::type_info& type);
// The resource of the current build list at that path, or nullptr when there is none of that type there.
template <class T>
const T* Find(std::string_view path) {
    return static_cast<const T*>(Find(path, typeid(T)));
}
}  // namespace Resources

// Builds a template's objects at a pose (under `parent` when given) and runs their OnCreated and OnActivated
// before it returns. An empty template gives nullptr and logs an error.
GameObject* Spawn(const Template& what, Vector3 position = {}, Quaternion rotation = {},
                  Transform* parent = nullptr);
// The same, with the root where the template's builder put it: under `parent` that pose is the root's local
// pose, so a copy sits in its parent as the template sits in the scene.
GameObject* SpawnAsBuilt(const Template& what, Transform* parent = nullptr);
// The same at a world position, the root turned as the template's builder turned it (in its parent, under
// `parent`).
GameObject* SpawnAt(const Template& what, Vector3 position, Transform* parent = nullptr);

namespace Scenes {
// Requests a load at the end of this frame; an unknown index or name logs an error and changes nothing.
void Load(int index);
void Load(std::string_view name);
SceneInfo Active();
int Count();

// The first object, in creation order, that `match` accepts among the objects of the running scene and those
// kept across scenes (created earlier, so they come first); inactive objects only when asked. nullptr when
// none does.
GameObject* FirstObject(const std::function<bool(const GameObject&)>& match, bool includeInactive = false);

// The first component of type T (a class or an interface) on such an object, in the objects' creation order
// and each object's component order, whether it is enabled or not; nullptr when there is none. For a
// component that looks up the scene's one part of a kind it holds no field for.
template <class T>
T* FindFirst(bool includeInactive = false) {
    T* found = nullptr;
    FirstObject([&found](const GameObject& object) { return (found = object.Get<T>()) != nullptr; },
                includeInactive);
    return found;
}
}  // namespace Scenes

}  // namespace engine
