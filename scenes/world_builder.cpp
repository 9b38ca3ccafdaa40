/*
 * Creates named objects for the 3D scene, gives each the component it needs and returns a
 * reference for the caller to finish setting up. The helpers that take a position go through Prop;
 * the light and the sound source have none and are created directly.
 */
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

GameObject& Prop(const std::string& name, Vector3 position, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    // This is a world position even under a parent: a prop at {0, 8, 0} in a stage at {0, 8, 0}
    // stands at height 8, not 16.
    object->GetTransform().SetPosition(position);
    return *object;
}

GameObject& CameraAt(const std::string& name, Vector3 position, Vector3 target, GameObject* parent) {
    GameObject& object = Prop(name, position, parent);
    object.tag = Camera::kMainTag;
    // The direction depends on where the camera stands, so Prop must have set the position first.
    object.GetTransform().LookAt(target);
    object.Add<Camera>();
    return object;
}

Light& Sun(const std::string& name, Vector3 eulerAngles) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetLocalEulerAngles(eulerAngles);
    return *object->Add<Light>();
}

ParticleSystem& Effect(const std::string& name, Vector3 position, float seconds, GameObject* parent) {
    auto* effect = Prop(name, position, parent).Add<ParticleSystem>();
    effect->playOnActivate = false;
    effect->duration = seconds;
    return *effect;
}

AudioSource& Sound(const std::string& name, const char* clipPath, GameObject* parent) {
    auto* source = GameObject::Create(name, parent)->Add<AudioSource>();
    source->clip = Resources::Find<AudioClip>(clipPath);
    // A missing clip is only logged: the caller still gets a source, with a null clip.
    if (!source->clip) Log::Error(std::string("scene: no sound clip ") + clipPath);
    return *source;
}

MeshRenderer& Shown(const std::string& name, Vector3 position, const std::vector<std::string>& materialNames,
                    GameObject* parent) {
    auto* renderer = Prop(name, position, parent).Add<MeshRenderer>();
    for (size_t slot = 0; slot < materialNames.size(); ++slot)
        renderer->SetMaterial(std::make_shared<Material>(materialNames[slot]), slot);
    // Each slot has a Material of its own, so changing one leaves other objects with the same
    // material name as they were. An empty list sets none.
    return *renderer;
}

Animator& Character(const std::string& name, Vector3 position, const char* controllerPath) {
    auto* animator = Prop(name, position).Add<Animator>();
    // The path must not be null, as a string_view cannot be built from a null pointer.
    animator->SetController(std::string_view(controllerPath));
    return *animator;
}

}  // namespace drillmoor
