/*
 * On the first frame the flags start an endless slide, a timed shooting animation or a patrol. The
 * patrol has no loop of its own: PatrolOut and PatrolBack start each other when their moves
 * complete. A shot that counts ends the slide and leads either to the robot's death or to the
 * flip.
 */
#include "shooting/flipedtarget.h"

#include "core/ui_manager.h"
#include "platform/collider.h"
#include "platform/random.h"

namespace drillmoor {

namespace {
constexpr float kFlipDelay = 0.15f;
constexpr float kFlipSeconds = 0.25f;
}  // namespace

void Flipedtarget::OnFirstFrame() {
    startPos = GetTransform().Position();
    // The member Tween hides the type of that name inside this class, hence engine::Tween. Keeping
    // the slide in it lets OnGetShot kill it before the flip.
    if (isMovingTarget && targetPos)
        Tween = engine::Tween::Move(GetTransform(), targetPos->GetTransform().Position(), speed)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopMode::Yoyo);
    if (playShootAnimation) animationRoutine = StartRoutine(ShootAnimation());
    if (patrolling) PatrolOut();
}

Routine Flipedtarget::ShootAnimation() {
    while (true) {
        co_await Wait(shootingDelay);
        PlayAnimation("Shoot");
    }
}

void Flipedtarget::Turn(float yaw, float delay) {
    if (!Rotation) return;
    Vector3 angles = GetTransform().EulerAngles();
    angles.y = yaw;
    engine::Tween::Rotate(GetTransform(), angles, rotationSpeed).SetDelay(delay);
}

void Flipedtarget::PatrolOut() {
    if (!targetPos) return;
    if (animator) animator->Play("Walk");
    startWalkingEvent.Fire();
    Turn(YRotation, 0);
    engine::Tween::Move(GetTransform(), targetPos->GetTransform().Position(), speed)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            endWalkingEvent.Fire();
            if (animator) animator->Play("aim idle");
            PatrolBack();
        });
}

void Flipedtarget::PatrolBack() {
    // Turn and move share one delay, so it stands looking out until both begin: with
    // inspectionDelay 2 and speed 3 it is home after 5 s.
    Turn(-YRotation, inspectionDelay);
    engine::Tween::Move(GetTransform(), startPos, speed)
        .SetEase(Ease::Linear)
        .SetDelay(inspectionDelay)
        .OnStart([this] {
            if (animator) animator->Play("Walk");
        })
        .OnComplete([this] { PatrolOut(); });
}

void Flipedtarget::OnGetShot() {
    const UIManager* hud = UIManager::instance.Get();
    const bool flipsNow = (hud && hud->flipObject) || OverrriadeUIManagerFlipTargetBool;
    // A shot that may not flip it changes nothing: no event fires and the slide goes on.
    if (!flipsNow) return;
    Tween.Kill();
    OnGetShotEvent.Fire();
    if (isRobot) {
        engine::Tween::Kill(Owner());
        if (animator) animator->SetInt("Death", Random::Range(0, 2));
        if (auto* shape = Owner().Get<Collider>()) shape->SetEnabled(false);
        StopRoutine(animationRoutine);
        return;
    }
    // The flip keeps the present yaw: a board at 30 degrees ends at {-90, 30, 0}, 0.4 s after the
    // hit (0.15 s delay, 0.25 s turn).
    const float yaw = GetTransform().LocalEulerAngles().y;
    engine::Tween::RotateLocal(GetTransform(), {-90, yaw, 0}, kFlipSeconds)
        .SetDelay(kFlipDelay)
        .OnComplete([this] {
            if (turnOffAfterFlipped) Owner().SetActive(false);
        });
}

void Flipedtarget::EnemySpawn(GameObject& obj) {
    engine::Tween::RotateLocal(obj.GetTransform(), {0, 0, 0}, kFlipSeconds).SetDelay(kFlipDelay);
}

void Flipedtarget::PlayAnimation(const std::string& text) {
    if (animator) animator->SetTrigger(text);
}

void Flipedtarget::StopPatrolling() {
    if (animator) animator->SetTrigger("Idle");
    engine::Tween::Kill(Owner());
}

}  // namespace drillmoor
