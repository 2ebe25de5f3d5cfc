/*
 * Keeps reset functions and runs them in registration order.
 */
#include "platform/core/static_reset.h"

#include <vector>

namespace platform {

namespace {
// A local static, so it exists before another file's static registration uses it.
std::vector<StaticReset::Fn>& Registry() {
    static std::vector<StaticReset::Fn> resets;
    return resets;
}
}  // namespace

StaticReset::StaticReset(Fn reset) { Registry().push_back(reset); }

void StaticReset::RunAll() {
    for (Fn fn : Registry()) fn();
}

}  // namespace platform
