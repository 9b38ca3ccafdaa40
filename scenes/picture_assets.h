#pragma once
// Pictures as a scene holds them: assets that live as long as the object carrying them, so a material's
// reference to one reads empty once the scene is gone.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace drillmoor {

class PictureAssets : public engine::Behaviour {
  public:
    // A small picture of one colour.
    engine::Texture2D& Add(const std::string& name, engine::Color color) {
        pictures_.push_back(std::make_unique<engine::Texture2D>(name, 4, 4));
        pictures_.back()->Fill(color);
        return *pictures_.back();
    }

  private:
    std::vector<std::unique_ptr<engine::Texture2D>> pictures_;
};

}  // namespace drillmoor
