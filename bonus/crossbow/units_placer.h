#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/bezier_path.h"

namespace BonusLevel {

// The authored path the shield units stand on, their kinds and counts, and
// the gap between neighbours. The scene already holds the units in place.
class UnitsPlacer : public platform::Component {
public:
    struct Units {
        std::string _unit;  // the unit template
        int _count = 0;
    };

    platform::BezierPath path;
    std::vector<Units> _units;
    float _distBetween = 1.5f;

    [[nodiscard]] float GetDistBetween() const noexcept { return _distBetween; }
    [[nodiscard]] const platform::BezierPath& Path() const noexcept { return path; }
};

}  // namespace BonusLevel
