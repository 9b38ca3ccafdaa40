// The recruitment office: a line of four civilians, the recruiting area where the avatar stands to recruit,
// the path a recruit takes to the troop building, the office's cash pile, a follow camera on the head of the
// line, and the recruiter, who can be hired once three buildings of the production yard stand and who then
// recruits without the avatar.

#include "base/enable_recuriter_after_object_enable.h"
#include "base/get_the_first_troop_from_list.h"
#include "base/recruitment_manager.h"
#include "base/recuiter_npc.h"
#include "core/scene_objects.h"
#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kOffice{-8, 0, -16};
constexpr Vector3 kLineHead{-11, 0, -11};
constexpr Vector3 kCashPile{-8, 0, -13.5f};
constexpr Vector3 kSeat{-11, 0, -13};

void Line(RecruitmentManager& office) {
    GameObject& root = office.Owner();
    // The line looks west, towards the troop building; its places run back east.
    Transform& head = Prop("queStartTrans", kLineHead, &root).GetTransform();
    head.SetRotation(Quaternion::LookRotation({-1, 0, 0}, Vector3::Up()));
    office.queStartTrans = &head;
    office.distanceBetweenRecruitmentTroops = 1.5f;
    office.maxPeopleInQue = 4;
    Transform& spawn = Prop("troopSpawnPos", {-3, 0, -11}, &root).GetTransform();
    spawn.SetRotation(head.Rotation());
    office.troopSpawnPos = &spawn;
    office.troopPrefab = Templates::Find(base_template::kCivilian);
    office.recruitmentPath =
        &ScenePath("recruitmentPath", kLineHead,
                   {{0, 0, 0}, {-1.5f, 0, -0.8f}, {-3, 0, -1.2f}, {-4.5f, 0, -1.5f}}, &root);
    // Only the bought office recruits: its area is part of it.
    office.recruitmentTrigger = &Area("recruitmentTrigger", "RecruitingTrigger", {-11, 0, -8.5f},
                                      {2.4f, 2, 2.4f}, *office.visualProp);
    GameObject& timer = Hidden(Prop("timerPanel", kLineHead + Vector3{0, 3, 0}, &root));
    office.timerPanel = &timer;
    Image& fill = WorldPicture("timerFillbar", kLineHead + Vector3{0, 3, 0}, timer);
    fill.fillAmount = 0;
    office.timerFillbar = &fill;
}

void FollowCamera(RecruitmentManager& office) {
    GameObject& camera = Prop("recruitCamera", kLineHead + Vector3{2, 4, -4}, &office.Owner());
    auto* view = camera.Add<VirtualCamera>();
    view->followOffset = {2, 4, -4};
    // The camera the base looks through stays the base's: this one is for whoever switches it on.
    view->SetEnabled(false);
    auto* aim = camera.Add<GetTheFirstTroopFromList>();
    aim->recruitmentManager = &office;
    aim->virtualCamera = view;
}

// The recruiter's office appears after three buildings of the yard; bought, it brings him to his seat.
void Recruiter(BaseScene& base, RecruitmentManager& office) {
    auto& desk =
        BuildPurchasable<UnlockingManager>({.prefix = "Recruiter 1",
                                            .at = {-4, 0, -18},
                                            .pad = {-4, 0, -15},
                                            .cost = 300,
                                            .index = 10,
                                            .description = "Hires a recruiter who recruits for you"});
    Hidden(desk.Owner());
    GameObject& body = Hidden(Prop("recruiterNpc", {-2, 0, -19}));
    auto* recruiter = body.Add<RecuiterNpc>();
    recruiter->agent = body.Add<NavAgent>();
    recruiter->agent->speed = 3;
    recruiter->obstacle = body.Add<NavObstacle>();
    recruiter->obstacle->size = {0.8f, 2, 0.8f};
    recruiter->obstacle->SetEnabled(false);
    recruiter->charAnimator = Prop("recruiterModel", {-2, 0, -19}, &body).Add<Animator>();
    Transform& seat = Prop("recruiterSeat", kSeat).GetTransform();
    seat.SetRotation(Quaternion::LookRotation({0, 0, 1}, Vector3::Up()));
    recruiter->endPos = &seat;
    recruiter->recruitmentManager = &office;
    const Ref<GameObject> walksIn(body);
    desk.onPurchaseEvent.Add(&desk, [walksIn] { Show(walksIn, true); });

    auto* call = GameObject::Create("recruiterCall")->Add<EnableRecuriterAfterObjectEnable>();
    call->unlockingRequire = 3;
    call->unlockingObjectEvent.Add(&desk, [&desk] { desk.Owner().SetActive(true); });
    for (const char* prefix : {"Metal Producer 1", "Gun Powder Producer", "Rifle Production Unit 1"})
        if (auto* building = base.Building<UnlockingManager>(prefix))
            building->onPurchaseEvent.Add(call, &EnableRecuriterAfterObjectEnable::UnlockObject);
    base.buildings.push_back(&desk);
}

}  // namespace

void BuildRecruitment(BaseScene& base) {
    auto& office = BuildPurchasable<RecruitmentManager>({.prefix = "Recruitment 1",
                                                         .at = kOffice,
                                                         .pad = {-8, 0, -19},
                                                         .index = 11,
                                                         .description = "Recruits civilians for the troops"});
    // The base starts with its recruitment office.
    office.isAlreadyUnlocked = true;
    office.timeToRecruite = 5;
    office.playerTimeToRecruit = 2;
    Line(office);
    office.moneyGenrator = &BuildCashPile({.name = "Recruitment Cash",
                                           .at = kCashPile,
                                           .from = kLineHead,
                                           .perBundle = 5,
                                           .key = "Recruitment 1 Cash Pile",
                                           .anchors = 2},
                                          &office.Owner());
    if (auto* troops = base.Building<BattleUnitProductionManager>("Troop Training 1"))
        office.targetBuildings.push_back(troops);
    FollowCamera(office);
    base.buildings.push_back(&office);
    const Ref<RecruitmentManager> upgraded(office);
    base.campUpgrades.push_back([upgraded](int level) {
        if (upgraded) upgraded->UpgradeRecruitmentTime(level >= 2 ? 3.f : 4.f);
    });
    Recruiter(base, office);
}

}  // namespace drillmoor
