#pragma once

#include <cstdint>
#include <string>

#include "arena/data/legue_data_object.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace ArenaView {

// One row of the arena leaderboard: place (a medal for the first three),
// avatar, flag, nickname, rating and power; the player's own row has its
// own background and the profile buttons.
class ArenaViewLeaderboardItem : public platform::Component {
public:
    using Row = Template::Scriptable::LegueDataObject::LeguePlayer;

    platform::Ref<platform::GameObject> firstPlace, secondPlace, thirdPlace;
    platform::Ref<platform::Text> posInRatingText, nicknameText, ratingText, powerText;
    platform::Ref<platform::Image> background, avatarIcon, flagIcon;
    platform::Ref<platform::GameObject> editProfileButton;
    platform::Color playerColor{0.95f, 0.78f, 0.3f, 1};
    platform::Color normalColor{0.2f, 0.22f, 0.3f, 1};

    // `place` is 0-based; a rating override of -1 shows the row's own rating.
    void Init(std::int32_t place, const Row& row, bool isPlayer, std::int32_t ratingOverride = -1);
    // Shown place, 1-based: medals for 1 to 3, the number otherwise.
    void UpdatePlace(std::int32_t shownPlace);
    void ShowRating(std::int32_t rating);
    [[nodiscard]] std::int32_t Place() const noexcept { return place_; }
    [[nodiscard]] const Row& Player() const noexcept { return row_; }
    [[nodiscard]] bool IsPlayer() const noexcept { return isPlayer_; }

    // The colour standing in for a named picture (avatars, flags): the same name, the same colour.
    [[nodiscard]] static platform::Color PictureColor(const std::string& name);

private:
    Row row_;
    std::int32_t place_ = 0;
    bool isPlayer_ = false;
};

}  // namespace ArenaView
