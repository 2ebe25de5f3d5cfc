/*
 * Builds rectangles, texts and buttons under a given parent and colours them from the palette. A
 * text takes its colour from the surface found by walking up from its parent, so a parent has to
 * be filled before it is written on. On buttons that one-time choice is not enough, as their
 * colour changes with their state, so a ReadableText component is tied to the button's graphic as
 * well. The objects belong to the scene's tree, and callers get references into it.
 */
#include "content/ui_look.h"

#include "framework/localization/localized_text.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/contrast.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/readable_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_builder.h"

namespace content::look {

namespace {

// The colour a text on `rect` lies on: the nearest mostly opaque image at or above it.
platform::Color Surface(platform::RectTransform& rect) {
    // The walk starts at `rect` itself and goes up to the root. Images with alpha below 0.5 are
    // passed over, as what lies behind them still decides how a text reads.
    for (platform::Transform* t = &rect.transform(); t; t = t->parent())
        if (const auto* image = t->gameObject().GetComponent<platform::Image>(); image && image->color.a >= 0.5f) {
            // Paint turns a button's image white and keeps the role's colour in the button, so the
            // image's own colour would mislead here. A button without a target graphic yet counts
            // as using this image.
            if (const auto* button = t->gameObject().GetComponent<platform::Button>();
                button && (!button->targetGraphic || button->targetGraphic.get() == image))
                return button->colors.normalColor;
            return image->color;
        }
    return Palette::panel;
}

}  // namespace

// Expand takes the smaller of the two ratios, so the whole reference stays visible: a 1920 by 1080
// window gives min(1920 / 1080, 1080 / 1920) = 0.5625, and the spare width becomes extra canvas
// units at the sides.
void FitWindow(platform::CanvasScaler& scaler) {
    scaler.uiScaleMode = platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReference;
    scaler.screenMatchMode = platform::CanvasScaler::ScreenMatchMode::Expand;
}

// An image already on the object is reused, so a second call recolours the rectangle.
platform::Image& Fill(platform::RectTransform& rect, const platform::Color& color) {
    auto* image = rect.gameObject().GetComponent<platform::Image>();
    if (!image) image = rect.gameObject().AddComponent<platform::Image>();
    image->color = color;
    return *image;
}

platform::Text& Write(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 position, platform::Vector2 size, float fontSize) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, position, size);
    auto& label = *rect.gameObject().AddComponent<platform::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = platform::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    label.color = Palette::TextOn(Surface(parent));
    // Looks at the direct parent alone. A text nested deeper in a button is tied to it by Paint,
    // if it exists by then.
    if (auto* button = parent.gameObject().GetComponent<platform::Button>()) KeepReadable(*button, label);
    return label;
}

platform::Text& Caption(platform::RectTransform& parent, const std::string& name, const std::string& key,
                        platform::Vector2 position, platform::Vector2 size, float fontSize) {
    // The key goes in as the label's text, the one place from which LocalizedText can learn it, so
    // the component is added after the text is set.
    platform::Text& label = Write(parent, name, key, position, size, fontSize);
    label.gameObject().AddComponent<Localization::LocalizedText>();
    return label;
}

void Paint(platform::Button& button, const platform::Color& role) {
    if (!button.targetGraphic) button.targetGraphic = button.GetComponent<platform::Image>();
    // White leaves the role's colour to the button's state tint alone. A target graphic that is
    // not an Image keeps its own colour.
    if (auto* image = dynamic_cast<platform::Image*>(button.targetGraphic.get())) image->color = platform::Color::White();
    auto& c = button.colors;
    c.normalColor = c.highlightedColor = c.selectedColor = role;
    // Each channel drops to 80 percent, so 0.5 becomes 0.4, and the alpha is set to 1 whatever the
    // role's alpha is.
    c.pressedColor = platform::Color(role.r * 0.8f, role.g * 0.8f, role.b * 0.8f, 1);
    c.disabledColor = Palette::disabled;
    // Has to follow the choice of target graphic above, because KeepReadable hands that graphic on
    // as the background.
    for (auto* label : button.gameObject().GetComponentsInChildren<platform::Text>(true)) KeepReadable(button, *label);
}

// An existing ReadableText is reused, so a repeated call points it at the button's present target
// graphic and does not add a second one.
void KeepReadable(platform::Button& button, platform::Text& caption) {
    auto* keeper = caption.gameObject().GetComponent<platform::ReadableText>();
    if (!keeper) keeper = caption.gameObject().AddComponent<platform::ReadableText>();
    keeper->text = &caption;
    keeper->background = button.targetGraphic.get();
    keeper->light = Palette::textOnDark;
    keeper->dark = Palette::textOnLight;
}

platform::Text& Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 position, platform::Vector2 size, float fontSize) {
    platform::Text& label = Write(parent, name, text, position, size, fontSize);
    label.raycastTarget = false;
    return label;
}

platform::GameObject& Mark(platform::RectTransform& parent, const std::string& name, platform::Vector2 position,
                           platform::Vector2 size, const platform::Color& color) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, position, size);
    Fill(rect, color).raycastTarget = false;
    return rect.gameObject();
}

platform::Button& ButtonOn(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                           platform::Vector2 position, platform::Vector2 size, const platform::Color& role) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, position, size);
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    // The caption is written before Paint, which then finds it among the children and ties it to
    // the final graphic. It is 8 units smaller each way: a 300 by 100 button gets a 292 by 92
    // caption.
    Label(rect, "Caption", caption, {}, {size.x - 8, size.y - 8});
    Paint(*button, role);
    return *button;
}

}  // namespace content::look
