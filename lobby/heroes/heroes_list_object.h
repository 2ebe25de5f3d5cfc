#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "lobby/heroes/hero_data.h"

// The hero catalogue, in the order heroes are shown and offered.
class HeroesListObject : public Template::Scriptable::CustomConfigAsset {
public:
    // assets/config/Heroes.json: every hero, in order.
    static constexpr const char* kAssetName = "Heroes";

    std::vector<std::shared_ptr<Heroes::HeroData>> heroDatas;

    // The shared catalogue of that name: registered, else read from the
    // config folder, else empty.
    [[nodiscard]] static std::shared_ptr<HeroesListObject> Get(const std::string& name);

    [[nodiscard]] const std::vector<std::shared_ptr<Heroes::HeroData>>& HeroDatas() const noexcept {
        return heroDatas;
    }
    [[nodiscard]] std::shared_ptr<Heroes::HeroData> GetHeroShared(int id) const {
        for (const auto& h : heroDatas)
            if (h && h->id == id) return h;
        return nullptr;
    }
    // The first hero with that id, or null.
    [[nodiscard]] Heroes::HeroData* GetHero(int id) const {
        for (const auto& h : heroDatas)
            if (h && h->id == id) return h.get();
        return nullptr;
    }
};
