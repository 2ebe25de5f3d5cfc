/*
 * Fills both previews from the builder, once at Init and again on every account data change, until
 * destruction removes the subscription.
 */
#include "arena/match/arena_health_display.h"

namespace Arena {

void ArenaHealthDisplay::Init(ArenaAccountsBuilderService& builder) {
    builder_ = platform::Ref<ArenaAccountsBuilderService>(&builder);
    Redraw();
    builder.OnAccountDataChanged.Add(this, &ArenaHealthDisplay::Redraw);
}

void ArenaHealthDisplay::OnDestroy() {
    if (builder_) builder_->OnAccountDataChanged.RemoveOwner(this);
}

void ArenaHealthDisplay::Redraw() {
    if (!builder_) return;
    // InitVisualsOnly, unlike Init, leaves the power text alone and plays no battle start sound.
    playerPreview.InitVisualsOnly(builder_->LeguePlayerLocal());
    enemyPreview.InitVisualsOnly(builder_->LeguePlayerEnemy());
}

}  // namespace Arena
