#pragma once
// The timer queue's order: slots grouped by due time, each group in scheduling order, so calls run in
// (due time, scheduling order) order. Game timers share few distinct due times (the frame time plus a few
// fixed delays), which keeps the groups few and the queue cheap at any size. Anything pushed while a pass is
// under way waits until the pass has ended, so it runs in a later frame at the earliest.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine::detail {

class TimerQueue {
  public:
    void Push(int64_t due, uint32_t slot) {
        if (passUnderWay_)
            staged_.emplace_back(due, slot);
        else
            groups_[due].push_back(slot);
    }

    void BeginPass() { passUnderWay_ = true; }
    void EndPass() {
        passUnderWay_ = false;
        for (const auto& [due, slot] : staged_) groups_[due].push_back(slot);
        staged_.clear();
    }

    // Calls fire(due, slot) for every slot due by `now`, in order.
    template <class Fire>
    void RunDue(int64_t now, Fire&& fire) {
        while (!groups_.empty() && groups_.begin()->first <= now) {
            auto group = groups_.extract(groups_.begin());
            for (uint32_t slot : group.mapped()) fire(group.key(), slot);
        }
    }

    bool Empty() const { return groups_.empty() && staged_.empty(); }

  private:
    std::map<int64_t, std::vector<uint32_t>> groups_;
    std::vector<std::pair<int64_t, uint32_t>> staged_;
    bool passUnderWay_ = false;
};

}  // namespace engine::detail
