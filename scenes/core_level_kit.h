#pragma once
// Small pieces the game core's demo levels 41 to 49 share: timed steps, captions over the level that let
// presses through, and labelled buttons of the level's own.

#include <string>

#include "core/delay_event.h"
#include "scenes/ui_builder.h"

namespace drillmoor {

// An empty step of a timed list, fired `seconds` after the step before it.
DelayEvent After(float seconds);

// A text of the level's own on the screen, which never takes a press meant for what lies under it.
engine::GameObject& Caption(UiBuilder& ui, const std::string& name, ScreenBox at, const std::string& text,
                            engine::GameObject* parent = nullptr);

// A button of the level's own with its caption on it; its click is bound by the caller.
engine::GameObject& CaptionedPress(UiBuilder& ui, const std::string& name, ScreenBox at,
                                   const std::string& caption, engine::GameObject* parent = nullptr);

}  // namespace drillmoor
