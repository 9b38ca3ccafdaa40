#pragma once
// A sparring bout: each tap throws a punch, the partner hits back on a timer, both health bars drop with
// every blow that lands, and the first side at 0.05 or less is knocked out. The bout may pause for a talk
// when the partner's health falls to set levels.

#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/ui/image.h"

namespace drillmoor {

class DialougeManager;

// A talk of the bout: it starts at the first punch with the partner's health at or below the mark.
struct ChatInformation {
    bool played = false;
    float progressAfterItHasToStop = 0;
    Ref<DialougeManager> dialougeManager;
};

class BoxingClick : public Behaviour {
  public:
    static constexpr float kKnockOutHealth = 0.05f;

    Ref<Animator> playerAnimator;
    Ref<Animator> enemyAnimator;
    bool canTakeClick = true;
    bool isLevelOver = false;
    bool callOnce = true;
    float delayInClick = 0.5f;
    int randomAnimationValue = 0;
    bool npcNeedToit = true;
    float delayInNpcHit = 1;
    float delayInRepeatingHit = 1;
    float playerHelath = 1;
    float enemyHealth = 1;
    float redusePlayerHealth = 0.1f;
    float reduseEnemyHealth = 0.1f;
    Ref<Image> playerHelathImage;
    Ref<Image> enemyHealthImage;
    Ref<ParticleSystem> playerHitParticle;
    Ref<ParticleSystem> enemyHitParticle;
    Ref<ParticleSystem> playerFallDownParticle;
    Ref<ParticleSystem> enemyFallDownParticle;
    Ref<AudioSource> playerAudioSource;
    Ref<AudioSource> enemyAudioSource;
    const AudioClip* punchingAudio = nullptr;
    const AudioClip* maleGettingHit = nullptr;
    const AudioClip* femaleGettingHit = nullptr;
    Ref<AudioSource> endAudio;
    bool hasAChat = false;
    int currentChatNumber = 0;
    std::vector<ChatInformation> chatInformationps;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    // Takes taps (again, after a talk).
    void AssignInput();
    void Tap(Vector2 position);
    void PlayNpcAudio(const AudioClip* clip);
    void NpcHit();
    void ReEnableClick();

  private:
    enum class Side { Player, Partner };

    void RemoveInput();
    void StartChatIfDue();
    int DrawBlow();
    Routine Blow(Side hit);
    Routine KnockOut(Side down);
};

}  // namespace drillmoor
