#include "minigames/id_check_manager.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class IdCheckManagerTest : public engine::testing::RuntimeTest {
  protected:
    IdCheckManager& Gate() {
        StartScene([] { GameObject::Create("IdCheckManager")->Add<IdCheckManager>(); });
        return *runtime->FindObject("IdCheckManager")->Get<IdCheckManager>();
    }
};

TEST_F(IdCheckManagerTest, TheLastDecisionIsThePersonBeforeTheNextInTheQueue) {
    IdCheckManager& gate = Gate();
    gate.idInfoList = {{}, {.haveSpecificChoice = true, .reverseOrder = false}, {.reverseOrder = true}};
    gate.happy = false;
    gate.sad = true;
    gate.currentPerson = 2;
    const auto decision = gate.LastDecision();
    ASSERT_TRUE(decision);
    EXPECT_FALSE(decision->accepted);
    EXPECT_TRUE(decision->sad);
    EXPECT_TRUE(decision->haveSpecificChoice);
    EXPECT_FALSE(decision->reverseOrder);
    gate.currentPerson = 3;
    gate.happy = true;
    ASSERT_TRUE(gate.LastDecision());
    EXPECT_TRUE(gate.LastDecision()->accepted);
    EXPECT_TRUE(gate.LastDecision()->reverseOrder);
}

TEST_F(IdCheckManagerTest, NoDecisionBeforeTheFirstOrPastTheQueue) {
    IdCheckManager& gate = Gate();
    gate.idInfoList = {{}, {}};
    gate.happy = true;
    for (const int current : {0, -1, 3}) {
        gate.currentPerson = current;
        EXPECT_FALSE(gate.LastDecision()) << current;
    }
}

}  // namespace
}  // namespace drillmoor
