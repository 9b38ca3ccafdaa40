#pragma once
// The recruitment building: a line of civilians in front of it. While the avatar stands in its recruiting
// area, or at any time once a recruiter sits at it (auto mode), it waits until one of its target buildings
// can take a unit, runs a timer, sends the front civilian along a path to that building as a crew member,
// lets the line move up and adds a cash bundle to its pile.

#include <vector>

#include "base/battle_unit_production_manager.h"
#include "base/money_genrator.h"
#include "base/routine_slot.h"
#include "base/unlocking_manager.h"
#include "platform/bezier_path.h"
#include "platform/scenes.h"

namespace drillmoor {

class RecruitmentManager : public UnlockingManager {
  public:
    bool autoRecruit = false;
    bool playerIsRecruting = false;  // the avatar stands in the recruiting area
    float timeToRecruite = 0;        // the timer in auto mode
    float playerTimeToRecruit = 0;   // the timer while the avatar recruits
    // The head of the line, facing the way the line looks; place i lies i spacings behind it.
    Ref<Transform> queStartTrans;
    float distanceBetweenRecruitmentTroops = 0;
    Ref<Transform> troopSpawnPos;  // where new civilians appear
    int maxPeopleInQue = 0;
    Template troopPrefab;                  // the civilian
    std::vector<Ref<GameObject>> queList;  // the line, head first
    Ref<BezierPath> recruitmentPath;       // from the head of the line to the buildings
    Ref<GameObject> timerPanel;
    Ref<Image> timerFillbar;
    // The recruiting area the avatar walks into; shown only without auto mode.
    Ref<GameObject> recruitmentTrigger;
    // The buildings that receive recruits, in order of preference.
    std::vector<Ref<BattleUnitProductionManager>> targetBuildings;
    Ref<MoneyGenrator> moneyGenrator;
    RoutineSlot CheckAndRecruitTroopEnumRef;

    void SetupItem(bool justUnlocked) override;
    // Every civilian walks to its place in the line; the line is filled up from the spawn point.
    virtual void RearrangeTroops();
    // One recruit: a building that can take him, the timer, his walk.
    virtual Routine CheckAndRecruteTroop();

    // The avatar enters and leaves the recruiting area.
    void StartRecruiting();
    void StopRecruiting();
    // The recruiter sat down: auto mode, for good.
    void UnlockAutoRecruit();
    // Bound to upgrades in the scene: a shorter auto-mode timer is kept (and stored).
    void UpgradeRecruitmentTime(float time);

    Vector3 LinePlace(int i) const;

  protected:
    // The first target building that can take a unit; with `reserve` its place down the chain is promised.
    virtual bool CheckIfCanRecruitInAnyBuilding(BattleUnitProductionManager*& finalisedBuilding,
                                                bool reserve);

  private:
    bool Recruiting() const { return autoRecruit || playerIsRecruting; }
    void StartRoutineIfNone();
    // The recruit has left the line: the line moves up and the pile grows whatever the avatar does now.
    Routine SeeOff(Ref<GameObject> recruit);
    GameObject* NewCivilian(Vector3 at, Quaternion facing);
};

}  // namespace drillmoor
