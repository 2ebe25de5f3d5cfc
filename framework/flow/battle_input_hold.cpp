/*
 * Keeps a list of weak owner entries and derives the held state from whether it is empty. The
 * calls that count shares first prune entries of destroyed owners.
 */
#include "framework/flow/battle_input_hold.h"

#include <algorithm>

#include "platform/core/static_reset.h"

namespace Template::Managers {

KELDRATH_STATIC_RESET(BattleInputHold) {
    BattleInputHold::Clear();
    BattleInputHold::OnChange.Clear();
}

void BattleInputHold::Prune() {
    std::erase_if(owners_, [](const platform::Ref<const platform::Object>& o) { return !o; });
}

void BattleInputHold::Lock(const platform::Object& owner) {
    Prune();
    if (IsHeldBy(owner)) return;
    const bool was = !owners_.empty();
    owners_.emplace_back(&owner);
    // Raised after the entry is added, so a listener that asks IsHeld already gets true. A second
    // owner raises nothing.
    if (!was) OnChange.Raise(true);
}

void BattleInputHold::Release(const platform::Object& owner) {
    Prune();
    const auto before = owners_.size();
    std::erase_if(
        owners_, [&](const platform::Ref<const platform::Object>& o) { return o.get() == &owner; });
    // Only the last share to go raises false: with two owners, the first release is silent.
    // Releasing when nothing is held is silent too.
    if (before != 0 && owners_.empty()) OnChange.Raise(false);
}

bool BattleInputHold::IsHeld() {
    Prune();
    return !owners_.empty();
}

bool BattleInputHold::IsHeldBy(const platform::Object& owner) {
    return std::any_of(
        owners_.begin(), owners_.end(),
        [&](const platform::Ref<const platform::Object>& o) { return o.get() == &owner; });
}

int BattleInputHold::Holders() {
    Prune();
    return static_cast<int>(owners_.size());
}

void BattleInputHold::Clear() noexcept {
    owners_.clear();
}

}  // namespace Template::Managers
