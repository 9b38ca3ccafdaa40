#pragma once
// Scene 0, "Boot": the splash with its loading bar, which opens the campaign level the player is on, and the
// two objects that live from here to the end of the app: the crash breadcrumbs and the SDK's keeper.

namespace drillmoor {

void BuildBoot();

}  // namespace drillmoor
