/*
 * Runs the two-answer exam from the cover to the grade and checks scoring, page order and the
 * timing of the ending. Open builds a cover and one page per Key, and Answer presses a HUD button,
 * then steps past the moment the exam takes the next press. Score and pageIndex are read from the
 * manager, while the grade picture, its bar and the end panel show the finish. The steps in time
 * matter: a press made too soon after another is ignored.
 */
#include "minigames/exam_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Which of a page's two answers score; both may, or neither.
struct Key {
    bool first, second;
};

class ExamTest : public HudTest {
  protected:
    void Open(std::vector<Key> keys) {
        StartHudScene([keys](UIManager&) {
            auto* exam = GameObject::Create("ExamManager")->Add<ExamManager>();
            auto page = [](const std::string& name) {
                auto* data = GameObject::Create(name)->Add<PageData>();
                data->pageObject = GameObject::Create(name + "Leaf");
                data->QNumText = GameObject::Create(name + "Number")->Add<Text>();
                data->QuestionText = GameObject::Create(name + "Question")->Add<Text>();
                data->Button1Text = GameObject::Create(name + "Answer1")->Add<Text>();
                data->Button2Text = GameObject::Create(name + "Answer2")->Add<Text>();
                data->TurnPageImage = GameObject::Create(name + "Back")->Add<Image>();
                // The back starts hidden, and the cover test expects to find it by name once the
                // cover has turned.
                data->TurnPageImage->Owner().SetActive(false);
                return data;
            };
            exam->startPage.pageData = page("cover");
            for (size_t k = 0; k < keys.size(); ++k) {
                const std::string n = std::to_string(k);
                exam->Pages.push_back({.pageData = page("page" + n),
                                       .Btn1 = keys[k].first,
                                       .Btn2 = keys[k].second,
                                       .Question = "Q" + n,
                                       .Answer1 = "A" + n,
                                       .Answer2 = "B" + n});
                // One grade is added per page and names count from 1, so a score of n is expected
                // to show entry n - 1, and full marks land on the last entry.
                exam->Grade.push_back("grade" + std::to_string(k + 1));
            }
            exam->GradeImage = GameObject::Create("GradeImage")->Add<Image>();
            exam->GradeImage->sprite = "gradeBlank";
            exam->GradeImage->GetTransform().SetLocalScale(Vector3::Zero());
            exam->GradeFill = GameObject::Create("GradeFill")->Add<Image>();
        });
        exam = runtime->FindObject("ExamManager")->Get<ExamManager>();
        StepSeconds(0.9);  // the cover starts to turn
    }
    // An answer, then the page's turn starts and takes the next answer.
    void Answer(int answer) {
        ui().OnClickSelectionButton(answer);
        StepSeconds(0.9);
    }

    ExamManager* exam = nullptr;
};

TEST_F(ExamTest, PagesAreNumberedAndTheCoverTurnsFirst) {
    Open({{true, false}, {false, true}, {true, true}});
    EXPECT_EQ(runtime->FindObject("page2Number")->Get<Text>()->text, "Question 3");
    EXPECT_EQ(runtime->FindObject("page0Question")->Get<Text>()->text, "Q0");
    EXPECT_EQ(runtime->FindObject("page1Answer2")->Get<Text>()->text, "B1");
    EXPECT_FLOAT_EQ(exam->GradeFill->fillAmount, 0);
    StepSeconds(0.9);
    EXPECT_TRUE(runtime->FindObject("coverBack"));
}

TEST_F(ExamTest, AnswersScoreByTheirPageAndEachPageTakesOne) {
    struct Case {
        std::vector<Key> keys;
        std::vector<int> answers;
        int score;
    };
    // The third and fourth cases answer a page where both answers score and one where neither
    // does, so the sum is 1 + 0 whichever is pressed. The last case gives a number that belongs to
    // neither answer: it scores nothing but still uses up the page.
    const Case cases[] = {
        {{{true, false}, {false, true}}, {0, 1}, 2},
        {{{true, false}, {false, true}}, {1, 0}, 0},
        {{{true, true}, {false, false}}, {1, 0}, 1},
        {{{true, true}, {false, false}}, {0, 1}, 1},
        {{{true, false}}, {7}, 0},
    };
    for (const Case& c : cases) {
        Open(c.keys);
        for (int answer : c.answers) Answer(answer);
        EXPECT_EQ(exam->Score, c.score);
        Answer(0);  // past the last page
        EXPECT_EQ(exam->Score, c.score);
        EXPECT_EQ(exam->pageIndex, static_cast<int>(c.keys.size()));
    }
}

TEST_F(ExamTest, TwoQuickPressesCountOnce) {
    Open({{true, false}, {true, false}});
    ui().OnClickSelectionButton(0);
    StepSeconds(0.1);
    // Both presses give the scoring answer, so a second one let through would make both Score and
    // pageIndex 2.
    ui().OnClickSelectionButton(0);
    EXPECT_EQ(exam->Score, 1);
    EXPECT_EQ(exam->pageIndex, 1);
}

TEST_F(ExamTest, TheGradeBouncesInThenItsBarFillsAndTheLevelEnds) {
    struct Case {
        std::vector<int> answers;
        const char* grade;
    };
    // Full marks show the last grade; a score of 0 leaves the image's own picture.
    for (const Case& c :
         {Case{{0, 0, 0}, "grade3"}, Case{{0, 1, 1}, "grade1"}, Case{{1, 1, 1}, "gradeBlank"}}) {
        Open({{true, false}, {true, false}, {true, false}});
        for (int answer : c.answers) Answer(answer);
        EXPECT_EQ(exam->GradeImage->sprite, c.grade);
        EXPECT_TRUE(ui().playConfittyDelay);
        // Times run on from the last answer, whose own 0.9 s step has already passed: the picture
        // has no size yet at 1.0 s and full size at 2.1, the bar is full at 2.6 with the panel
        // still hidden, and the panel is up by 3.1.
        StepSeconds(0.1);
        EXPECT_NEAR(exam->GradeImage->GetTransform().LocalScale().x, 0, 0.01f);
        StepSeconds(1.1);
        EXPECT_NEAR(exam->GradeImage->GetTransform().LocalScale().x, 1, 0.01f);
        EXPECT_LT(exam->GradeFill->fillAmount, 1);
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(exam->GradeFill->fillAmount, 1);
        EXPECT_FALSE(ui().endPanel->IsActive());
        StepSeconds(0.5);
        EXPECT_TRUE(ui().endPanel->IsActive());
    }
}

}  // namespace
}  // namespace drillmoor
