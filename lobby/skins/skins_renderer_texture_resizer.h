#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace platform {
class Camera;
class RawImage;
class RectTransform;
}  // namespace platform

namespace Keldrath_Game::UI::Skins {

// Gives a preview camera a render texture as large as the rectangle that
// shows it, in whole pixels, and shows the texture in the raw image.
class SkinsRendererTextureResizer : public platform::Component {
public:
    static constexpr int kDepthBits = 24;

    platform::Ref<platform::RectTransform> previewRect;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::RawImage> image;

    [[nodiscard]] const platform::RenderTexture* Texture() const { return texture_.get(); }

    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<platform::RenderTexture> texture_;
};

}  // namespace Keldrath_Game::UI::Skins
