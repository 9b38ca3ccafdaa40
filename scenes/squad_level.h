#pragma once
// The squad drill: once the level starts a runner crosses the parade ground to cover on the navigation mesh
// while a guard patrols behind the line; when the runner is in position the sergeant walks his inspection
// path, and its end sets off the drill's timed list: the order to fire, the target dummy dropping with
// breaking glass, the squad and the onlookers cheering, two recruits walking off, and the end panel.

namespace drillmoor {

void BuildSquadLevel();

}  // namespace drillmoor
