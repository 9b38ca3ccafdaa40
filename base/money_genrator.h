#pragma once
// A cash pile beside a building: every event its owner reports (a recruit, a trained unit, a battle reward)
// adds a bundle and a fixed value; the value is saved, and the avatar walking over the pile takes it all
// into the coin balance.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/collider.h"
#include "platform/scenes.h"

namespace drillmoor {

class MoneyGenrator : public Behaviour {
  public:
    Template moneyPrefeb;
    Ref<Transform> parentTransform;  // the parent of the pile's bundles
    Ref<Transform> moneySpawnPos;    // where a new bundle starts its jump onto the pile
    // The pile's base point; its children, when it has any, are the pile's anchors.
    Ref<Transform> childInfoTransform;
    float spawnObjYOffset = 0.5f;
    int moneyPerSoliderWillGenrate = 0;
    int totalMoneyWeHave = 0;
    std::string moneySaveInfo;  // the saved key of the pile's value
    int moneyDividedBy = 10;    // the value of one bundle when the pile is laid again at load
    std::vector<Ref<GameObject>> genratedMoneyList;
    // Set by the base tutorial on the battle's pile.
    bool haveMoneyColleactingTutorial = false;

    // The pile laid again from its saved value.
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;

    // One event of the owner: a bundle and `moneyPerSoliderWillGenrate` more.
    void GenarteMoney();
    void SetTotalMoneyWeGenrateValue(int value) { moneyPerSoliderWillGenrate = value; }
    // Hands out the oldest bundle and takes it off the pile; false when there is none.
    bool CheckMoneyInList(GameObject*& money);
    // Pays the whole value into the balance and clears the pile (the position is not used).
    void ColleactMoney(Vector3 pos);

    Vector3 SlotOf(size_t k) const;
};

}  // namespace drillmoor
