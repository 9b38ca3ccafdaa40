#pragma once
// A text label. Automatic sizing is kept as a flag and a size range; there is no text layout headless.

#include <string>

#include "platform/text_case.h"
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
    // How many characters of `text` show (a writer reveals a word letter by letter); negative shows all.
    int maxVisibleCharacters = -1;

    // What the reader sees of `text`.
    std::string VisibleText() const {
        return maxVisibleCharacters < 0 ? text : FirstCodePoints(text, maxVisibleCharacters);
    }
};

}  // namespace engine
