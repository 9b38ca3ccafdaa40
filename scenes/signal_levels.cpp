/*
 * Builds two puzzle levels, a radio with three dials to set and a message whose capitals are to be
 * found. Each build function lays out the props, fills in the fields of the minigame component and
 * hides that component's object until the starting sequence ends. The play itself is left to
 * RadioSignal and CodeDecode; the layout, the right answers and the closing steps are set here.
 */
#include <array>
#include <string>
#include <vector>

#include "core/delay_event.h"
#include "minigames/code_decode.h"
#include "minigames/radio_signal.h"
#include "scenes/level_frame.h"
#include "scenes/minigame_kit.h"
#include "scenes/minigame_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kPickLayer = 7;
// The levels hand out the addresses of these clips, so they live at namespace scope; a clip local
// to a build function would be gone while the scene still pointed to it.
const AudioClip kStatic{"RadioStatic", 2};
const AudioClip kDialClick{"DialClick", 0.1f};
const AudioClip kDialRight{"DialRight", 0.3f};
const AudioClip kHqMale{"RadioHeadquartersMale", 1.5f};
const AudioClip kHqFemale{"RadioHeadquartersFemale", 1.5f};
const AudioClip kCodeMale{"CodeReadMale", 1.2f};
const AudioClip kCodeFemale{"CodeReadFemale", 1.2f};

// The desk camera: from 2 m in front, a metre up, looking straight ahead.
const CameraPose kDesk{{0, 1, -2}, {0, 1, 0}};

// Gives a prop the collider and the layer that set it apart from the plain scenery, which gets
// neither here.
GameObject& Pickable(const std::string& name, Vector3 at, Vector3 size, GameObject* parent = nullptr) {
    GameObject& object = Prop(name, at, parent);
    object.Add<BoxCollider>()->size = size;
    object.layer = kPickLayer;
    return object;
}

}  // namespace

// --- Radio Room

void BuildRadioRoom() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kDesk}});
    Prop("radioSet", {0, 1, 0.1f});
    auto* radio = Prop("RadioSignal", {0, 1, 0}).Add<RadioSignal>();
    struct DialPlace {
        const char* tag;
        float x;
        int right;
    };
    // The row index ties a dial together: row 0 is dial1 on the left, with tag 10, right setting
    // 3, light1, correactString1 and firstLight. From left to right the tags fall, 10, 9, 8.
    const std::array<DialPlace, 3> dials{{{"10", -0.3f, 3}, {"9", 0, 7}, {"8", 0.3f, 2}}};
    std::array<Renderer*, 3> lights{};
    for (size_t i = 0; i < dials.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Pickable("dial" + n, {dials[i].x, 1, 0}, {0.12f, 0.12f, 0.05f}).tag = dials[i].tag;
        lights[i] = &Shown("light" + n, {dials[i].x, 1.12f, 0}, {"DialLight"});
    }
    radio->correactString1 = dials[0].right;
    radio->correactString2 = dials[1].right;
    radio->correactString3 = dials[2].right;
    radio->firstLight = lights[0];
    radio->secondLight = lights[1];
    radio->thirdLight = lights[2];
    GameObject& scale = Prop("frequencyScale", {0, 1.3f, 0});
    radio->needle = &Prop("needle", {0, 1.3f, 0}, &scale).GetTransform();
    // The needle starts midway in this range, which spans the same width as the outer dials.
    radio->minX = -0.3f;
    radio->maxX = 0.3f;
    radio->rollerTutoInfo = &Prop("rollerTutoInfo", {-0.3f, 1, 0}).GetTransform();
    radio->radioAudio = &SourceWith("radioAudio", &kStatic);
    radio->radioAudio->loop = true;
    radio->clickAudio = &SourceWith("clickAudio", &kDialClick);
    radio->correactAudio = &SourceWith("correactAudio", &kDialRight);
    // No clip yet, as the radio is given a male and a female one below.
    radio->finalAudio = &SourceWith("finalAudio", nullptr);
    radio->malefinalAudioClip = &kHqMale;
    radio->femaleFinealAudioClip = &kHqFemale;
    // Hidden once all its fields are set. The dials and lights are not its children, so this does
    // not hide them.
    Hidden(radio->Owner());
    level.start.EndEvents.Add(radio, [radio] { radio->Owner().SetActive(true); });
}

