#pragma once

namespace Template::Scriptable {

// Common base of the template's configuration assets (save stores, root assets).
class CustomConfigAsset {
public:
    CustomConfigAsset() = default;
    CustomConfigAsset(const CustomConfigAsset&) = default;
    CustomConfigAsset& operator=(const CustomConfigAsset&) = default;
    virtual ~CustomConfigAsset() = default;
};

}  // namespace Template::Scriptable
