/*
 * Fills one leaderboard row and keeps its place and rating text changeable on their own. Init sets
 * the whole row and passes through ShowRating and UpdatePlace, which the board also calls during a
 * move to change just those two parts.
 */
#include "arena/view/arena_view_leaderboard_item.h"

#include <algorithm>

#include "arena/data/country_flags.h"
#include "arena/view/arena_view_avatar.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ArenaView {

platform::Color ArenaViewLeaderboardItem::PictureColor(const std::string& name) {
    std::uint32_t h = 2166136261u;
    // FNV-1a over the bytes, with the unsigned product wrapping by design. Reading them as
    // unsigned char keeps bytes above 127 from being sign-extended, so the colour does not depend
    // on the platform's char.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Maps one byte of the hash to 0.3-0.9, so no channel gets very dark or full: 0 gives 0.3 and
    // 255 gives 0.9.
    const auto channel = [&](int shift) { return 0.3f + static_cast<float>((h >> shift) & 0xff) / 255.0f * 0.6f; };
    return {channel(0), channel(8), channel(16), 1};
}

void ArenaViewLeaderboardItem::Init(std::int32_t place, const Row& row, bool isPlayer, std::int32_t ratingOverride) {
    row_ = row;
    isPlayer_ = isPlayer;
    if (nicknameText) {
        // Names are shown as written: a name is never markup.
        nicknameText->richText = false;
        nicknameText->SetText(row.nickname);
    }
    // The override changes the text alone; Player() still returns the row with its own rating.
    ShowRating(ratingOverride == -1 ? row.rating : ratingOverride);
    if (avatarIcon) avatarIcon->color = isPlayer ? ArenaViewAvatar::AvatarColor() : PictureColor(row.avatar);
    if (flagIcon) {
        // An ID out of range takes the nearest end of the list, so -5 uses the first code.
        const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(
            row.countryID, 0, static_cast<std::int32_t>(Arena::kCountryFlagCodes.size()) - 1));
        flagIcon->color = PictureColor(std::string(Arena::kCountryFlagCodes[index]));
    }
    if (editProfileButton) editProfileButton->SetActive(isPlayer);
    if (background) background->color = isPlayer ? playerColor : normalColor;
    const platform::Color text = isPlayer ? platform::Color{0.1f, 0.08f, 0.05f, 1} : platform::Color{1, 1, 1, 1};
    for (platform::Text* label : {nicknameText.get(), ratingText.get(), powerText.get(), posInRatingText.get()})
        if (label) label->color = text;
    if (powerText) powerText->SetText("Power " + std::to_string(row.power));
    UpdatePlace(place + 1);
}

void ArenaViewLeaderboardItem::ShowRating(std::int32_t rating) {
    // Below zero reads 0.
    if (ratingText) ratingText->SetText(std::to_string(std::max(rating, 0)));
}

void ArenaViewLeaderboardItem::UpdatePlace(std::int32_t shownPlace) {
    place_ = shownPlace;
    const platform::Ref<platform::GameObject>* medals[] = {&firstPlace, &secondPlace, &thirdPlace};
    for (int i = 0; i < 3; ++i)
        if (*medals[i]) (*medals[i])->SetActive(shownPlace == i + 1);
    if (posInRatingText) {
        // The number gives way to a medal: place 3 lights the third medal and hides it, place 4
        // brings it back.
        posInRatingText->gameObject().SetActive(shownPlace > 3);
        posInRatingText->SetText(std::to_string(shownPlace));
    }
}

}  // namespace ArenaView
