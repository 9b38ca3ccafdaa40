/*
 * Turns press, hold and release input into grenade throws and spaces them out. Tap schedules the
 * permission to draw, Hold redraws the arc while that permission stands, and Release either plays
 * the throw animation or, with no animator, calls ShootBall itself. ShootBall spends one icon and
 * one count, then hands over to the cool-down or to the HUD's reload tween. canThrow ties these
 * together: ShootBall clears it, and Triger or the tween's end sets it again. Reaching nadeToThrow
 * starts the level's ending and disables the component.
 */
#include "shooting/player_grande_projection.h"

#include <algorithm>
#include <cmath>

#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "shooting/decrease_velocity.h"

namespace drillmoor {

namespace {
constexpr float kProbeRadius = 0.5f;
constexpr float kHandGrenadeBack = 0.75f;
constexpr Color kOnTarget{0, 1, 0, 1};
}  // namespace

void PlayerGrandeProjection::OnFirstFrame() {
    canThrow = true;
    if (showProgressBar && UIManager::instance && UIManager::instance->progressBarFillImage)
        if (Transform* bar = UIManager::instance->progressBarFillImage->GetTransform().Parent())
            bar->Owner().SetActive(true);
    cameraRigControl = Scenes::FindFirst<CameraBrain>();
    if (static_cast<int>(nadeImages.size()) < nadeToThrow)
        Log::Error("PlayerGrandeProjection: " + Format::Int(static_cast<long long>(nadeImages.size())) +
                   " grenade icons for " + Format::Int(nadeToThrow) + " grenades");
    Subscribe(true);
}

void PlayerGrandeProjection::OnDeactivated() {
    Subscribe(false);
    // Fires even if Subscribe found nothing to remove, so listeners hear of the deactivation
    // whether or not the input was ever taken.
    endEventOnDisable.Fire();
}

void PlayerGrandeProjection::Subscribe(bool on) {
    InputManager* input = InputManager::instance.Get();
    if (!input || on == subscribed_) return;
    // Once it has let go of the input it never takes it again.
    if (on && everSubscribed_) return;
    if (on) {
        input->Release.Add(this, &PlayerGrandeProjection::Release);
        input->Tap.Add(this, &PlayerGrandeProjection::Tap);
        input->Hold.Add(this, &PlayerGrandeProjection::Hold);
        everSubscribed_ = true;
    } else {
        input->Release.Remove(this, &PlayerGrandeProjection::Release);
        input->Tap.Remove(this, &PlayerGrandeProjection::Tap);
        input->Hold.Remove(this, &PlayerGrandeProjection::Hold);
    }
    subscribed_ = on;
}

void PlayerGrandeProjection::Tap(Vector2) {
    // Release tests the same flag with bombParticle present, so one throw sounds once: at the
    // press without a particle, at the release with one.
    if (!bombParticle && turnOnLineRender && audioSource) audioSource->PlayOnce(audioSource->clip);
    if (anim) anim->Play("RemovePin");
    Schedule("AllowDrawpath", delayForPathDraw, &PlayerGrandeProjection::AllowDrawpath);
}

void PlayerGrandeProjection::Hold(Vector2) {
    if (canDrawPath) DrawPath();
}

void PlayerGrandeProjection::TurnOnGrenade() {
    if (nadeProp) nadeProp->SetActive(true);
}

void PlayerGrandeProjection::Colour(Color colour) {
    if (nadeDropPosImage) nadeDropPosImage->color = colour;
    if (lineRenderer) lineRenderer->colour = colour;
}

void PlayerGrandeProjection::DrawPath() {
    if (!lineRenderer || !startPoint) return;
    if (turnOnLineRender) lineRenderer->SetEnabled(true);
    if (nadeDropPosIndicator) nadeDropPosIndicator->SetActive(true);
    TurnOnGrenade();
    Schedule("TurnOnGrenade", kHandGrenadeBack, &PlayerGrandeProjection::TurnOnGrenade);
    lineRenderer->SetPointCount(numPoints);
    // A step of 0 would keep i * 0 below numPoints and the loop would not end. The negated test
    // also catches NaN.
    if (!(timeBetweenPoints > 0)) {
        Log::Error("PlayerGrandeProjection: no arc with " + Format::Float(timeBetweenPoints) +
                   " s between its points");
        return;
    }

    const Vector3 from = startPoint->Position();
    // Throw launches with blastPower instead, so the drawn arc can match the flight only where the
    // two values agree.
    const Vector3 launch = startPoint->Up() * upPower;
    const float gravity = Physics::Gravity().y;
    arc_.clear();
    // Point i at i steps: no sum of steps drifts past the bound.
    for (int i = 0; static_cast<double>(i) * timeBetweenPoints < numPoints; ++i) {
        const float t = static_cast<float>(i) * timeBetweenPoints;
        Vector3 point = from + launch * t;
        // Half of g times t squared: with an upward launch of 5 and gravity -9.81, the point at
        // 0.5 s stands 2.5 - 1.23 = 1.27 above the start.
        point.y += gravity * t * t / 2;
        arc_.push_back(point);
        if (!Physics::CheckSphere(point, kProbeRadius, CollidableLayers)) continue;
        // The touching point itself stays in the line. If nothing is touched, the count stays at
        // numPoints, and marker and colour keep their last state.
        lineRenderer->SetPointCount(static_cast<int>(arc_.size()));
        if (nadeDropPosIndicator) {
            Transform& marker = nadeDropPosIndicator->GetTransform();
            // Only x and z follow the landing point; the marker keeps its own height.
            marker.SetPosition({point.x, marker.Position().y, point.z});
        }
        Colour(Physics::CheckSphere(point, kProbeRadius, layerMask) ? kOnTarget : Color::White());
        break;
    }
    // A free flight may hold 500 samples against a line of 50 points, so the smaller count keeps
    // both indexes in range.
    const int shown = std::min(lineRenderer->PointCount(), static_cast<int>(arc_.size()));
    for (int i = 0; i < shown; ++i) lineRenderer->SetPoint(i, arc_[i]);
}

void PlayerGrandeProjection::Release(Vector2) {
    if (tutorial && tutorial->IsActiveSelf()) tutorial->SetActive(false);
    if (bombParticle && turnOnLineRender) {
        if (audioSource) audioSource->PlayOnce(audioSource->clip);
        bombParticle->Play();
    }
    if (anim) {
        anim->Play("Throw");
        // With an animator the grenade does not leave here; ShootBall has to be called separately,
        // at the moment the animation wants it.
        return;
    }
    turnOnLineRender = false;
    ShootBall();
}

void PlayerGrandeProjection::ShootBall() {
    // Comes before the canThrow test, so that a release during the cool-down still takes the line
    // away.
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (!canThrow) return;
    canThrow = false;
    if (nadeProp) nadeProp->SetActive(false);
    if (nadeDropPosIndicator) nadeDropPosIndicator->SetActive(false);
    HideNextIcon();
    Throw();
    ++nadeThrowCount;
    if (nadeThrowCount >= nadeToThrow) {
        if (hasEndCinamatic)
            Schedule("CallEndEvents", endEventsDelay, &PlayerGrandeProjection::CallEndEvents);
        else if (UIManager::instance)
            UIManager::instance->ShowLevelEndPanel(endPanelDelay);
        SetEnabled(false);
    }
    if (haveReloading)
        StartTimerUI(reloadingTime);
    else
        Schedule("Triger", coolDown, &PlayerGrandeProjection::Triger);
}

void PlayerGrandeProjection::HideNextIcon() {
    // Too few icons were said on the first frame; a throw past them hides nothing.
    if (nadeIndex < static_cast<int>(nadeImages.size()))
        if (const Ref<GameObject>& icon = nadeImages[nadeIndex]) icon->SetActive(false);
    // Advances even when no icon was hidden, which keeps the index in step with the throws.
    ++nadeIndex;
}

void PlayerGrandeProjection::Throw() {
    const Transform* from = startPoint.Get();
    GameObject* grenade = from ? Spawn(objectToshoot, from->Position(), from->Rotation()) : nullptr;
    if (!grenade) return;
    // At 0 or below the spawned grenade keeps the range it came with.
    if (nadeRange > 0)
        if (auto* blast = grenade->Get<DecreaseVelocity>()) blast->nadeRange = nadeRange;
    if (auto* body = grenade->Get<Rigidbody>()) body->velocity = from->Up() * blastPower;
}

void PlayerGrandeProjection::StartTimerUI(float fillTimer) {
    UIManager* hud = UIManager::instance.Get();
    if (!hud || !hud->relodeUI || !hud->relodeFillImage || !hud->relodeText) {
        Log::Error("PlayerGrandeProjection: the HUD has no reload timer");
        // With no timer to wait for, the throw is given back at once; otherwise canThrow would
        // stay false.
        Triger();
        turnOnLineRender = true;
        return;
    }
    hud->relodeUI->SetActive(true);
    hud->relodeFillImage->fillAmount = 0;
    reloadLeft_ = fillTimer;
    hud->relodeText->text = Format::Float(reloadLeft_);
    // The callbacks run on later frames, when the HUD may be gone, so they test this reference
    // before touching its widgets.
    Ref<UIManager> owner = hud;
    timerUITween = Tween::Fill(*hud->relodeFillImage, 1, fillTimer)
                       .SetEase(Ease::Linear)
                       .LinkTo(*this)
                       .OnUpdate([this, owner] {
                           reloadLeft_ -= Time::Delta();
                           // Three characters are kept: "2.4375" shows as "2.4".
                           if (owner) owner->relodeText->text = Format::Float(reloadLeft_).substr(0, 3);
                       })
                       .OnComplete([this, owner] {
                           if (owner) {
                               owner->relodeUI->SetActive(false);
                               owner->relodeFillImage->fillAmount = 0;
                           }
                           canThrow = true;
                           turnOnLineRender = true;
                       });
}

}  // namespace drillmoor
