#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace Template::Scriptable {

// Where the fake arena players come from: names, avatar pictures in weighted
// groups, and countries of the flag table.
class FakePlayerObject {
public:
    static constexpr const char* kDefaultName = "Archer";
    static constexpr const char* kDefaultAvatar = "avatar_default";

    struct AvatarGroup {
        float weight = 0;
        std::vector<std::string> sprite;

        template <class V>
        void Visit(V& v) {
            v("weight", weight);
            v("sprite", sprite);
        }
    };

    std::vector<AvatarGroup> avatarGroups;
    // Candidate names, one a line.
    std::string textAsset;
    std::int32_t playersCount = 0;
    std::vector<std::string> fakePlayers;

    // Draws from `rng`; an empty list gives the default name or avatar.
    [[nodiscard]] std::string GetRandomName(platform::Random& rng) const;
    [[nodiscard]] std::string GetRandomAvatar(platform::Random& rng) const;
    [[nodiscard]] std::int32_t RandomCountry(platform::Random& rng) const;
    // Authoring: playersCount distinct lines of the text (fewer when the text
    // has fewer), drawn from `rng`.
    void BuildFakePlayersTable(platform::Random& rng);

    template <class V>
    void Visit(V& v) {
        v("avatarGroups", avatarGroups);
        v("textAsset", textAsset);
        v("playersCount", playersCount);
        v("fakePlayers", fakePlayers);
    }
};

}  // namespace Template::Scriptable
