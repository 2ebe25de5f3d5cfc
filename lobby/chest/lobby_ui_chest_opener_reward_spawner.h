#pragma once

#include <string>
#include <vector>

#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform
namespace Heroes {
class HeroData;
}

namespace Lobby {

class Lobby_UIChestOpenerItem;

// The chest reveal's card layer: the cards pop up one a second and settle on
// their rest points; the tap hint, the captions of a shown figure, the fader
// and the close button.
class Lobby_UIChestOpenerRewardSpawner : public platform::Component {
public:
    static constexpr float kCardPop = 0.25f;
    static constexpr float kCardRest = 0.5f;  // real seconds between pop and settle
    static constexpr platform::Vector2 kCloseFewCards{0, 188};
    static constexpr platform::Vector2 kCloseManyCards{0, 30};
    static constexpr int kFewCards = 5;

    // Authored: `items` and `points` pair up in order.
    std::vector<platform::Ref<Lobby_UIChestOpenerItem>> items;
    std::vector<platform::Ref<platform::RectTransform>> points;
    platform::Ref<platform::Image> background, fader;
    platform::Ref<platform::Text> archerText;
    platform::Ref<platform::GameObject> tapToOpenChest, closeButton;

    // Places the chest's cards, `count` times over; returns how many were placed.
    int Redraw(const ProgressionReward& chest);
    void ResetUI();
    void DisplayTapToOpenChest(bool state);
    void CloseButton(bool state);
    void Fade(float seconds);
    void DisplayArcherText(int level);
    void DisplayArcherText(const Heroes::HeroData& hero);
};

}  // namespace Lobby
