#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/config/arena_item_object.h"

namespace Arena {

// The arena's authored configuration, as far as the saved record uses it:
// the items that counted wins open, in order.
class ArenaDataObject {
public:
    struct OpenedItem {
        std::shared_ptr<const ArenaItemObject> item;
        std::int32_t count = 0;
    };

    std::vector<OpenedItem> itemsToOpen;

    [[nodiscard]] const std::vector<OpenedItem>& ProgressItems() const noexcept { return itemsToOpen; }
};

}  // namespace Arena
