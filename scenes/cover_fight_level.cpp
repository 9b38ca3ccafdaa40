#include <string>
#include <vector>

#include "scenes/enemy_kit.h"
#include "scenes/range_kit.h"
#include "scenes/stealth_levels.h"
#include "scenes/world_builder.h"
#include "shooting/peek_and_shoot.h"

namespace drillmoor {

using namespace engine;

namespace {

// The recruit's cover animations: "PeekIn" leans him out, "PeekOut" and "Idle" take him back in.
const AnimatorController kCoverSoldierAnimator{
    .name = "CoverSoldier",
    .states = {{.name = "Idle", .length = 2, .loop = true},
               {.name = "Peek", .length = 1, .loop = true},
               {.name = "Run", .length = 0.7f, .loop = true},
               {.name = "Sneek", .length = 1, .loop = true}},
    .transitions = {{.to = "Peek", .when = AnimatorCondition::Trigger("PeekIn")},
                    {.to = "Idle", .when = AnimatorCondition::Trigger("PeekOut")},
                    {.to = "Idle", .when = AnimatorCondition::Trigger("Idle")},
                    {.to = "Run", .when = AnimatorCondition::Trigger("Run")},
                    {.to = "Sneek", .when = AnimatorCondition::Trigger("Sneek")}}};

constexpr int kCovers = 3;
constexpr float kCoverSpacing = 6;
constexpr float kPeekOffset = 0.6f;  // the eye leans this far out to either side
constexpr float kEnemyDistance = 10;
constexpr float kEyeHeight = 1.6f;

// The camera list: the two peek eyes on the aim rig, then for each cover its in-cover camera, with the two
// cuts of the run there before it.
constexpr int kRightPeekCamera = 0;
constexpr int kLeftPeekCamera = 1;
int InCoverCamera(int cover) {
    return 2 + 3 * cover;
}

float CoverX(int cover) {
    return kCoverSpacing * static_cast<float>(cover);
}

bool IsLeftCover(int cover) {
    return cover % 2 == 1;
}

std::vector<CameraPose> CoverCameras() {
    std::vector<CameraPose> poses{
        {{kPeekOffset, kEyeHeight, 0}, {kPeekOffset, kEyeHeight, kEnemyDistance}},
        {{-kPeekOffset, kEyeHeight, 0}, {-kPeekOffset, kEyeHeight, kEnemyDistance}}};
    for (int cover = 0; cover < kCovers; ++cover) {
        if (cover > 0) {
            const float from = CoverX(cover - 1);
            poses.push_back({{from + 1, 3, -5}, {from + 3, 0.5f, 0}});  // the start of the dash, from behind
            poses.push_back({{from + 3, 2, 4}, {from + 3, 1, 0}});      // across the gap, from the front
        }
        poses.push_back({{CoverX(cover), 2.5f, -3}, {CoverX(cover), 1, 2}});
    }
    return poses;
}

// A low wall before each cover takes the enemy's shots; the recruit's own pass over it.
void CoverWall(int cover) {
    GameObject& wall = Backstop({CoverX(cover), 0.6f, 1.2f}, {2, 1.2f, 0.4f});
    wall.name = "coverWall" + std::to_string(cover);
    wall.layer = kPlayerCoverLayer;
}

// The soldier who peeks out to fire from behind a wall ahead of a cover, straight before its peek eye.
NpcEnemy& CoverEnemy(int cover, GameObject& group) {
    const float side = IsLeftCover(cover) ? -kPeekOffset : kPeekOffset;
    const Vector3 eye{CoverX(cover) + side, kEyeHeight, 0};
    const Vector3 at{eye.x, 0, kEnemyDistance};
    GameObject& wall =
        Shown("enemyWall" + std::to_string(cover), {at.x, 0.5f, at.z - 1.5f}, {"Sandbags"}, &group).Owner();
    wall.GetTransform().SetLocalScale({2, 1, 0.5f});
    NpcEnemy& enemy = EnemySoldier("coverEnemy" + std::to_string(cover), at, eye, &group);
    enemy.peekingBehaviour = true;
    enemy.peekIn = {0, 180, 0};
    enemy.peekOut = {0, 160, 0};
    enemy.peekDelay = 0.6f;
    enemy.peekingSpeed = 0.3f;
    enemy.peekduration = 1.2f;
    return enemy;
}

CoverData RunTo(int cover) {
    CoverData data;
    data.isLeftCover = IsLeftCover(cover);
    data.waitingTime = 0.3f;
    data.playerSpeed = 5;
    data.waitForCameraTransitionToStart = 0.2f;
    data.coverTransform = &Prop("cover" + std::to_string(cover), {CoverX(cover), 0, 0}).GetTransform();
    const int inCover = InCoverCamera(cover);
    data.transitions = {{0.3f, inCover - 2}, {0.8f, inCover - 1}, {0.8f, inCover}};
    // The last cover looks down a narrower street.
    data.rightRotation = cover == kCovers - 1 ? 10 : 20;
    data.leftRotation = cover == kCovers - 1 ? 10 : 20;
    return data;
}

Animator& CoverSoldier() {
    GameObject& soldier = Prop("coverSoldier", {CoverX(0), 0, 0});
    auto* animator = soldier.Add<Animator>();
    animator->SetController(&kCoverSoldierAnimator);
    Shown("coverSoldierModel", {CoverX(0), 0, 0}, {"RecruitUniform"}, &soldier);
    return *animator;
}

}  // namespace

void BuildCoverFight() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = kCovers, .cameras = CoverCameras()});
    auto* street = Prop("coverStreet", {CoverX(1), -0.5f, 4}).Add<BoxCollider>();
    street->size = {CoverX(kCovers - 1) + 10, 1, 30};
    street->walkable = true;
    Backstop({CoverX(1), kEyeHeight, 30}, {60, 20, 1});

    PlayerShooting& gun = GunOnRig(level, {.guntype = Guntype::Riffle, .aimType = FireMode::Release});
    gun.totalTargetsToShoot = kCovers;
    gun.totalBulletToShoot = 30;
    gun.showTargetsLeft = true;
    gun.showProgressBar = true;

    // The aim rig, with both peek eyes, rides on the recruit from cover to cover.
    Animator& animator = CoverSoldier();
    GameObject& soldier = animator.Owner();
    CameraMovement& aim = AimRig(level);
    aim.GetTransform().SetParent(&soldier.GetTransform());
    level.cameras.cameras[kLeftPeekCamera]->GetTransform().SetParent(&aim.GetTransform());

    auto* peek = soldier.Add<PeekAndShoot>();
    peek->anim = &animator;
    peek->navAgent = soldier.Add<NavAgent>();
    peek->shooting = &gun;
    peek->rightLeftCamera = &aim;
    peek->levelCameraWhichRotates = {&aim};
    peek->lavelHasCoverChanging = true;
    peek->onClickDelay = 0.5f;
    peek->PeekOutDelay = 0.4f;
    peek->leftPeekInCamera = level.cameras.cameras[kLeftPeekCamera];
    peek->rightPeekInCamera = level.cameras.cameras[kRightPeekCamera];
    peek->peekInCamera = peek->rightPeekInCamera;
    peek->peekOutCamera = level.cameras.cameras[InCoverCamera(0)];
    peek->runningSound = &Sound("runningSound", resource::kShotClip, &soldier);
    peek->SetEnabled(false);  // until the level starts: the start tap is no peek

    std::vector<Ref<GameObject>> squads;
    for (int cover = 0; cover < kCovers; ++cover) {
        CoverWall(cover);
        GameObject& group = Prop("coverSquad" + std::to_string(cover), {});
        NpcEnemy& enemy = CoverEnemy(cover, group);
        if (cover + 1 < kCovers) {
            peek->coverData.push_back(RunTo(cover + 1));
            enemy.OnGetShotEvent.Add(peek, [peek] { peek->MoveToNextCover(); });
        }
        group.SetActive(false);
        squads.push_back(&group);
    }
    // A cover's soldier comes out once the recruit is there.
    peek->OnReached = After(0.5f, peek, [peek, squads] {
        if (peek->coverIndex < static_cast<int>(squads.size()) && squads[peek->coverIndex])
            squads[peek->coverIndex]->SetActive(true);
    });

    UIManager& hud = level.hud;
    CameraManager& cameras = level.cameras;
    // The gun is live only while the recruit peeks: it goes off as the level starts, its first frame run.
    level.start.EndEvents.Add(peek, [peek, &gun, &hud, &cameras, first = squads.front()] {
        gun.SetEnabled(false);
        cameras.AssignCamera(InCoverCamera(0));
        peek->SetEnabled(true);
        if (first) first->SetActive(true);
        hud.ShowTutorial(true, "Hold to peek out, release to fire");
    });
}

}  // namespace drillmoor
