#pragma once

#include <cstdint>

// A unit's nation. The numbers are stored in saves and authored data.
enum class EUnitNation : std::int32_t {
    NoNation = 0,
    Barbarian = 1,
    Amazon = 2,
    Viking = 3,
    Georgia = 4,
    Egipt = 5,
    China = 6,
    England = 7,
    Ukrainian = 8,
    Arab = 9,
    France = 10,
};
