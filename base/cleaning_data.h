#pragma once
// A cleaning spot of a troop building's ground: its state, its dirt marker and progress bar, and the looks
// that change between dirty and clean.

#include <string>
#include <vector>

#include "base/base_types.h"
#include "core/drillmoor.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"
#include "platform/tween.h"
#include "platform/ui/image.h"

namespace drillmoor {

// One look of a spot: recoloured (its clean renderer's first material, with dirt particles) or swapped for
// its dirty version.
struct CleaningObjects {
    drillmoor::cleaningType cleaningType = drillmoor::cleaningType::Cleaning;
    Ref<Renderer> cleanedObject;
    Ref<Renderer> uncleanedObject;
    Ref<ParticleSystem> uncleanedParticle;
};

struct CleaningData {
    // vacant: clean; uncleaned: dirty; occupied: the avatar cleans it; cleaning: the janitor does.
    BuildingState buildingState = BuildingState::vacant;
    // The dirt marker, shown while dirty; the janitor walks to it, and the spot's trigger sits on it.
    Ref<GameObject> cleaningAlertPanel;
    // The spot's progress; a spot without one cannot be cleaned.
    Ref<Image> cleanFillImage;
    Color burnedColour;
    Color CleanColour;
    std::vector<CleaningObjects> cleaningObjects;
    Tween floatTween;  // the progress under way
    // Fired on the janitor's animator when he starts on this spot ("Mopping" shows his mop).
    std::string animationTriggerName;
};

}  // namespace drillmoor
