#pragma once
// The player's own soldier in a level, dressed from the saved choices when the level starts: the character
// model, its skin, hair, dress, glasses, shoes and beard or eyelashes, or the boxing or rifle body of those
// levels; then the dress texture, the photo props and the portrait where the level has them. It also walks
// the small scripted moves that the level's event lists and animations call.

#include <memory>
#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "platform/tween.h"

namespace drillmoor {

// One character model; its index is the character id.
struct PlayerMeshInfo {
    Ref<GameObject> playerMesh;
    Ref<GameObject> playerMaskMesh;  // the face that takes war paint
    Ref<SkinnedMeshRenderer> dress;
    int dressMaterialSlot = 0;
};

class SelectedSolider : public Behaviour, public AnimationEventTarget {
  public:
    enum class LevelType { Normal = 0, Boxing = 1, TextureSelection = 2 };

    float characterSpeed = 1;  // seconds of a scripted move
    LevelType type = LevelType::Normal;
    bool selectPlayer = false;  // the look is left alone: only the dress texture, photo and portrait
    bool dontShowSavedDress = false;
    bool dontShowHair = false;
    std::vector<PlayerMeshInfo> playerMesh;
    std::vector<Ref<GameObject>> playerMeshBoxing;
    std::vector<Ref<Texture>> dressTexture;
    bool selectDress = false;
    Ref<GameObject> meshToChange;
    int dressMaterialSlotNumber = 0;
    Ref<Animator> anim;
    Ref<GameObject> target;
    Ref<Renderer> riflCharactereMesh;
    Ref<Renderer> riflFemaleCharactereMesh;
    std::vector<Ref<GameObject>> malehairMesh;
    std::vector<Ref<GameObject>> femaleHairMesh;
    std::vector<Ref<GameObject>> maleDressMesh;
    std::vector<Ref<GameObject>> femaleDressMesh;
    std::vector<Ref<GameObject>> glassMesh;
    std::vector<Ref<GameObject>> shoeMesh;
    std::vector<Ref<GameObject>> maleBeards;
    std::vector<Ref<GameObject>> femaleEyelash;
    bool showSavingGlass = true;
    Ref<GameObject> maleExtraDress;
    Ref<GameObject> femaleExtraDress;
    std::vector<Ref<Renderer>> photoPropRenderer;
    Ref<Texture> maleLoverPhoto;
    Ref<Texture> femaleLoverPhoto;
    Ref<SpriteRenderer> characterSprite;
    std::string char1;
    std::string char2;
    std::string char3;
    std::vector<std::shared_ptr<Material>> maleSkinTexure;
    std::vector<std::shared_ptr<Material>> femaleSkinTexure;

    void OnFirstFrame() override;
    void ListAnimationEvents(AnimationEventTable& table) override;

    // --- Scripted moves: a move takes the soldier to the position of `target`.
    void PlayerRotation(Transform& to);
    void GetOutFromTankerSuccess(float delay);
    void GetOutFromTankerFail(float delay);
    void MoveToTarget();
    void MoveToTargetWithStartRotation();
    void MoveToTargetAndIdle();
    void MoveToTargetAndRotate();
    void MakeChild(GameObject& parent);
    void SetParent(Transform& parent);
    void MoveToUpPosition(Transform& place);

  private:
    // The three options a player who never chose one has: 0.
    static void SetDefaultValues();
    void DressNormal(int characterId, bool male);
    void DressModel(const PlayerMeshInfo& model, bool male);
    void DressRifleBody(bool male);
    void ApplyDressTexture();
    void ApplyPhotoProps(bool male);
    void ApplyPortrait();
    // The saved skin of the gender's list, or nothing when the saved index is outside it.
    std::shared_ptr<Material> SavedSkin(bool male) const;
    // The saved model, or model 0 (logged) when the saved id is not one of `count` models.
    static int SavedModel(size_t count);

    void Play(const char* state);
    bool HasTarget() const;
    Tween MoveToTargetOver(float seconds);
    void GetOutFromTanker(float delay, const char* endState);
};

}  // namespace drillmoor
