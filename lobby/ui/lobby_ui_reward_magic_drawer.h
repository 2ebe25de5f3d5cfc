#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace Lobby {

struct ProgressionReward;

// The card of a super weapon won on a progression track, shown until its
// close button hides it.
class Lobby_UIRewardMagicDrawer : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Transform> button;

    void Show(const ProgressionReward& reward);
    void Hide();
};

}  // namespace Lobby
