/*
 * Enters the obstacle in the current runtime's navigation on activation and takes it out on
 * deactivation.
 */
#include "platform/nav_obstacle.h"

#include "platform/runtime.h"

namespace engine {

void NavObstacle::OnActivated() {
    Runtime::Current().navigation().AddObstacle(*this);
}

void NavObstacle::OnDeactivated() {
    Runtime::Current().navigation().RemoveObstacle(*this);
}

}  // namespace engine
