#pragma once
// An ambient drive-by: an object is put at this point and moves to an end point while its sound swells and
// fades, then comes again after a rest, endlessly. One per scene.

#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/event.h"

namespace drillmoor {

class SpawnAndMoveObjects : public Behaviour {
  public:
    static inline Ref<SpawnAndMoveObjects> instance;

    Ref<GameObject> objectHaveToMove;
    float delayInRestingObject = 5;
    float movementSpeed = 5;  // seconds of one pass
    float startDelay = 0;
    Ref<GameObject> endPoint;
    Ref<AudioSource> vehicalAudio;
    EventList startEvent;

    void OnCreated() override;
    void OnFirstFrame() override;

    void MoveObject();

  private:
    void Pass();
};

}  // namespace drillmoor
