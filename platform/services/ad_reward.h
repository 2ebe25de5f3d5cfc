/*
 * Pairs a reward's label with its amount, zero until set.
 */
#pragma once

#include <string>

namespace platform {

struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace platform
