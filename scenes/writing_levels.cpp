/*
 * Builds three scenes about writing: a name typed for a tag, a letter with words to choose, and an
 * exam with two answers to each question. Each builder starts with BuildLevelFrame, which gives it
 * the cameras and the HUD, then creates a manager component and fills its fields with the props,
 * labels and sounds it works on. The name and exam managers are switched off once wired and come
 * on with the start sequence's EndEvents. The letter's manager is handed to a LevelManager
 * instead.
 */
#include <array>
#include <string>
#include <vector>

#include "core/level_manager.h"
#include "minigames/exam_manager.h"
#include "minigames/letter_words.h"
#include "minigames/letter_writing_manager.h"
#include "minigames/name_printing.h"
#include "scenes/level_frame.h"
#include "scenes/minigame_kit.h"
#include "scenes/minigame_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// Components keep pointers to these clips after the builders return, so the clips are constants of
// the file and not locals.
const AudioClip kStampMachine{"TagStampMachine", 0.6f};
const AudioClip kStampSmoke{"TagStampSmoke", 0.5f};
const AudioClip kNameMale{"TagNameMale", 1.4f};
const AudioClip kNameFemale{"TagNameFemale", 1.4f};
// Two seconds of pen for every word of the letter.
const AudioClip kPenScratch{"PenScratch", 2};
const AudioClip kPageTurn{"PageTurn", 0.5f};

}  // namespace

// --- Dog Tags

void BuildDogTags() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 1.6f, -2.5f}, {0, 1.2f, 0}}}});
    GameObject& closeUp = Hidden(CameraAt("closeUpCamera", {0, 1.3f, -1}, {0, 1.2f, 0}));
    auto* printing = Prop("NamePrinting", {0, 1.2f, 0}).Add<NamePrinting>();
    // The helmet sits on the bench back to front; it turns to the recruit before he types.
    printing->helmet = &Prop("helmet", {0, 1.2f, 0});
    printing->helmet->GetTransform().SetEulerAngles({0, 180, 0});
    auto* stamp = Prop("stampAnimation", {0, 1.6f, 0}).Add<Animation>();
    stamp->clips = {{.name = "Press", .length = 0.3f}};
    printing->stampAnimation = stamp;
    printing->smokeParticle = &Effect("smokeParticle", {0, 1.4f, 0}, 0.8f);
    printing->machineAudio = &SourceWith("machineAudio", &kStampMachine);
    printing->smokeAudio = &SourceWith("smokeAudio", &kStampSmoke);
    // This source starts without a clip; the two name clips are handed to the component
    // separately.
    printing->endAudioSource = &SourceWith("endAudioSource", nullptr);
    printing->maleAudioClip = &kNameMale;
    printing->femaleAudioClip = &kNameFemale;
    printing->saveName = true;
    // The frame was given a single view, so front() is that camera. The list must not be empty
    // here.
    printing->cam1 = level.cameras.cameras.front();
    printing->cam2 = &closeUp;

    UiBuilder ui;
    ui.Label("namePrompt", {540, 1400, 900, 100}, "TYPE YOUR NAME");
    GameObject& field = ui.Picture("inputField", {540, 1250, 700, 130});
    printing->inputField = field.Add<TextField>();
    // Every change in the field goes to the component, so it follows the name while it is being
    // typed.
    printing->inputField->onValueChanged.Add(printing, &NamePrinting::SetStringInputField);
    printing->selectedText = ui.Label("selectedText", {540, 1050, 700, 120}, {}).Get<Text>();
    printing->extraSelectedText = ui.Label("extraSelectedText", {540, 560, 500, 90}, {}).Get<Text>();

    // Switched off only after all its fields are set, so it comes on complete when the start
    // sequence ends. The helmet, the prompt and the text field are not its children and stay shown
    // meanwhile.
    Hidden(printing->Owner());
    level.start.EndEvents.Add(printing, [printing] { printing->Owner().SetActive(true); });
}

// --- Letter Home

