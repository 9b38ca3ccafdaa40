#pragma once
// The briefing: once the tap-to-start overlay goes (at the start, or as a due daily reward covers it) the
// instructor walks up and talks the recruit through the first day, with lines and voices for a male or a
// female recruit. The recruit answers on the HUD's reply buttons, picks a post against a countdown, is given
// a medal through the medal pop-up, and the generic pop-up that closes the briefing leads to the end panel.

namespace drillmoor {

void BuildConversationLevel();

}  // namespace drillmoor
