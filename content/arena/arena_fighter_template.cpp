/*
 * Builds the arena's fighter and the items it can wear or wield out of coloured boxes.
 * RegisterArenaFighterTemplates enters a build function by name for the fighter, for the epaulet
 * and for each row of the item table; objects are then made from those names. The fighter carries
 * a BonesData whose transforms mark where things can be attached, and a builder component that
 * points to it. The item functions keep references into the table, so the table has to outlive
 * them.
 */
#include "content/arena/arena_fighter_template.h"

#include <string>
#include <vector>

#include "arena/items/arena_arrowman_builder.h"
#include "arena/items/arena_data_holder.h"
#include "arena/items/arena_item_model.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "content/bonus/bonus_scene_parts.h"
#include "content/palette.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace content {

namespace {

using bonus_parts::Box;
using bonus_parts::Child;
using platform::Color;
using platform::GameObject;
using platform::Vector3;

constexpr Color kSkin = Hex(0xF0C8A0);
constexpr Color kShirt = Hex(0xB08A5A);
constexpr Color kTrousers = Hex(0x6A5E4A);
constexpr Color kEyes = Hex(0x1E1A18);

// The position is relative to the parent. The new object is returned so that further parts can
// hang on it.
GameObject& Part(GameObject& parent, const std::string& name, Vector3 at, Vector3 size, Color color) {
    GameObject& o = Child(parent, name, at);
    Box(o, size, color);
    return o;
}

// The bones hang in a tree as a skeleton's would, so that moving the spine
// carries the head and the arms and what is worn on them.
void BuildFighter(GameObject& root) {
    // The builder gets its pointers to the bones and the data before the bones are filled in. That
    // works because it points to the same component that the lines below complete.
    auto* bones = root.AddComponent<BonesData>();
    auto* data = root.AddComponent<ArenaDataHolder>();
    data->health = 100;
    data->damage = 25;
    auto* builder = root.AddComponent<Arena::ArenaArrowmanBuilder>();
    builder->bones = bones;
    builder->data = data;

    // The legs hang on the root, not on the pelvis, so they stay put when the upper body moves.
    Part(root, "LegL", {-0.17f, 0.5f, 0}, {0.26f, 1.0f, 0.3f}, kTrousers);
    Part(root, "LegR", {0.17f, 0.5f, 0}, {0.26f, 1.0f, 0.3f}, kTrousers);
    // Heights add up along the tree: the pelvis at 1.1 reaches up to 1.25, and the spine, 0.55
    // higher at 1.65 and 0.8 tall, starts right there. Changing one offset moves everything above
    // it.
    GameObject& pelvis = Part(root, "Pelvis", {0, 1.1f, 0}, {0.66f, 0.3f, 0.36f}, kTrousers);
    bones->torso = &pelvis.transform();
    // These two have no box of their own; they mark places on the pelvis, as the other holders
    // below do elsewhere.
    bones->belt = &Child(pelvis, "Belt").transform();
    bones->beltHolder = &Child(pelvis, "BeltHolder").transform();

    GameObject& spine = Part(pelvis, "Spine", {0, 0.55f, 0}, {0.72f, 0.8f, 0.4f}, kShirt);
    bones->spine = &spine.transform();
    bones->midSpineHolder = &Child(spine, "MidSpineHolder").transform();
    GameObject& head = Part(spine, "Head", {0, 0.68f, 0}, {0.46f, 0.5f, 0.46f}, kSkin);
    // The head's front is at 0.23, so eyes centred at 0.235 stand out of it a little instead of
    // vanishing inside. This also makes +z the direction the fighter faces.
    Part(head, "Eyes", {0, 0.05f, 0.235f}, {0.3f, 0.06f, 0.02f}, kEyes);
    bones->head = &head.transform();

    // The arms' bones sit at the shoulders; the weapons are held in the left hand.
    GameObject& armL = Child(spine, "ArmL", {-0.5f, 0.32f, 0});
    // Lowered by half its length of 0.76, so that its top is at the shoulder and turning the bone
    // swings the arm from there, not about its middle.
    Part(armL, "ArmLMesh", {0, -0.38f, 0}, {0.2f, 0.76f, 0.24f}, kShirt);
    Part(armL, "HandL", {0, -0.8f, 0}, {0.16f, 0.14f, 0.16f}, kSkin);
    bones->lArm = &armL.transform();
    // Each kind of weapon has its own point close to the left hand's box at −0.8, with a slightly
    // different offset.
    bones->spearHand = &Child(armL, "SpearHand", {0, -0.8f, 0.08f}).transform();
    bones->crossbowHand = &Child(armL, "CrossbowHand", {0, -0.75f, 0.12f}).transform();
    bones->axeHolder = &Child(armL, "AxeHolder", {0, -0.8f, 0.06f}).transform();
    GameObject& armR = Child(spine, "ArmR", {0.5f, 0.32f, 0});
    Part(armR, "ArmRMesh", {0, -0.38f, 0}, {0.2f, 0.76f, 0.24f}, kShirt);
    Part(armR, "HandR", {0, -0.8f, 0}, {0.16f, 0.14f, 0.16f}, kSkin);
    bones->rArm = &armR.transform();
    bones->arrowHand = &Child(armR, "ArrowHand", {0, -0.8f, 0}).transform();
}

// Chooses the branch in BuildItem. The switch there has no default, so a value added here without
// a case would give an empty object without a model component.
enum class Shape {
    Bow, Crossbow, Axe, Spear, Hammer,
    Cap, Hood, Helm, NasalHelm, HornedHelm, CrestedHelm, KnightHelm, Crown,
    Vest, Coat, Plate, Robe
};

// The model is the name under which the item is registered, so it must match the name by which the
// item is asked for, and no two rows may share one.
struct ItemLook {
    const char* model;
    Shape shape;
    Color main;
    Color trim;
};

// Every item of the collection; better items look heavier and brighter.
const std::vector<ItemLook>& Looks() {
    // Made at the first call and kept until the program ends. The registered functions refer to
    // these rows, so the list must stay static and unchanged.
    static const std::vector<ItemLook> looks = {
        {"ArenaWeapon_bow_wood", Shape::Bow, Hex(0x8B5A2B), Hex(0xD8CFC0)},
        {"ArenaWeapon_bow_hunter", Shape::Bow, Hex(0x5E7A3A), Hex(0xD8CFC0)},
        {"ArenaWeapon_axe_hand", Shape::Axe, Hex(0x6B4A2A), Hex(0xB8BEC8)},
        {"ArenaWeapon_bow_long", Shape::Bow, Hex(0x6E3F1E), Hex(0xE8E0D0)},
        {"ArenaWeapon_spear_light", Shape::Spear, Hex(0x8B6B43), Hex(0xC8CED8)},
        {"ArenaWeapon_crossbow_light", Shape::Crossbow, Hex(0x7A5532), Hex(0xA0A6B0)},
        {"ArenaWeapon_bow_composite", Shape::Bow, Hex(0x3E2A1A), Hex(0xC9853A)},
        {"ArenaWeapon_hammer_war", Shape::Hammer, Hex(0x4A3A2A), Hex(0x8E96A3)},
        {"ArenaWeapon_crossbow_heavy", Shape::Crossbow, Hex(0x3A3A40), Hex(0x7A8290)},
        {"ArenaWeapon_bow_dragon", Shape::Bow, Hex(0xA82A22), Hex(0xF2C230)},
        {"ArenaHelmet_cap_leather", Shape::Cap, Hex(0x7A4A22), Hex(0x5A3418)},
        {"ArenaHelmet_hood_wool", Shape::Hood, Hex(0x4E6A4A), Hex(0x3A5238)},
        {"ArenaHelmet_helm_iron", Shape::Helm, Hex(0x7E838C), Hex(0x5E636C)},
        {"ArenaHelmet_helm_nasal", Shape::NasalHelm, Hex(0x8A9099), Hex(0x6A7079)},
        {"ArenaHelmet_helm_horned", Shape::HornedHelm, Hex(0x737880), Hex(0xE8E0C8)},
        {"ArenaHelmet_helm_steel", Shape::Helm, Hex(0xB4BCC8), Hex(0x8E96A3)},
        {"ArenaHelmet_helm_crested", Shape::CrestedHelm, Hex(0xA8B0BC), Hex(0xC8453B)},
        {"ArenaHelmet_helm_knight", Shape::KnightHelm, Hex(0xC8CED8), Hex(0x5A6070)},
        {"ArenaHelmet_helm_royal", Shape::Crown, Hex(0xF2C230), Hex(0xC8453B)},
        {"ArenaHelmet_helm_null", Shape::Helm, Hex(0x9A9A9A), Hex(0x7A7A7A)},
        {"ArenaBody_vest_cloth", Shape::Vest, Hex(0xB8A888), Hex(0x8A7A5A)},
        {"ArenaBody_jerkin_leather", Shape::Vest, Hex(0x7A4A22), Hex(0x5A3418)},
        {"ArenaBody_coat_padded", Shape::Coat, Hex(0x5A6A8A), Hex(0x3A4A6A)},
        {"ArenaBody_mail_chain", Shape::Coat, Hex(0x8E96A3), Hex(0x6A7079)},
        {"ArenaBody_mail_scale", Shape::Coat, Hex(0x6E8A7A), Hex(0x4E6A5A)},
        {"ArenaBody_plate_half", Shape::Plate, Hex(0x9AA2AE), Hex(0x6A7079)},
        {"ArenaBody_plate_steel", Shape::Plate, Hex(0xC0C8D4), Hex(0x8E96A3)},
        {"ArenaBody_plate_gilded", Shape::Plate, Hex(0xD8C070), Hex(0xA8862A)},
        {"ArenaBody_plate_dragon", Shape::Plate, Hex(0x8A2A22), Hex(0xF2C230)},
        {"ArenaBody_robe_null", Shape::Robe, Hex(0x9A9A9A), Hex(0x7A7A7A)},
    };
    return looks;
}

// Each branch adds one model component, whose type depends on where the item goes, and then the
// boxes. The main colour goes to the body of the item and the trim to its details.
void BuildItem(GameObject& root, const ItemLook& look) {
    const Color m = look.main, t = look.trim;
    switch (look.shape) {
        case Shape::Bow:
            root.AddComponent<Arena::ArenaItemModel>();
            // The bow's grip is at height 0, the middle of the stave, while the hafts and shafts
            // of the other hand weapons are centred higher, so that they are held below their
            // middle.
            Part(root, "Stave", {0, 0, 0.1f}, {0.07f, 1.4f, 0.07f}, m);
            Part(root, "Grip", {0, 0, 0.1f}, {0.11f, 0.18f, 0.11f}, t);
            Part(root, "String", {0, 0, 0.02f}, {0.02f, 1.3f, 0.02f}, t);
            break;
        case Shape::Crossbow:
            root.AddComponent<Arena::ArenaItemModel>();
            Part(root, "Stock", {0, 0, 0.25f}, {0.1f, 0.1f, 0.7f}, m);
            Part(root, "Limbs", {0, 0, 0.55f}, {0.8f, 0.07f, 0.07f}, t);
            break;
        case Shape::Axe:
            root.AddComponent<Arena::ArenaItemModel>();
            Part(root, "Haft", {0, 0.25f, 0}, {0.06f, 0.8f, 0.06f}, m);
            Part(root, "Blade", {0.12f, 0.55f, 0}, {0.28f, 0.26f, 0.05f}, t);
            break;
        case Shape::Spear:
            root.AddComponent<Arena::ArenaItemModel>();
            Part(root, "Shaft", {0, 0.3f, 0}, {0.05f, 2.0f, 0.05f}, m);
            // The shaft ends at 0.3 + 1.0 = 1.3, and the tip, from 1.29 to 1.51, overlaps it
            // slightly so that no gap shows.
            Part(root, "Tip", {0, 1.4f, 0}, {0.11f, 0.22f, 0.05f}, t);
            break;
        case Shape::Hammer:
            root.AddComponent<Arena::ArenaItemModel>();
            Part(root, "Haft", {0, 0.3f, 0}, {0.07f, 0.9f, 0.07f}, m);
            Part(root, "HammerHead", {0, 0.75f, 0}, {0.42f, 0.22f, 0.22f}, t);
            break;
        case Shape::Cap:
            root.AddComponent<Arena::ArenaItemModel>();
            // Head items are wider than the fighter's head box of 0.46, so that its faces do not
            // show through theirs.
            Part(root, "Cap", {0, 0.28f, 0}, {0.5f, 0.14f, 0.5f}, m);
            Part(root, "Brim", {0, 0.22f, 0.24f}, {0.5f, 0.04f, 0.14f}, t);
            break;
        case Shape::Hood:
            root.AddComponent<Arena::ArenaItemModel>();
            // Top, back and two sides but no front, which leaves the face open.
            Part(root, "HoodTop", {0, 0.3f, -0.02f}, {0.54f, 0.16f, 0.54f}, m);
            Part(root, "HoodBack", {0, 0.02f, -0.25f}, {0.54f, 0.56f, 0.1f}, m);
            Part(root, "HoodSideL", {-0.26f, 0.05f, -0.02f}, {0.06f, 0.5f, 0.5f}, t);
            Part(root, "HoodSideR", {0.26f, 0.05f, -0.02f}, {0.06f, 0.5f, 0.5f}, t);
            break;
        case Shape::Helm:
        case Shape::NasalHelm:
        case Shape::HornedHelm:
        case Shape::CrestedHelm:
        case Shape::KnightHelm:
        case Shape::Crown:
            // Six shapes share the dome and the rim; the checks below add what sets one apart. The
            // plain helm gets nothing more.
            root.AddComponent<Arena::ArenaItemModel>();
            Part(root, "Dome", {0, 0.2f, 0}, {0.52f, 0.3f, 0.52f}, m);
            Part(root, "Rim", {0, 0.08f, 0}, {0.56f, 0.06f, 0.56f}, t);
            if (look.shape == Shape::NasalHelm) Part(root, "Nasal", {0, -0.02f, 0.27f}, {0.06f, 0.24f, 0.04f}, t);
            if (look.shape == Shape::HornedHelm) {
                Part(root, "HornL", {-0.32f, 0.34f, 0}, {0.08f, 0.32f, 0.08f}, t);
                Part(root, "HornR", {0.32f, 0.34f, 0}, {0.08f, 0.32f, 0.08f}, t);
            }
            if (look.shape == Shape::CrestedHelm) Part(root, "Crest", {0, 0.42f, 0}, {0.06f, 0.2f, 0.5f}, t);
            if (look.shape == Shape::KnightHelm) Part(root, "Visor", {0, 0.0f, 0.27f}, {0.5f, 0.22f, 0.05f}, t);
            // Three points at x = −0.18, 0 and 0.18, named CrownPoint1 to CrownPoint3.
            if (look.shape == Shape::Crown)
                for (int i = 0; i < 3; ++i)
                    Part(root, "CrownPoint" + std::to_string(i + 1), {-0.18f + 0.18f * static_cast<float>(i), 0.42f, 0.2f},
                         {0.08f, 0.16f, 0.06f}, t);
            break;
        case Shape::Vest:
        case Shape::Coat:
            root.AddComponent<Arena::ArenaItemModelChest>();
            // Slightly larger than the spine's box of 0.72 by 0.8 by 0.4, so that it covers the
            // shirt when centred on it. The coat is the vest with a skirt below.
            Part(root, "Chest", {}, {0.78f, 0.82f, 0.46f}, m);
            Part(root, "Hem", {0, -0.38f, 0}, {0.8f, 0.08f, 0.48f}, t);
            if (look.shape == Shape::Coat) Part(root, "Skirt", {0, -0.62f, 0}, {0.76f, 0.42f, 0.44f}, m);
            break;
        // The braces are needed: without them the jump to the next case would pass over the
        // initialisation of model, which does not compile.
        case Shape::Plate: {
            auto* model = root.AddComponent<Arena::ArenaItemModelBodyEpaulet>();
            // Only the template's name is set here. The shoulder piece is a template of its own
            // and not part of this object.
            model->epauletTemplate = kArenaEpauletTemplate;
            Part(root, "Breastplate", {0, 0.02f, 0}, {0.8f, 0.84f, 0.48f}, m);
            Part(root, "PlateRidge", {0, 0.05f, 0.245f}, {0.08f, 0.7f, 0.02f}, t);
            Part(root, "Tasset", {0, -0.5f, 0}, {0.74f, 0.2f, 0.44f}, t);
            break;
        }
        case Shape::Robe:
            root.AddComponent<Arena::ArenaItemModelBelt>();
            // Centred 0.3 lower than the chest pieces, with the sash near the item's origin, and a
            // belt model instead of a chest one.
            Part(root, "Robe", {0, -0.3f, 0}, {0.74f, 0.7f, 0.42f}, m);
            Part(root, "Sash", {0, 0.02f, 0}, {0.76f, 0.1f, 0.44f}, t);
            break;
    }
}

}  // namespace

// Has to run before anything is made from these names in the given world.
void RegisterArenaFighterTemplates(platform::World& world) {
    world.templates().Register(kArenaArrowmanTemplate, BuildFighter);
    // The epaulet has one fixed colour, whichever plate names it; the colours in the item table do
    // not reach it.
    world.templates().Register(kArenaEpauletTemplate, [](GameObject& root) {
        Part(root, "Epaulet", {0, 0.04f, 0}, {0.34f, 0.16f, 0.36f}, Hex(0x8E96A3));
    });
    // The loop variable is a reference to a row of the static table, so the function's captured
    // reference stays valid after the loop. With a copy in the loop, or a table built anew at each
    // call, it would be left dangling.
    for (const ItemLook& look : Looks())
        world.templates().Register(look.model, [&look](GameObject& root) { BuildItem(root, look); });
}

}  // namespace content
