/*
 * Walks a cleaner through the spots of the front building in his request queue, then on to another
 * queued building or home. StartCleaning picks the first walk, SendTroopTo sets the agent going,
 * and ProgressCheck polls it until arrival. Entering the trigger of the spot he is bound for
 * starts the building's timer and, for the same number of seconds, Retarget, which picks the next
 * walk. They share the queue, whose front entry is the building being served, and that building's
 * cleanerPos, the index of the spot he is heading for.
 */
#include "base/meta_base_cleaner.h"

#include <algorithm>
#include <utility>

#include "base/battle_unit_production_manager.h"
#include "base/cleaning_request_box_info.h"
#include "core/scene_objects.h"
#include "platform/settings.h"

namespace drillmoor {

namespace {

constexpr float kPoll = 0.1f;
constexpr float kArrivedWithin = 0.01f;
constexpr float kFreeDelay = 0.2f;
constexpr const char* kMopping = "Mopping";

bool IsSpotArea(const Collider& area) {
    return area.Owner().CompareTag("CleaningArea");
}

// A spot number the building has no data for reads as vacant, so callers pass over it.
BuildingState StateOf(const BattleUnitProductionManager& building, int spot) {
    const CleaningData* data = building.Spot(spot);
    return data ? data->buildingState : BuildingState::vacant;
}

}  // namespace

void MetaBaseCleaner::OnFirstFrame() {
    if (!cleaningTimeUpgradeSavingString.empty())
        cleaningTime = Settings::GetFloat(cleaningTimeUpgradeSavingString, cleaningTime);
    // Home must be recorded before StartCleaning, which may send him there within the same call.
    startPos = GetTransform().Position();
    cleanerIsFree = true;
    StartCleaning();
}

BattleUnitProductionManager* MetaBaseCleaner::Front() {
    // Buildings that no longer exist are dropped on every call, so the pointer is null only for an
    // empty queue. Call it again after a wait instead of keeping the old pointer.
    std::erase_if(listOfCleaningRequest, [](const Ref<BattleUnitProductionManager>& b) { return !b; });
    return listOfCleaningRequest.empty() ? nullptr : listOfCleaningRequest.front().Get();
}

// --- Walking

void MetaBaseCleaner::SendTroopTo(Vector3 pos) {
    if (obstacle) obstacle->SetEnabled(false);
    if (agent) {
        // ProgressCheck disables the agent on arrival, so each walk order has to enable it again
        // before setting a destination.
        agent->SetEnabled(true);
        agent->SetDestination(pos);
    }
    // One check serves every walk order: it looks only at where the agent is now going.
    if (!progressCheck_.IsRunning()) progressCheck_.Start(*this, ProgressCheck());
    SetMop(false);
    if (cleanerAnimator) cleanerAnimator->SetBool("BackToBlendTree", true);
}

void MetaBaseCleaner::Target(BattleUnitProductionManager& building) {
    SendTroopTo(building.GetCleanerTargetPosition());
    cleanerIsFree = false;
}

void MetaBaseCleaner::GoHome() {
    SendTroopTo(startPos);
    cleanerIsFree = true;
}

void MetaBaseCleaner::GoToSecondBuilding() {
    // Needs at least two queued buildings, which the callers check. The order A, B, C becomes B,
    // A, C, so the building he leaves stays queued for later.
    std::swap(listOfCleaningRequest[0], listOfCleaningRequest[1]);
    Target(*listOfCleaningRequest.front());
}

void MetaBaseCleaner::SetMop(bool shown) {
    Show(mopObject, shown);
}

void MetaBaseCleaner::StartCleaning() {
    // Not hired yet: the request waits in the queue for his first frame.
    if (!IsActiveAndEnabled()) return;
    BattleUnitProductionManager* front = Front();
    if (!front) return;
    if (StateOf(*front, front->cleanerPos) == BuildingState::uncleaned)
        Target(*front);
    else if (listOfCleaningRequest.size() == 1)
        GoHome();
    else
        GoToSecondBuilding();
}

void MetaBaseCleaner::SetCleanerFree(bool value) {
    cleanerIsFree = value;
    Schedule("StartCleaning", kFreeDelay, &MetaBaseCleaner::StartCleaning);
}

void MetaBaseCleaner::CleaningTimeUpgrade(float time) {
    // The comparison uses the stored time, because the field may still hold its scene value before
    // the first frame: with 3 stored and 5 in the field, an upgrade to 4 is ignored.
    const float stored = cleaningTimeUpgradeSavingString.empty()
                             ? cleaningTime
                             : Settings::GetFloat(cleaningTimeUpgradeSavingString, cleaningTime);
    if (time >= stored) return;
    cleaningTime = time;
    if (!cleaningTimeUpgradeSavingString.empty()) Settings::SetFloat(cleaningTimeUpgradeSavingString, time);
}

Routine MetaBaseCleaner::ProgressCheck() {
    co_await Wait(kPoll);
    while (agent && agent->IsActiveAndEnabled()) {
        if (agent->RemainingDistance() <= kArrivedWithin) {
            if (cleanerAnimator) cleanerAnimator->SetFloat("Speed", 0);
            agent->SetEnabled(false);
            co_return;
        }
        if (cleanerAnimator) cleanerAnimator->SetFloat("Speed", 1);
        // The spot he is heading for is the avatar's now: he moves on.
        BattleUnitProductionManager* front = Front();
        if (front && StateOf(*front, front->cleanerPos) == BuildingState::occupied) {
            // With three spots, an occupied spot 0 moves him to 1, while an occupied spot 2 wraps
            // the index to 0 and sends him to the second building or home.
            ++front->cleanerPos;
            if (front->cleanerPos >= static_cast<int>(front->cleaningData.size())) {
                front->cleanerPos = 0;
                if (listOfCleaningRequest.size() > 1)
                    GoToSecondBuilding();
                else
                    GoHome();
            }
            // The front is read again because GoToSecondBuilding may have changed it.
            if (Front() && Front()->cleanerPos != 0) retarget_.Start(*this, Retarget(kPoll));
        }
        co_await Wait(kPoll);
    }
}

Routine MetaBaseCleaner::Retarget(float wait) {
    co_await Wait(wait);
    // The spot's progress, of the same length, completes in this frame after the timers: its completion
    // moves him on first.
    co_await EndOfFrame{};
    BattleUnitProductionManager* front = Front();
    if (front && front->CheckIfAllSpotsAreCleaned()) {
        // Front() has just pruned the queue, so its first entry is the building that was found
        // clean.
        listOfCleaningRequest.erase(listOfCleaningRequest.begin());
        front = Front();
        if (front) {
            Target(*front);
            co_return;
        }
    }
    if (!front) {
        GoHome();
        co_return;
    }
    if (StateOf(*front, front->cleanerPos) == BuildingState::uncleaned) {
        Target(*front);
        co_return;
    }
    // On to the next spot that is not clean already, or past the last one to the next building.
    const int spots = static_cast<int>(front->cleaningData.size());
    do {
        // Here continue jumps to the loop's condition, which tests the spot just stepped to. After
        // spot 0, with 1 vacant and 2 uncleaned, the index passes 1 and stops at 2.
        if (++front->cleanerPos < spots) continue;
        front->cleanerPos = 0;
        if (listOfCleaningRequest.size() < 2)
            GoHome();
        else
            GoToSecondBuilding();
        co_return;
    } while (StateOf(*front, front->cleanerPos) == BuildingState::vacant);
    Target(*front);
}

// --- The spots he walks into

void MetaBaseCleaner::OnTriggerBegin(Collider& other) {
    if (!IsSpotArea(other)) return;
    BattleUnitProductionManager* front = Front();
    const auto* box = other.Owner().Get<CleaningRequestBoxInfo>();
    // Only the spots of the building he serves count; he walks past others.
    if (!front || !box || UnlockingManager::OfArea<BattleUnitProductionManager>(other) != front) return;
    CleaningData* spot = front->Spot(box->cleaningNo);
    if (!spot) return;
    if (cleanerAnimator) cleanerAnimator->SetBool("BackToBlendTree", false);
    // Recorded even for a spot he merely crosses, since OnTriggerEnd decides by animationName
    // whether to put the mop away.
    cleaningNo = box->cleaningNo;
    animationName = spot->animationTriggerName;
    // Crossing another spot of the same building, or reaching one the avatar holds, starts no
    // timer.
    if (cleaningNo != front->cleanerPos || spot->buildingState == BuildingState::occupied) return;
    spot->buildingState = BuildingState::cleaning;
    front->StartCleanTimerUI(cleaningTime, cleaningNo, true);
    retarget_.Start(*this, Retarget(cleaningTime));
    if (cleanerAnimator && !animationName.empty()) cleanerAnimator->SetTrigger(animationName);
    if (animationName == kMopping) SetMop(true);
}

void MetaBaseCleaner::OnTriggerEnd(Collider& other) {
    if (!IsSpotArea(other)) return;
    BattleUnitProductionManager* front = Front();
    const auto* box = other.Owner().Get<CleaningRequestBoxInfo>();
    if (!front || !box || UnlockingManager::OfArea<BattleUnitProductionManager>(other) != front) return;
    // An occupied spot belongs to the avatar by now, so his leaving does not stop its timer.
    if (StateOf(*front, box->cleaningNo) != BuildingState::occupied) front->StopCleaTime(box->cleaningNo);
    if (animationName == kMopping) SetMop(false);
}

}  // namespace drillmoor
