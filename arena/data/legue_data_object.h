#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "arena/items/arena_items_collection_object.h"
#include "platform/math/color.h"

namespace platform {
class Random;
}

namespace Template::Scriptable {

class FakePlayerObject;

// A float range: lower bound inclusive, upper bound exclusive where it holds ratings.
struct ArenaRange {
    float x = 0;
    float y = 0;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

// A colour key of a league's gradient.
struct LegueColor {
    float r = 0;
    float g = 0;
    float b = 0;

    template <class V>
    void Visit(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
    }
};

// One arena league: its rating range, gem reward, chest, colours and the
// ladder of fake rows the leaderboard shows (highest rating first).
class LegueDataObject {
public:
    struct LeguePlayer {
        std::string nickname;
        std::int32_t rating = 0;
        std::int32_t power = 0;
        std::int32_t place = 0;  // set while drawn
        std::string avatar;
        std::int32_t countryID = 0;

        LeguePlayer() = default;
        LeguePlayer(std::int32_t country, std::string name, std::int32_t r, std::int32_t p, std::string picture)
            : nickname(std::move(name)), rating(r), power(p), avatar(std::move(picture)), countryID(country) {}
        void SetPlace(std::int32_t value) noexcept { place = value; }
        void SetNickname(std::string value) { nickname = std::move(value); }

        // The ladder files rely on these names.
        template <class V>
        void Visit(V& v) {
            v("nickname", nickname);
            v("rating", rating);
            v("power", power);
            v("avatar", avatar);
            v("countryID", countryID);
        }
    };
    using ArmorData = Arena::ArenaItemsCollectionObject::ArmorData;

    std::string legueName;
    std::int32_t legueIndex = 0;
    std::string sprite;
    std::vector<LegueColor> colors;
    std::int32_t playerCount = 0;
    ArenaRange ratingsRange;
    ArenaRange powersRange;
    std::vector<LeguePlayer> players;
    ArenaRange legueStrengthRange;
    std::vector<ArmorData> availableEquipmentBuilds;
    // The lobby chest given once when the league is reached, by its type number.
    std::int32_t chest = 0;
    std::int32_t reward = 0;

    [[nodiscard]] const ArenaRange& RatingsRange() const noexcept { return ratingsRange; }
    [[nodiscard]] std::int32_t PlayerCount() const noexcept { return static_cast<std::int32_t>(players.size()); }
    [[nodiscard]] const std::string& Icon() const noexcept { return sprite; }
    [[nodiscard]] const std::string& LegueName() const noexcept { return legueName; }
    [[nodiscard]] std::int32_t LegueIndex() const noexcept { return legueIndex; }
    [[nodiscard]] std::int32_t ArenaReward() const noexcept { return reward; }
    [[nodiscard]] std::int32_t Chest() const noexcept { return chest; }
    [[nodiscard]] const ArenaRange& PlayersStrengthRange() const noexcept { return legueStrengthRange; }
    [[nodiscard]] std::pair<platform::Color, platform::Color> GetGradientColors() const;
    [[nodiscard]] std::vector<LeguePlayer> GetPlayersArray() const { return players; }

    // Index of the first row from the top at or below the rating (a tie
    // places the player above the row); the ladder's length when every row
    // is above it.
    [[nodiscard]] std::int32_t FindPlayerPlace(std::int32_t rating, bool debug = false) const;
    [[nodiscard]] const LeguePlayer& GetPlayerByPlace(std::int32_t i) const { return players.at(static_cast<std::size_t>(i)); }
    // Inserts the row at that index (clamped to the ladder); returns where it went.
    std::int32_t InsertPlayer(const LeguePlayer& row, std::int32_t place);
    // Removes the row at that index only, never a fake row of the same name.
    void DisposePlayer(std::int32_t place);
    [[nodiscard]] float CalculateStrengthByPercent(float p) const;
    // The build nearest the strength (the earlier on a tie); null without builds.
    [[nodiscard]] const ArmorData* FindClosest(float strength) const;
    void ClearAvailableBuilds() { availableEquipmentBuilds.clear(); }
    void AddAvailableArmorBuild(const ArmorData& build) { availableEquipmentBuilds.push_back(build); }

    // Authoring: a new ladder of playerCount rows spread over the rating range,
    // highest first, drawn from `rng`.
    void GeneratePlayers(const FakePlayerObject& source, platform::Random& rng);
    // Authoring: capitals at the start of every word of every nickname.
    void FirstLetterUp();

    template <class V>
    void Visit(V& v) {
        v("legueName", legueName);
        v("legueIndex", legueIndex);
        v("sprite", sprite);
        v("colors", colors);
        v("playerCount", playerCount);
        v("ratingsRange", ratingsRange);
        v("powersRange", powersRange);
        v("legueStrengthRange", legueStrengthRange);
        v("chest", chest);
        v("reward", reward);
        v("players", players);
    }
};

}  // namespace Template::Scriptable
