/*
 * Builds the pieces bonus scenes are put together from: canvas elements, coloured world boxes, and
 * the buttons and loader that lead out of the level. Rect is the base of Panel and Label,
 * ButtonWith adds a button to a panel, and the wheel and final-screen buttons are made from those.
 * The functions hand back what they made, so the caller can place it and set the remaining links.
 * Clicks reach their components through a Ref that is checked at the press.
 */
#include "content/bonus/bonus_scene_parts.h"

#include <memory>

#include "bonus/frame/multiplier_wheel.h"
#include "bonus/frame/ui_finish_button.h"
#include "bonus/frame/ui_finish_shoot_button.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/loader_manager_base.h"
#include "framework/save/abstract_saves_data_object.h"
#include "content/scenes/scene_parts.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content::bonus_parts {

platform::RectTransform& Rect(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                              platform::Vector2 size) {
    return platform::ui::CreateRect(name, parent, at, size);
}

platform::Image& Panel(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                       platform::Vector2 size, platform::Color color) {
    auto* image = Rect(parent, name, at, size).gameObject().AddComponent<platform::Image>();
    image->color = color;
    return *image;
}

platform::Text& Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size, float fontSize, platform::Color color) {
    auto* label = Rect(parent, name, at, size).gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->color = color;
    // Text lets taps through, so a press on a caption reaches the button under it.
    label->raycastTarget = false;
    return *label;
}

// The button sits on the same object as its face. An empty caption adds no label at all, for
// buttons that bring their own content.
platform::Button& ButtonWith(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                             platform::Vector2 at, platform::Vector2 size, platform::Color color) {
    platform::Image& face = Panel(parent, name, at, size, color);
    auto* button = face.gameObject().AddComponent<platform::Button>();
    if (!caption.empty()) Label(*face.rectTransform(), "Caption", caption, {}, size, 44);
    return *button;
}

platform::MeshRenderer& Box(platform::GameObject& object, platform::Vector3 size, platform::Color color) {
    auto* renderer = object.AddComponent<platform::MeshRenderer>();
    renderer->mesh = "Cube";
    // The size goes into the renderer's bounds and not into the transform's scale, so children of
    // the object are not stretched.
    renderer->localBounds = platform::Bounds{{}, size};
    // Each call makes a new material named after the object, so colouring one box leaves the
    // others alone.
    auto material = std::make_shared<platform::Material>("Standard", object.name);
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    return *renderer;
}

