/*
 * Lists a graphic for pointer hit tests while it is active.
 */
#include "platform/ui/graphic.h"

#include "platform/runtime.h"

namespace engine {

void Graphic::OnActivated() {
    Runtime::Current().ui().Add(*this);
}

void Graphic::OnDeactivated() {
    Runtime::Current().ui().Remove(*this);
}

}  // namespace engine
