/*
 * Holds the data model of the shop and the lookups over it. An asset is a list of sets, each valid
 * for a range of completed levels and carrying its own lots, pack and heroes. Loading goes through
 * the Visit templates, which pair each field with its key in the authored file; after that the
 * getters and lookups only read. Purchases are matched back to their pack or hero entry by product
 * id, so an id should lead to one set only. IsUsable separates an asset that can answer from one
 * that failed to load.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/config/e_unit_nation.h"
#include "framework/save/prefs.h"
#include "platform/json/json.h"

namespace Template::Scriptable {
class GameDataObject;
}

// What the shop offers at each stage of the player's progress: sets by
// completed-level range, each with its lots, special pack, heroes on sale,
// gold multiplier and VIP chest. Authored in "config/ShopSettings.json";
// nothing writes it at run time. Heroes and chests are named by their id and
// asset name.
class ShopSettingsSO : public Template::Scriptable::CustomConfigAsset {
public:
    static constexpr const char* kStandardName = "ShopSettings";

    // Both ends included.
    struct Range {
        // Left at its defaults, a range holds exactly the count 0. One with min above max holds
        // nothing.
        float min = 0;
        float max = 0;
        // A range of 5 to 9 holds both 5 and 9. If the next set began at 9 as well, the earlier
        // set would win that count, because the lookups stop at the first match.
        [[nodiscard]] bool Holds(float value) const noexcept { return min <= value && value <= max; }
        // Passes each field by reference with its name, so the visitor can fill it as well as read
        // it. The strings are the keys of the authored file: renaming one cuts off the data
        // already written under it.
        template <class V>
        void Visit(V& v) {
            v("min", min);
            v("max", max);
        }
    };

    // One stage of the shop. Its position in the list matters as well as its range, since several
    // lookups fall back to the first or the last set.
    struct ShopSet {
        // A single pack that may be sold under two product ids. Both lead to the same rewards and
        // share one bought mark.
        struct SpecialOfferSettings {
            // One flat record serves every kind of reward. The type tells which of the other
            // fields counts, and nothing here stops an author from filling a field that the type
            // does not use.
            struct Reward {
                // The numbers are written out, so adding a kind with a new number leaves the
                // existing ones as they are. Changing a number would give a new meaning to any
                // data that holds it.
                enum class RewardType : std::int32_t {
                    NoAds = 0,
                    Gold = 1,
                    Gems = 2,
                    Unit = 3,
                    LaserTower = 4,
                    NuclearBomb = 5,
                    Chest = 6,
                    Skipits = 7,
                };
                // A reward with no authored fields is therefore zero gold.
                RewardType _rewardType = RewardType::Gold;
                std::int32_t _goldAmount = 0;
                std::int32_t _gemsAmount = 0;
                std::int32_t _skipitsAmount = 0;
                std::int32_t _unitLevel = 1;
                EUnitNation _unitNation = EUnitNation::NoNation;
                // The chest's asset name. Check does not look at rewards, so a misspelt name is
                // not reported at load.
                std::string _chest;

                [[nodiscard]] RewardType GetRewardType() const noexcept { return _rewardType; }
                [[nodiscard]] std::int32_t GetGoldAmount() const noexcept { return _goldAmount; }
                [[nodiscard]] std::int32_t GetGemsAmount() const noexcept { return _gemsAmount; }
                [[nodiscard]] std::int32_t GetSkipitsAmount() const noexcept { return _skipitsAmount; }
                [[nodiscard]] std::int32_t GetUnitLevel() const noexcept { return _unitLevel; }
                [[nodiscard]] EUnitNation GetUnitNation() const noexcept { return _unitNation; }
                [[nodiscard]] const std::string& GetChest() const noexcept { return _chest; }
                template <class V>
                void Visit(V& v) {
                    v("_rewardType", _rewardType);
                    v("_goldAmount", _goldAmount);
                    v("_gemsAmount", _gemsAmount);
                    v("_skipitsAmount", _skipitsAmount);
                    v("_unitLevel", _unitLevel);
                    v("_unitNation", _unitNation);
                    v("_chest", _chest);
                }
            };
            std::string _backArt;
            std::string _titleBackSprite;
            // The pack's bought mark, a Bool key.
            Prefs _savePrefs = Prefs::SpecialPack1;
            std::string _titleKey;
            // Either id may be empty, meaning that form is not sold. A filled one has to be a
            // catalog product granting a special offer and must not appear again in any pack.
            std::string _inappID_WNoAds;
            std::string _inappID_WONoAds;
            std::vector<Reward> _rewards;

            // The getters for strings, lists and nested settings return references into the asset,
            // so the caller must keep the asset alive while using them.
            [[nodiscard]] const std::string& GetBackArt() const noexcept { return _backArt; }
            [[nodiscard]] const std::string& GetTitleBackSprite() const noexcept { return _titleBackSprite; }
            [[nodiscard]] Prefs GetSavePrefs() const noexcept { return _savePrefs; }
            [[nodiscard]] const std::string& GetTitleKey() const noexcept { return _titleKey; }
            [[nodiscard]] const std::string& GetInappID_WNoAds() const noexcept { return _inappID_WNoAds; }
            [[nodiscard]] const std::string& GetInappID_WONoAds() const noexcept { return _inappID_WONoAds; }
            [[nodiscard]] const std::vector<Reward>& GetRewards() const noexcept { return _rewards; }
            [[nodiscard]] bool Sells(const std::string& id) const {
                // The empty check matters because unsold packs carry empty ids: without it a
                // search for an empty id would match the first such pack.
                return !id.empty() && (id == _inappID_WNoAds || id == _inappID_WONoAds);
            }
            template <class V>
            void Visit(V& v) {
                v("_backArt", _backArt);
                v("_titleBackSprite", _titleBackSprite);
                v("_savePrefs", _savePrefs);
                v("_titleKey", _titleKey);
                v("_inappID_WNoAds", _inappID_WNoAds);
                v("_inappID_WONoAds", _inappID_WONoAds);
                v("_rewards", _rewards);
            }
        };

        struct HeroesSettings {
            // Links a roster hero to two product ids, a regular and a sale one, and to two
            // independent level ranges: one decides which id is sold, the other when the lobby
            // button may offer the hero.
            struct ShopHeroesList {
                // The hero's id in the roster.
                std::int32_t _heroSO = 0;
                Range _saleLevels;
                Range _lobbyButtonLevels;
                std::string _heroInappID;
                std::string _heroSaleInappID;

                [[nodiscard]] std::int32_t GetHeroSO() const noexcept { return _heroSO; }
                [[nodiscard]] const Range& GetSaleLevels() const noexcept { return _saleLevels; }
                [[nodiscard]] const Range& GetLobbyButtonLevels() const noexcept { return _lobbyButtonLevels; }
                [[nodiscard]] const std::string& GetHeroInappID() const noexcept { return _heroInappID; }
                [[nodiscard]] const std::string& GetHeroSaleInappID() const noexcept { return _heroSaleInappID; }
                // Accepts both ids whatever the current level, so a hero bought at the sale price
                // is still found after the sale range has passed.
                [[nodiscard]] bool Sells(const std::string& id) const {
                    return !id.empty() && (id == _heroInappID || id == _heroSaleInappID);
                }
                // On sale at that completed-levels count; the id then sold.
                [[nodiscard]] bool OnSale(int completedLevels) const {
                    return _saleLevels.Holds(static_cast<float>(completedLevels));
                }
                // With a sale range of 5 to 9, a count of 7 gives the sale id and 10 the regular
                // one. The chosen id may be empty when the author left that form unsold.
                [[nodiscard]] const std::string& InappID(int completedLevels) const {
                    return OnSale(completedLevels) ? _heroSaleInappID : _heroInappID;
                }
                template <class V>
                void Visit(V& v) {
                    v("_heroSO", _heroSO);
                    v("_saleLevels", _saleLevels);
                    v("_lobbyButtonLevels", _lobbyButtonLevels);
                    v("_heroInappID", _heroInappID);
                    v("_heroSaleInappID", _heroSaleInappID);
                }
            };
            // Off unless authored. GetHeroForLobbyButton does not read it, so the lobby button can
            // offer a hero while this is false.
            bool _lotInShopEnabled = false;
            // Order is priority: when several entries fit a level, the lobby button takes the
            // first whose hero is not owned yet.
            std::vector<ShopHeroesList> _shopHeroesList;

            [[nodiscard]] bool GetLotInShopEnabled() const noexcept { return _lotInShopEnabled; }
            [[nodiscard]] const std::vector<ShopHeroesList>& GetShopHeroesList() const noexcept {
                return _shopHeroesList;
            }
            // The first entry for the lobby's button at that count whose hero
            // the player lacks; null when none.
            [[nodiscard]] const ShopHeroesList* GetHeroForLobbyButton(int currentLevel) const;
            template <class V>
            void Visit(V& v) {
                v("_lotInShopEnabled", _lotInShopEnabled);
                v("_shopHeroesList", _shopHeroesList);
            }
        };

        // A lot bought through a store product. Its id has to be a catalog product of the Skipits
        // grant or empty, and the reward is zero unless authored.
        struct SkipitsSettings {
            std::string _inappID;
            std::int32_t _skipitsReward = 0;
            [[nodiscard]] const std::string& GetInappID() const noexcept { return _inappID; }
            [[nodiscard]] std::int32_t GetSkipitsReward() const noexcept { return _skipitsReward; }
            template <class V>
            void Visit(V& v) {
                v("_inappID", _inappID);
                v("_skipitsReward", _skipitsReward);
            }
        };
        // Gold sold through a store product, as opposed to the gold lots below that are paid for
        // in gems.
        struct GoldItemsSettings {
            std::string _inappID;
            std::int32_t _goldReward = 0;
            [[nodiscard]] const std::string& GetInappID() const noexcept { return _inappID; }
            [[nodiscard]] std::int32_t GetGoldReward() const noexcept { return _goldReward; }
            template <class V>
            void Visit(V& v) {
                v("_inappID", _inappID);
                v("_goldReward", _goldReward);
            }
        };
        // Has no product id, so the catalog check passes it over: a price or reward left at zero
        // is not reported.
        struct GoldByGemsSettings {
            std::int32_t _priceGems = 0;
            std::int32_t _goldReward = 0;
            [[nodiscard]] std::int32_t GetPriceGems() const noexcept { return _priceGems; }
            [[nodiscard]] std::int32_t GetGoldReward() const noexcept { return _goldReward; }
            template <class V>
            void Visit(V& v) {
                v("_priceGems", _priceGems);
                v("_goldReward", _goldReward);
            }
        };
        // Check accepts only catalog products that grant gems here, or an empty id for a lot that
        // is not sold.
        struct GemsItemsSettings {
            std::string _inappID;
            std::int32_t _gemsReward = 0;
            [[nodiscard]] const std::string& GetInappID() const noexcept { return _inappID; }
            [[nodiscard]] std::int32_t GetGemsReward() const noexcept { return _gemsReward; }
            template <class V>
            void Visit(V& v) {
                v("_inappID", _inappID);
                v("_gemsReward", _gemsReward);
            }
        };
        // Priced in gems like the gold lots above, with the chest given by its asset name. Neither
        // field is covered by Check.
        struct ChestsItemsSettings {
            std::int32_t _priceGems = 0;
            std::string _chestReward;
            [[nodiscard]] std::int32_t GetPriceGems() const noexcept { return _priceGems; }
            [[nodiscard]] const std::string& GetChestReward() const noexcept { return _chestReward; }
            template <class V>
            void Visit(V& v) {
                v("_priceGems", _priceGems);
                v("_chestReward", _chestReward);
            }
        };

        Range _levelRange;
        // One leaves amounts unchanged, so a set without an authored multiplier is neutral. The
        // asset has a separate switch for multipliers, off by default.
        float _goldMultiplier = 1;
        bool _showNoAdsContainer = true;
        SpecialOfferSettings _specialOfferSettings;
        HeroesSettings _heroesSettings;
        std::vector<SkipitsSettings> _skipitsSettings;
        std::vector<GoldItemsSettings> _goldSettings;
        std::vector<GoldByGemsSettings> _goldByGemsSettings;
        std::vector<GemsItemsSettings> _gemsSettings;
        std::vector<ChestsItemsSettings> _chestsItemsSettings;
        // None hides the VIP screens in this set.
        std::string _vipSubscriptionChest;

        [[nodiscard]] const Range& GetLevelRange() const noexcept { return _levelRange; }
        [[nodiscard]] float GetGoldMultiplier() const noexcept { return _goldMultiplier; }
        [[nodiscard]] bool GetShowNoAdsContainer() const noexcept { return _showNoAdsContainer; }
        [[nodiscard]] const SpecialOfferSettings& GetSpecialOfferSettings() const noexcept {
            return _specialOfferSettings;
        }
        [[nodiscard]] const HeroesSettings& GetHeroesSettings() const noexcept { return _heroesSettings; }
        [[nodiscard]] const std::vector<SkipitsSettings>& GetSkipitsSettings() const noexcept {
            return _skipitsSettings;
        }
        [[nodiscard]] const std::vector<GoldItemsSettings>& GetGoldSettings() const noexcept { return _goldSettings; }
        [[nodiscard]] const std::vector<GoldByGemsSettings>& GetGoldByGemsSettings() const noexcept {
            return _goldByGemsSettings;
        }
        [[nodiscard]] const std::vector<GemsItemsSettings>& GetGemsSettings() const noexcept { return _gemsSettings; }
        [[nodiscard]] const std::vector<ChestsItemsSettings>& GetChestsItemsSettings() const noexcept {
            return _chestsItemsSettings;
        }
        [[nodiscard]] const std::string& GetVipSubscriptionChest() const noexcept { return _vipSubscriptionChest; }
        // The editor's label of the set.
        [[nodiscard]] std::string Label() const;

        // Nested settings are passed whole and list their own fields in the same way. A new field
        // has to be added here too, or the authored value never reaches it.
        template <class V>
        void Visit(V& v) {
            v("_levelRange", _levelRange);
            v("_goldMultiplier", _goldMultiplier);
            v("_showNoAdsContainer", _showNoAdsContainer);
            v("_specialOfferSettings", _specialOfferSettings);
            v("_heroesSettings", _heroesSettings);
            v("_skipitsSettings", _skipitsSettings);
            v("_goldSettings", _goldSettings);
            v("_goldByGemsSettings", _goldByGemsSettings);
            v("_gemsSettings", _gemsSettings);
            v("_chestsItemsSettings", _chestsItemsSettings);
            v("_vipSubscriptionChest", _vipSubscriptionChest);
        }
    };

    using HeroEntry = ShopSet::HeroesSettings::ShopHeroesList;

    // Borrowed from the game manager by Parse and not owned. It is null when no game data was set
    // at that moment, and it is not part of the authored file.
    Template::Scriptable::GameDataObject* _gameData = nullptr;
    bool _goldMultipliersEnabled = false;
    // The order carries meaning: the first set is the fallback for lookups by product id, the
    // second supplies the second premium pack, and the last serves counts outside every range.
    // Lookups return pointers into this list, so changing it while one is held can leave that
    // pointer dangling.
    std::vector<ShopSet> _shopSets;

    [[nodiscard]] bool GetGoldMultipliersEnabled() const noexcept { return _goldMultipliersEnabled; }
    [[nodiscard]] const std::vector<ShopSet>& GetShopSets() const noexcept { return _shopSets; }

    // The first set whose range holds the completed-levels count, else the
    // last set; null only without sets.
    [[nodiscard]] const ShopSet* GetShopSetForLevels(int completedLevels) const;
    // Reads the completed levels from the saves at each call, so the answer can change as the
    // player advances. Ask again rather than keep the pointer as the current set.
    [[nodiscard]] const ShopSet* GetCurrentShopSet() const;
    // The current pack is simply the one in the current set, with the same fallback to the last
    // set.
    [[nodiscard]] const ShopSet* GetCurrentPremiumPackShopSet() const { return GetCurrentShopSet(); }
    // Goes by position, not by level: it is the second set in the list wherever the player stands,
    // and null with fewer than two.
    [[nodiscard]] const ShopSet* GetSecondPremiumPackShopSet() const;
    // The first set whose pack sells the id; the first set when none does.
    [[nodiscard]] const ShopSet* GetShopSetByProductID(const std::string& productID) const;
    // The first set and hero entry selling the id; the first set and no entry when none does.
    [[nodiscard]] std::pair<const ShopSet*, const HeroEntry*> GetShopSetByHeroProductID(
        const std::string& productID) const;
    // Strict forms for the grants: null when no set sells the id.
    [[nodiscard]] const ShopSet* FindPackSet(const std::string& productID) const;
    // For a grant, where falling back to some other entry would deliver the wrong hero.
    [[nodiscard]] const HeroEntry* FindHero(const std::string& productID) const;

    // The faults of the authored asset a reader relies on, one line each;
    // empty when sound.
    [[nodiscard]] std::vector<std::string> Check() const;
    // Whether the asset could be used at all (read and with sets).
    [[nodiscard]] bool IsUsable() const noexcept { return usable_ && !_shopSets.empty(); }

    // The asset of that name: registered, else read from the config folder
    // and checked once (faults logged). An unreadable file gives an unusable
    // asset: lookups answer nothing and deliveries wait.
    [[nodiscard]] static std::shared_ptr<ShopSettingsSO> Get(const std::string& name);
    // Reads and checks an asset from its JSON, faults logged under `name`.
    [[nodiscard]] static std::shared_ptr<ShopSettingsSO> Parse(const std::string& name,
                                                               const std::optional<platform::Json>& json);
    // The root asset's `_shopSettingsSo`.
    [[nodiscard]] static std::shared_ptr<ShopSettingsSO> OfGame();

    // Changes the flag alone. IsUsable also asks for at least one set, so an empty asset stays
    // unusable even when marked true.
    void MarkUsable(bool usable) noexcept { usable_ = usable; }

    // Leaves out the game data pointer and the usable flag, which are state of the running program
    // and must not come from the file.
    template <class V>
    void Visit(V& v) {
        v("_goldMultipliersEnabled", _goldMultipliersEnabled);
        v("_shopSets", _shopSets);
    }

private:
    // Starts true, so an asset filled in code without Parse is usable as soon as it has a set.
    // Parse clears it when the JSON is missing or does not fit.
    bool usable_ = true;
};
