/*
 * Runs the fill kernel through a started LevelManager and reads the overlay back texel by texel,
 * so the kernel and the component that uses it are checked together.
 */
#include "scenes/overlay_kernels.h"

#include <gtest/gtest.h>

#include "core/level_manager.h"
#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class OverlayKernelsTest : public engine::testing::RuntimeTest {};

TEST_F(OverlayKernelsTest, TheLevelsFillCoversEveryTexelOfTheOverlayWithDirt) {
    engine::ComputeProgram program("computeShader");
    DefineOverlayFillKernel(program);
    engine::Ref<LevelManager> level;
    StartScene([&] {
        level = engine::GameObject::Create("LevelManager")->Add<LevelManager>();
        level->hasTextureCustomisations = true;
        level->computeShader = &program;
    });
    StepFrames(1);

    ASSERT_NE(level->overlayTexture, nullptr);
    // Counting, rather than asserting on each texel, keeps a failure to one line that tells how
    // many were missed.
    int undirtied = 0;
    for (const engine::Color32 texel : level->overlayTexture->GetPixels32())
        undirtied += texel != kOverlayDirt;
    EXPECT_EQ(undirtied, 0);
}

}  // namespace
}  // namespace drillmoor
