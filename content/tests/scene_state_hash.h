#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace content::testing {

// Every object's name, activity and pose folded into one number (FNV-1a):
// two runs from one seed that end alike give the same value.
inline std::uint64_t SceneStateHash(platform::World& world) {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    world.ForEachObject([&](platform::GameObject& o) {
        const auto p = o.transform().position();
        const auto q = o.transform().rotation();
        const bool active = o.activeInHierarchy();
        mix(o.name.data(), o.name.size());
        mix(&p, sizeof p);
        mix(&q, sizeof q);
        mix(&active, sizeof active);
    });
    return h;
}

}  // namespace content::testing
