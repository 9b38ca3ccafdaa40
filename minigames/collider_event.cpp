/*
 * Sorts whatever enters the trigger by tag and sends it through the player's or the rival's
 * branch. Both branches first use up an obstacle count held outside this object, and a contact
 * after the last counted one is treated as the finish. The two share the win flag, settled by
 * whoever finishes first.
 */
#include "minigames/collider_event.h"

#include "core/animation_event.h"
#include "minigames/npc_obstacle_core.h"
#include "platform/animator.h"
#include "platform/collider.h"

namespace drillmoor {

void ColliderEvent::OnTriggerBegin(Collider& other) {
    GameObject& runner = other.Owner();
    if (runner.CompareTag("Player")) PlayerContact(runner);
    if (runner.CompareTag("NPC")) RivalContact(runner);
}

void ColliderEvent::PlayerContact(GameObject& runner) {
    // With totalObstacleCore 2, the first two contacts raise the counter and play the list; the
    // third goes on to the finish.
    if (quickTap && quickTap->obstacleCore < quickTap->totalObstacleCore) {
        ++quickTap->obstacleCore;
        StartRoutine(PlayDelayEvents(playerNextObstacleInformation));
        return;
    }
    if (checkforWinAndLoss) {
        checkforWinAndLoss = false;
        win = true;
    }
    if (auto* animator = runner.Get<Animator>()) animator->Play(win ? "Success" : "Fail");
    if (auto* mover = runner.Get<AnimationEvent>(); mover && playerHaveToJump) mover->Jump();
    PlayerTriggerEnter.Fire();
}

void ColliderEvent::RivalContact(GameObject& runner) {
    auto* counters = runner.Get<NpcObstacleCore>();
    if (!counters) return;
    if (counters->obstacleCore < counters->totalObstacleCore) {
        ++counters->obstacleCore;
        StartRoutine(PlayDelayEvents(npcNextobstacleInformaiton));
        return;
    }
    npcTriggerEvent.Fire();
    // If the player finished first, the flag is already down and win stays true, so the rival
    // plays "Fail".
    if (checkforWinAndLoss) {
        checkforWinAndLoss = false;
        win = false;
    }
    auto* mover = runner.Get<AnimationEvent>();
    if (!mover) return;
    if (auto* animator = runner.Get<Animator>()) animator->Play(win ? "Fail" : "Success");
    if (playerHaveToJump && callOnce) {
        mover->Jump();
        callOnce = false;
    }
    mover->StopMovement();
}

}  // namespace drillmoor
