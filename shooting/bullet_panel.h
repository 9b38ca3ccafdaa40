#pragma once
// The HUD's bullet icons (UIManager::bulletPanel): a row of empty ones and a row of full ones over them. The
// gun turns one full icon off per shot.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/ui/image.h"

namespace drillmoor {

class BulletPanel : public Behaviour {
  public:
    std::vector<Ref<Image>> bulletGreyImage;
    // Each holds its full icon on its first child.
    std::vector<Ref<Image>> bulletImage;

    // Every icon of both rows on, with this sprite.
    void AssignImage(const std::string& sprite);
};

}  // namespace drillmoor
