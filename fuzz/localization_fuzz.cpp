// The localization table: any text reads without touching memory outside it,
// into a table whose keys all answer in the first language.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/localization/loc_csv_parcer.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::FreshWorld();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto loc = Localization::LocCSVParcer::GetLocalizations(text);
    if (loc.langs.size() != loc.translates.size()) fuzz::Finding();
    // Every key of any language has a text in the first one, which also
    // answers for indices out of range.
    const int languages = static_cast<int>(loc.langs.size());
    for (const auto& language : loc.translates)
        for (const auto& [key, word] : language.words) {
            if (!loc.GetWordByKey(0, key) || !loc.GetWordByKey(languages, key) || !loc.GetWordByKey(-1, key))
                fuzz::Finding();
        }
    return 0;
}
