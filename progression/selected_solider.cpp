/*
 * Turns the saved option indexes into a visible soldier on the first frame, then moves that
 * soldier with tweens on request. OnFirstFrame writes missing defaults, dresses the body that the
 * level type calls for unless selectPlayer is set, and then applies the dress texture, photo and
 * portrait. Settings is the source of the whole look, and only the defaults are written back. The
 * moves to `target` first check that there is one, and a closing pose is played from the tween's
 * end, not by the caller.
 */
#include "progression/selected_solider.h"

#include "core/recruit_voice.h"
#include "core/scene_objects.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "platform/text_format.h"
#include "platform/texture.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kLookTurn = 0.1f;
constexpr float kTankerMove = 0.5f;
constexpr float kTankerTurn = 0.5f;
constexpr Vector3 kTankerFacing{0, 180, 0};
constexpr float kFaceTargetTurn = 0.1f;
constexpr float kArrivalTurn = 0.2f;

// A saved option index the scene's list can use. A saved value outside a list the scene has reads as no
// choice, with an error line (the settings file can be edited, and older saves exist).
template <class List>
bool SavedIndexIn(const List& list, const char* key, int& index) {
    // An empty list counts as no choice without an error line. A missing key reads as 0, so a
    // caller that must tell "never chose" from "chose 0" tests HasKey first. With 4 entries a
    // saved 3 is accepted, while a saved 4 is logged and refused; `index` then still holds 4, so
    // use it only after a true result.
    if (list.empty()) return false;
    index = Settings::GetInt(key, 0);
    if (InRange(list, index)) return true;
    Log::Error(std::string("SelectedSolider: saved ") + key + " " + Format::Int(index) +
               " is not one of the " + Format::Int(static_cast<int>(list.size())) + " the level has");
    return false;
}

// The saved option of a list on show, when the player chose one.
void ShowSavedOption(const std::vector<Ref<GameObject>>& options, const char* key) {
    if (Settings::HasKey(key)) ShowOnly(options, Settings::GetInt(key, 0));
}

void Dress(const Ref<SkinnedMeshRenderer>& dress, bool shown) {
    if (dress) dress->Owner().SetActive(shown);
}

void SetBaseMap(Renderer& renderer, int slot, const Ref<Texture>& picture) {
    if (const std::shared_ptr<Material> material = renderer.OwnMaterial(slot))
        material->SetTexture("_BaseMap", picture.Get());
    else
        Log::Error("SelectedSolider: " + renderer.Owner().name + " has no material in slot " +
                   Format::Int(slot));
}

}  // namespace

void SelectedSolider::OnFirstFrame() {
    // Has to come before the dressing: ShowSavedOption skips a missing key, so without the written
    // zeros a new player would get no hair, dress or shoe option applied.
    SetDefaultValues();
    const bool male = !IsFemaleRecruit();
    if (!selectPlayer) {
        switch (type) {
            case LevelType::Normal:
                DressNormal(SavedModel(playerMesh.size()), male);
                break;
            case LevelType::Boxing:
                ShowOnly(playerMeshBoxing, SavedModel(playerMeshBoxing.size()));
                break;
            case LevelType::TextureSelection:
                DressRifleBody(male);
                break;
        }
    }
    ApplyDressTexture();
    ApplyPhotoProps(male);
    ApplyPortrait();
}

void SelectedSolider::SetDefaultValues() {
    for (const char* key : {"ShoeStyle", "DressStyle", "HairStyle"})
        if (!Settings::HasKey(key)) Settings::SetInt(key, 0);
}

// With 3 models a saved 2 gives 2, and a saved 3 gives 0 after an error line. With no models it
// returns 0 silently, and DressNormal's loop then has nothing to visit.
int SelectedSolider::SavedModel(size_t count) {
    const int id = Settings::GetInt("characterId", 0);
    if (id >= 0 && static_cast<size_t>(id) < count) return id;
    // The soldier must never vanish: an id the level has no model for shows the first.
    if (count > 0)
        Log::Error("SelectedSolider: saved characterId " + Format::Int(id) + " is not one of the " +
                   Format::Int(static_cast<int>(count)) + " models; model 0 shows");
    return 0;
}

