#pragma once
// The level scene's game state and the road from one scene to the next: the campaign's saved counters, the
// chapters opened at level start, the mission analytics and the post-level interstitial.

#include <vector>

#include "core/drillmoor.h"
#include "core/player_gun.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/sdk.h"

namespace drillmoor {

class CameraManager;
class DialougeManager;

class GameManager : public Behaviour {
  public:
    static inline Ref<GameManager> instance;

    bool dontLoadLevel = false;   // the training ground: no campaign bookkeeping
    bool multipleLevels = false;  // a staged level run by the level manager
    bool isRepeating = false;     // the campaign has been finished once ("IsRepeating")
    bool isLevelAlreadyPlayed = false;
    bool dontCountInLevelOrder = false;  // not a step of the campaign
    Ref<CameraManager> cameraManager;
    int currentDay = 1;     // mission day ("CurrentDay")
    int awardDayCount = 1;  // reward day ("CurrentDayForReward")
    std::vector<Ref<ParticleSystem>> confittyParticle;
    Ref<AudioSource> confittyAudio;
    bool showBanner = true;
    int tankHits = 0;  // missiles fired at the player's vehicle; write it through TankHits(int)
    Ref<ParticleSystem> tankSmoke;
    bool isTrainingLevel = false;
    Ref<PlayerGun> activeShootingScript;
    Ref<DialougeManager> activeDialogueScript;
    int activeGun = -1;  // the drill weapon, -1 for none
    EventParams eventParameters;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnAppQuit() override;

    // Leaves the level for the next scene, behind the "postLevel" interstitial from mission day 4 on.
    void NextScene();
    void ReloadLevel();
    void StartMissionEvent();
    void MissionEndEvent();
    void PlayAudio(AudioSource& source);
    // Shows child 1 of `obj` for a level already played, child 0 otherwise; the other child is left alone.
    void EndableObjectAccodingLevel(GameObject& obj);

    int TankHits() const { return tankHits; }
    // The vehicle smokes from the second hit on.
    void TankHits(int value);

    // False only within 14 s (by time of day) of the last rewarded video.
    static bool PassedRvIntervalTime();

  private:
    // The scene that follows the one being left, with the campaign's counters moved on for it.
    int AdvanceCampaign(int leaving);
    void ShowPostLevelInterstitial(int next);
};

// The mission day stored under "CurrentDay": 1 for a new player, and for a stored day below 1 (logged).
int StoredMissionDay();

// The campaign scene stored under "LevelNo"; 0 for a new player, and for a stored value below 0 (logged).
int StoredLevelNo();
// The scene "LevelNo" sends the player to: `forNewPlayer` when it is absent, and when the build list has no
// level there to open (0, below 0, past its end), which is logged: a stored level the campaign cannot load
// reads as a new player's rather than keeping the game on the scene that loads it.
int LevelNoToLoad(int forNewPlayer);

}  // namespace drillmoor
