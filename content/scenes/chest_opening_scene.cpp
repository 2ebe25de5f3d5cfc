/*
 * Registers the chest models and the scene that reveals a chest, and builds both on demand.
 * RegisterChestOpening stores builders under names; the stage appears when the scene is asked for.
 * The stage builder makes the opener first, then hands it the camera, podium, chest, unit and
 * particles through its visuals, and last its canvas, cards and counters. The root stays off
 * during that wiring and is switched on as the final step. What happens during a reveal is driven
 * by the opener and its reward spawner, which find their parts through the pointers set here.
 */
#include "content/scenes/chest_opening_scene.h"

#include <memory>
#include <string>

#include "content/paint.h"
#include "content/palette.h"
#include "content/ui_look.h"
#include "framework/config/game_data_object.h"
#include "framework/config/design_colors_mapper.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/chest/lobby_chest_opener_animation_events.h"
#include "lobby/chest/lobby_ui_chest_opener_item.h"
#include "lobby/chest/lobby_ui_chest_opener_reward_spawner.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

// Far below the battlefield: the level's camera never sees the stage.
constexpr platform::Vector3 kStage{0, -300, 0};
// Above the level's screens, below the developer panel.
constexpr int kRevealSortingOrder = 300;

// The model text is the name the template is registered under, so it has to match the lobby data
// exactly. It points at a string literal, so copies of this struct stay valid for the whole run.
struct ChestLook {
    const char* model;
    platform::Color color;
};
// The models LobbyData.json's chestsIcons name, by chest type.
constexpr ChestLook kChests[] = {{"Chest Wood", Hex(0x8A5A2B)},
                                 {"Chest Bronze", Hex(0xB0703A)},
                                 {"Chest Silver", Hex(0xB8C0CC)},
                                 {"Chest Gold", Hex(0xE8B830)},
                                 {"Chest Legendary", Hex(0x9B4DD8)}};

// Position and scale are local to the parent, so a box follows the stage or the chest it belongs
// to. The object's name also goes into the material's name.
platform::GameObject& Box(platform::World& world, const std::string& name, platform::Transform* parent,
                          platform::Vector3 at, platform::Vector3 scale, platform::Color color) {
    platform::GameObject& o = world.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    o.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Paint("Chest " + name, color));
    return o;
}

// Event times are in the same unit as the length and should lie within it, as 0.45 does in a clip
// of 0.6. The events are taken by value and moved into the clip.
platform::AnimationClip Clip(const char* name, float length, std::vector<platform::AnimationEvent> events) {
    platform::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.events = std::move(events);
    return clip;
}

// A chest model: a body and a lid, its clips calling the sound hooks.
void BuildChest(platform::GameObject& root, const ChestLook& look) {
    // Taken as a unit box centred on its position, the body spans heights 0 to 0.8 and the lid 0.8
    // to 1.1, so the two meet without a gap. Change one height and the other's position has to
    // follow.
    Box(root.world(), "Body", &root.transform(), {0, 0.4f, 0}, {1.4f, 0.8f, 1.0f}, look.color);
    // The lid gets 80% of each colour channel to set it off from the body: a channel of 0.5
    // becomes 0.4. Alpha is fixed at 1 and not taken from the look.
    Box(root.world(), "Lid", &root.transform(), {0, 0.95f, 0}, {1.5f, 0.3f, 1.1f}, platform::Color{look.color.r * 0.8f, look.color.g * 0.8f, look.color.b * 0.8f, 1});
    // The hooks sit on the same object as the Animation. The clips name them by string, so the
    // compiler won't notice if a hook is renamed on one side.
    root.AddComponent<Lobby::Lobby_ChestOpenerAnimationEvents>();
    auto* clips = root.AddComponent<platform::Animation>();
    clips->AddClip(Clip("ChestOpenerIdle", 0.6f, {{0.45f, "OnChestDropped"}}));
    clips->AddClip(Clip("ChestOpenerOpen", 0.8f, {{0.05f, "OnChestStartOpen"}, {0.6f, "OnChestOpened"}}));
    // This makes the drop clip the default; the opening clip has to be asked for by name.
    clips->clip = "ChestOpenerIdle";
}

