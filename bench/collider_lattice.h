#pragma once
// The lattice the ray, gun and enemy benchmarks shoot into: 10 × 10 × 10 colliders 3 m apart, boxes, spheres
// and capsules in turn.

#include <functional>

#include "platform/collider.h"
#include "platform/game_object.h"

namespace bench {

inline constexpr int kLatticeSide = 10;
inline constexpr float kLatticeSpacing = 3;

// Builds the lattice in the current scene; `dress` gives each collider's object its layer and whatever else,
// by the collider's number.
inline void ColliderLattice(const std::function<void(engine::GameObject&, int)>& dress) {
    int n = 0;
    for (int x = 0; x < kLatticeSide; ++x)
        for (int y = 0; y < kLatticeSide; ++y)
            for (int z = 0; z < kLatticeSide; ++z, ++n) {
                engine::GameObject* go = engine::GameObject::Create("c");
                go->GetTransform().SetPosition(
                    {x * kLatticeSpacing, y * kLatticeSpacing, z * kLatticeSpacing});
                if (n % 3 == 0)
                    go->Add<engine::BoxCollider>();
                else if (n % 3 == 1)
                    go->Add<engine::SphereCollider>();
                else
                    go->Add<engine::CapsuleCollider>();
                dress(*go, n);
            }
}

}  // namespace bench
