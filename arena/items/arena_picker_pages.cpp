/*
 * Lays the picker out as plain data: Layout deals item indices into pages of cells, and the two
 * searches read those pages back. Nothing is stored between calls, so a change in the items or in
 * givable needs a new layout.
 */
#include "arena/items/arena_picker_pages.h"

#include <cmath>

namespace Arena {

std::int32_t ArenaPickerPages::CalcPages(std::int32_t count) {
    // Rounds up: 9 items give 17 / 9 = 1 page and 10 give 18 / 9 = 2.
    return count <= 0 ? 0 : (count + kItemsPerPage - 1) / kItemsPerPage;
}

std::vector<std::vector<ArenaPickerPages::Cell>> ArenaPickerPages::Layout(std::int32_t count, bool givable) {
    std::vector<std::vector<Cell>> pages(static_cast<std::size_t>(CalcPages(count)));
    std::int32_t next = 0;
    for (auto& page : pages) {
        // The button takes the tenth cell, so a page has ten cells either way. With 11 items and
        // the button, the second page holds items 9 and 10, seven coming-soon cells and the
        // button.
        const std::int32_t items = givable ? kItemsPerPage : kItemsPerPage + 1;
        for (std::int32_t i = 0; i < items; ++i) {
            if (next < count)
                page.push_back({Kind::Item, next++});
            else
                page.push_back({Kind::ComingSoon, -1});
        }
        if (givable) page.push_back({Kind::GetItem, -1});
    }
    return pages;
}

std::int32_t ArenaPickerPages::PageOf(const std::vector<std::vector<Cell>>& pages, std::int32_t item,
                                      std::int32_t current) {
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const Cell& c : pages[p])
            if (c.kind == Kind::Item && c.item == item) return static_cast<std::int32_t>(p);
    return current;
}

std::int32_t ArenaPickerPages::FirstItem(const std::vector<std::vector<Cell>>& pages,
                                         const std::vector<float>& strengths, const std::vector<bool>& owned) {
    if (pages.empty()) return -1;
    std::int32_t best = -1;
    float strongest = 0;
    for (const Cell& c : pages.front()) {
        if (c.kind != Kind::Item || c.item < 0) continue;
        const auto i = static_cast<std::size_t>(c.item);
        // Both vectors are indexed by picker item, and an item past the end of either is passed
        // over.
        if (i >= owned.size() || i >= strengths.size() || !owned[i]) continue;
        // The first owned item is taken whatever its strength, even 0. After that the margin
        // favours the earlier cell: 5.00005 does not replace 5.
        if (best < 0 || strengths[i] > strongest + 0.0001f) {
            best = c.item;
            strongest = strengths[i];
        }
    }
    return best;
}

}  // namespace Arena
