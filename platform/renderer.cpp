/*
 * Grows the material and blend weight arrays on demand, and copies a shared material when a
 * renderer first asks for its own.
 */
#include "platform/renderer.h"

#include <string>
#include <utility>

#include "platform/log.h"

namespace engine {

void Renderer::SetMaterial(std::shared_ptr<Material> material, size_t slot) {
    if (slot >= materials.size()) materials.resize(slot + 1);
    materials[slot] = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial(size_t slot) {
    if (slot >= materials.size() || !materials[slot]) return nullptr;
    if (own_.size() < materials.size()) own_.resize(materials.size());
    // Another material in the slot does not match the remembered copy, so it is copied afresh. The
    // weak pointer does not keep a replaced copy alive.
    if (own_[slot].lock() != materials[slot]) {
        materials[slot] = std::make_shared<Material>(*materials[slot]);
        own_[slot] = materials[slot];
    }
    return materials[slot];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) {
        Log::Error("SkinnedMeshRenderer: no blend shape " + std::to_string(index));
        return;
    }
    // Index 3 on an empty list makes four weights, the first three 0.
    if (static_cast<size_t>(index) >= blendWeights_.size()) blendWeights_.resize(index + 1, 0.f);
    blendWeights_[index] = weight;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= blendWeights_.size()) return 0;
    return blendWeights_[index];
}

}  // namespace engine
