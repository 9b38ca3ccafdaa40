#include "scenes/overlay_kernels.h"

#include <string>

namespace drillmoor {

namespace {

// The level dispatches width / 10 groups a side: at ten threads a group, 204 groups would stop eight texels
// short of a 2048 overlay's edge; at eleven they reach past it.
constexpr engine::Int3 kFillGroupSize{11, 11, 1};

void FillWithDirt(const engine::KernelGroup& group) {
    engine::Texture& overlay = group.BoundTexture(LevelManager::kOverlayFillTexture);
    const engine::TexelRect texels = group.ThreadRect().Intersect(overlay.Bounds());
    for (int y = texels.y; y < texels.EndY(); ++y)
        for (int x = texels.x; x < texels.EndX(); ++x) overlay.Row(y)[x] = kOverlayDirt;
}

}  // namespace

void DefineOverlayFillKernel(engine::ComputeProgram& program) {
    program.DefineKernel(
        LevelManager::kOverlayFillKernel,
        {"overlayFill", kFillGroupSize, {std::string(LevelManager::kOverlayFillTexture)}, FillWithDirt});
}

}  // namespace drillmoor
