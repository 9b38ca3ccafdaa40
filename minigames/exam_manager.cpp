/*
 * Runs the exam as a cycle of page turn and answer. The first frame fills in the page texts and
 * turns the cover; from then on an accepted answer is scored, turns its own page and selects the
 * next, until the last one leads to the grade and the end panel. The answer handler is off while a
 * turn waits to start, and answering_ shuts out presses after the last answer.
 */
#include "minigames/exam_manager.h"

#include "core/ui_manager.h"
#include "platform/ease.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kBackHalfTurn = 0.5f;
constexpr float kGradeDelay = 1;
constexpr float kGradeGrow = 1;
constexpr float kGradeFill = 0.5f;
// The grade animation takes 2.5 s; the panel comes after it.
constexpr float kEndPanelDelay = 3;
const Vector3 kPageUpright{0, 90, 0};
const Vector3 kPageTurned{0, 180, 0};

}  // namespace

void ExamManager::OnFirstFrame() {
    if (GradeFill) GradeFill->fillAmount = 0;
    pageIndex = 1;
    for (const drillmoor::Pages& page : Pages) {
        if (PageData* data = page.pageData.Get()) {
            if (data->QNumText) data->QNumText->text = "Question " + std::to_string(pageIndex);
            if (data->QuestionText) data->QuestionText->text = page.Question;
            if (data->Button1Text) data->Button1Text->text = page.Answer1;
            if (data->Button2Text) data->Button2Text->text = page.Answer2;
        }
        ++pageIndex;
    }
    TurnPage(startPage);
    pageIndex = 0;
    answering_ = !Pages.empty();
    if (answering_) selectedPage = Pages.front();
}

void ExamManager::OnDeactivated() {
    ListenForAnswers(false);
}

void ExamManager::ListenForAnswers(bool listening) {
    UIManager* hud = UIManager::instance.Get();
    if (!hud) return;
    // Removing first keeps the handler from being added twice when listening is switched on
    // repeatedly.
    hud->SelectionButtonClickAction.Remove(this, &ExamManager::BtnSelect);
    if (listening) hud->SelectionButtonClickAction.Add(this, &ExamManager::BtnSelect);
}

// The answers wait for the turn to start, so a press in the delay before it is not taken.
void ExamManager::TurnPage(const drillmoor::Pages& page) {
    ListenForAnswers(false);
    if (pageTurningAudio) pageTurningAudio->PlayDelayed(pageTuringDelay);
    PageData* data = page.pageData.Get();
    GameObject* turning = data ? data->pageObject.Get() : nullptr;
    if (!turning) return;
    Ref<Image> back = data->TurnPageImage;
    Transform& leaf = turning->GetTransform();
    // The turn has two halves: with the default times the leaf waits 0.85 s, takes 0.85 s to reach
    // 90 degrees, where its back image is switched on, and another 0.5 s to reach 180.
    Tween::RotateLocal(leaf, kPageUpright, pageTurningTime)
        .SetDelay(pageTuringDelay)
        .SetEase(Ease::Linear)
        .OnStart([this] { ListenForAnswers(true); })
        .OnComplete([&leaf, back] {
            if (back) back->Owner().SetActive(true);
            Tween::RotateLocal(leaf, kPageTurned, kBackHalfTurn).SetEase(Ease::Linear);
        })
        .LinkTo(*this);
}

void ExamManager::BtnSelect(int answer) {
    if (!answering_) return;
    if ((answer == 0 && selectedPage.Btn1) || (answer == 1 && selectedPage.Btn2)) ++Score;
    // The answered page has to turn before selectedPage is overwritten with the next one.
    TurnPage(selectedPage);
    ++pageIndex;
    if (pageIndex == static_cast<int>(Pages.size())) {
        // The last page's turn still puts the handler back when it starts, so this flag is what
        // stops further scoring.
        answering_ = false;
        EndExam();
    } else {
        selectedPage = Pages[static_cast<size_t>(pageIndex)];
    }
}

// A score of 0 has no grade picture: the image keeps its own.
void ExamManager::EndExam() {
    // A score of 3 takes Grade[2]; a score beyond the list leaves the picture as it is.
    if (GradeImage && Score >= 1 && Score <= static_cast<int>(Grade.size()))
        GradeImage->sprite = Grade[static_cast<size_t>(Score - 1)];
    if (GradeImage) {
        // Captured by value below, since the callbacks run after this method has returned.
        Ref<Image> fill = GradeFill;
        Tween::Scale(GradeImage->GetTransform(), 1, kGradeGrow)
            .SetDelay(kGradeDelay)
            .SetEase(Ease::OutBounce)
            .OnComplete([fill] {
                if (!fill) return;
                Tween::Float([] { return 0.f; },
                             [fill](float v) {
                                 if (fill) fill->fillAmount = v;
                             },
                             1, kGradeFill, &fill->Owner());
            });
    }
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->playConfittyDelay = true;
        hud->ShowLevelEndPanel(kEndPanelDelay);
    }
}

}  // namespace drillmoor
