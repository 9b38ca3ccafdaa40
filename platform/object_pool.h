#pragma once
// Pools: copies of one template made ahead and used again, so that a frequent effect (a shot's trail, an
// enemy's bullet) normally makes no object. A pool is a plain list the owner keeps; an entry is free while it
// is inactive in the hierarchy, and in use while it shows.

#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/scenes.h"

namespace engine::ObjectPool {

// Appends `count` hidden copies of `what`, at `position` with no rotation.
void Fill(std::vector<Ref<GameObject>>& pool, const Template& what, int count, Vector3 position);
// The first free entry, shown; when every entry is in use, a new copy of `what` where its builder puts it,
// appended. Entries whose object is gone are dropped on the way. nullptr (logged) for an empty template.
GameObject* Take(std::vector<Ref<GameObject>>& pool, const Template& what);
// Hides the object, which frees it; with `leavePool` it is also taken off the list for good.
void Give(std::vector<Ref<GameObject>>& pool, GameObject& object, bool leavePool = false);

}  // namespace engine::ObjectPool
