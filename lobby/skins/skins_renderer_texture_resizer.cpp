/*
 * Start builds the texture once from the rectangle's size times its world scale, lends the camera
 * a raw pointer to it and writes a name with its size into the raw image. OnDestroy takes that
 * pointer back while texture_ still owns the texture.
 */
#include "lobby/skins/skins_renderer_texture_resizer.h"

#include <cmath>
#include <string>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI::Skins {

void SkinsRendererTextureResizer::Start() {
    const platform::RectTransform* rect = previewRect.get();
    if (!rect) return;
    const platform::Vector3 scale = rect->transform().lossyScale();
    // A mirrored scale still gives a positive size, and the cast drops the fraction: 100.3 wide at
    // scale -1.5 gives 150.
    const int width = static_cast<int>(std::abs(rect->rect().width * scale.x));
    const int height = static_cast<int>(std::abs(rect->rect().height * scale.y));
    texture_ = std::make_unique<platform::RenderTexture>(width, height, kDepthBits);
    if (platform::Camera* c = camera.get()) c->targetTexture = texture_.get();
    if (platform::RawImage* i = image.get())
        i->texture = "SkinsPreview " + std::to_string(width) + "x" + std::to_string(height);
}

void SkinsRendererTextureResizer::OnDestroy() {
    // The camera may outlive the texture.
    if (platform::Camera* c = camera.get(); c && c->targetTexture == texture_.get()) c->targetTexture = nullptr;
}

}  // namespace Keldrath_Game::UI::Skins
