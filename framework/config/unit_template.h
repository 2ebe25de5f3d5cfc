#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An authored unit: the object template to instantiate, by name, and the
// unit's level, which the lookups of the root asset key on; the arena items
// (ids) the first such archer made on the merge board gives.
struct UnitTemplate {
    std::string prefab;
    std::int32_t level = 0;
    std::vector<std::string> itemsOnArcher;

    bool operator==(const UnitTemplate&) const = default;

    template <class V>
    void Visit(V& v) {
        v("prefab", prefab);
        v("level", level);
        v("itemsOnArcher", itemsOnArcher);
    }
};