namespace {

struct Blank {
    const char* first;
    const char* second;
    float y;  // of its line on the screen, and of the pen's path in the world
};

constexpr std::array<Blank, 3> kBlanks{{
    {"Mum", "Dad", 1350},
    {"tough", "fun", 1100},
    {"soon", "never", 850},
}};

// Builds the row for blank i and links it to its line on the desk. All boxes are screen positions,
// even for the labels inside the buttons, because UiBuilder takes off the parent's corner. The pen
// is shared by all the blanks, while each has its own start and end point.
LetterWords& BlankOfTheLetter(UiBuilder& ui, GameObject& pen, size_t i) {
    const Blank& blank = kBlanks[i];
    const std::string n = std::to_string(i);
    GameObject& row = ui.Node("blank" + n, {540, blank.y, 1000, 200});
    auto* words = row.Add<LetterWords>();
    words->selectedWordText = ui.Label("selectedWordText", {540, blank.y, 400, 80}, {}, &row).Get<Text>();
    words->underLine = &Backdrop(ui.Picture("underLine", {540, blank.y - 45, 400, 8}, &row));
    GameObject& buttons = ui.Node("buttonPanelTransform", {540, blank.y - 100, 900, 110}, &row);
    words->buttonPanelTransform = &buttons.GetTransform();
    // Only the first blank's choice can be seen at the start. The other panels stay active but
    // have no size.
    if (i > 0) buttons.GetTransform().SetLocalScale(Vector3::Zero());
    GameObject& first = ui.Press("firstButton", {320, blank.y - 100, 360, 100}, &buttons);
    GameObject& second = ui.Press("secondButton", {760, blank.y - 100, 360, 100}, &buttons);
    words->firstButton = first.Get<Button>();
    words->secondButton = second.Get<Button>();
    // The button labels start empty; the two words go into the manager's wordsList in
    // BuildLetterHome.
    words->buttonOneText = ui.Label("buttonOneText", {320, blank.y - 100, 320, 80}, {}, &first).Get<Text>();
    words->buttonTwoText = ui.Label("buttonTwoText", {760, blank.y - 100, 320, 80}, {}, &second).Get<Text>();
    // The pen writes along the blank's line on the desk.
    const float z = (blank.y - 1100) / 500;
    words->pen = &pen.GetTransform();
    // The lines at y = 1350, 1100 and 850 give z = 0.5, 0 and -0.5, so the top line of the letter
    // is the farthest from the camera. The height of 0.8 is the pen's own, just above the desk's
    // 0.75.
    words->startPoint = &Prop("startPoint" + n, {-0.4f, 0.8f, z}).GetTransform();
    words->endPoint = &Prop("endPoint" + n, {0.4f, 0.8f, z}).GetTransform();
    // The pen must already carry its Animation, which BuildLetterHome adds before it makes the
    // blanks.
    auto* scribble = pen.Get<Animation>();
    words->penAnimation = scribble;
    return *words;
}

}  // namespace

void BuildLetterHome() {
    BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 2.2f, -0.6f}, {0, 0.8f, 0}}}});
    Prop("desk", {0, 0.75f, 0});
    GameObject& pen = Prop("pen", {0.7f, 0.8f, -0.3f});
    // The clip loops because one pass lasts 0.4 seconds, while the pen's sound for a word lasts
    // two.
    pen.Add<Animation>()->clips = {{.name = "Scribble", .length = 0.4f, .loop = true}};

    auto* stages = GameObject::Create("LevelManager")->Add<LevelManager>();
    auto* letter = GameObject::Create("LetterWritingManager")->Add<LetterWritingManager>();
    stages->letterWritingManager = letter;
    letter->audioSource = &SourceWith("audioSource", nullptr, &letter->Owner());
    letter->writtingSFX = &kPenScratch;

    UiBuilder ui;
    // The paper is made before the text and the blanks, so that they are drawn over it.
    Backdrop(ui.Picture("letterPaper", {540, 1100, 1000, 1100}));
    ui.Label("letterOpening", {540, 1500, 900, 80}, "Dear ...");
    for (size_t i = 0; i < kBlanks.size(); ++i) {
        // Both lists grow together, so index i means the same blank in each. Adding to one alone
        // would pair words with the wrong row.
        letter->wordsList.push_back({kBlanks[i].first, kBlanks[i].second});
        letter->wordPanelsForSelection.push_back(&BlankOfTheLetter(ui, pen, i));
    }
    letter->senderNameBox = ui.Label("senderNameBox", {700, 640, 400, 80}, {}).Get<Text>();
}

