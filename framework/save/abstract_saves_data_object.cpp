#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

bool AbstractSavesDataObject::SetPref(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::AddToPref(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::SubToPref(Prefs, const PrefValue&) { return false; }
PrefValue AbstractSavesDataObject::GetPref(Prefs) { return {}; }
bool AbstractSavesDataObject::Save() { return false; }

}  // namespace Template::Scriptable
