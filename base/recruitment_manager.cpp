/*
 * Keeps a line of civilians and turns its head into a recruit, one per run of a polling routine
 * held in a single slot. A run looks for a building with room, waits out the timer, looks again
 * while reserving, then takes the head off the line. The line moving up closes the loop: each
 * arrival tries to start the next run, which happens only while recruiting is on and the slot is
 * free. Auto mode and its timer length are kept in the settings and read back at set-up.
 */
#include "base/recruitment_manager.h"

#include <algorithm>

#include "base/meta_troop_gun_and_dress.h"
#include "base/scoped_tween.h"
#include "core/scene_objects.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr float kPoll = 0.5f;
constexpr float kPathSeconds = 2;
constexpr float kMoveUpDelay = 0.25f;
constexpr float kDressDelay = 1.5f;
constexpr int kRecruitDress = 1;
}  // namespace

// Place 0 is the head itself. With a spacing of 1.5, place 2 lies 3 units behind it, against the
// head's forward direction.
Vector3 RecruitmentManager::LinePlace(int i) const {
    if (!queStartTrans) return GetTransform().Position();
    return queStartTrans->Position() -
           queStartTrans->Forward() * (static_cast<float>(i) * distanceBetweenRecruitmentTroops);
}

GameObject* RecruitmentManager::NewCivilian(Vector3 at, Quaternion facing) {
    GameObject* civilian = Spawn(troopPrefab, at, facing);
    if (civilian) queList.push_back(civilian);
    return civilian;
}

void RecruitmentManager::SetupItem(bool justUnlocked) {
    UnlockingManager::SetupItem(justUnlocked);
    timeToRecruite = Settings::GetFloat(Key("Upgrade"), timeToRecruite);
    const bool unlocked = IsUnlocked();
    autoRecruit = TypedSettings::GetBool(Key(" AutoRecruit"), autoRecruit);
    if (!unlocked) return;
    std::erase_if(queList, [](const Ref<GameObject>& civilian) { return !civilian; });
    if (justUnlocked) {
        // The first line walks in from the spawn point.
        RearrangeTroops();
    } else {
        const Quaternion facing = queStartTrans ? queStartTrans->Rotation() : GetTransform().Rotation();
        // The place is computed before the civilian joins the list, so the current size is the new
        // one's index: with one civilian left and a maximum of 3, places 1 and 2 are filled. A
        // failed spawn must break out, since the size would never grow.
        while (static_cast<int>(queList.size()) < maxPeopleInQue) {
            const Vector3 place = LinePlace(static_cast<int>(queList.size()));
            GameObject* civilian = NewCivilian(place, facing);
            if (!civilian) break;
            if (auto* movement = civilian->Get<BattleUnitMovementManager>())
                movement->PlaceTroopAt(place, facing);
        }
    }
    Show(recruitmentTrigger, !autoRecruit);
    // Civilians placed directly on their spots trigger no arrival callback, so auto mode has to be
    // started here.
    if (autoRecruit) StartRoutineIfNone();
}

void RecruitmentManager::RearrangeTroops() {
    std::erase_if(queList, [](const Ref<GameObject>& civilian) { return !civilian; });
    const Ref<RecruitmentManager> self(this);
    for (int i = 0; i < maxPeopleInQue; ++i) {
        GameObject* civilian = nullptr;
        if (i < static_cast<int>(queList.size()))
            civilian = queList[static_cast<size_t>(i)].Get();
        else if (troopSpawnPos)
            civilian = NewCivilian(troopSpawnPos->Position(), troopSpawnPos->Rotation());
        else
            civilian = NewCivilian(GetTransform().Position(), GetTransform().Rotation());
        auto* movement = civilian ? civilian->Get<BattleUnitMovementManager>() : nullptr;
        if (!movement) continue;
        // Every arrival calls this, but the first one takes the slot and the rest change nothing.
        // The building is checked because it may be gone by the time the walk ends.
        movement->SendTroopTo(LinePlace(i), false, true, [self] {
            if (self && self->Recruiting()) self->StartRoutineIfNone();
        });
    }
}

void RecruitmentManager::StartRoutineIfNone() {
    if (!CheckAndRecruitTroopEnumRef.IsRunning() && Owner().IsActive())
        CheckAndRecruitTroopEnumRef.Start(*this, CheckAndRecruteTroop());
}