// Makes a one-shot effect that stays silent until something plays it, since both looping and play
// on awake are off. The continuous rate is zero, so particles come from the single burst entry,
// capped at 40. At speed 3 for 0.6 seconds a particle travels about 1.8 units.
platform::ParticleSystem& Burst(platform::World& world, const char* name, platform::Transform& parent) {
    platform::GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition({0, 1, 0});
    auto* particles = o.AddComponent<platform::ParticleSystem>();
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.duration = 0.6f;
    particles->main.startLifetime = 0.6f;
    particles->main.startSpeed = 3;
    particles->main.startSize = 0.15f;
    particles->main.startColor = Palette::icon;
    particles->main.maxParticles = 40;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, 30, 1, 0.01f}};
    return *particles;
}

// Wraps look::Write and turns off tap detection, so that a caption lying over a button or a card
// doesn't catch the tap itself.
platform::Text& Write(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size, float fontSize = look::kTextSize) {
    platform::Text& label = look::Write(parent, name, text, at, size, fontSize);
    label.raycastTarget = false;
    return label;
}

// Builds one card and fills in the item's pointers; the caption starts empty and no reward is
// chosen here. Every graphic ignores taps. In a card 220 high the icon spans 10 to 100 above the
// centre and the caption strip runs from -4 down to -106, so text never runs over the icon.
Lobby::Lobby_UIChestOpenerItem& Card(platform::RectTransform& parent, const std::string& name,
                                     std::shared_ptr<const Lobby::Lobby_LobbyDataSO> lobbyData) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, {}, {190, 220});
    auto* card = rect.gameObject().AddComponent<Lobby::Lobby_UIChestOpenerItem>();
    card->itemRect = &rect;
    card->lobbyData = std::move(lobbyData);
    // The kind's colour frames the icon; the caption has a dark strip of its own.
    card->background = &look::Fill(rect, Palette::panelInset);
    card->background->raycastTarget = false;
    platform::RectTransform& icon = platform::ui::CreateRect("Icon", rect, {0, 55}, {90, 90});
    card->image = &look::Fill(icon, Palette::icon);
    card->image->raycastTarget = false;
    // The hero picture lies exactly over the plain icon, with the same place and size, so the two
    // are alternatives for one spot.
    platform::RectTransform& heroIcon = platform::ui::CreateRect("HeroIcon", rect, {0, 55}, {90, 90});
    card->heroImage = &look::Fill(heroIcon, Palette::playerSide);
    card->heroImage->raycastTarget = false;
    platform::RectTransform& strip = platform::ui::CreateRect("CaptionStrip", rect, {0, -55}, {182, 102});
    look::Fill(strip, Palette::panel).raycastTarget = false;
    card->text = &Write(strip, "Caption", "", {}, {178, 100});
    platform::RectTransform& upgrade = platform::ui::CreateRect("HeroUpgrade", rect, {66, 82}, {48, 48});
    look::Fill(upgrade, Palette::panel).raycastTarget = false;
    Write(upgrade, "Arrow", "+", {}, {48, 48});
    // The upgrade mark and the blink are handed over as objects, not images, so that switching one
    // off takes its children, such as the arrow, with it.
    card->heroUpgrade = &upgrade.gameObject();
    platform::RectTransform& blink = platform::ui::CreateRect("Blink", rect, {-66, 82}, {24, 24});
    look::Fill(blink, Palette::textOnDark).raycastTarget = false;
    card->blink = &blink.gameObject();
    return *card;
}

// Two rows of five rest points above the chest.
platform::Vector2 RestPoint(int i) {
    // Integer division and remainder turn the index into a row and a column. Index 0 gives (-410,
    // 470), and index 7 gives row 1, column 2, so (0, 235). Steps of 205 and 235 leave 15 units
    // between cards of 190 by 220. An index of 10 or more would start a third row at height 0.
    const int row = i / 5;
    const int column = i % 5;
    return {static_cast<float>(column - 2) * 205.0f, 470.0f - static_cast<float>(row) * 235.0f};
}

