/*
 * Builds the key-chest room out of a flat interface under a canvas and a 3D room with its own
 * camera, and registers the templates for the reward pop and the opening burst. BuildChestRoom
 * makes the interface object, hangs the 3D room beneath it, then wires generator, opener, key
 * counter and buttons together through their component fields. Both the interface and the 3D part
 * end up inactive, and the entry animation holds the lists of what to switch on and off. The
 * components know the templates only by name, so RegisterChestRoomTemplates has to run before a
 * chest is opened.
 */
#include "content/templates/chest_room.h"

#include "content/palette.h"
#include "content/ui_look.h"

#include <string>

#include "framework/level_end/ui_manager.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/chests_generator.h"
#include "level_ui/chests/key_chest.h"
#include "level_ui/chests/start_chest_fade_anim.h"
#include "level_ui/chests/ui_chest_item.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using Keldrath_Game::UI::UIChestItem;
using Keldrath_Game::UI::UIChestsOpener;
using Keldrath_Game::UI::Chests::ChestOpener;
using Keldrath_Game::UI::Chests::ChestsGenerator;
using Keldrath_Game::UI::Chests::KeyChest;

// BuildRoom3D centres the grid by subtracting 1 from the column and the row from 1, which fits
// exactly three columns; another count needs those offsets changed too.
constexpr int kChestColumns = 3;
// With colliders 1.6 wide this leaves 0.9 between neighbouring chests.
constexpr float kChestSpacing = 2.5f;
// The room stands far from the battlefield so neither camera sees the other's things.
constexpr float kRoomDepth = -10000;

platform::RectTransform& Rect(platform::RectTransform& parent, const std::string& name,
                              platform::Vector2 position = {}, platform::Vector2 size = {200, 80}) {
    return platform::ui::CreateRect(name, parent, position, size);
}

platform::Image* ImageOn(platform::RectTransform& parent, const std::string& name, platform::Vector2 position = {},
                         platform::Vector2 size = {80, 80}, const platform::Color& color = Palette::icon) {
    return &look::Fill(Rect(parent, name, position, size), color);
}

platform::Button* ButtonOn(platform::RectTransform& parent, const std::string& name, platform::Vector2 position,
                           const std::string& label = {}, bool localized = false,
                           const platform::Color& role = Palette::primaryButton) {
    platform::RectTransform& rect = Rect(parent, name, position, {300, 100});
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    look::Paint(*button, role);
    // An empty label leaves the button without text. A localized label is a table key, while one
    // such as "+2" is written as it stands.
    if (!label.empty()) {
        if (localized)
            look::Caption(rect, "Text", label, {}, {300, 100});
        else
            look::Write(rect, "Text", label, {}, {300, 100});
    }
    return button;
}

