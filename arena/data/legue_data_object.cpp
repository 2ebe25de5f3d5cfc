/*
 * Answers questions about one league's ladder, strength range and equipment builds, and generates
 * the ladder itself. Place lookup relies on rows sorted from highest rating to lowest, an order
 * GeneratePlayers produces and InsertPlayer leaves to its caller.
 */
#include "arena/data/legue_data_object.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "arena/data/fake_player_object.h"
#include "framework/log/print.h"
#include "platform/core/random.h"

namespace Template::Scriptable {

std::pair<platform::Color, platform::Color> LegueDataObject::GetGradientColors() const {
    // A single colour serves both ends of the gradient, and no colours give white.
    const auto at = [&](std::size_t i) {
        if (colors.empty()) return platform::Color{1, 1, 1, 1};
        const LegueColor& c = colors[std::min(i, colors.size() - 1)];
        return platform::Color{c.r, c.g, c.b, 1};
    };
    return {at(0), at(1)};
}

// For rows 300, 200, 100 a rating of 200 gives 1 and a rating of 50 gives 3, which InsertPlayer
// accepts as "append".
std::int32_t LegueDataObject::FindPlayerPlace(std::int32_t rating, bool debug) const {
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (debug) Print::LogError(std::to_string(rating) + " <= " + std::to_string(players[i].rating));
        if (players[i].rating <= rating) return static_cast<std::int32_t>(i);
    }
    // Below every row: after the last one, not at the top.
    return static_cast<std::int32_t>(players.size());
}

std::int32_t LegueDataObject::InsertPlayer(const LeguePlayer& row, std::int32_t place) {
    const auto at = std::clamp<std::int32_t>(place, 0, PlayerCount());
    players.insert(players.begin() + at, row);
    return at;
}

void LegueDataObject::DisposePlayer(std::int32_t place) {
    if (place < 0 || place >= PlayerCount()) return;
    players.erase(players.begin() + place);
}

float LegueDataObject::CalculateStrengthByPercent(float p) const {
    const float lower = legueStrengthRange.x;
    const float upper = legueStrengthRange.y;
    // A range of 10 to 20 with p at 0.25 gives 12.5; p outside 0 to 1 gives the nearer bound.
    return lower + std::clamp(p, 0.0f, 1.0f) * (upper - lower);
}

// The result points into availableEquipmentBuilds, so adding or clearing builds can invalidate it.
const LegueDataObject::ArmorData* LegueDataObject::FindClosest(float strength) const {
    const ArmorData* best = nullptr;
    for (const ArmorData& build : availableEquipmentBuilds)
        if (!best || std::fabs(build.strength - strength) < std::fabs(best->strength - strength)) best = &build;
    return best;
}

void LegueDataObject::GeneratePlayers(const FakePlayerObject& source, platform::Random& rng) {
    players.clear();
    const float lower = ratingsRange.x;
    const float upper = ratingsRange.y;
    // Uses the authored playerCount field, not PlayerCount(), which is zero after the clear. The
    // order of draws matters: changing it gives another ladder for the same generator state.
    for (std::int32_t i = 0; i < playerCount; ++i) {
        const std::int32_t country = source.RandomCountry(rng);
        std::string name = source.GetRandomName(rng);
        // `i` stays below playerCount, so the upper bound is left out: four rows over 0 to 100 get
        // 0, 25, 50 and 75.
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(playerCount), 0.0f, 1.0f);
        const auto rating = static_cast<std::int32_t>(std::nearbyint(lower + (upper - lower) * t));
        const float strength = rng.Range(legueStrengthRange.x, legueStrengthRange.y);
        // The fraction is cut before scaling, so a strength of 7.9 gives 100.
        const std::int32_t power = static_cast<std::int32_t>(strength) * 10 + 30;
        std::string avatar = source.GetRandomAvatar(rng);
        players.emplace_back(country, std::move(name), rating, power, std::move(avatar));
    }
    // Rows were made in rising order; FindPlayerPlace needs the highest first.
    std::reverse(players.begin(), players.end());
}

void LegueDataObject::FirstLetterUp() {
    for (LeguePlayer& row : players) {
        bool wordStart = true;
        for (char& c : row.nickname) {
            // The character functions are undefined for negative values, which a plain char may
            // hold in UTF-8 text.
            const auto u = static_cast<unsigned char>(c);
            if (std::isspace(u)) {
                wordStart = true;
                continue;
            }
            if (wordStart && std::isalpha(u)) c = static_cast<char>(std::toupper(u));
            // Any non-space character ends the word start, so "7up" stays as it is.
            wordStart = false;
        }
    }
}

}  // namespace Template::Scriptable
