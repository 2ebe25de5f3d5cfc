#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

bool AbstractSavesDataObject::ApplySet(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::ApplyAdd(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::ApplySub(Prefs, const PrefValue&) { return false; }
PrefValue AbstractSavesDataObject::GetPref(Prefs) { return {}; }
bool AbstractSavesDataObject::Save() { return false; }

}  // namespace Template::Scriptable
