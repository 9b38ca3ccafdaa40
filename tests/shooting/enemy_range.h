#pragma once
// The gun's small range with enemy soldiers on it: a soldier stands 10 units down the range facing the
// player, with his muzzle, bullet, gun sound and muzzle flash; the player's cover (layer 3) stands 2 units
// out, where his shots land. What a soldier fires is read off the flash (one play per shot that hits) and the
// gun sound (a short clip, so each shot's sound shows as a new start).

#include <functional>
#include <string>
#include <vector>

#include "shooting/npc_enemy.h"
#include "tests/shooting/shooting_range.h"

namespace drillmoor::testing {

inline const AudioClip kEnemyShotClip{"EnemyShot", 0.05f};
inline const Vector3 kSoldierAt{0, 0, 10};
inline constexpr float kHeadLine = 1.6f;

inline GameObject* EnemyBullet() {
    GameObject* round = GameObject::Create("enemyBullet");
    round->Add<TrailRenderer>();
    return round;
}

// A soldier on the target layer at `at`, facing the player (−z), who does nothing until a test says so.
inline NpcEnemy& Soldier(const std::string& name, Vector3 at = kSoldierAt, GameObject* parent = nullptr) {
    GameObject* body = GameObject::Create(name, parent);
    body->tag = "ManualTarget";
    body->layer = 7;
    body->GetTransform().SetPosition(at);
    body->GetTransform().SetEulerAngles({0, 180, 0});
    auto* capsule = body->Add<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    auto* enemy = body->Add<NpcEnemy>();
    enemy->npcCollider = capsule;
    enemy->anim = body->Add<Animator>();
    GameObject* muzzle = GameObject::Create(name + "Muzzle", body);
    muzzle->GetTransform().SetLocalPosition({0, 1.4f, 0.6f});
    enemy->spawnPosition = &muzzle->GetTransform();
    enemy->shootingParticle = muzzle->Add<ParticleSystem>();
    enemy->shootingParticle->playOnActivate = false;
    enemy->objectToInstantiate = Template{"Enemy/Bullet", EnemyBullet};
    enemy->gunAudio = body->Add<AudioSource>();
    enemy->gunAudio->clip = &kEnemyShotClip;
    enemy->delayInShoot = 0.3f;
    GameObject* head = GameObject::Create(name + "Head", body);
    head->GetTransform().SetLocalPosition({0, kHeadLine, 0});
    enemy->headPos = &head->GetTransform();
    return *enemy;
}

// The player's cover, which enemy shots hit.
inline GameObject& PlayerCover(Vector3 at = {0, 1, 2}) {
    GameObject* cover = GameObject::Create("playerCover");
    cover->layer = 3;
    cover->GetTransform().SetPosition(at);
    cover->Add<BoxCollider>()->size = {6, 4, 0.2f};
    return *cover;
}

class EnemyRange : public ShootingRange {
  protected:
    // The range with the player's cover and whatever `setUp` puts on it (the gun's hits count as a manual
    // stage; its head shots are on).
    void OpenEnemyRange(const std::function<void()>& setUp) {
        OpenRange([this, setUp](PlayerShooting& gun) {
            builtAt_ = Time::Now();
            gun.HeadShot = true;
            PlayerCover();
            if (setUp) setUp();
        });
    }

    // The soldier of that name, active or not.
    NpcEnemy& Enemy(const std::string& name = "soldier") const {
        GameObject* body =
            Scenes::FirstObject([&name](const GameObject& object) { return object.name == name; }, true);
        return *body->Get<NpcEnemy>();
    }

    // The player's gun fired at a point (its trail arrives 0.15 s later).
    void ShootAt(Vector3 point) {
        AimAt(point);
        Fire();
        StepSeconds(0.3);
    }

    struct Fired {
        std::vector<double> shots;   // the flash of each shot that hit
        std::vector<double> sounds;  // each start of the gun sound
    };
    // Steps frame by frame until `seconds` after the range was built, noting when the soldier's shots and
    // sounds start, counted from the build.
    Fired Watch(const NpcEnemy& enemy, double seconds) {
        Fired fired;
        const double from = builtAt_;
        int flashes = enemy.shootingParticle->TimesPlayed();
        bool sounding = enemy.gunAudio->IsPlaying();
        while (Time::Now() - from < seconds - 1e-6) {
            StepFrames(1);
            const double at = Time::Now() - from;
            for (; flashes < enemy.shootingParticle->TimesPlayed(); ++flashes) fired.shots.push_back(at);
            const bool now = enemy.gunAudio->IsPlaying();
            if (now && !sounding) fired.sounds.push_back(at);
            sounding = now;
        }
        return fired;
    }

  private:
    double builtAt_ = 0;
};

// Times within a frame and a half of what was expected.
inline void ExpectTimes(const std::vector<double>& seen, const std::vector<double>& expected) {
    ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(seen);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 0.025) << "entry " << i;
}

}  // namespace drillmoor::testing