bool RecruitmentManager::CheckIfCanRecruitInAnyBuilding(BattleUnitProductionManager*& finalisedBuilding,
                                                        bool reserve) {
    finalisedBuilding = nullptr;
    // Nobody at the head of the line, nobody to send.
    if (queList.empty() || !queList.front() || !queList.front()->Get<BattleUnitMovementManager>())
        return false;
    for (const Ref<BattleUnitProductionManager>& building : targetBuildings) {
        if (!building || !building->CheckIfCanCreateUnit(reserve)) continue;
        finalisedBuilding = building.Get();
        return true;
    }
    return false;
}

Routine RecruitmentManager::CheckAndRecruteTroop() {
    co_await Wait(kPoll);
    BattleUnitProductionManager* building = nullptr;
    // Asked without promising anything: leaving during the timer leaves nothing promised.
    while (!CheckIfCanRecruitInAnyBuilding(building, false)) {
        if (!Recruiting()) co_return;
        co_await Wait(kPoll);
    }
    // Fixed for this run: switching to auto mode during the timer does not shorten it.
    const float seconds = autoRecruit ? timeToRecruite : playerTimeToRecruit;
    Show(timerPanel, true);
    ScopedTween fill;
    if (timerFillbar) {
        timerFillbar->SetFillAmount(0);
        fill = Tween::Fill(*timerFillbar, 1, seconds).SetEase(Ease::Linear);
    }
    co_await Wait(seconds);
    // The place is promised now; when it has gone meanwhile, the recruit waits at the head for another.
    while (!CheckIfCanRecruitInAnyBuilding(building, true)) {
        if (!Recruiting()) {
            Show(timerPanel, false);
            co_return;
        }
        co_await Wait(kPoll);
    }
    TypedSettings::SetBool("If First Guy Recruit", true);
    // The check that just succeeded guarantees a head with a movement component, and no wait lies
    // between it and here. A wait added in between would break that.
    const Ref<GameObject> recruit = queList.front();
    queList.erase(queList.begin());
    auto* movement = recruit->Get<BattleUnitMovementManager>();
    const Ref<BattleUnitProductionManager> target(*building);
    const Ref<BattleUnitMovementManager> walker(*movement);
    if (recruitmentPath)
        movement->MakeTroopFollowThePath(*recruitmentPath, kPathSeconds, false, true, [target, walker] {
            if (target && walker) target->MakeUnitComeHere(*walker);
        });
    else
        target->MakeUnitComeHere(*movement);
    Show(timerPanel, false);
    // Runs outside the slot, so stopping recruitment cannot cancel it and leave a gap at the head.
    StartRoutine(SeeOff(recruit));
}

Routine RecruitmentManager::SeeOff(Ref<GameObject> recruit) {
    co_await Wait(kMoveUpDelay);
    RearrangeTroops();
    if (moneyGenrator) moneyGenrator->GenarteMoney();
    co_await Wait(kDressDelay);
    if (recruit)
        if (auto* looks = recruit->Get<MetaTroopGunAndDress>()) looks->EnableNpcDress(kRecruitDress);
}

void RecruitmentManager::StartRecruiting() {
    if (autoRecruit) return;
    // Starting before the flag is set works because the routine waits one poll before it first
    // reads the flag.
    StartRoutineIfNone();
    playerIsRecruting = true;
}

void RecruitmentManager::StopRecruiting() {
    if (autoRecruit) return;
    if (CheckAndRecruitTroopEnumRef.IsRunning()) {
        // A stopped routine never reaches its own hiding of the panel, so it is done here.
        Show(timerPanel, false);
        CheckAndRecruitTroopEnumRef.Stop(*this);
    }
    playerIsRecruting = false;
}

void RecruitmentManager::UnlockAutoRecruit() {
    autoRecruit = true;
    Show(recruitmentTrigger, false);
    TypedSettings::SetBool(Key(" AutoRecruit"), true);
    // A run the avatar already began keeps the slot and simply carries on.
    StartRoutineIfNone();
}

void RecruitmentManager::UpgradeRecruitmentTime(float time) {
    // Only a shorter time counts: with 4 stored, 5 or 4 is ignored and 3 is taken.
    if (time >= Settings::GetFloat(Key("Upgrade"), timeToRecruite)) return;
    timeToRecruite = time;
    Settings::SetFloat(Key("Upgrade"), time);
}

}  // namespace drillmoor
