/*
 * Takes the front civilian once, on the first frame; if the line is empty then, the camera's
 * targets stay as they were.
 */
#include "base/get_the_first_troop_from_list.h"

#include "base/recruitment_manager.h"

namespace drillmoor {

void GetTheFirstTroopFromList::OnFirstFrame() {
    if (!recruitmentManager || !virtualCamera || recruitmentManager->queList.empty()) return;
    GameObject* head = recruitmentManager->queList.front().Get();
    if (!head) return;
    virtualCamera->follow = &head->GetTransform();
    virtualCamera->lookAt = &head->GetTransform();
}

}  // namespace drillmoor
