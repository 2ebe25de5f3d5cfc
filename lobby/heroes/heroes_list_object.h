#pragma once

#include <memory>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "lobby/heroes/hero_data.h"

// The hero catalogue, in the order heroes are shown and offered.
class HeroesListObject : public Template::Scriptable::CustomConfigAsset {
public:
    std::vector<std::shared_ptr<Heroes::HeroData>> heroDatas;

    [[nodiscard]] const std::vector<std::shared_ptr<Heroes::HeroData>>& HeroDatas() const noexcept {
        return heroDatas;
    }
    // The first hero with that id, or null.
    [[nodiscard]] Heroes::HeroData* GetHero(int id) const {
        for (const auto& h : heroDatas)
            if (h && h->id == id) return h.get();
        return nullptr;
    }
};
