/*
 * Loads sound sets by name through the shared asset store and draws a random clip name from a set,
 * unless the saved settings switch sound off.
 */
#include "framework/config/sounds_object.h"

#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Scriptable {

std::optional<std::string> SoundsObject::Sound::GetRandomClip() const {
    if (clips.empty()) return std::nullopt;
    const auto& saves = Template::Scriptable::GameDataObject::GetData(true)->main.saves;
    // Without a save store the sound counts as on.
    if (saves && saves->GetBool(Prefs::IsSoundOff)) return std::nullopt;
    Print::Log("GetSound");
    // The index is used unchecked, so Range must leave out its upper bound: three clips allow 0 to
    // 2.
    const int index = platform::World::Current().random().Range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(index)];
}

std::shared_ptr<SoundsObject> SoundsObject::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<SoundsObject>(name)) return found;
    auto asset = std::make_shared<SoundsObject>();
    // A failed read returns before Put, so no half-filled set is stored.
    if (!ConfigAssets::Read(name, *asset)) return nullptr;
    return ConfigAssets::Put(name, asset);
}

}  // namespace Keldrath_Game::Scriptable
