#include "core/starting_sequeance.h"

#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/sdk.h"
#include "platform/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_event_system.h"

namespace drillmoor {

namespace {

constexpr float kListenDelay = 0.1f;
// With a delayed start, the opening actions come this long before the delayed list.
constexpr float kStartEventLead = 1.5f;

bool IsWithin(const GameObject& object, const GameObject& root) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (&t->Owner() == &root) return true;
    return false;
}

// A press on a button belongs to that button: a hub button opens its screen, the settings button its panel, a
// panel's buttons act within it, and the level must not start behind any of them. The UI keeps a selection
// after its press, so only a press that lands on the selected button counts.
bool PressIsOnAButton(Vector2 position) {
    const GameObject* selected = UiPointer::SelectedObject();
    if (!selected || !selected->GetInParent<Button>()) return false;
    for (const UiHit& hit : UiPointer::Raycast(position))
        if (hit.object && IsWithin(*hit.object, *selected)) return true;
    return false;
}

// The tournament selection opened over a campaign level's start screen holds the level back while it is up:
// a press on its background belongs to the panel, not to the level behind it.
bool TournamentSelectionIsUp() {
    const UIManager* hud = UIManager::instance.Get();
    return hud && hud->tournamentSelectionPanel && hud->tournamentSelectionPanel->IsActive();
}

}  // namespace

void StartingSequeance::OnActivated() {
    if (!haveAssigment) Schedule("RegisterEvent", kListenDelay, &StartingSequeance::RegisterEvent);
    if (haveDelayInStart) {
        Schedule("StartEventFun", startEventDelayTime - kStartEventLead, &StartingSequeance::StartEventFun);
        Schedule("DelayEventsFun", startEventDelayTime, &StartingSequeance::DelayEventsFun);
    } else {
        StartEvent.Fire();
    }
    Schedule("DelayEventsDelay", delayEventFunction, &StartingSequeance::DelayEventsDelay);
}

void StartingSequeance::OnDeactivated() {
    // A scene that is left behind the overlay has not started its level.
    if (!IsDestroyPending()) {
        EndEvents.Fire();
        Schedule("EndEvent", endEventDelay, &StartingSequeance::EndEvent);
        if (!haveDelayInStart) Schedule("DelayEventsFun", delayEventTime, &StartingSequeance::DelayEventsFun);
    }
    UnSubscribeEvent();
}

void StartingSequeance::RegisterEvent() {
    // The delayed subscription and the road map's may come after the overlay has gone.
    if (!IsActiveAndEnabled()) return;
    InputManager* hub = InputManager::instance.Get();
    if (!hub) {
        Log::Error("StartingSequeance: the scene has no input hub");
        return;
    }
    UnSubscribeEvent();
    hub->Release.Add(this, &StartingSequeance::OnRelease);
    hub->Tap.Add(this, &StartingSequeance::OnTap);
}

void StartingSequeance::UnSubscribeEvent() {
    InputManager* hub = InputManager::instance.Get();
    if (!hub) return;
    hub->Release.Remove(this, &StartingSequeance::OnRelease);
    hub->Tap.Remove(this, &StartingSequeance::OnTap);
}

void StartingSequeance::YouCanClickBool(bool value) {
    youCanClick = value;
}

void StartingSequeance::OnTap(Vector2 position) {
    youCanClick = !PressIsOnAButton(position) && !TournamentSelectionIsUp();
}

void StartingSequeance::OnRelease(Vector2) {
    const UIManager* hud = UIManager::instance.Get();
    if (!youCanClick || !hud || !hud->tapToStartUi || !hud->tapToStartUi->IsActive()) return;
    StartLevel();
}

void StartingSequeance::StartLevel() {
    const UIManager& hud = *UIManager::instance;
    if (hud.unlockingUiScript)
        if (const Ref<Button> rankPanelButton = hud.unlockingUiScript->RankPanelButton())
            rankPanelButton->SetEnabled(false);
    Show(hud.buttonBgImage, false);
    Show(hud.storeUiBgImage, false);
    CallEndEvents();
    Show(hud.rankUpUi, false);
    // Training levels keep their hub.
    if (GameManager::instance && GameManager::instance->isTrainingLevel) return;
    for (const Ref<GameObject>& hubObject :
         {hud.campButton, hud.storeButton, hud.dailRewardButton, hud.leaderBoardButton, hud.gunStoreButton,
          hud.trainingGroundButton, hud.mainButtonPanel})
        Show(hubObject, false);
}

void StartingSequeance::CallEndEvents() {
    if (ended_) return;
    ended_ = true;
    Owner().SetActive(false);
    SendStartAnalytics();
}

void StartingSequeance::SendStartAnalytics() {
    GameManager* game = GameManager::instance.Get();
    if (!game) {
        Log::Error("StartingSequeance: the scene has no GameManager to open the mission");
        return;
    }
    // The training ground reports itself when it loads.
    if (game->dontLoadLevel) return;
    if (UIManager::instance && UIManager::instance->isTournamentLevel) {
        Sdk::LogEvent("TournamentStarted",
                      {{"TournamentIndex", Format::Int(UIManager::instance->currentTournament)}});
        return;
    }
    game->eventParameters = {{"missionName", Format::Int(game->currentDay)},
                             {"missionType", "level"},
                             {"missionStartedType", "new"}};
    Sdk::MissionStarted(game->currentDay, game->eventParameters);
}

void StartingSequeance::StartEventFun() {
    StartEvent.Fire();
}

void StartingSequeance::DelayEventsFun() {
    DelayEvent.Fire();
}

void StartingSequeance::DelayEventsDelay() {
    DelayEventInEvent.Fire();
}

void StartingSequeance::EndEvent() {
    EndEventDelay.Fire();
}

}  // namespace drillmoor