// Creates the spawner and gives it its cards, hint, captions, close button and fader, then adds
// the opener's own live card and counters. The layer holds the cards and their rest points; the
// rest hangs on the root, so it can show while the layer is off.
void BuildCardLayer(platform::World& world, Lobby::Lobby_ChestOpener& opener, platform::RectTransform& root,
                    const std::shared_ptr<const Lobby::Lobby_LobbyDataSO>& lobbyData) {
    platform::RectTransform& layer = platform::ui::CreateRect("RewardCards", root, {}, look::kReference);
    auto* spawner = layer.gameObject().AddComponent<Lobby::Lobby_UIChestOpenerRewardSpawner>();
    opener.uiRewardSpawner = spawner;
    spawner->background = &look::Fill(layer, Palette::shade);
    spawner->background->raycastTarget = false;
    // Points and cards are added in pairs, so the same index in both lists belongs together. Cards
    // start switched off.
    for (int i = 0; i < kChestCardSlots; ++i) {
        platform::RectTransform& point =
            platform::ui::CreateRect("CardPoint " + std::to_string(i), layer, RestPoint(i), {10, 10});
        spawner->points.emplace_back(&point);
        Lobby::Lobby_UIChestOpenerItem& card = Card(layer, "RewardCard " + std::to_string(i), lobbyData);
        card.gameObject().SetActive(false);
        spawner->items.emplace_back(&card);
    }
    // The hint, the figure's caption and the close button show without the
    // cards (a figure has none), so they hang beside the layer.
    platform::RectTransform& hint = platform::ui::CreateRect("TapToOpenChest", root, {0, -430}, {520, 90});
    Write(hint, "Caption", "Tap to open", {}, {500, 86}, look::kTitleSize);
    spawner->tapToOpenChest = &hint.gameObject();
    spawner->archerText = &Write(root, "ArcherCaption", "", {0, 560}, {600, 180}, look::kTitleSize);
    spawner->archerText->gameObject().SetActive(false);
    platform::RectTransform& closeRect = platform::ui::CreateRect("CloseChestButton", root, {0, 188}, {300, 100});
    closeRect.gameObject().AddComponent<platform::Image>();
    auto* close = closeRect.gameObject().AddComponent<platform::Button>();
    Write(closeRect, "Caption", "Close", {}, {296, 96});
    look::Paint(*close, Palette::primaryButton);
    // The click holds a Ref and checks it, so a tap that comes after the opener is gone does
    // nothing.
    close->onClick.AddListener(&opener, [ref = platform::Ref<Lobby::Lobby_ChestOpener>(&opener)] {
        if (ref) ref->Hide();
    });
    spawner->closeButton = &closeRect.gameObject();
    platform::RectTransform& fader = platform::ui::CreateRect("Fader", root, {}, look::kReference);
    // Starts fully transparent over the whole window. With tap detection off, it can't swallow
    // taps meant for the close button.
    spawner->fader = &look::Fill(fader, Hex(0x000000, 0.0f));
    spawner->fader->raycastTarget = false;
    // Comes after the spawner's fields above are assigned; set any new field before this call.
    spawner->ResetUI();
    layer.gameObject().SetActive(false);

    // A hero already owned shows as one big card.
    Lobby::Lobby_UIChestOpenerItem& live = Card(root, "LiveCard", lobbyData);
    // Doubling the scale makes the 190 by 220 card show at 380 by 440 with its inner layout
    // unchanged. This card isn't in the spawner's list, so it takes up none of the ten slots.
    live.transform().SetLocalScale(platform::Vector3::One() * 2.0f);
    opener.chestVisuals.liveCard = &live.gameObject();
    opener.chestVisuals.liveCardItem = &live;
    live.gameObject().SetActive(false);

    platform::RectTransform& coins = platform::ui::CreateRect("CoinsCounter", root, {}, {10, 10});
    opener.chestVisuals.coinsAnimator = coins.gameObject().AddComponent<Lobby::Lobby_UIRewardCoinsDrawer>();
    platform::RectTransform& gems = platform::ui::CreateRect("GemsCounter", root, {}, {10, 10});
    opener.chestVisuals.gemsAnimator = gems.gameObject().AddComponent<Lobby::Lobby_UIRewardCoinsDrawer>();
    (void)world;
}

