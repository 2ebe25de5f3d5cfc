#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

// A set of physics layers as bits (layer n is bit n), convertible to and from
// int. The layer names are the project's fixed table (layer_mask.cpp).
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}  // NOLINT(google-explicit-constructor)
    constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

    static constexpr int kLayerCount = 32;

    // Unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    [[nodiscard]] static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // -1 when no layer has that name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // Empty for unnamed or out-of-range layers.
    [[nodiscard]] static std::string_view LayerToName(int layer);
};

}  // namespace platform
