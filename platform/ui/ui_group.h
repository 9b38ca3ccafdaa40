#pragma once
// A group over a subtree of the UI: its alpha fades everything under it; with interactable off the
// selectables under it cannot be pressed (the group still catches the pointer); with blocksRaycasts off hit
// tests pass through everything under it. Only active, enabled groups count; nested groups combine.

#include "platform/component.h"

namespace engine {

class GameObject;

class UiGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every group on `object` and above it lets its selectables be used / lets hit tests find it.
    static bool ChainInteractable(const GameObject& object);
    static bool ChainBlocksRaycasts(const GameObject& object);
};

}  // namespace engine
