#pragma once
// The written exam: a booklet whose pages each hold a numbered question with two answers, answered with the
// HUD's selection buttons; each answer turns the page, and after the last one the grade bounces in and its
// bar fills before the level ends.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "minigames/page_data.h"
#include "platform/audio.h"

namespace drillmoor {

struct Pages {
    Ref<PageData> pageData;
    bool Btn1 = false;  // the first answer is right
    bool Btn2 = false;  // the second answer is right
    std::string Question;
    std::string Answer1;
    std::string Answer2;
};

class ExamManager : public Behaviour {
  public:
    // The record type is written in full: the page list takes its name.
    drillmoor::Pages startPage;  // the cover, turned first
    std::vector<drillmoor::Pages> Pages;
    std::vector<std::string> Grade;  // the grade sprite for a score of s is entry s - 1
    float pageTuringDelay = 0.85f;
    float pageTurningTime = 0.85f;
    int Score = 0;
    Ref<Image> GradeImage;
    Ref<Image> GradeFill;
    Ref<AudioSource> pageTurningAudio;
    drillmoor::Pages selectedPage;
    // While the pages are set up the next question number; then the page being answered.
    int pageIndex = 0;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    // 0 for the first answer, 1 for the second.
    void BtnSelect(int answer);

  private:
    void TurnPage(const drillmoor::Pages& page);
    void ListenForAnswers(bool listening);
    void EndExam();

    bool answering_ = false;  // pages remain to be answered
};

}  // namespace drillmoor
