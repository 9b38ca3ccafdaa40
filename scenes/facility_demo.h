#pragma once
// The program's own scene until the game's scenes land: a drill board that shows what the platform does.
// Its start button starts a count-down routine on a text; a delayed call ends the drill, saves how many drills
// have been run and raises the flag with a tween.

#include "platform/engine.h"

namespace drillmoor {

class FacilityDemo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::GameObject> flag;
    int countFrom = 3;
    float flagRaiseSeconds = 1.0f;

    // Bound to the start button's click in the scene.
    void StartDrill();

private:
    engine::Routine CountDown();
    void Finish();
};

// Scene "Drill Yard": the drill board with its start button, status text and flag.
void BuildDrillYard();

}  // namespace drillmoor
