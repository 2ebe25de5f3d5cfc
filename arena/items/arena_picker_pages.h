#pragma once

#include <cstdint>
#include <vector>

namespace Arena {

// The builder's item picker, page by page: nine items and the get-item
// button on a page while the slot has an item to give, else ten items; the
// cells past the last item read "coming soon".
struct ArenaPickerPages {
    static constexpr std::int32_t kItemsPerPage = 9;

    enum class Kind { Item, ComingSoon, GetItem };
    struct Cell {
        Kind kind = Kind::ComingSoon;
        std::int32_t item = -1;  // index into the picker's items
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    [[nodiscard]] static std::int32_t CalcPages(std::int32_t count);
    [[nodiscard]] static std::vector<std::vector<Cell>> Layout(std::int32_t count, bool givable);
    // The page showing the item, or `current` when no page does.
    [[nodiscard]] static std::int32_t PageOf(const std::vector<std::vector<Cell>>& pages, std::int32_t item,
                                             std::int32_t current);
    // Of the first page's owned items the strongest (the first within 0.0001
    // of it), as its index; -1 when the first page holds no owned item.
    [[nodiscard]] static std::int32_t FirstItem(const std::vector<std::vector<Cell>>& pages,
                                                const std::vector<float>& strengths,
                                                const std::vector<bool>& owned);
};

}  // namespace Arena
