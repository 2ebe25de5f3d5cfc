/*
 * Distinguishes the effect kinds that key the particle pools.
 */
#pragma once

#include <cstdint>

enum class PoolType : std::int32_t { Water = 0, BloodNormal = 1, BloodCrit = 2 };
