#include "content/templates/weapon_bar_clips.h"

#include <string_view>

#include "platform/animation/animation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "weapons/ui/ui_weapon_enabler.h"

namespace content {

namespace {

constexpr const char* kShowRays = "ShowRays";

// Shows its target when the card's clip calls for it.
class ShowOnClipEvent final : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;

    bool HandleMessage(std::string_view name) override {
        if (name != kShowRays) return false;
        if (platform::GameObject* t = target.get()) t->SetActive(true);
        return true;
    }
};

platform::AnimationClip Clip(const char* name, float length, platform::WrapMode mode) {
    platform::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.wrapMode = mode;
    return clip;
}

}  // namespace

void AuthorWeaponBarClips(Keldrath_Game::UI::UIWeaponEnabler& bar) {
    if (platform::Animation* animation = bar.weaponAnimator.animation.get()) {
        animation->playAutomatically = false;
        animation->AddClip(Clip(bar.weaponAnimator.open.c_str(), 0.4f, platform::WrapMode::Once));
        animation->AddClip(Clip(bar.weaponAnimator.clear.c_str(), 0.25f, platform::WrapMode::Once));
    }
    if (platform::Animation* card = bar.weaponOpenerAnimations.get()) {
        card->playAutomatically = false;
        // A slow sway of the card that goes on until the window takes it; the
        // rays come on at its start.
        platform::AnimationClip open = Clip("WeaponOpenerOpen", 1.2f, platform::WrapMode::Loop);
        open.events.push_back({0, kShowRays});
        card->AddClip(open);
        auto* rays = card->gameObject().AddComponent<ShowOnClipEvent>();
        rays->target = bar.luchi;
    }
}

}  // namespace content
