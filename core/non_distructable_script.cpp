#include "core/non_distructable_script.h"

#include "platform/sdk.h"

namespace drillmoor {

void NonDistructableScript::OnCreated() {
    Sdk::SetUp();
    if (Instance) {
        // The boot scene was loaded again: its copy goes with everything on its object.
        Destroy(&Owner());
        return;
    }
    Instance = this;
    KeepAcrossScenes(&Owner());
}

}  // namespace drillmoor
