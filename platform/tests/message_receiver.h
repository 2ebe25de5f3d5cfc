#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace platform::testing {

// Records the named operations (animation events, timeline signals) sent to its object.
struct MessageReceiver : Component {
    std::vector<std::string> got;
    bool HandleMessage(std::string_view name) override {
        got.emplace_back(name);
        return true;
    }
};

}  // namespace platform::testing
