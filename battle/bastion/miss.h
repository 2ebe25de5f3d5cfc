#pragma once

#include "platform/math/vector2.h"

namespace Keldrath_Game::Gameplay {

// Two miss boxes of launch forces, each the rectangle spanned by its two
// corners in either order: the first (short of the target side) and the
// second (past it).
struct Miss {
    platform::Vector2 MinMissingMinRange{};
    platform::Vector2 MinMissingMaxRange{};
    platform::Vector2 MaxMissingMinRange{};
    platform::Vector2 MaxMissingMaxRange{};

    // A force from the first box (isMin) or the second: x first, then y.
    [[nodiscard]] platform::Vector2 SetNextForce(bool isMin) const;
    // The bastion moved `distance`: the first box toward -x, the second toward +x.
    void AddToOptions(float distance) noexcept;
    [[nodiscard]] Miss Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        Corner a{MinMissingMinRange}, b{MinMissingMaxRange}, c{MaxMissingMinRange}, d{MaxMissingMaxRange};
        v("MinMissingMinRange", a);
        v("MinMissingMaxRange", b);
        v("MaxMissingMinRange", c);
        v("MaxMissingMaxRange", d);
    }

private:
    struct Corner {
        platform::Vector2& value;
        template <class V>
        void Visit(V& v) {
            v("x", value.x);
            v("y", value.y);
        }
    };
};

}  // namespace Keldrath_Game::Gameplay
