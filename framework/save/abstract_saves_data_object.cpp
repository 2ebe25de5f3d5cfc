/*
 * Gives a store that keeps nothing: changes are refused, reads are empty and a save reports
 * failure. A working store overrides these and calls WriteLanded when a write ends, which runs the
 * callbacks WhenWritten collected.
 */
#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

bool AbstractSavesDataObject::ApplySet(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::ApplyAdd(Prefs, const PrefValue&) { return false; }
bool AbstractSavesDataObject::ApplySub(Prefs, const PrefValue&) { return false; }
PrefValue AbstractSavesDataObject::GetPref(Prefs) { return {}; }
bool AbstractSavesDataObject::Save() {
    WriteLanded(false);
    return false;
}
void AbstractSavesDataObject::WhenSaved(std::function<void(bool)> landed) {
    if (landed) landed(false);
}

void AbstractSavesDataObject::SaveThen(std::function<void(bool written)> landed) {
    (void)Save();
    // Asked after Save, so that a write queued by it is the one waited for.
    WhenSaved(std::move(landed));
}

void AbstractSavesDataObject::WhenWritten(std::function<void(bool written)> landed) {
    if (landed) writeWaiters_.push_back(std::move(landed));
}

void AbstractSavesDataObject::WriteLanded(bool written) {
    if (writeWaiters_.empty()) return;
    // A callback may save again: it waits for that next write.
    auto waiting = std::move(writeWaiters_);
    // A moved-from vector has no promised content.
    writeWaiters_.clear();
    for (auto& landed : waiting) landed(written);
}

}  // namespace Template::Scriptable