void SelectedSolider::DressNormal(int characterId, bool male) {
    // Visits the whole list, not just the chosen entry, so that a model or dress the scene left
    // active is hidden and does not stand inside the chosen one.
    for (int i = 0; i < static_cast<int>(playerMesh.size()); ++i) {
        const PlayerMeshInfo& model = playerMesh[i];
        if (i == characterId) {
            DressModel(model, male);
            continue;
        }
        Show(model.playerMesh, false);
        Dress(model.dress, false);
    }
}

void SelectedSolider::DressModel(const PlayerMeshInfo& model, bool male) {
    Show(model.playerMesh, true);
    if (const std::shared_ptr<Material> skin = SavedSkin(male); skin && model.playerMesh) {
        if (Renderer* body = model.playerMesh->Get<Renderer>())
            body->SetMaterial(skin);
        else
            Log::Error("SelectedSolider: the model " + model.playerMesh->name + " has no renderer to skin");
    }
    if (dontShowSavedDress)
        Show(male ? maleExtraDress : femaleExtraDress, true);
    else
        Dress(model.dress, true);
    // Hair, dress and shoes have at least the default 0 by now. GlassStyle and FacialCustomization
    // get no default here, so those lists stay as the scene set them until a choice is saved.
    if (!dontShowHair) ShowSavedOption(male ? malehairMesh : femaleHairMesh, "HairStyle");
    if (!dontShowSavedDress) ShowSavedOption(male ? maleDressMesh : femaleDressMesh, "DressStyle");
    if (showSavingGlass) ShowSavedOption(glassMesh, "GlassStyle");
    ShowSavedOption(shoeMesh, "ShoeStyle");
    ShowSavedOption(male ? maleBeards : femaleEyelash, "FacialCustomization");
}

void SelectedSolider::DressRifleBody(bool male) {
    // Switching needs both bodies, one to show and one to hide; with either unset the scene's
    // state stays.
    if (!riflCharactereMesh || !riflFemaleCharactereMesh) return;
    Renderer& shown = male ? *riflCharactereMesh : *riflFemaleCharactereMesh;
    Renderer& other = male ? *riflFemaleCharactereMesh : *riflCharactereMesh;
    shown.Owner().SetActive(true);
    other.Owner().SetActive(false);
    if (const std::shared_ptr<Material> skin = SavedSkin(male)) shown.SetMaterial(skin);
}

std::shared_ptr<Material> SelectedSolider::SavedSkin(bool male) const {
    const std::vector<std::shared_ptr<Material>>& skins = male ? maleSkinTexure : femaleSkinTexure;
    int index = 0;
    return SavedIndexIn(skins, "SkinCustomization", index) ? skins[index] : nullptr;
}

void SelectedSolider::ApplyDressTexture() {
    // The HasKey test matters because SavedIndexIn reads a missing DressNumber as 0, which would
    // put texture 0 on a player who never chose one.
    if (!selectDress || !Settings::HasKey("DressNumber") || !meshToChange) return;
    Renderer* renderer = meshToChange->Get<Renderer>();
    int index = 0;
    if (!renderer || !SavedIndexIn(dressTexture, "DressNumber", index)) return;
    SetBaseMap(*renderer, dressMaterialSlotNumber, dressTexture[index]);
}

void SelectedSolider::ApplyPhotoProps(bool male) {
    // The recruit keeps a photo of someone of the other sex.
    const Ref<Texture>& photo = male ? femaleLoverPhoto : maleLoverPhoto;
    for (const Ref<Renderer>& prop : photoPropRenderer)
        if (prop) SetBaseMap(*prop, 0, photo);
}

void SelectedSolider::ApplyPortrait() {
    if (!characterSprite) return;
    // The id is the position in this array, so id 1 shows char2. An id outside 0 to 2 keeps the
    // sprite the scene set, even where SavedModel would fall back to model 0.
    const std::string* portraits[] = {&char1, &char2, &char3};
    const int id = Settings::GetInt("characterId", 0);
    if (id >= 0 && id < 3) characterSprite->sprite = *portraits[id];
}

// --- Scripted moves

void SelectedSolider::ListAnimationEvents(AnimationEventTable& table) {
    table.Add("GetOutFromTankerSuccess", this, &SelectedSolider::GetOutFromTankerSuccess);
    table.Add("GetOutFromTankerFail", this, &SelectedSolider::GetOutFromTankerFail);
    table.Add("MoveToTarget", this, &SelectedSolider::MoveToTarget);
    table.Add("MoveToTargetWithStartRotation", this, &SelectedSolider::MoveToTargetWithStartRotation);
    table.Add("MoveToTargetAndIdle", this, &SelectedSolider::MoveToTargetAndIdle);
    table.Add("MoveToTargetAndRotate", this, &SelectedSolider::MoveToTargetAndRotate);
}

