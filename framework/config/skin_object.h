#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/config/json_vector3_ref.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game::Scriptable {

// One bastion skin's authored data. Templates, pictures and transforms are names.
class SkinObject : public Template::Scriptable::CustomConfigAsset {
public:
    struct TowerOptions {
        std::string tower;
        platform::Vector3 position;
        platform::Vector3 rotation;

        template <class V>
        void Visit(V& v) {
            v("tower", tower);
            JsonVector3Ref p{position}, r{rotation};
            v("position", p);
            v("rotation", r);
        }
    };

    struct PodiumOptions {
        std::vector<std::string> podiumLevels;
        std::vector<platform::Vector3> offcets{{0, 0, 0}, {-0.5f, 0, 0}};
        std::vector<platform::Vector3> personsOffcet{{0, 0, 0}, {0, 0, 0}};

        template <class V>
        void Visit(V& v) {
            v("podiumLevels", podiumLevels);
            VisitVectors(v, "offcets", offcets);
            VisitVectors(v, "personsOffcet", personsOffcet);
        }
    };

    struct PreviewOptions {
        platform::Vector3 localPos{0, 0, 0};
        platform::Vector3 localRot{0, 45, 0};
        platform::Vector3 localScale{1, 1, 1};
        platform::Vector3 chestOffset{0, 0, 0};
        float yOffcetChests = 0;

        template <class V>
        void Visit(V& v) {
            JsonVector3Ref p{localPos}, r{localRot}, s{localScale}, c{chestOffset};
            v("localPos", p);
            v("localRot", r);
            v("localScale", s);
            v("chestOffset", c);
            v("yOffcetChests", yOffcetChests);
        }
    };

    struct ChestOptions {
        float scaleDivider = 2;

        template <class V>
        void Visit(V& v) {
            v("scaleDivider", scaleDivider);
        }
    };

    // The asset's file name without its folder (not stored in it):
    // "Skin_Archer" plays its own sound.
    std::string name;
    std::string rnTexture;
    std::string heroPodium;
    std::int32_t bricksToOpen = 500;
    bool hided = false;
    TowerOptions tower;
    PodiumOptions podiums;
    PreviewOptions preview;
    ChestOptions chest;

    // The shared asset of that name; null when there is no such file.
    [[nodiscard]] static std::shared_ptr<SkinObject> Load(const std::string& name);

    template <class V>
    void Visit(V& v) {
        v("rnTexture", rnTexture);
        v("heroPodium", heroPodium);
        v("bricksToOpen", bricksToOpen);
        v("hided", hided);
        v("tower", tower);
        v("podiums", podiums);
        v("preview", preview);
        v("chest", chest);
    }

private:
    // Lists of vectors go through a list of plain {x, y, z} records.
    struct Vec {
        platform::Vector3 value;
        template <class V>
        void Visit(V& v) {
            JsonVector3Ref r{value};
            r.Visit(v);
        }
    };
    template <class V>
    static void VisitVectors(V& v, const char* name, std::vector<platform::Vector3>& list) {
        std::vector<Vec> items;
        for (const auto& e : list) items.push_back({e});
        v(name, items);
        // Reading may replace the list; writing leaves it as it was.
        list.clear();
        for (const auto& e : items) list.push_back(e.value);
    }
};

}  // namespace Keldrath_Game::Scriptable