// `local` is relative to the parent, and the object is created in the parent's own world.
platform::GameObject& Child(platform::GameObject& parent, const std::string& name, platform::Vector3 local) {
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

platform::GameObject& AddCameraAndServices(platform::Scene& scene, platform::Vector3 at, platform::Vector3 angles) {
    scene_parts::AddPersistentServices(scene);
    platform::GameObject& light = scene.CreateObject("Directional Light");
    light.AddComponent<platform::Light>();
    light.transform().SetEulerAngles({50, -30, 0});
    platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<platform::Camera>();
    cameraObject.transform().SetPosition(at);
    cameraObject.transform().SetEulerAngles(angles);
    return cameraObject;
}

platform::Canvas& AddCanvas(const std::string& name) {
    platform::Canvas& canvas = platform::ui::CreateCanvas(name, 5);
    platform::RectTransform& root = canvas.rectTransform();
    platform::Image& back = Panel(root, "Coins", {-300, 880}, {360, 100});
    auto* coins = back.gameObject().AddComponent<UI::UIMoneyDisplay>();
    Label(*back.rectTransform(), "CoinsCaption", "COINS", {-110, 0}, {120, 60}, 28);
    // The saved balance from the first frame, before the counter's start writes it.
    auto data = Template::Scriptable::GameDataObject::GetData();
    // Without game data or saves the counter shows 0.
    auto* saves = data ? data->main.saves.get() : nullptr;
    const std::string balance = std::to_string(saves ? saves->GetInt(Prefs::Points) : 0);
    coins->counterT = &Label(*back.rectTransform(), "Count", balance, {50, 0}, {220, 90}, 48, kGold);
    coins->center = back.rectTransform();
    return canvas;
}

// The labels are children of the disc and turn with it, while the pointer is the disc's sibling
// and stays on top.
void BuildWheel(BonusLevel::MultiplierWheel& wheel, platform::RectTransform& rect) {
    wheel._rotationDuration = 2;
    platform::Image& disc = Panel(rect, "Disc", {}, {320, 320}, {0.2f, 0.22f, 0.35f, 1});
    wheel._circleRectTransform = disc.rectTransform();
    // The disc pays 3 while it stands turned 70 to 180 degrees: the part of it
    // under the pointer then lies 90 to -20 degrees from its right, where x3 stands.
    wheel._x5RectTransform = Label(*disc.rectTransform(), "X3", "x3", {100, -70}, {120, 80}, 56, kGold).rectTransform();
    wheel._x2RectTransform = Label(*disc.rectTransform(), "X2", "x2", {-100, 70}, {120, 80}, 56).rectTransform();
    // Centred at 190 and 60 high, the pointer reaches down to 160, exactly the top edge of the 320
    // disc.
    platform::Image& pointer = Panel(rect, "Pointer", {0, 190}, {40, 60}, kGold);
    wheel._arrowAnimation = pointer.gameObject().AddComponent<platform::Animation>();
}

// Comes back switched off and only partly linked: the caller still has to set the wheel and the
// next and no-thanks buttons.
UIFinishShootButton& BuildShootButton(platform::RectTransform& parent, platform::Vector2 at) {
    platform::Button& button = ButtonWith(parent, "ShootButton", "Shoot", at, {420, 120});
    auto* shoot = button.gameObject().AddComponent<UIFinishShootButton>();
    shoot->_button = &button;
    platform::RectTransform& face = *button.gameObject().GetComponent<platform::RectTransform>();
    // The two icons share the button's right end: AD spans x 135 to 205, TICKET 95 to 205. Shown
    // together, one would cover the other.
    shoot->_adsIcon = &Label(face, "AdIcon", "AD", {170, 0}, {70, 60}, 32, kGold).gameObject();
    shoot->_skipitIcon = &Label(face, "TicketIcon", "TICKET", {150, 0}, {110, 60}, 26, kGold).gameObject();
    // The listener keeps its own copy of the Ref, so a press after the component is destroyed does
    // nothing instead of using a dead pointer.
    const platform::Ref<UIFinishShootButton> ref(shoot);
    button.onClick.AddListener([ref] {
        if (ref) ref->ButtonPressed();
    });
    button.gameObject().SetActive(false);
    return *shoot;
}

namespace {

// The object must already carry a Button, since the click is attached to it without a check.
void LeaveThrough(platform::GameObject& button, Loader::LoaderManagerBase& loader) {
    auto* leave = button.AddComponent<UIFinishButton>();
    leave->loader = &loader;
    const platform::Ref<UIFinishButton> ref(leave);
    button.GetComponent<platform::Button>()->onClick.AddListener([ref] {
        if (ref) ref->QuitBonusLevel();
    });
}

}  // namespace

// Whatever `next` and `noThanks` pointed to is overwritten. Both buttons come back switched off
// and do the same thing when pressed; they differ in place, size, colour and caption.
void BuildLeaveButtons(platform::RectTransform& parent, Loader::LoaderManagerBase& loader, platform::GameObject*& next,
                       platform::GameObject*& noThanks, platform::Vector2 nextAt, platform::Vector2 noThanksAt) {
    platform::Button& nextButton = ButtonWith(parent, "NextButton", "Next", nextAt);
    platform::Button& noThanksButton = ButtonWith(parent, "NoThanks", "No thanks", noThanksAt, {420, 100}, kQuietButton);
    next = &nextButton.gameObject();
    noThanks = &noThanksButton.gameObject();
    next->SetActive(false);
    noThanks->SetActive(false);
    LeaveThrough(*next, loader);
    LeaveThrough(*noThanks, loader);
}

// Game data has to be loaded before this call, because the regions are read straight from it.
Loader::LoaderManagerBase& AddBonusLoader(platform::Scene& scene) {
    auto gameData = Template::Scriptable::GameDataObject::GetData();
    auto* loader = scene.CreateObject("BonusLoader").AddComponent<Loader::LoaderManagerBase>();
    loader->gameData = gameData;
    loader->regions = gameData->main.levelsData;
    loader->fader = &scene_parts::AddFader();
    return *loader;
}

void AddGround(platform::Scene& scene, float z, platform::Vector3 size, platform::Color color) {
    platform::GameObject& ground = scene.CreateObject("Ground");
    // With a thickness of 0.1 the top surface lies exactly at y = 0, the height feet are placed
    // at. A different size.y would raise or lower it.
    ground.transform().SetPosition({0, -0.05f, z});
    Box(ground, size, color);
    ground.AddComponent<platform::BoxCollider>()->SetSize(size);
}

}  // namespace content::bonus_parts
