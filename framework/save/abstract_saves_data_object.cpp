#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

bool AbstractSavesDataObject::ApplySet(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::ApplyAdd(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::ApplySub(Prefs, const PrefValue&) { return false; }
PrefValue AbstractSavesDataObject::GetPref(Prefs) { return {}; }
bool AbstractSavesDataObject::Save() { return false; }
void AbstractSavesDataObject::WhenSaved(std::function<void(bool)> landed) {
    if (landed) landed(false);
}

}  // namespace Template::Scriptable