// The position is relative to the parent, so moving the room to kRoomDepth carries its camera,
// shelf and chests along.
platform::GameObject& Child(platform::GameObject& parent, const std::string& name, platform::Vector3 local) {
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

// Recipe of the reward pop. The fader starts transparent and the reward pictures and the amount
// start inactive, so the pop shows nothing until its component turns parts on.
void BuildPop(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({200, 200});
    auto* pop = root.AddComponent<UIChestItem>();
    pop->fader = ImageOn(rect, "Fader", {}, {2000, 3000});
    pop->fader->SetAlpha(0);
    // The fader is far larger than the pop, so as a raycast target it would swallow presses meant
    // for whatever lies under it.
    pop->fader->raycastTarget = false;
    // The two arrays run in parallel, and the loop fills pop->icons in the same order. "Skin" has
    // to stay first, because the prize further down is built on icons.front().
    const char* kinds[] = {"Skin", "CoinsX1", "CoinsX1_5", "CoinsX2"};
    const int coins[] = {0, 3, 4, 5};
    for (int kind = 0; kind < 4; ++kind) {
        platform::Image* picture = ImageOn(rect, kinds[kind], {}, {120, 120});
        picture->gameObject().SetActive(false);
        UIChestItem::RewardIcons icons;
        icons.rewardObject = &picture->gameObject();
        // Coins stand 20 apart starting at -40, so five of them run -40, -20, 0, 20, 40. The skin
        // has a count of 0 and gets none.
        for (int i = 0; i < coins[kind]; ++i)
            icons.money.emplace_back(&ImageOn(*picture->rectTransform(), "Coin " + std::to_string(i + 1),
                                              {-40.0f + 20.0f * i, 0}, {30, 30})
                                         ->transform());
        pop->icons.push_back(std::move(icons));
    }
    pop->text = &look::Write(rect, "Amount", "", {0, -80}, {200, 80});
    pop->text->gameObject().SetActive(false);
    // The skin prize: the viewer's picture of the won tower on a glow, and
    // two buttons over the fader, shown with the prize. The pop grows to five
    // times, so they are laid out at a fifth.
    platform::GameObject& prizeObject = *pop->icons.front().rewardObject;
    // This hides just the picture's own square; the glow, the tower's picture and the buttons are
    // children with their own graphics and stay visible.
    prizeObject.GetComponent<platform::Image>()->SetAlpha(0);
    platform::RectTransform& prize = *prizeObject.GetComponent<platform::RectTransform>();
    // The glow is made before the picture, so it is drawn behind it.
    pop->particle = ImageOn(prize, "Glow", {}, {180, 180});
    pop->rawImage = ImageOn(prize, "SkinPicture", {}, {160, 160});
    pop->texture = "ChestSkinPrize";
    // The callbacks hold a Ref and test it, so a press after the component is gone does nothing.
    const platform::Ref<UIChestItem> ref(pop);
    // ButtonOn makes both the button and its caption 300 by 100, so every rectangle below is
    // resized, inactive ones included. At five times the size, 64 by 22 becomes 320 by 110. The
    // buttons' centres at -36 and 36 leave a gap of 8 between them.
    const auto small = [](platform::Button& button) {
        for (platform::RectTransform* r : button.gameObject().GetComponentsInChildren<platform::RectTransform>(true))
            r->SetSizeDelta({64, 22});
    };
    platform::Button* apply = ButtonOn(prize, "ClaimSkinButton", {-36, -70}, "claim", true);
    small(*apply);
    apply->onClick.AddListener([ref] {
        if (ref) ref->ApplySkin();
    });
    platform::Button* later = ButtonOn(prize, "LaterButton", {36, -70}, "later", true, Palette::secondaryButton);
    small(*later);
    later->onClick.AddListener([ref] {
        if (ref) ref->SetHide();
    });
    pop->applyBtn = &apply->transform();
    pop->laterBtn = &later->transform();
}

// The nine chests on their shelf, the room camera and the prize tower's place.
platform::GameObject& BuildRoom3D(platform::GameObject& parent) {
    platform::GameObject& room = Child(parent, "Room", {0, kRoomDepth, 0});
    platform::GameObject& cameraObject = Child(room, "RoomCamera", {0, 0, -10});
    cameraObject.tag = "MainCamera";
    auto* camera = cameraObject.AddComponent<platform::Camera>();
    auto* opener = room.AddComponent<ChestOpener>();
    opener->camera = camera;
    opener->particles = kChestBurstTemplate;
    auto* generator = room.AddComponent<ChestsGenerator>();
    generator->opener = opener;
    generator->spawnChestChance = 0.3f;
    // The top row of chests is centred at 2.5 and its colliders end at 3.3, so the tower appears
    // above them.
    generator->towerSpawn = &Child(room, "TowerSpawn", {0, 4.5f, 1}).transform();
    platform::GameObject& shelf = Child(room, "Chests", {});
    for (int i = 0; i < UIChestsOpener::kChests; ++i) {
        // Chests fill rows from the top left: chest 0 lands at (-2.5, 2.5), chest 5 (column 2, row
        // 1) at (2.5, 0) and chest 8 at (2.5, -2.5). The generator's list keeps this order.
        const float x = kChestSpacing * static_cast<float>(i % kChestColumns - 1);
        const float y = kChestSpacing * static_cast<float>(1 - i / kChestColumns);
        platform::GameObject& chestObject = Child(shelf, "Chest " + std::to_string(i + 1), {x, y, 0});
        // Collider and KeyChest share one object while the renderer sits on a child, so whatever
        // hits the box finds the KeyChest right there.
        chestObject.AddComponent<platform::BoxCollider>()->SetSize({1.6f, 1.6f, 1.6f});
        auto* chest = chestObject.AddComponent<KeyChest>();
        Child(chestObject, "KeyChest", {}).AddComponent<platform::MeshRenderer>();
        generator->chests.emplace_back(chest);
    }
    return room;
}

// A key drawn in a 60-unit square (bow, shaft, two bits): plain squares
// would not say what the slots are for.
void DrawKey(platform::RectTransform& square, const platform::Color& color) {
    struct Piece {
        platform::Vector2 at, size;
    };
    // The pieces overlap to read as one shape: the bow spans -25 to -3, the shaft -9 to 25, and
    // the bits start inside the shaft's lower edge. All stay within the square's 30 units either
    // way.
    for (const Piece& p : {Piece{{-14, 0}, {22, 22}}, Piece{{8, 0}, {34, 8}}, Piece{{14, -8}, {6, 10}},
                           Piece{{22, -8}, {6, 10}}})
        ImageOn(square, "KeyMark", p.at, p.size, color)->raycastTarget = false;
}

}  // namespace

