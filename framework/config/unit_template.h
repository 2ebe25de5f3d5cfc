#pragma once

#include <cstdint>
#include <string>

// An authored unit: the object template to instantiate, by name, and the
// unit's level, which the lookups of the root asset key on.
struct UnitTemplate {
    std::string prefab;
    std::int32_t level = 0;

    bool operator==(const UnitTemplate&) const = default;

    template <class V>
    void Visit(V& v) {
        v("prefab", prefab);
        v("level", level);
    }
};
