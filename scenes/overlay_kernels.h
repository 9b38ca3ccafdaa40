#pragma once
// The kernels of the levels' overlay program (scene data). Kernel 5 fills the overlay at level start with
// caked dirt that the cleaning stages rub off and the painting stages paint over.

#include "core/level_manager.h"

namespace drillmoor {

inline constexpr engine::Color32 kOverlayDirt{92, 74, 52, 255};

// Defines kernel 5, "overlayFill": every texel of its texture "dirtyTexture" becomes kOverlayDirt.
void DefineOverlayFillKernel(engine::ComputeProgram& program);

}  // namespace drillmoor