void BuildChestOpening(platform::Scene& scene) {
    platform::World& world = scene.world();
    auto lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    platform::GameObject& root = scene.CreateObject("ChestOpener");
    // Switched off before the opener is added and on again at the very end, so that the opener
    // doesn't go live with half of its pointers unset.
    root.SetActive(false);
    root.transform().SetPosition(kStage);
    auto* opener = root.AddComponent<Lobby::Lobby_ChestOpener>();
    Lobby::Lobby_ChestOpener::ChestVisuals& stage = opener->chestVisuals;
    stage.gameData = Template::Scriptable::GameDataObject::GetData();
    stage.lobbyData = lobbyData;

    // The camera hangs from a pivot at the stage's centre, so turning the pivot swings the camera
    // around the podium at a constant distance.
    platform::GameObject& center = world.CreateObject("CameraCenter", &root.transform());
    stage.cameraCenter = &center.transform();
    platform::GameObject& lens = world.CreateObject("ChestCamera", &center.transform());
    // From 3.2 up and 7 back, a downward tilt of 18 degrees drops the line of sight by about 2.3
    // over that distance. It crosses the centre at a height near 0.9, about the level of the lid.
    lens.transform().SetLocalPosition({0, 3.2f, -7});
    lens.transform().SetLocalEulerAngles({18, 0, 0});
    auto* camera = lens.AddComponent<platform::Camera>();
    camera->depth = 10;
    // A solid clear gives the reveal a plain backdrop instead of leaving what a camera of lower
    // depth has drawn.
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = Palette::panel;
    camera->fieldOfView = 50;
    world.CreateObject("ChestLight", &root.transform()).AddComponent<platform::Light>()->intensity = 1.1f;

    // The podium is 0.4 high and centred at -0.2, so its top is at height 0, where the base of a
    // chest rests.
    platform::GameObject& podium = Box(world, "Podium", &root.transform(), {0, -0.2f, 0}, {3.4f, 0.4f, 3.4f},
                                       Palette::panelInset);
    stage.podium = &podium.transform();
    // An empty holder with no model of its own yet. The drop's animator sits here, apart from the
    // Animation on the chest model, so the fall and the opening don't share a component. It starts
    // switched off.
    platform::GameObject& chest = world.CreateObject("Chest", &root.transform());
    auto drop = std::make_shared<platform::AnimatorController>();
    drop->AddState("Idle", 1, true);
    drop->AddState("ChestDrop", 0.5f, false);
    auto* dropAnimator = chest.AddComponent<platform::Animator>();
    dropAnimator->SetRuntimeAnimatorController(drop);
    stage.chestDropAnimation = dropAnimator;
    stage.chest = &chest.transform();
    chest.SetActive(false);
    platform::GameObject& unit = world.CreateObject("Unit", &root.transform());
    stage.unit = &unit.transform();
    // Both effects are children of the root, not of the chest or the unit, so switching either of
    // those off doesn't cut a burst short.
    stage.unitPoof = &Burst(world, "UnitPoof", root.transform());
    stage.particleSystem = &Burst(world, "OpenBurst", root.transform());

    platform::Canvas& canvas = platform::ui::CreateCanvas("ChestOpeningCanvas", kRevealSortingOrder);
    opener->screen = &canvas.gameObject();
    // The scaler is used without a null check, so the canvas has to come with one.
    look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    platform::RectTransform& ui = canvas.rectTransform();
    // Takes every tap while the reveal shows: nothing of the screens under it is pressed.
    platform::RectTransform& blocker = platform::ui::CreateRect("RevealBlocker", ui, {}, look::kReference);
    // Alpha 0 hides the image, yet it still takes taps because its raycast flag is on; don't turn
    // that off just because nothing is visible.
    look::Fill(blocker, Hex(0x000000, 0.0f)).raycastTarget = true;
    // The floor in front of the podium hides the screens' controls under the reveal.
    platform::RectTransform& floor = platform::ui::CreateRect("RevealFloor", ui, {0, -645}, {look::kReference.x, 630});
    // At 630 high and centred on -645, the floor covers heights -960 to -330. The hint at -430 and
    // the archer text at -600 both lie within that band.
    look::Fill(floor, Palette::panel).raycastTarget = false;
    platform::RectTransform& label = platform::ui::CreateRect("GetArcherText", ui, {0, -600}, {700, 90});
    stage.getArcherText = &Write(label, "Text", "", {}, {700, 90});
    BuildCardLayer(world, *opener, ui, lobbyData);
    root.SetActive(true);
}

}  // namespace

// Has to run before anyone asks for a chest model or for this scene by name. Each template's
// builder holds its own copy of the look, so it doesn't depend on the loop variable.
void RegisterChestOpening(platform::World& world) {
    for (const ChestLook& chest : kChests)
        world.templates().Register(chest.model, [chest](platform::GameObject& root) { BuildChest(root, chest); });
    world.scenes().Register(kChestOpeningScene, BuildChestOpening);
}

}  // namespace content
