#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace Arena {

class ArenaArrowmanBuilder;

// The worn model of an arena item. The builder makes a copy under the bone
// the item's kind belongs to; a body model may move itself or add parts.
class ArenaItemModel : public platform::Component {
public:
    virtual void Init(ArenaArrowmanBuilder& /*builder*/) {}
    virtual void Dispose() {}

    void OnDestroy() override { Dispose(); }
};

// Worn on the belt.
class ArenaItemModelBelt : public ArenaItemModel {
public:
    void Init(ArenaArrowmanBuilder& builder) override;
};

// Worn on the chest.
class ArenaItemModelChest : public ArenaItemModel {
public:
    void Init(ArenaArrowmanBuilder& builder) override;
};

// Armour with a pair of shoulder pieces: a copy of the epaulet on each arm,
// the left one mirrored; they go with the model.
class ArenaItemModelBodyEpaulet : public ArenaItemModel {
public:
    std::string epauletTemplate;
    platform::Ref<platform::GameObject> left;
    platform::Ref<platform::GameObject> right;

    void Init(ArenaArrowmanBuilder& builder) override;
    void Dispose() override;
};

}  // namespace Arena
