#include "lobby/world/lobby_arrows_pool.h"

#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"

namespace Lobby {

void Lobby_ArrowsPool::Init() {
    if (!arrows_.empty()) return;
    const platform::ObjectTemplate* tmpl = arrow.empty() ? nullptr : world().templates().Find(arrow);
    if (!tmpl) return;
    for (int i = 0; i < kSize; ++i) {
        platform::GameObject& a = world().Instantiate(*tmpl, &transform());
        a.SetActive(false);
        arrows_.emplace_back(&a);
    }
}

platform::GameObject* Lobby_ArrowsPool::GetArrow() {
    while (!arrows_.empty()) {
        platform::Ref<platform::GameObject> head = arrows_.front();
        arrows_.pop_front();
        if (!head) continue;  // destroyed with a target: the pool shrinks
        arrows_.push_back(head);
        head->SetActive(true);
        return head.get();
    }
    return nullptr;
}

}  // namespace Lobby
