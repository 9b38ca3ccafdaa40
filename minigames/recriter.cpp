/*
 * Walks a candidate between his starting point and his squad place, and updates the place's record
 * and the arrival count in the shared TeamRecruiterScript. MoveObject claims the place and sends
 * its holder back; both directions go through WalkTo, which sets movePlayer, and OnFrame then
 * watches the distance left until it calls Arrived. Arrived tells the two directions apart by
 * isGoingToEnd and, from the fourth counted arrival on, sees to the confirm button.
 */
#include "minigames/recriter.h"

#include <string>

#include "core/ui_manager.h"
#include "minigames/team_recruiter_script.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

namespace {

constexpr float kArrived = 0.01f;
constexpr float kTurnToFront = 0.1f;
constexpr int kSquadSize = 4;

// His place's record, or none (logged) when his number is not one of the script's places.
TeamRecruiterScript::EndPositionInfo* PlaceOf(const Recriter& candidate) {
    TeamRecruiterScript* script = candidate.teamRecruiterScript.Get();
    const int n = candidate.positionNumber;
    if (script && n >= 0 && n < static_cast<int>(script->endPositions.size()))
        return &script->endPositions[static_cast<size_t>(n)];
    Log::Error("Recriter: " + candidate.Owner().name + " has no place " + std::to_string(n) + " to go to");
    return nullptr;
}

GameObject* ConfirmObject() {
    UIManager* hud = UIManager::instance.Get();
    return hud && hud->confirmButton ? &hud->confirmButton->Owner() : nullptr;
}

}  // namespace

void Recriter::OnActivated() {
    playerAnimator = Owner().GetInChildren<Animator>();
    startPosition = GetTransform().Position();
}

void Recriter::MoveObject() {
    if (isGoingToEnd) return;
    if (parentAfterSelection) GetTransform().SetParent(parentAfterSelection.Get(), true);
    TeamRecruiterScript::EndPositionInfo* place = PlaceOf(*this);
    if (!place || !place->readyToSelect || !place->endPosition) return;
    // Tried before the place's record is changed: if he cannot get there, the present member stays
    // and isGoingToEnd remains false, so he can be tapped again.
    if (!WalkTo(place->endPosition->Position())) return;
    if (Recriter* member = place->currentRecriter.Get(); member && member != this)
        member->MoveObjectToStartPosition();
    isGoingToEnd = true;
    place->currentRecriter = this;
    place->readyToSelect = false;
}

void Recriter::MoveObjectToStartPosition() {
    isGoingToEnd = false;
    WalkTo(startPosition);
    if (oldParent) GetTransform().SetParent(oldParent.Get(), true);
    TeamRecruiterScript* script = teamRecruiterScript.Get();
    // Hides the button while the replacement is still walking. The count is not lowered, so his
    // arrival shows it again: a swap after the fourth arrival brings the count to 5.
    if (script && script->selectionCount >= kSquadSize)
        if (GameObject* confirm = ConfirmObject()) confirm->SetActive(false);
}

// A place the mesh does not lead to (the agent would report no distance left at once) is never walked to, so
// no arrival is counted for it.
bool Recriter::WalkTo(Vector3 point) {
    // The obstacle goes off before the agent comes on, and Stand does the reverse, so neither
    // method has both enabled at once.
    if (auto* obstacle = Owner().Get<NavObstacle>()) obstacle->SetEnabled(false);
    if (agent) agent->SetEnabled(true);
    const bool reachable =
        agent && agent->SetDestination(point) && agent->PathStatus() == NavPathStatus::Complete;
    if (!reachable) {
        Log::Error("Recriter: " + Owner().name + " cannot reach his place; he stays where he is");
        Stand();
        return false;
    }
    if (playerAnimator) playerAnimator->Play("Walking");
    movePlayer = true;
    return true;
}

void Recriter::Stand() {
    if (agent) agent->SetEnabled(false);
    if (auto* obstacle = Owner().Get<NavObstacle>()) obstacle->SetEnabled(true);
    movePlayer = false;
}

void Recriter::OnFrame() {
    if (movePlayer && agent && agent->RemainingDistance() < kArrived) Arrived();
}

void Recriter::Arrived() {
    Stand();
    TeamRecruiterScript::EndPositionInfo* place = PlaceOf(*this);
    // Reached by a man walking in and by one walking back; either arrival opens the place to taps.
    if (place) place->readyToSelect = true;
    Tween::RotateLocal(GetTransform(), Vector3::Zero(), kTurnToFront);
    if (playerAnimator) playerAnimator->Play("Idle");
    // A man back at his starting point stops here: he is not counted and the squad board keeps its
    // picture.
    if (!isGoingToEnd || !place) return;
    if (place->imageRef && !characterImage.empty()) place->imageRef->sprite = characterImage;
    TeamRecruiterScript* script = teamRecruiterScript.Get();
    if (!script) return;
    ++script->selectionCount;
    if (script->selectionCount < kSquadSize) return;
    GameObject* confirm = ConfirmObject();
    // An active button is handed to the script, which slides it in once; an inactive one, as after
    // a swap, is switched on.
    if (confirm && confirm->IsActiveSelf())
        script->ShowConfirmButton();
    else if (confirm)
        confirm->SetActive(true);
}

}  // namespace drillmoor
