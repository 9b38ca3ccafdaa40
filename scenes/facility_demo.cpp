/*
 * Sets up a drill board and runs its count-down. A click on the start button starts a routine that
 * writes the numbers to the status text, then leaves the ending to a delayed call, which saves the
 * run count and moves the flag. The drill writes through the text and flag references, so the
 * builder has to fill both in before the first click.
 */
#include "scenes/facility_demo.h"

#include <string>

namespace drillmoor {

using namespace engine;

void FacilityDemo::StartDrill() {
    if (IsScheduled("Finish")) return;  // a drill is under way
    statusText->text = "Ready";
    StartRoutine(CountDown());
}

Routine FacilityDemo::CountDown() {
    // With countFrom at 3 the text shows 3, 2 and 1 for a second each, and Finish follows half a
    // second later, 3.5 seconds in all. A count of zero or less skips the loop and leaves just the
    // half second.
    for (int i = countFrom; i > 0; --i) {
        statusText->text = std::to_string(i);
        co_await Wait(1.0f);
    }
    Schedule("Finish", 0.5f, &FacilityDemo::Finish);
}

void FacilityDemo::Finish() {
    statusText->text = "Go!";
    Settings::SetInt("DrillsRun", Settings::GetInt("DrillsRun") + 1);
    Log::Info("FacilityDemo: drill " + std::to_string(Settings::GetInt("DrillsRun")) + " finished");
    Tween::MoveLocal(flag->GetTransform(), {0, 10, 0}, flagRaiseSeconds).SetEase(Ease::OutBack);
}

namespace {
UiRect* AddRect(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = go->Add<UiRect>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}
}  // namespace

void BuildDrillYard() {
    GameObject* canvas = GameObject::Create("canvas");
    AddRect(canvas, {0.5f, 0.5f}, {}, {1080, 1920});

    GameObject* board = GameObject::Create("drillBoard");
    auto* demo = board->Add<FacilityDemo>();

    GameObject* status = GameObject::Create("statusText", canvas);
    AddRect(status, {0.5f, 1.f}, {0, -200}, {800, 120});
    auto* text = status->Add<Text>();
    text->text = "Tap start";
    text->fontSize = 64;
    demo->statusText = text;

    GameObject* start = GameObject::Create("startButton", canvas);
    AddRect(start, {0.5f, 0.5f}, {}, {400, 160});
    start->Add<Image>()->sprite = "button_green";
    auto* button = start->Add<Button>();
    button->onClick.Add(demo, &FacilityDemo::StartDrill);

    GameObject* flag = GameObject::Create("flag");
    flag->GetTransform().SetPosition({0, 2, 10});
    demo->flag = flag;
}

}  // namespace drillmoor
