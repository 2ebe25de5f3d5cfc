/*
 * Fits a spawned body model to the fighter: it either moves the model to another bone or hangs
 * extra copies on the arms. The builder calls Init once the model exists, and destroying the model
 * leads to Dispose, so added parts go with it. Without bones, each Init here changes nothing.
 */
#include "arena/items/arena_item_model.h"

#include "arena/items/arena_arrowman_builder.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Arena {

namespace {

// The parent is set first because the local values that follow are relative to it. With a null
// bone the model stays where it was spawned.
void AttachTo(platform::Transform& model, platform::Transform* bone) {
    if (!bone) return;
    model.SetParent(bone, false);
    model.SetLocalScale(platform::Vector3::One());
    model.SetLocalRotation(platform::Quaternion::Identity());
    model.SetLocalPosition(platform::Vector3::Zero());
}

platform::GameObject* CopyUnder(platform::World& world, const std::string& name, platform::Transform* bone,
                                const platform::Vector3& scale) {
    const platform::ObjectTemplate* tmpl = name.empty() ? nullptr : world.templates().Find(name);
    if (!tmpl || !bone) return nullptr;
    platform::GameObject& copy = world.Instantiate(*tmpl, bone);
    copy.transform().SetLocalPosition(platform::Vector3::Zero());
    copy.transform().SetLocalRotation(platform::Quaternion::Identity());
    copy.transform().SetLocalScale(scale);
    return &copy;
}

}  // namespace

void ArenaItemModelBelt::Init(ArenaArrowmanBuilder& builder) {
    if (BonesData* bones = builder.Bones()) AttachTo(transform(), bones->BeltHolder());
}

void ArenaItemModelChest::Init(ArenaArrowmanBuilder& builder) {
    if (BonesData* bones = builder.Bones()) AttachTo(transform(), bones->MidSpineHolder());
}

void ArenaItemModelBodyEpaulet::Init(ArenaArrowmanBuilder& builder) {
    BonesData* bones = builder.Bones();
    if (!bones) return;
    // A repeated Init would otherwise overwrite both refs and leave the earlier pair on the arms.
    Dispose();
    // The scale of -1 on z flips the copy, so one template serves both arms.
    left = CopyUnder(world(), epauletTemplate, bones->LArm(), {1, 1, -1});
    right = CopyUnder(world(), epauletTemplate, bones->RArm(), platform::Vector3::One());
}

void ArenaItemModelBodyEpaulet::Dispose() {
    if (left) platform::Destroy(left.get());
    if (right) platform::Destroy(right.get());
    // Emptied so that a second Dispose, such as the one from OnDestroy, finds nothing to destroy.
    left = nullptr;
    right = nullptr;
}

}  // namespace Arena
