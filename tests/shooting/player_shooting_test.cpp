#include "shooting/player_shooting.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class PlayerShootingTest : public engine::testing::RuntimeTest {
  protected:
    // A pistol with a plain shot in a pool of 6, the skill's controller, shot and sight set as a scene does.
    PlayerShooting& Pistol(bool withSkillShot) {
        BuildList builds;
        AnimatorController skill;
        skill.name = "Pistol Skill";
        skill.states.push_back(AnimatorState{});
        skill.states.back().name = "Skill Idle";
        builds.AddResource("Animator/Pistol Skill", skill);
        builds.AddScene("Range", [withSkillShot] {
            auto* gun = GameObject::Create("gun")->Add<PlayerShooting>();
            gun->gunAnimator = GameObject::Create("gunAnimator")->Add<Animator>();
            gun->extraGunAnimatorName = "Pistol Skill";
            gun->bullet = Template{"Shots/Plain", [] { return GameObject::Create("plain shot"); }};
            if (withSkillShot)
                gun->extraBulletTrail =
                    Template{"Shots/Skill", [] { return GameObject::Create("skill shot"); }};
            gun->bulletPooledSize = 6;
            GameObject* sight = GameObject::Create("skill sight");
            sight->SetActive(false);
            gun->extraObjectToEnable = {sight};
        });
        StartBuilds(std::move(builds));
        return *runtime->FindObject("gun")->Get<PlayerShooting>();
    }
};

TEST_F(PlayerShootingTest, TheSkillLookTakesTheSkillsControllerShotAndSight) {
    for (const bool withSkillShot : {true, false}) {
        SCOPED_TRACE(withSkillShot);
        runtime = std::make_unique<Runtime>();
        PlayerShooting& gun = Pistol(withSkillShot);
        gun.PutOnSkillLook();
        EXPECT_EQ(gun.gunAnimator->ControllerName(), "Pistol Skill");
        EXPECT_EQ(gun.bullet.path, withSkillShot ? "Shots/Skill" : "Shots/Plain")
            << "a gun without a skill shot keeps its own";
        EXPECT_EQ(gun.bulletPooledSize, 6);
        EXPECT_TRUE(gun.extraObjectToEnable[0]->IsActiveSelf());
    }
}

TEST_F(PlayerShootingTest, TheGameCoreReadsTheFieldsItKeeps) {
    PlayerShooting& gun = Pistol(true);
    gun.guntype = Guntype::Sniper;
    gun.totalScore = 340;
    gun.savingString = "SniperPoints";
    const PlayerGun& seen = gun;
    EXPECT_EQ(seen.GunType(), Guntype::Sniper);
    EXPECT_EQ(seen.TotalScore(), 340);
    EXPECT_EQ(seen.PointsKey(), "SniperPoints");
}

}  // namespace
}  // namespace drillmoor
