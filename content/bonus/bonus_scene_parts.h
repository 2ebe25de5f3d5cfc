#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class Button;
class Canvas;
class GameObject;
class Image;
class MeshRenderer;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace platform

class UIFinishShootButton;
namespace Loader {
class LoaderManagerBase;
}
namespace BonusLevel {
class MultiplierWheel;
}

// Pieces the bonus scenes share: their canvas, counters, buttons and the way
// back to the level flow.
namespace content::bonus_parts {

// Dark panels under light text: every caption reads at a contrast above 4.5.
inline constexpr platform::Color kPanel{0.08f, 0.09f, 0.14f, 0.92f};
inline constexpr platform::Color kButton{0.12f, 0.36f, 0.72f, 1};
inline constexpr platform::Color kQuietButton{0.22f, 0.24f, 0.3f, 1};
inline constexpr platform::Color kText{1, 1, 1, 1};
inline constexpr platform::Color kGold{1, 0.85f, 0.3f, 1};

platform::RectTransform& Rect(platform::RectTransform& parent, const std::string& name, platform::Vector2 at = {},
                              platform::Vector2 size = {200, 80});
platform::Image& Panel(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                       platform::Vector2 size, platform::Color color = kPanel);
platform::Text& Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at = {}, platform::Vector2 size = {600, 90}, float fontSize = 48,
                      platform::Color color = kText);
platform::Button& ButtonWith(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                             platform::Vector2 at, platform::Vector2 size = {420, 120},
                             platform::Color color = kButton);
// A box drawn in the world, coloured through its own material.
platform::MeshRenderer& Box(platform::GameObject& object, platform::Vector3 size, platform::Color color);
platform::GameObject& Child(platform::GameObject& parent, const std::string& name, platform::Vector3 local = {});

// The sound, texts and ad services a bonus scene needs when none came along,
// and the camera tagged as the main one.
platform::GameObject& AddCameraAndServices(platform::Scene& scene, platform::Vector3 at, platform::Vector3 angles);
// The screen canvas of a bonus scene, with the coin balance on top.
platform::Canvas& AddCanvas(const std::string& name);
// The final screen's wheel with its pointer; the disc's x3 arc lies from 70 to 180 degrees.
void BuildWheel(BonusLevel::MultiplierWheel& wheel, platform::RectTransform& rect);
// The shoot button with its ticket and ad icons, and the way out ("No thanks", "Next").
UIFinishShootButton& BuildShootButton(platform::RectTransform& parent, platform::Vector2 at);
// The next and no-thanks buttons of a final screen, both back to the level flow through the loader.
void BuildLeaveButtons(platform::RectTransform& parent, Loader::LoaderManagerBase& loader, platform::GameObject*& next,
                       platform::GameObject*& noThanks, platform::Vector2 nextAt, platform::Vector2 noThanksAt);
// The loader that takes a bonus scene back to the level flow, over the game's regions.
Loader::LoaderManagerBase& AddBonusLoader(platform::Scene& scene);
// A flat, solid ground centred at z.
void AddGround(platform::Scene& scene, float z, platform::Vector3 size, platform::Color color);

}  // namespace content::bonus_parts
