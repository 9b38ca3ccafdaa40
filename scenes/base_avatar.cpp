// The player's avatar on the base's ground: steered by the joystick through the input hub, with the stack on
// its back and the point above it where the purchase ring shows; the tutorial knows it as the one it leads.

#include "base/character_movement_manager.h"
#include "base/ideal_tutorial_manager_v2.h"
#include "base/ideal_ui_manager.h"
#include "core/input_manager.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {
constexpr Vector3 kAvatarStart{0, 0, -6};
constexpr const char* kFootstepsClip = "Audio/Base Footsteps";
}  // namespace

CharacterMovementManager& BuildBaseAvatar(IdealUIManager& hud) {
    GameObject::Create("InputManager")->Add<InputManager>();

    GameObject& body = Prop("playerAvatar", kAvatarStart);
    body.tag = "Player";
    auto* avatar = body.Add<CharacterMovementManager>();
    avatar->selectPlayerType = SelectPlayerType::MainCharacter;
    avatar->agent = body.Add<NavAgent>();
    avatar->agent->speed = 4;
    avatar->agent->acceleration = 20;
    avatar->agent->angularSpeed = 720;
    avatar->characterAnimator = body.Add<Animator>();
    AudioSource& footsteps = Sound("walkAudio", kFootstepsClip, &body);
    footsteps.loop = true;
    avatar->walkAudio = &footsteps;
    auto* rigidbody = body.Add<Rigidbody>();
    rigidbody->isKinematic = true;
    rigidbody->useGravity = false;
    auto* shape = body.Add<CapsuleCollider>();
    shape->radius = 0.4f;
    shape->height = 1.8f;
    shape->center = {0, 0.9f, 0};

    avatar->stackingStartPos =
        &Prop("stackingStartPos", kAvatarStart + Vector3{0, 1.2f, -0.4f}, &body).GetTransform();
    avatar->popupPos = &Prop("popupPos", kAvatarStart + Vector3{0, 2.6f, 0}, &body).GetTransform();
    avatar->refTrans = &Prop("refTrans", kAvatarStart).GetTransform();
    avatar->maxStackCapasity = 6;
    avatar->stackObjYOffset = 0.3f;
    avatar->rawMaterialPrefabs = CarriedItems();

    hud.playerAvatar = avatar;
    GameObject::Create("IdealTutorialManagerV2")->Add<IdealTutorialManagerV2>()->characterMovementManager =
        avatar;
    return *avatar;
}

}  // namespace drillmoor
