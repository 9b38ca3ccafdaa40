#pragma once
// "Kit Inspection": the player's soldier, dressed as saved, walks out of the barracks for inspection, says
// its line and gets its medal; then the first-person view of the kit table shows the recruit's own body and
// guns in their saved look.

namespace drillmoor {

void BuildKitInspectionLevel();

}  // namespace drillmoor
