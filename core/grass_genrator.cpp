#include "core/grass_genrator.h"

#include "platform/random.h"
#include "platform/scenes.h"

#include <algorithm>

namespace drillmoor {

namespace {

// Either corner may be the smaller one.
float Between(float a, float b) {
    return Random::Range(std::min(a, b), std::max(a, b));
}

}  // namespace

void GrassGenrator::OnFirstFrame() {
    for (int i = 0; i < numberOfObjecct; ++i) {
        const Vector3 at{Between(grassLenthA.x, grassLenthB.x), 0, Between(grassLenthA.z, grassLenthB.z)};
        // An empty template is logged once by Spawn; the rest would only repeat it.
        if (!Spawn(grass, at, Quaternion::Identity(), &GetTransform())) return;
    }
}

}  // namespace drillmoor
