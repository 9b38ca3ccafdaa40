#pragma once
// The 3D side of the demo scenes: props, cameras, lights, effects, sounds and animated characters, each a
// named object placed in the world with the component its kind asks for.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace drillmoor {

// A plain object at a place: a prop, a group, a point other objects are put at.
engine::GameObject& Prop(const std::string& name, engine::Vector3 position,
                         engine::GameObject* parent = nullptr);

// A camera looking from `position` at `target`; the scene's main camera while it is on.
engine::GameObject& CameraAt(const std::string& name, engine::Vector3 position, engine::Vector3 target,
                             engine::GameObject* parent = nullptr);

engine::Light& Sun(const std::string& name, engine::Vector3 eulerAngles);

// A particle effect that waits to be played.
engine::ParticleSystem& Effect(const std::string& name, engine::Vector3 position, float seconds,
                               engine::GameObject* parent = nullptr);

// A sound source with the clip registered at `clipPath` (see AddSceneResources).
engine::AudioSource& Sound(const std::string& name, const char* clipPath,
                           engine::GameObject* parent = nullptr);

// An object shown with one material per slot, named as given.
engine::MeshRenderer& Shown(const std::string& name, engine::Vector3 position,
                            const std::vector<std::string>& materialNames,
                            engine::GameObject* parent = nullptr);

// An animated character running the controller registered at `controllerPath`.
engine::Animator& Character(const std::string& name, engine::Vector3 position, const char* controllerPath);

}  // namespace drillmoor
