#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Template {

// "Should this wait a little longer?" asked of the subsystems that know: each
// registers a predicate at start-up, and the wait holds while any answers yes.
class HoldPredicates {
  public:
    using Predicate = std::function<bool()>;

    void Add(Predicate p) { predicates_.push_back(std::move(p)); }
    void Clear() noexcept { predicates_.clear(); }
    [[nodiscard]] bool Any() const {
        for (const Predicate& p : predicates_)
            if (p && p()) return true;
        return false;
    }
    [[nodiscard]] std::size_t Count() const noexcept { return predicates_.size(); }

  private:
    std::vector<Predicate> predicates_;
};

}  // namespace Template
