/*
 * Holds posted work until real time reaches its due moment, then runs each piece under a guard, so
 * one that throws does not stop the rest.
 */
#include "platform/core/dispatcher.h"

#include <algorithm>

#include "platform/core/frame_guard.h"

namespace platform {

void Dispatcher::PostAfter(double realSeconds, std::function<void()> work) {
    queue_.push_back({now_ + std::max(0.0, realSeconds), next_++, std::move(work)});
}

void Dispatcher::Drain(double now) {
    now_ = now;
    // Due items leave queue_ before any runs, so work that posts more never disturbs this list.
    std::vector<Item> due;
    auto split = std::stable_partition(queue_.begin(), queue_.end(),
                                       [&](const Item& i) { return i.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
    queue_.erase(split, queue_.end());
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& item : due) RunGuarded("A posted service result", "", item.work);
}

}  // namespace platform
