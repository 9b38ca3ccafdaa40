#pragma once
// A tappable part of a bomb on layer 8: a wire to cut, a keypad button or a lid over the keypad.

#include <string>

#include "core/drillmoor.h"
#include "platform/math.h"
#include "platform/renderer.h"

namespace drillmoor {

class BombWire : public Behaviour {
  public:
    Ref<GameObject> wireAnchor;  // where the cutter goes and the cut's effect appears
    Color wireColor = Color::White();
    Ref<Renderer> wireMaterial;
    Ref<GameObject> indicator;  // the wire's hint marker
    Ref<GameObject> cutWire;    // hidden by the cut
    Ref<GameObject> uncutWire;  // shown by the cut
    std::string codeNo;         // what this keypad button enters
    Vector3 buttonPos;          // the local position on the first frame

    void OnFirstFrame() override;

    void CutWire();
    // A short press-in and back; the collider comes on again once the button is out.
    void ButtonPresedEffect();
    void TurnOnColliders();
};

}  // namespace drillmoor
