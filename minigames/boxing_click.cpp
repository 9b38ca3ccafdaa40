/*
 * Runs the bout as two chains of blows that share the health fields and isLevelOver. Tap and
 * NpcHit start sounds and animations at once, while damage waits in the Blow routine until the
 * punch arrives. The Blow that first brings a side down to the mark sets isLevelOver and hands
 * over to KnockOut, which ends the level.
 */
#include "minigames/boxing_click.h"

#include <string>

#include "core/dialouge_manager.h"
#include "core/input_manager.h"
#include "core/recruit_voice.h"
#include "core/ui_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kBlowFlight = 0.25f;
constexpr float kFallDelay = 1;
constexpr float kEndPanelDelay = 1;

void PlayClip(const Ref<AudioSource>& source, const AudioClip* clip) {
    if (source) source->PlayOnce(clip);
}

void PlayState(const Ref<Animator>& animator, const std::string& state) {
    if (animator) animator->Play(state);
}

void PlayEffect(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

void BoxingClick::OnFirstFrame() {
    AssignInput();
    if (npcNeedToit) Schedule("NpcHit", delayInNpcHit, &BoxingClick::NpcHit);
}

void BoxingClick::OnDeactivated() {
    RemoveInput();
}

void BoxingClick::AssignInput() {
    if (!InputManager::instance) return;
    // Removing first keeps a repeated call, such as the one after a talk, from subscribing Tap
    // twice.
    RemoveInput();
    InputManager::instance->Tap.Add(this, &BoxingClick::Tap);
}

void BoxingClick::RemoveInput() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &BoxingClick::Tap);
}

int BoxingClick::DrawBlow() {
    randomAnimationValue = Random::Range(1, 5);
    return randomAnimationValue;
}

void BoxingClick::Tap(Vector2 /*position*/) {
    if (!canTakeClick || isLevelOver || !Input::MousePressed(0)) return;
    // A punch drops the partner's pending hit, and the full delay starts anew below. With the
    // default delays of 0.5 between punches and 1 before a hit, a player who taps every 0.5 keeps
    // the partner from striking.
    Cancel("NpcHit");
    StartRoutine(Blow(Side::Partner));
    PlayClip(playerAudioSource, punchingAudio);
    PlayClip(enemyAudioSource, maleGettingHit);
    // Both fighters need matching states: a draw of 3 plays "3" on the striker and "3 Fail" on the
    // one struck.
    const std::string blow = std::to_string(DrawBlow());
    PlayState(playerAnimator, blow);
    PlayState(enemyAnimator, blow + " Fail");
    StartChatIfDue();
    canTakeClick = false;
    Schedule("ReEnableClick", delayInClick, &BoxingClick::ReEnableClick);
    if (npcNeedToit) {
        Schedule("NpcHit", delayInNpcHit, &BoxingClick::NpcHit);
        if (isLevelOver) Cancel("NpcHit");
    }
}

// The partner's health before this punch lands decides; a talk without its dialogue is passed over.
void BoxingClick::StartChatIfDue() {
    if (!hasAChat || currentChatNumber < 0 || currentChatNumber >= static_cast<int>(chatInformationps.size()))
        return;
    ChatInformation& chat = chatInformationps[static_cast<size_t>(currentChatNumber)];
    if (enemyHealth > chat.progressAfterItHasToStop || chat.played) return;
    // Marked and counted before the dialogue check, so an entry without one is used up and can't
    // block the next. With a mark of 0.75 and steps of 0.1, the third blow leaves about 0.7 and
    // the fourth punch starts the talk.
    chat.played = true;
    ++currentChatNumber;
    if (!chat.dialougeManager) return;
    chat.dialougeManager->Owner().SetActive(true);
    chat.dialougeManager->SetEnabled(true);
    RemoveInput();
}

void BoxingClick::NpcHit() {
    if (isLevelOver) return;
    StartRoutine(Blow(Side::Player));
    PlayClip(enemyAudioSource, punchingAudio);
    PlayClip(playerAudioSource, IsFemaleRecruit() ? femaleGettingHit : maleGettingHit);
    const std::string blow = std::to_string(DrawBlow());
    PlayState(playerAnimator, blow + " Fail");
    PlayState(enemyAnimator, blow);
    // Each hit books the next, so the chain ends by itself once the check at the top returns
    // early.
    Schedule("NpcHit", delayInRepeatingHit, &BoxingClick::NpcHit);
}

void BoxingClick::ReEnableClick() {
    canTakeClick = true;
}

void BoxingClick::PlayNpcAudio(const AudioClip* clip) {
    PlayClip(enemyAudioSource, clip);
}

// A blow in flight lands even after a knock-out, and still takes its health, but knocks no one out again.
Routine BoxingClick::Blow(Side hit) {
    co_await Wait(kBlowFlight);
    if (Camera* main = Camera::Main()) Tween::ShakePosition(main->GetTransform(), 0.2f, 0.1f, 90, 90, true);
    const bool partner = hit == Side::Partner;
    PlayEffect(partner ? enemyHitParticle : playerHitParticle);
    float& health = partner ? enemyHealth : playerHelath;
    health -= partner ? reduseEnemyHealth : redusePlayerHealth;
    if (const Ref<Image>& bar = partner ? enemyHealthImage : playerHelathImage) bar->SetFillAmount(health);
    // By default nine blows leave about 0.1 and the bout goes on; the tenth leaves about 0. A mark
    // above zero also catches a tiny remainder from float rounding.
    if (health > kKnockOutHealth || isLevelOver) co_return;
    // Set before the fall plays, so that no new punch or hit starts during it.
    isLevelOver = true;
    StartRoutine(KnockOut(hit));
}

Routine BoxingClick::KnockOut(Side down) {
    const bool partner = down == Side::Partner;
    if (!partner) {
        PlayState(playerAnimator, "KnockOut");
    } else {
        if (npcNeedToit) PlayState(enemyAnimator, "KnockOut");
        if (endAudio) endAudio->Play();
    }
    co_await Wait(kFallDelay);
    UIManager* hud = UIManager::instance.Get();
    if (partner) {
        if (hud) hud->playConfitty = true;
        PlayEffect(enemyFallDownParticle);
    } else {
        PlayEffect(playerFallDownParticle);
    }
    // A win in a bout with talks shows no end panel from here; a loss shows it either way.
    if ((!hasAChat || !partner) && hud) hud->ShowLevelEndPanel(kEndPanelDelay);
}

}  // namespace drillmoor
