/*
 * Recycles spawned objects through a list the caller owns: Fill stocks it with hidden copies, Take
 * shows a free one or grows the list, and Give hides one for a later Take.
 */
#include "platform/object_pool.h"

#include <algorithm>

namespace engine::ObjectPool {

void Fill(std::vector<Ref<GameObject>>& pool, const Template& what, int count, Vector3 position) {
    for (int i = 0; i < count; ++i) {
        GameObject* copy = Spawn(what, position);
        if (!copy) return;
        copy->SetActive(false);
        pool.emplace_back(copy);
    }
}

GameObject* Take(std::vector<Ref<GameObject>>& pool, const Template& what) {
    // Has to run before the scan, which dereferences entries without testing them for null.
    std::erase_if(pool, [](const Ref<GameObject>& entry) { return !entry || entry->IsDestroyPending(); });
    for (const Ref<GameObject>& entry : pool) {
        if (entry->IsActive()) continue;
        entry->SetActive(true);
        return entry.Get();
    }
    GameObject* copy = SpawnAsBuilt(what);
    if (copy) pool.emplace_back(copy);
    return copy;
}

void Give(std::vector<Ref<GameObject>>& pool, GameObject& object, bool leavePool) {
    object.SetActive(false);
    // Entries match by object identity, so an object missing from the list is only hidden.
    if (leavePool) std::erase_if(pool, [&object](const Ref<GameObject>& entry) { return entry == &object; });
}

}  // namespace engine::ObjectPool
