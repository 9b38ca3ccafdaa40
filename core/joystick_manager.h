#pragma once
// Drags an object across a bounded rectangle of the world with one finger: the object keeps its offset from
// where the finger first touched a draggable collider, and stays within the bounds.

#include <cstdint>

#include "core/drillmoor.h"
#include "platform/event.h"
#include "platform/layers.h"

namespace drillmoor {

class JoystickManager : public Behaviour {
  public:
    static inline Ref<JoystickManager> instance;

    // Draggable objects have their colliders on this layer.
    static constexpr int kDragLayer = 6;
    static constexpr uint32_t kDragLayerMask = Layers::Bit(kDragLayer);

    Ref<GameObject> brush;
    // World bounds of the dragged object's position.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    EventList StartEvents;
    EventList EndEvents;
    // World x and y of the finger, and of the dragged object, when the drag began.
    Vector2 touchStart;
    Vector2 brushStart;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    void AssignValues(GameObject& obj);

  private:
    void Tap(Vector2 position);
    // A drag is defined by its tap: holds without one go on from the last tap's start points. A release
    // ends nothing.
    void Hold(Vector2 position);
};

}  // namespace drillmoor