// The "Backward" row is made after "Forward", so a key that is switched on covers the empty slot
// at the same spot.
void BuildKeySlots(platform::RectTransform& counter, int slots) {
    platform::RectTransform& fronts = Rect(counter, "Forward", {}, {300, 100});
    platform::RectTransform& backs = Rect(counter, "Backward", {}, {300, 100});
    for (int i = 0; i < slots; ++i) {
        // Centres the row whatever its length: three slots stand at -80, 0, 80 and four at -120,
        // -40, 40, 120.
        const platform::Vector2 at{80.0f * (static_cast<float>(i) - static_cast<float>(slots - 1) / 2), 0};
        // An empty slot shows a faint key, a held key a dark one on gold.
        platform::Image* slot = ImageOn(fronts, "Slot " + std::to_string(i + 1), at, {60, 60}, Palette::panelInset);
        DrawKey(*slot->rectTransform(), Palette::disabled);
        platform::Image* key = ImageOn(backs, "Key " + std::to_string(i + 1), at, {60, 60});
        DrawKey(*key->rectTransform(), Palette::textOnLight);
        key->gameObject().SetActive(false);
    }
    // Called last, once all slots and keys stand. Callers that want it must add the UIKeyCounter,
    // with its flags set, before calling this function; without one the slots are just built.
    if (auto* keys = counter.gameObject().GetComponent<Keldrath_Game::UI::UIKeyCounter>()) keys->GetKeys();
}

void RegisterChestRoomTemplates(platform::World& world) {
    // The lookups make a repeated call harmless: a template already registered under the name is
    // kept.
    if (!world.templates().Find(kChestItemTemplate)) world.templates().Register(kChestItemTemplate, BuildPop);
    if (!world.templates().Find(kChestBurstTemplate))
        world.templates().Register(kChestBurstTemplate, [](platform::GameObject& root) {
            auto* ps = root.AddComponent<platform::ParticleSystem>();
            ps->main.loop = false;
            ps->main.duration = 1;
            ps->main.startLifetime = 0.6f;
            // No steady emission: the particles come from the single burst of 25 at time 0, and
            // each has faded after 0.6 of the system's 1 second.
            ps->emission.rateOverTime = 0;
            ps->emission.bursts = {{0, 25}};
        });
}

// Reads winUI and coinsAdd at once, so both fields must be filled before the call; otherwise the
// room would have nothing to hide in their place.
platform::GameObject& BuildChestRoom(platform::RectTransform& root, Template::Managers::UIManager& screens) {
    platform::GameObject& room =
        BuildChestRoom(root, ChestRoomSetup{{screens.winUI.get(), screens.coinsAdd.get()}, nullptr,
                                            Template::Managers::UIManager::kKeysForChestRoom});
    screens.chestWindow = &room;
    return room;
}

