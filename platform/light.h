#pragma once
// Lights: a light of the scene (the sun of a level, dimmed to nothing by a camera cut). Nothing is lit; the
// values read back as set, and the enabled switch says whether the light would shine.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Light : public Behaviour {
  public:
    float intensity = 1;
    Color colour = Color::White();
};

}  // namespace engine
