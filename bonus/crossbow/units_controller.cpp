/*
 * Tracks the units still standing and closes the gap when one breaks. Initialize collects the
 * child units and gives each a link back; a breaking unit calls UnitDestroyed, which adds one
 * spacing to a shared distance that the Move routine spends over the following frames.
 */
#include "bonus/crossbow/units_controller.h"

#include <algorithm>

#include "bonus/crossbow/bonus_level_manager.h"
#include "bonus/crossbow/coin.h"
#include "bonus/crossbow/unit.h"
#include "bonus/crossbow/units_placer.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace BonusLevel {

void UnitsController::Initialize(BonusLevelManager& manager) {
    _bonusLevelManager = &manager;
    _units.clear();
    for (Unit* unit : gameObject().GetComponentsInChildren<Unit>()) {
        _units.emplace_back(unit);
        unit->Initialize(*this);
    }
}

void UnitsController::UnitDestroyed(Unit& unit) {
    // Removed before the manager is told, so that the empty test below is already true for the
    // last unit.
    std::erase_if(_units, [&](const platform::Ref<Unit>& u) { return !u || u.get() == &unit; });
    if (BonusLevelManager* manager = _bonusLevelManager.get()) {
        const Coin* coin = unit.GetCoin();
        manager->UnitDestroyed(coin ? coin->GetCoinsCount() : 0, _units.empty());
        manager->PlayShakeCamera();
    }
    if (const UnitsPlacer* placer = _unitsPlacer.get()) _distToMove += placer->GetDistBetween();
    // A running Move picks up the added distance by itself, so a second routine is not started.
    if (!moving_) move_ = StartCoroutine(Move());
}

platform::Routine UnitsController::Move() {
    moving_ = true;
    while (_distToMove > 0) {
        // At speed 4, a frame of 0.1 s covers 40 percent: 1.5 leaves 0.9, a step of 0.6. The clamp
        // stops a long frame from overshooting.
        float rest = _distToMove * (1 - std::clamp(_moveSpeed * world().time().deltaTime, 0.0f, 1.0f));
        // A sliver left over would keep the routine alive for good.
        if (rest < 1e-4f) rest = 0;
        const float step = _distToMove - rest;
        _distToMove = rest;
        if (const UnitsPlacer* placer = _unitsPlacer.get())
            for (auto& u : _units)
                if (u) u->SetDistOnPath(placer->Path(), u->GetDistOnPath() - step);
        co_await platform::NextFrame();
    }
    moving_ = false;
}

}  // namespace BonusLevel
