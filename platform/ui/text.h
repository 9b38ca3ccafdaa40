#pragma once
// A text label. Automatic sizing is kept as a flag and a size range; there is no text layout headless.

#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36;
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
};

}  // namespace engine
