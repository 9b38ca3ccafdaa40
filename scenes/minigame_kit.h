#pragma once
// Small builders the training mini-games' demo levels share: sound sources with a clip of the level's own,
// animated props, Bezier paths, the scene-bound restart of a reaction object, and a level of stages that
// opens on a briefing behind the tap-to-start overlay and shows the drill's stage once the level has started,
// so that the start tap never reaches the drill.

#include <string>
#include <vector>

#include "core/dialouge_manager.h"
#include "core/level_manager.h"
#include "platform/engine.h"
#include "scenes/level_frame.h"

namespace drillmoor {

// A sound source holding `clip` (none: the game gives it one when it plays).
engine::AudioSource& SourceWith(const std::string& name, const engine::AudioClip* clip,
                                engine::GameObject* parent = nullptr);

engine::Animator& Animated(const std::string& name, engine::Vector3 at,
                           const engine::AnimatorController& controller,
                           engine::GameObject* parent = nullptr);

// A path whose points are given in the world (its object stands at the origin).
engine::BezierPath& PathThrough(const std::string& name, std::vector<engine::Vector3> points);

// A picture that only shows: presses go through it to what lies below (the HUD's hub buttons among them).
engine::GameObject& Backdrop(engine::GameObject& picture);

// Off and on again: what a scene does to have a component take up the game's state afresh.
void Restart(engine::GameObject& object);

struct DrillStages {
    LevelManager& stages;
    engine::GameObject& drill;  // the stage that holds the mini-game, hidden until the level starts
};

// Stage 0 is the briefing, stage 1 `drillName`, shown half a second after the start; the caller adds the
// stages' lists and any further stage.
DrillStages BriefingThenDrill(const LevelFrame& level, const std::string& drillName);

// A stage added after the ones there are.
engine::GameObject& AddStage(LevelManager& stages, const std::string& name);

// A talk of one line in a bubble of its own over the HUD (`name` + "Bubble", + "Line"), over when its voice
// is; the caller binds its one end entry. It starts when its object (hidden) is shown.
DialougeManager& OneLineTalk(const std::string& name, const std::string& line, const engine::AudioClip& voice,
                             engine::GameObject& speaker);

}  // namespace drillmoor