// --- Written Exam

namespace {

// One flag is enough for both answers: with firstRight false, the second is the right one.
struct Question {
    const char* question;
    const char* first;
    const char* second;
    bool firstRight;
};

constexpr std::array<Question, 4> kQuestions{{
    {"What do you do when an officer enters?", "Stand and salute", "Keep sitting", true},
    {"When is a rifle cleaned?", "Once a year", "After every firing", false},
    {"Who gives the order to fire?", "The sergeant", "Anyone", true},
    {"What goes first in a kit list?", "Snacks", "Water", false},
}};

// Makes a page with empty texts inside the booklet. Pages share one box, so the order of the calls
// decides which lies on top.
PageData& Page(UiBuilder& ui, const std::string& name, GameObject* booklet) {
    GameObject& page = Backdrop(ui.Picture(name, {540, 1150, 900, 900}, booklet));
    auto* data = page.Add<PageData>();
    data->pageObject = &page;
    data->QNumText = ui.Label("QNumText", {540, 1500, 800, 80}, {}, &page).Get<Text>();
    data->QuestionText = ui.Label("QuestionText", {540, 1300, 800, 200}, {}, &page).Get<Text>();
    data->Button1Text = ui.Label("Button1Text", {540, 1050, 800, 90}, {}, &page).Get<Text>();
    data->Button2Text = ui.Label("Button2Text", {540, 920, 800, 90}, {}, &page).Get<Text>();
    // It covers the whole page and is made last, so it lies over the texts once shown; until then
    // it is hidden.
    data->TurnPageImage =
        Hidden(Backdrop(ui.Picture("TurnPageImage", {540, 1150, 900, 900}, &page))).Get<Image>();
    return *data;
}

}  // namespace

void BuildWrittenExam() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 2, -1}, {0, 0.8f, 0}}}});
    auto* exam = GameObject::Create("ExamManager")->Add<ExamManager>();
    UiBuilder ui;
    GameObject& booklet = ui.Node("booklet", {540, 1150, 900, 900});
    // The last page lies at the bottom: each one turned shows the next.
    for (size_t k = kQuestions.size(); k-- > 0;) {
        const Question& q = kQuestions[k];
        // k runs 3, 2, 1, 0, so page3 is made first and lies lowest. Inserting at the front turns
        // the order round again, and Pages ends up in the order of kQuestions. Btn1 and Btn2 are
        // opposites: for "When is a rifle cleaned?" they are false and true.
        exam->Pages.insert(exam->Pages.begin(), {.pageData = &Page(ui, "page" + std::to_string(k), &booklet),
                                                 .Btn1 = q.firstRight,
                                                 .Btn2 = !q.firstRight,
                                                 .Question = q.question,
                                                 .Answer1 = q.first,
                                                 .Answer2 = q.second});
    }
    // The cover must be made after the loop to lie on top of page0. Of its texts only the title is
    // filled in.
    exam->startPage.pageData = &Page(ui, "cover", &booklet);
    exam->startPage.pageData->QNumText->text = "BASIC TRAINING EXAM";
    exam->Grade = {"gradeD", "gradeC", "gradeB", "gradeA"};
    GameObject& grade = Backdrop(ui.Picture("GradeImage", {540, 1150, 500, 500}));
    // At a fifth of its size, the 500 pixel picture starts out 100 pixels wide.
    grade.GetTransform().SetLocalScale(Vector3::One() * 0.2f);
    exam->GradeImage = grade.Get<Image>();
    exam->GradeFill = Backdrop(ui.Picture("GradeFill", {540, 820, 700, 60})).Get<Image>();
    exam->pageTurningAudio = &SourceWith("pageTurningAudio", &kPageTurn);

    // The two answers are the HUD's reply buttons, up for the whole exam.
    UIManager& hud = level.hud;
    Hidden(exam->Owner());
    // The callback runs after this function has returned. Capturing hud by reference still works,
    // because it refers to the UIManager itself and not to the local level.
    level.start.EndEvents.Add(exam, [exam, &hud] {
        exam->Owner().SetActive(true);
        hud.TurnOnChatButtons("FIRST", "SECOND", 0.2f, 0);
    });
}

}  // namespace drillmoor
