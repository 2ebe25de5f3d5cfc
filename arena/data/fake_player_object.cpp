/*
 * Supplies names, avatars and countries for fake players, all drawn from the caller's generator,
 * so the same generator state gives the same results. The random getters read the finished lists,
 * while BuildFakePlayersTable fills the name list from raw text beforehand.
 */
#include "arena/data/fake_player_object.h"

#include <algorithm>

#include "arena/data/country_flags.h"
#include "platform/core/random.h"

namespace Template::Scriptable {

namespace {

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r\n");
    return line.substr(first, last - first + 1);
}

// The weighted pick of the shared extensions: the first index whose weight is
// above what is left of a draw over the sum; the last index when none.
std::size_t WeightedIndex(const std::vector<float>& weights, platform::Random& rng) {
    // With weights 1 and 3 and a draw of 0.5, `left` starts at 2; the first weight is not above
    // it, `left` drops to 1, and index 1 is picked.
    float sum = 0;
    for (float w : weights) sum += w;
    float left = rng.Value() * sum;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > left) return i;
        left -= weights[i];
    }
    // Reached when all weights are zero or through rounding. An empty list would wrap around here,
    // so callers must pass at least one weight.
    return weights.size() - 1;
}

}  // namespace

std::string FakePlayerObject::GetRandomName(platform::Random& rng) const {
    if (fakePlayers.empty()) return kDefaultName;
    return fakePlayers[static_cast<std::size_t>(rng.Range(0, static_cast<int>(fakePlayers.size())))];
}

std::string FakePlayerObject::GetRandomAvatar(platform::Random& rng) const {
    if (avatarGroups.empty()) return kDefaultAvatar;
    std::vector<float> weights;
    // A negative weight counts as zero; otherwise it would shrink the sum and distort the other
    // groups' chances.
    for (const AvatarGroup& g : avatarGroups) weights.push_back(std::max(g.weight, 0.0f));
    const AvatarGroup& group = avatarGroups[WeightedIndex(weights, rng)];
    if (group.sprite.empty()) return kDefaultAvatar;
    return group.sprite[static_cast<std::size_t>(rng.Range(0, static_cast<int>(group.sprite.size())))];
}

std::int32_t FakePlayerObject::RandomCountry(platform::Random& rng) const {
    // The result is an index into the flag table, so it follows that table's size.
    return rng.Range(0, static_cast<int>(Arena::kCountryFlagCodes.size()));
}

void FakePlayerObject::BuildFakePlayersTable(platform::Random& rng) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The `<=` admits a start just past a final newline; that yields an empty line, which is
    // skipped, and the loop ends.
    while (start <= textAsset.size()) {
        const auto end = textAsset.find('\n', start);
        std::string line = Trimmed(textAsset.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    fakePlayers.clear();
    // Drawing without putting back: never more names than distinct lines.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(playersCount, 0)), lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto pick = static_cast<std::size_t>(rng.Range(0, static_cast<int>(lines.size())));
        fakePlayers.push_back(lines[pick]);
        // Removing the drawn line keeps names distinct.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

}  // namespace Template::Scriptable
