#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"

namespace Keldrath_Game::Scriptable {

// A small sound set; clips are named.
class SoundsObject : public Template::Scriptable::CustomConfigAsset {
public:
    struct Sound {
        std::vector<std::string> clips;

        [[nodiscard]] const std::string& Item(int index) const { return clips.at(static_cast<std::size_t>(index)); }
        // A uniformly chosen clip; nothing without clips or while sound is switched off.
        [[nodiscard]] std::optional<std::string> GetRandomClip() const;

        template <class V>
        void Visit(V& v) {
            v("clips", clips);
        }
    };

    Sound enemyHit;

    [[nodiscard]] static std::shared_ptr<SoundsObject> Load(const std::string& name);

    template <class V>
    void Visit(V& v) {
        v("enemyHit", enemyHit);
    }
};

}  // namespace Keldrath_Game::Scriptable
