/*
 * Prepares projectiles per bullet kind and weapon type, hands them out, and thins the spent ones.
 * Weapon types are registered first, then StartObject fills queues with inactive projectiles, and
 * GetArrow drains them, instantiating on demand once a queue runs dry. Nothing goes back into
 * those queues: AddArrow keeps a separate queue ordered by arrival and shrinks the oldest entry
 * away when the cap is exceeded. The remover is independent of both and works on its own child
 * transforms.
 */
#include "battle/projectiles/arrows_pool.h"

#include <algorithm>

#include "battle/projectiles/arrow.h"
#include "battle/projectiles/selected_bullet.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

KELDRATH_STATIC_RESET(ArrowsPools) {
    ArrowsPool::Instance = nullptr;
    ArrowsRemovePool::Instance = nullptr;
}

void ArrowsPool::AddCurrentArrowTypeToPool(WeaponsType arrowType) {
    if (std::find(existsTypes.begin(), existsTypes.end(), arrowType) == existsTypes.end())
        existsTypes.push_back(arrowType);
}

// Returns null without a table or template. The new object keeps the active state it was
// instantiated with; StartObject switches its own off, so GetArrow can return an inactive prepared
// projectile or an untouched new one.
Arrow* ArrowsPool::Create(int kind, int type) {
    SelectedBullet* table = bullets.get();
    const platform::ObjectTemplate* tmpl = table ? table->GetBullet(kind, type) : nullptr;
    if (!tmpl) return nullptr;
    platform::GameObject& object = world().Instantiate(*tmpl, &transform());
    Arrow* arrow = object.GetComponent<Arrow>();
    object.transform().SetLocalPosition({0, 2, 0});
    return arrow;
}

void ArrowsPool::StartObject() {
    SelectedBullet* table = bullets.get();
    if (!table) return;
    for (std::size_t k = 0; k < table->bullets.size(); ++k) {
        table->ChangeSelect(static_cast<int>(k));
        auto& kindPool = pool[static_cast<int>(k)];
        auto& types = table->bullets[k].bulletTypes;
        for (std::size_t t = 0; t < types.size(); ++t) {
            auto& list = kindPool[static_cast<int>(t)];
            // Kind 0 is prepared only for registered weapon types, other kinds for every type they
            // list. With only type 3 registered, kind 0 fills queue 3 and marks its other types as
            // not spawned, while kind 1 fills all of its queues.
            const bool needed = k != 0 || std::find(existsTypes.begin(), existsTypes.end(),
                                                    static_cast<WeaponsType>(t)) != existsTypes.end();
            if (!needed) {
                types[t].spawn = false;
                continue;
            }
            types[t].spawn = true;
            for (int i = 0; i < types[t].arrowsCount; ++i) {
                Arrow* arrow = Create(static_cast<int>(k), static_cast<int>(t));
                if (!arrow) break;
                list.emplace_back(arrow);
                arrow->gameObject().SetActive(false);
            }
        }
    }
}

Arrow* ArrowsPool::GetArrow(int selectedID, WeaponsType weaponType) {
    int type = static_cast<int>(weaponType);
    SelectedBullet* table = bullets.get();
    if (!table || table->bullets.empty()) return nullptr;
    if (selectedID < 0 || static_cast<std::size_t>(selectedID) >= table->bullets.size()) {
        Print::LogError("No bullet kind " + std::to_string(selectedID) + " in the arrow pool, using kind 0");
        selectedID = 0;
    }
    // The type is checked against the kind already chosen, so a bad type falls back to type 0 of
    // that kind, not of kind 0. A type past the end does so silently, and only a negative one is
    // logged.
    const auto& types = table->bullets[static_cast<std::size_t>(selectedID)].bulletTypes;
    if (type < 0 || static_cast<std::size_t>(type) >= types.size()) {
        if (type < 0) Print::LogError("No weapon type " + std::to_string(type) + " in the arrow pool, using type 0");
        type = 0;
    }
    auto& list = pool[selectedID][type];
    while (!list.empty()) {
        Arrow* arrow = list.front().get();
        list.pop_front();
        if (arrow) return arrow;  // a prepared projectile destroyed meanwhile is skipped
    }
    return Create(selectedID, type);
}

int ArrowsRemovePool::MaxArrows() const {
    if (const auto& gd = Template::Managers::GameManager::GameData) return gd->maxArrowsCount;
    return fallbackMaxArrows;
}

void ArrowsRemovePool::AddArrow(Arrow* arrow) {
    if (!arrow) return;
    arrows.emplace_back(arrow);
    // With a cap of 100, the 101st arrival pushes out the first. One entry leaves per call, even
    // if its projectile is already destroyed, in which case there is nothing to shrink.
    if (static_cast<int>(arrows.size()) <= MaxArrows()) return;
    platform::Ref<Arrow> oldest = arrows.front();
    arrows.pop_front();
    Arrow* a = oldest.get();
    if (!a) return;
    // The callback holds a reference instead of the raw pointer, because the projectile can be
    // destroyed while it is still shrinking.
    platform::Tween::Scale(a->transform(), 0.1f, 1)
        .SetLink(gameObject())
        .OnComplete([oldest] {
            if (Arrow* gone = oldest.get()) {
                gone->gameObject().SetActive(false);
                gone->Retire();
            }
        });
}

void ArrowsRemover::StartObject() {
    if (auto* gm = Template::Managers::GameManager::Instance.get()) {
        source_ = gm;
        listener_ = gm->OnUpdate.Add(this, &ArrowsRemover::UpdateObject);
    }
}

void ArrowsRemover::OnDestroy() {
    if (auto* gm = dynamic_cast<Template::Managers::GameManager*>(source_.get())) gm->OnUpdate.Remove(listener_);
}

void ArrowsRemover::UpdateObject() {
    if (!isActiveAndEnabled()) return;
    const float dt = world().time().deltaTime;
    time += dt;
    // The total keeps growing while children are shed, so the 30 second wait is not repeated
    // between them. Starting from 23 children, three passes bring the count to 20, and the next
    // pass finds nothing to shed and restarts the wait.
    if (time <= 30) return;
    removeTime += dt;
    if (removeTime <= 0.5f) return;
    platform::Transform& t = transform();
    if (t.childCount() > 20) {
        platform::Transform& child = t.GetChild(0);
        // Detaching at once lowers the child count now and lets the next pass pick a different
        // child, although this one is destroyed only after its shrink.
        child.SetParent(nullptr);
        platform::Tween::Scale(child, 0.001f, 2).SetLink(child.gameObject());
        world().Destroy(&child.gameObject(), 2);
    } else {
        time = 0;
    }
    removeTime = 0;
}

}  // namespace Keldrath_Game::Gameplay
