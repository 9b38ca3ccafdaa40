#pragma once
// A list of items in the order they joined, which an item leaves in constant time: its entry is emptied where
// it stands, and the empty entries are swept out together later, the rest keeping their order. Each item
// keeps its own place in the list (the member `Place`), so one item can be in several such lists. Entries may
// own their items (std::unique_ptr): emptying one deletes its item.
//
// Loops over the list go by index and skip empty entries; items that join during a loop are appended.
// Internal to the platform.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::detail {

inline constexpr uint32_t kNotListed = UINT32_MAX;

template <class Item, uint32_t Item::*Place, class Entry = Item*>
class SweptList {
  public:
    // Adding an item that is in the list already does nothing.
    void Add(Entry entry) {
        Item& item = *entry;
        if constexpr (std::is_pointer_v<Entry>)
            if (item.*Place < entries_.size() && Get(item.*Place) == &item) return;
        item.*Place = static_cast<uint32_t>(entries_.size());
        entries_.push_back(std::move(entry));
    }
    // Does nothing for an item that is not in the list.
    void Remove(Item& item) {
        const uint32_t place = item.*Place;
        if (place >= entries_.size() || Get(place) != &item) return;
        item.*Place = kNotListed;
        entries_[place] = nullptr;
        holes_ = true;
    }
    void Sweep() {
        if (!holes_) return;
        holes_ = false;
        size_t kept = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i]) continue;
            (*entries_[i]).*Place = static_cast<uint32_t>(kept);
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            ++kept;
        }
        entries_.resize(kept);
    }
    // Empties every entry at once (the items are not told).
    void Clear() {
        entries_.clear();
        holes_ = false;
    }

    size_t Size() const { return entries_.size(); }
    // The item at `index`, or nullptr where one has left.
    Item* Get(size_t index) const { return entries_[index] ? &*entries_[index] : nullptr; }

  private:
    std::vector<Entry> entries_;
    bool holes_ = false;
};

}  // namespace engine::detail
