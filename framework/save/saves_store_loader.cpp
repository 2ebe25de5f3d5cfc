/*
 * Resolves a store name to one instance: what is already registered wins, otherwise a new store is
 * built and registered.
 */
#include "framework/save/saves_store_loader.h"

#include "framework/config/config_assets.h"
#include "framework/save/saves_data_object_json.h"
#include "framework/save/saves_data_object_prefs.h"

namespace Template::Scriptable {

std::shared_ptr<AbstractSavesDataObject> SavesStoreLoader::Get(const std::string& name) {
    if (auto found = ConfigAssets::Find<AbstractSavesDataObject>(name)) return found;
    std::shared_ptr<AbstractSavesDataObject> store;
    if (name == kPrefsStoreName) {
        store = std::make_shared<SavesDataObjectPrefs>(SavesDataObjectPrefs::WithStandardKeys());
    } else {
        auto json = std::make_shared<SavesDataObjectJson>();
        (void)ConfigAssets::Read(name, *json);
        // The read's result is ignored, so the store is registered even when nothing could be read
        // into it.
        store = json;
    }
    return ConfigAssets::Put(name, store);
}

}  // namespace Template::Scriptable
