#pragma once
// Picking one recruit of a line with a tap, shared by both character choices: the pick walks out and
// salutes, a new pick sends the one out front back first, and the save writes the character keys, plays the
// salute and the recruit's voice and ends the choice.

#include "core/drillmoor.h"
#include "platform/audio.h"
#include "progression/soldier.h"

namespace drillmoor {

class SoldierPicking : public Behaviour {
  public:
    // Recruits of the line have their colliders on this layer.
    static constexpr int kSoldierLayer = 6;

    float movementSpeed = 1;  // seconds of a walk out or back
    Ref<GameObject> selectionButton;
    Ref<GameObject> TextTutorialForSelection;
    Ref<Soldier> oldSoldier;
    Ref<Soldier> activeSoldier;  // the one out front
    bool isSlected = false;      // a walk out is under way
    Ref<AudioSource> playerAudio;
    bool callItOnce = true;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    void Tap(Vector2 position);
    void CharacterSelection();

  protected:
    virtual void OnSoldierHit() {}
    virtual void WriteCharacterKeys(const Soldier& chosen) = 0;
    // The save both choices share: the keys, the salute, the voice, and the choice disabled. False, having
    // done nothing, while no recruit stands out front or once saved; the caller then ends the level.
    bool SaveChosenSoldier();
    // Confetti, then the end panel.
    void ShowLevelEnd();

  private:
    void SelectedCharacterMovement(Soldier& picked);
    void GetAndMoveActiveSoldier(Soldier& picked);
    void Arrived();
};

}  // namespace drillmoor
