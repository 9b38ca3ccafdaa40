#pragma once
// Renderers: what shows an object. Nothing is drawn; a renderer holds what it would show, and its enabled
// switch says whether it would.
//
// A renderer has material slots. A slot holds a shared material: a scene may put one material into many
// slots, and a change to it shows in all of them. OwnMaterial(slot) gives the renderer a copy of its own, put
// into that slot in place of the shared one, so that a change reaches this renderer alone ("the first
// material of its renderer turns grey"). The copy is made once; later calls return it until another material
// is put into the slot.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/mesh.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    // The slots as the scene set them, first material first; a slot may be empty.
    std::vector<std::shared_ptr<Material>> materials;

    // Puts a material into a slot, adding empty slots up to it when there are fewer.
    void SetMaterial(std::shared_ptr<Material> material, size_t slot = 0);
    // This renderer's own copy of the slot's material (see above); nullptr when the slot is empty or missing.
    std::shared_ptr<Material> OwnMaterial(size_t slot = 0);

  private:
    // The copy each slot was given, to know whether the slot still holds it.
    std::vector<std::weak_ptr<Material>> own_;
};

// A renderer of a fixed mesh.
class MeshRenderer : public Renderer {
  public:
    std::shared_ptr<Mesh> mesh;
};

// A renderer of a mesh bent by a skeleton and by blend shapes. The mesh is swapped by putting another one
// here ("the renderer's shared mesh becomes the dress"); it is shared with whoever else holds it.
class SkinnedMeshRenderer : public Renderer {
  public:
    std::shared_ptr<Mesh> mesh;

    // A blend shape's weight, 0 to 100 as the game sets it (not clamped). A shape never set weighs 0. A
    // negative index logs an error and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    float BlendShapeWeight(int index) const;

  private:
    std::vector<float> blendWeights_;
};

}  // namespace engine
