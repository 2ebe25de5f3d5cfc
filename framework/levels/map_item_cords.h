#pragma once

#include <cstdint>

namespace Map::MapItems {

// Where a world-map reward lies: region index and point index. Two rewards are
// the same when both fields are equal. The map items name it MapItem::Cords.
struct MapItemCords {
    std::int32_t region = 0;
    std::int32_t level = 0;

    MapItemCords() = default;
    MapItemCords(std::int32_t r, std::int32_t l) : region(r), level(l) {}
    [[nodiscard]] std::int32_t Region() const noexcept { return region; }
    [[nodiscard]] std::int32_t Level() const noexcept { return level; }
    bool operator==(const MapItemCords&) const = default;

    template <class V>
    void Visit(V& v) {
        v("region", region);
        v("level", level);
    }
};

}  // namespace Map::MapItems
