#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

namespace Template::Managers {
class GameManager;
}

namespace Keldrath_Game::UI::Skins {

// Draws the skins' preview towers into textures: the skins grid's cards, and
// the key-chest room's skin prize. Drawing is kept as render state (which
// skin each texture shows and how often it was drawn); a back end that draws
// reads it.
class SkinsViewer : public InitObject {
public:
    static inline platform::Ref<SkinsViewer> Instance;

    platform::Ref<platform::Transform> holder;
    // One inactive preview tower per skin, in skin order.
    std::vector<platform::Ref<platform::GameObject>> towers;
    platform::Ref<platform::Camera> camera;
    // Degrees per second.
    float rotateSpeed = 1;
    platform::Ref<platform::GameObject> skinsPreview;
    bool inited = false;
    // Whether the skins window shows; without a window, always.
    std::function<bool()> windowShown;

    // The viewer, else the first one in the loaded scenes (inactive included).
    [[nodiscard]] static SkinsViewer* GetInstance();
    // The first call builds the preview towers; every call draws the cards again.
    void Init();
    void RenderImage(int skin, const std::string& texture);
    void Rotate();
    // Draws the skin into the texture at once and at every frame after,
    // turning it, until StopPrize.
    void ShowPrize(int skin, const std::string& texture);
    void StopPrize();

    // Render state: the skin last drawn into a texture (-1 for none) and the draws so far.
    [[nodiscard]] int RenderedSkin(const std::string& texture) const;
    [[nodiscard]] int renderCount() const noexcept { return renders_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateObject() override;

private:
    void Subscribe();
    platform::Routine RenderSkins();
    [[nodiscard]] bool Shown() const { return !windowShown || windowShown(); }

    platform::RoutineHandle renderSkins_{};
    bool rendering_ = false;
    std::map<std::string, int> rendered_;
    int renders_ = 0;
    int prizeSkin_ = -1;
    std::string prizeTexture_;
    platform::ListenerId updateListener_ = 0;
    platform::Ref<Template::Managers::GameManager> driver_;
};

}  // namespace Keldrath_Game::UI::Skins
