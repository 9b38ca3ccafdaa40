#pragma once
// A recruit of the line in a character choice: it walks out when picked, back when another is picked, and
// off when another was confirmed, and shows the hair, skin and facial options the player tries on it.

#include <functional>
#include <memory>
#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/tween.h"

namespace drillmoor {

class Soldier : public Behaviour {
  public:
    Vector3 soldierPosition;  // where it stood when the level started; the walk back ends here
    Ref<GameObject> solderTargetPos;
    Ref<Transform> soldierExitPos;
    Ref<Collider> soldierCollider;
    Ref<Animator> animator;
    int characterId = 0;
    int hairIndex = 0;
    int shoeIndex = 0;
    // The options on show, from the scene's start values on.
    int hairCustomization = 0;
    int skinCustomization = 0;
    int facialCustomization = 0;
    bool isMale = false;
    Ref<Renderer> playerBodyMesh;
    std::vector<Ref<GameObject>> maleHair;
    std::vector<Ref<GameObject>> femaleHair;
    std::vector<Ref<GameObject>> maleBeards;
    std::vector<Ref<GameObject>> femaleEyelash;
    std::vector<std::shared_ptr<Material>> maleSkinTexure;
    std::vector<std::shared_ptr<Material>> femaleSkinTexture;

    void OnFirstFrame() override;

    void TurnOnSelectedHair(int v);
    void TurnOnSeletedFacialFeature(int v);
    // A skin outside the gender's list changes nothing.
    void ShowSelectedSkinTexture(int v);
    // Off to the exit point, then gone.
    void SoldierExit();

    // Out to the spot in front of the line over `seconds`, hidden from picks; `arrived` when there.
    void WalkOut(float seconds, std::function<void()> arrived);
    // Back to its place in the line over `seconds`, where it can be picked again.
    void WalkBack(float seconds);

  private:
    void PlayState(const char* state);
    void Hittable(bool hittable);
    Tween MoveTo(Vector3 to, float seconds);
};

}  // namespace drillmoor