void SelectedSolider::Play(const char* state) {
    if (anim) anim->Play(state);
}

bool SelectedSolider::HasTarget() const {
    if (target) return true;
    Log::Error("SelectedSolider: no target to move to");
    return false;
}

// Call only after HasTarget, since `target` is dereferenced unchecked. Its position is read once,
// here, so a target that moves later is not followed. `seconds` is a duration: a characterSpeed of
// 2 takes twice as long as 1.
Tween SelectedSolider::MoveToTargetOver(float seconds) {
    return Tween::Move(GetTransform(), target->GetTransform().Position(), seconds).SetEase(Ease::Linear);
}

// Takes on the angles that `to` has; it does not turn to face the position of `to`.
void SelectedSolider::PlayerRotation(Transform& to) {
    Tween::Rotate(GetTransform(), to.EulerAngles(), kLookTurn);
}

void SelectedSolider::GetOutFromTankerSuccess(float delay) {
    GetOutFromTanker(delay, "Salute2");
}

void SelectedSolider::GetOutFromTankerFail(float delay) {
    GetOutFromTanker(delay, "Sad");
}

void SelectedSolider::GetOutFromTanker(float delay, const char* endState) {
    if (!HasTarget()) return;
    Ref<SelectedSolider> self = this;
    // The steps run one after another: with a delay of 1 the move lasts from 1 to 1.5 seconds, the
    // turn until 2, and then endState plays. The destination is still read now, before the wait.
    // The turn is local, so the final facing depends on the parent.
    Tween::Sequence()
        .ThenWait(delay)
        .Then(MoveToTargetOver(kTankerMove))
        .Then(Tween::RotateLocal(GetTransform(), kTankerFacing, kTankerTurn).SetEase(Ease::Linear))
        .ThenCall([self, endState] {
            if (self) self->Play(endState);
        });
}

void SelectedSolider::MoveToTarget() {
    if (!HasTarget()) return;
    Play("Run");
    MoveToTargetOver(characterSpeed);
}

void SelectedSolider::MoveToTargetWithStartRotation() {
    if (!HasTarget()) return;
    // Faces the way it will run; the turn on arrival then replaces this with the target's own
    // rotation.
    GetTransform().LookAt(target->GetTransform().Position());
    Play("Run");
    Ref<SelectedSolider> self = this;
    MoveToTargetOver(characterSpeed).OnComplete([self] {
        // Both are tested again because the callback runs characterSpeed seconds later, when the
        // soldier or its target may be gone. The rotation is read at this point, unlike the
        // position, which was fixed at the start.
        if (!self || !self->target) return;
        Tween::RotateTo(self->GetTransform(), self->target->GetTransform().Rotation(), kFaceTargetTurn)
            .SetEase(Ease::Linear);
        self->Play("Idle");
    });
}

void SelectedSolider::MoveToTargetAndIdle() {
    if (!HasTarget()) return;
    Play("Run");
    Ref<SelectedSolider> self = this;
    MoveToTargetOver(characterSpeed).OnComplete([self] {
        if (self) self->Play("Idle");
    });
}

void SelectedSolider::MoveToTargetAndRotate() {
    if (!HasTarget()) return;
    Play("Walk");
    Ref<SelectedSolider> self = this;
    MoveToTargetOver(characterSpeed).OnComplete([self] {
        if (!self || !self->target) return;
        Tween::RotateTo(self->GetTransform(), self->target->GetTransform().Rotation(), kArrivalTurn)
            .SetEase(Ease::Linear);
        self->Play("Idle");
    });
}

void SelectedSolider::MakeChild(GameObject& parent) {
    GetTransform().SetParent(&parent.GetTransform());
}

void SelectedSolider::SetParent(Transform& parent) {
    GetTransform().SetParent(&parent);
}

// Jumps there without a tween and keeps the current rotation.
void SelectedSolider::MoveToUpPosition(Transform& place) {
    GetTransform().SetPosition(place.Position());
}

}  // namespace drillmoor
