#include "tests/support/runtime_fixture.h"

namespace engine::testing {

void RuntimeTest::StartScene(SceneBuilder build) {
    BuildList builds;
    builds.AddScene("Test", std::move(build));
    runtime->SetBuildList(std::move(builds));
    runtime->Start(0);
}

}  // namespace engine::testing
