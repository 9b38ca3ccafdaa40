#pragma once
// Small builders the training mini-games' demo levels share: sound sources with a clip of the level's own,
// animated props, Bezier paths and the scene-bound restart of a reaction object.

#include <string>
#include <vector>

#include "platform/engine.h"

namespace drillmoor {

// A sound source holding `clip` (none: the game gives it one when it plays).
engine::AudioSource& SourceWith(const std::string& name, const engine::AudioClip* clip,
                                engine::GameObject* parent = nullptr);

engine::Animator& Animated(const std::string& name, engine::Vector3 at,
                           const engine::AnimatorController& controller,
                           engine::GameObject* parent = nullptr);

// A path whose points are given in the world (its object stands at the origin).
engine::BezierPath& PathThrough(const std::string& name, std::vector<engine::Vector3> points);

// Off and on again: what a scene does to have a component take up the game's state afresh.
void Restart(engine::GameObject& object);

}  // namespace drillmoor
