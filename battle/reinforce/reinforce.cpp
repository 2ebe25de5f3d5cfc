#include "battle/reinforce/reinforce.h"

#include "battle/reinforce/reinforce_data.h"
#include "battle/reinforce/reinforce_kills.h"
#include "platform/core/object_template.h"

namespace Reinforce::Legacy {

namespace {

using Archers = std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>>;

// The template's archers, read from its prototype without spawning it.
void AppendTemplateArchers(const platform::ObjectTemplate* tmpl, Archers& out) {
    if (!tmpl) return;
    if (auto* data = tmpl->GetComponent<ReinforceData>()) out.insert(out.end(), data->arrowmans.begin(), data->arrowmans.end());
}

}  // namespace

Archers Reinforce::GetReinforceDatas() {
    Archers out;
    for (const auto& o : reinforces) AppendTemplateArchers(o.reinfocePrefab, out);
    return out;
}

Archers ReinforceKills::GetReinforceDatas() {
    Archers out;
    for (const auto& o : reinforces) AppendTemplateArchers(o.reinfocePrefab, out);
    return out;
}

}  // namespace Reinforce::Legacy
