/*
 * Follows one road-map cell, built from bare widgets, through its timed changes: the line and
 * circle fills, the growing insignia and the officer stepping aside. The tests start a change,
 * step scene time to chosen moments and read the widgets, with a tolerance midway and exact values
 * at the ends.
 */
#include "progression/rank_bg_panel.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"
#include "tests/support/ui_widgets.h"

namespace drillmoor {
namespace {

class RankBgPanelTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* go = Widget("cell");
            cell = go->Add<RankBgPanel>();
            for (Ref<Image> RankBgPanel::*part : {&RankBgPanel::rankImage, &RankBgPanel::circleFillImage,
                                                  &RankBgPanel::LineFillImage, &RankBgPanel::lockImage})
                cell->*part = Widget("part", true, go)->Add<Image>();
            cell->circleFillImage->fillAmount = 0;
            cell->LineFillImage->fillAmount = 0;
            cell->rankText = Widget("rankText", true, go)->Add<Text>();
            cell->npcImagePanel = Widget("npcImagePanel", true, go)->Get<UiRect>();
        });
    }
    float Line() const { return cell->LineFillImage->FillAmount(); }
    float Circle() const { return cell->circleFillImage->FillAmount(); }

    RankBgPanel* cell = nullptr;
};

TEST_F(RankBgPanelTest, TheLineFillsBeforeTheCircleAndEmptiesAfterIt) {
    // The line waits 0.25 s and fills until 0.75 s, then the circle fills until 1.25 s. The checks
    // fall at 0.2, 0.5, 1.0 and 1.3 s.
    cell->FillImage(0.5f, 0.25f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Line(), 0) << "waits its delay";
    StepSeconds(0.3);
    EXPECT_NEAR(Line(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Circle(), 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Line(), 1);
    EXPECT_NEAR(Circle(), 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Circle(), 1);

    // The same timing in the opposite order: the circle empties from 0.25 to 0.75 s, the line from
    // then to 1.25 s.
    cell->ReversedFillImage(0.5f, 0.25f);
    StepSeconds(0.5);
    EXPECT_NEAR(Circle(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Line(), 1);
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(Circle(), 0);
    EXPECT_FLOAT_EQ(Line(), 0);
}

TEST_F(RankBgPanelTest, ACellWithoutALineFillsItsCircleAfterTheDelay) {
    cell->LineFillImage = {};
    // A fill time of 0 makes the circle jump to full once the 0.25 s delay is over.
    cell->FillImage(0, 0.25f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Circle(), 0);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Circle(), 1);
}

TEST_F(RankBgPanelTest, GrowingTheInsigniaPutsTheLockAway) {
    cell->ScaleBgImage(1.65f, 0);
    cell->ScaleRankText(1.25f, 0);
    EXPECT_FLOAT_EQ(cell->rankImage->GetTransform().LocalScale().x, 1.65f) << "0 s: at once";
    EXPECT_FLOAT_EQ(cell->rankText->GetTransform().LocalScale().x, 1.25f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(cell->lockImage->GetTransform().LocalScale().x, 0);
}

TEST_F(RankBgPanelTest, OnlyACellWithAnOfficerMovesHimAside) {
    for (bool officer : {true, false}) {
        cell->hasNpcImage = officer;
        Transform& npc = cell->npcImagePanel->GetTransform();
        // Both passes use the same widget, so the pose is reset; otherwise the second would start
        // from the first one's 0.5 and -450.
        npc.SetLocalScale(Vector3::One());
        npc.SetLocalPosition({-300, 0, 0});
        cell->MoveNpcImage(0.5f, 0.2f, 0.4f);
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(npc.LocalScale().x, officer ? 0.5f : 1);
        EXPECT_FLOAT_EQ(npc.LocalPosition().x, officer ? -450 : -300);
    }
}

}  // namespace
}  // namespace drillmoor