// --- Coded Message

namespace {

// The message, a word at a time; its capitals spell the code.
constexpr std::array<const char*, 5> kMessage{{"move", "Rations", "And", "Defend", "Inner"}};

// The step has a delay but no events; BuildCodedMessage adds those by index.
DelayEvent Step(float delay) {
    DelayEvent step;
    step.delayTime = delay;
    return step;
}

}  // namespace

void BuildCodedMessage() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kDesk}});
    auto* code = Prop("CodeDecode", {0, 1, 0}).Add<CodeDecode>();
    Prop("messageSheet", {0, 1.1f, 0.05f});
    GameObject& word = Prop("endText", {0, 0.7f, 0});
    code->endText = &word.GetTransform();
    code->centerPoint = &Prop("centerPoint", {0, 0.9f, 0}).GetTransform();
    // Each word of the message lies on the sheet at its own place; a capital is its own object to find.
    for (size_t i = 0; i < kMessage.size(); ++i) {
        const std::string text = kMessage[i];
        // Five words run from -0.4 to 0.4; at 0.18 wide, they leave gaps of 0.02.
        const float x = -0.4f + 0.2f * static_cast<float>(i);
        GameObject& shown = Pickable("word" + std::to_string(i), {x, 1.3f, 0}, {0.18f, 0.06f, 0.02f});
        shown.Add<Text>()->text = text;
        // Only the first character is tested: "move" gets no letter object, and the other four
        // words give R, A, D and I.
        if (text[0] < 'A' || text[0] > 'Z') continue;
        const std::string letter(1, text[0]);
        // The capitals belong to the decoded word: they go where it goes once they are in it.
        GameObject& capital = Pickable("letter" + letter, {x, 1.2f, 0}, {0.06f, 0.06f, 0.02f}, &word);
        capital.Add<Text>()->text = letter;
        const std::string slot = std::to_string(code->codeInformation.size());
        // The size is read before the new entry goes in, so the four slots lie at -0.15, -0.05,
        // 0.05 and 0.15, centred on the word.
        code->codeInformation.push_back(
            {.codeText = &capital,
             .codeTextGreen = &Hidden(Prop("green" + letter, {x, 1.2f, -0.01f})),
             .EndPosition =
                 &Prop("slot" + slot,
                       {-0.15f + 0.1f * static_cast<float>(code->codeInformation.size()), 0.7f, 0}, &word)
                      .GetTransform()});
    }
    // Counted after the loop, so the total follows the message when its words change.
    code->totalLetters = static_cast<int>(code->codeInformation.size());
    AudioSource& voice = SourceWith("codeVoice", &kCodeMale);
    // The female voice hangs under the male one, which is the only source passed to PlayAudio
    // below.
    SourceWith("codeVoiceFemale", &kCodeFemale, &voice.Owner());
    GameObject& board = Prop("decodedBoard", {0, 0.9f, -0.2f});
    // All steps are in place before their events are added, because this assignment replaces the
    // whole list.
    code->DelayEvents = {Step(0.5f), Step(1), Step(1.5f)};
    code->DelayEvents[0].DelayEvents.Add(code,
                                         [code, &board] { code->MoveEndTextToCenter(board.GetTransform()); });
    code->DelayEvents[1].DelayEvents.Add(code, [code, &voice] { code->PlayAudio(voice); });
    // The lambda below outlives this function, so it refers to the manager itself and not to the
    // local level frame.
    UIManager& hud = level.hud;
    code->DelayEvents[2].DelayEvents.Add(&hud, [&hud] {
        hud.TurnOnConfitty(false);
        hud.ShowLevelEndPanel(1);
    });
    Hidden(code->Owner());
    level.start.EndEvents.Add(code, [code] { code->Owner().SetActive(true); });
}

}  // namespace drillmoor
