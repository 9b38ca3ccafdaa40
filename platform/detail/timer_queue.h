#pragma once
// One clock's timer queue: slots grouped by due time, each group in the order its slots were pushed. Game
// timers share few distinct due times (the frame time plus a few fixed delays), which keeps the groups few
// and the queue cheap at any size.
//
// A slot can also be held back: it joins the queue only when the next pass ends, so however early it is due
// it runs in a later pass. Everything pushed while a pass is under way is held back that way.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine::detail {

class TimerQueue {
  public:
    void Push(int64_t due, uint32_t slot) {
        if (passUnderWay_)
            HoldBack(due, slot);
        else
            groups_[due].push_back(slot);
    }
    void HoldBack(int64_t due, uint32_t slot) { heldBack_.emplace_back(due, slot); }

    void BeginPass() { passUnderWay_ = true; }
    void EndPass() {
        passUnderWay_ = false;
        for (const auto& [due, slot] : heldBack_) groups_[due].push_back(slot);
        heldBack_.clear();
    }

    // Takes every slot due by `now` out of the queue, in (due time, push order) order: take(due, slot).
    template <class Take>
    void TakeDue(int64_t now, Take&& take) {
        while (!groups_.empty() && groups_.begin()->first <= now) {
            auto group = groups_.extract(groups_.begin());
            for (uint32_t slot : group.mapped()) take(group.key(), slot);
        }
    }

    bool Empty() const { return groups_.empty() && heldBack_.empty(); }

  private:
    std::map<int64_t, std::vector<uint32_t>> groups_;
    std::vector<std::pair<int64_t, uint32_t>> heldBack_;
    bool passUnderWay_ = false;
};

}  // namespace engine::detail
