#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace BonusLevel {

class BonusLevelManager;
class Unit;
class UnitsPlacer;

// The queue of shield units: every loss pays its coins to the manager and
// eases the rest one gap closer along the path.
class UnitsController : public platform::Component {
public:
    platform::Ref<UnitsPlacer> _unitsPlacer;
    // Share of the remaining advance covered per second.
    float _moveSpeed = 4;

    void Initialize(BonusLevelManager& manager);
    void UnitDestroyed(Unit& unit);
    [[nodiscard]] int Standing() const noexcept { return static_cast<int>(_units.size()); }

private:
    platform::Routine Move();

    platform::Ref<BonusLevelManager> _bonusLevelManager;
    std::vector<platform::Ref<Unit>> _units;
    platform::RoutineHandle move_;
    bool moving_ = false;
    float _distToMove = 0;
};

}  // namespace BonusLevel
