#include "framework/config/skin_object.h"

#include "framework/config/config_assets.h"

namespace Keldrath_Game::Scriptable {

std::shared_ptr<SkinObject> SkinObject::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<SkinObject>(name)) return found;
    auto asset = std::make_shared<SkinObject>();
    if (!ConfigAssets::Read(name, *asset)) return nullptr;
    // Without its folder: the archers tower's sound goes by the file's own name.
    const auto slash = name.find_last_of('/');
    asset->name = slash == std::string::npos ? name : name.substr(slash + 1);
    return ConfigAssets::Put(name, asset);
}

}  // namespace Keldrath_Game::Scriptable