platform::GameObject& BuildChestRoom(platform::RectTransform& root, const ChestRoomSetup& setup) {
    platform::RectTransform& chestRoom = Rect(root, "ChestRoom");
    platform::ui::Stretch(chestRoom);
    platform::GameObject& roomObject = chestRoom.gameObject();

    // Drawn first: over the screens below, under the room's own controls.
    platform::RectTransform& fadeRect = Rect(chestRoom, "Fade");
    platform::ui::Stretch(fadeRect);
    auto* fade = &look::Fill(fadeRect, Palette::panel);
    fade->SetAlpha(0);

    auto* enter = roomObject.AddComponent<Keldrath_Game::StartChestFadeAnim>();
    enter->fade = fade;
    platform::GameObject& room3D = BuildRoom3D(roomObject);
    // The interface object is switched off as well at the end. This inner switch keeps the chests
    // and their camera out of sight between the opening of the interface and the moment the entry
    // animation goes through its list.
    room3D.SetActive(false);
    enter->objectsToActive = {&room3D};
    for (platform::GameObject* o : setup.hide) enter->objectsToDisable.emplace_back(o);
    enter->notBaseLevelCamera = setup.sceneCamera;

    auto* ui = roomObject.AddComponent<UIChestsOpener>();
    ui->generator = room3D.GetComponent<ChestsGenerator>();
    ui->opener = room3D.GetComponent<ChestOpener>();
    ui->chestItem = kChestItemTemplate;
    platform::RectTransform& items = Rect(chestRoom, "Items");
    platform::ui::Stretch(items);
    ui->itemsParent = &items.transform();

    platform::RectTransform& counterRect = Rect(chestRoom, "RoomKeyCounter", {0, 700}, {300, 100});
    auto* counter = counterRect.gameObject().AddComponent<Keldrath_Game::UI::UIKeyCounter>();
    // Set before BuildKeySlots, which ends by calling GetKeys on this component.
    counter->enableCounter = true;
    BuildKeySlots(counterRect, setup.slots);
    ui->counter = &counterRect.gameObject();
    // Generator and interface share this one counter, so both refer to the same keys.
    ui->generator->counter = counter;

    platform::Image* best = ImageOn(chestRoom, "BestReward", {0, 520}, {200, 60}, Palette::panel);
    ui->opener->bestReward = &best->gameObject();

    const platform::Ref<UIChestsOpener> ref(ui);
    platform::Button* getKeys = ButtonOn(chestRoom, "GetKeysButton", {0, -600}, "+2");
    ui->rewardedButton.button = getKeys;
    // What pays reads on the button: an ad, or a ticket while one is held.
    const auto payMark = [&](const char* name, const char* caption, const platform::Color& back) {
        // The mark spans -144 to -32 on a button 300 wide, which leaves the middle to the "+2".
        // Both marks take this same place, so showing both would put the ticket over the ad.
        platform::Image* mark = ImageOn(*getKeys->rectTransform(), name, {-88, 0}, {112, 50}, back);
        look::Write(*mark->rectTransform(), "Caption", caption, {}, {108, 46});
        return mark;
    };
    ui->rewardedButton.rewardedIcon = payMark("AdIcon", "AD", Palette::panel);
    ui->rewardedButton.ticketIcon = payMark("TicketIcon", "TICKET", Palette::secondaryButton);
    getKeys->onClick.AddListener([ref] {
        if (ref) ref->GetKeys();
    });
    getKeys->gameObject().SetActive(false);
    ui->buyKeys = &getKeys->gameObject();
    // The two buttons share one place and one callback and differ in caption and colour. Both
    // start hidden, each under its own field, so either can be shown alone.
    for (const char* name : {"NoThanks", "NextButton"}) {
        const bool next = std::string(name) == "NextButton";
        platform::Button* leave = ButtonOn(chestRoom, name, {0, -760}, next ? "next" : "no_thanks", true,
                                           next ? Palette::primaryButton : Palette::secondaryButton);
        leave->onClick.AddListener([ref] {
            if (ref) ref->NoThanks();
        });
        leave->gameObject().SetActive(false);
        (std::string(name) == "NoThanks" ? ui->noThanks : ui->next) = &leave->gameObject();
    }
    roomObject.SetActive(false);
    return roomObject;
}

}  // namespace content
