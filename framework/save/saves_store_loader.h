#pragma once

#include <memory>
#include <string>

#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

// The save store asset of a name, shared by every asset that refers to it.
// "SavesDataObjectPrefs" names the store over stored settings; any other name
// the file store, whose type list an asset file of that name may author.
class SavesStoreLoader {
public:
    static constexpr const char* kPrefsStoreName = "SavesDataObjectPrefs";
    [[nodiscard]] static std::shared_ptr<AbstractSavesDataObject> Get(const std::string& name);
};

}  // namespace Template::Scriptable
