#include "framework/localization/loc_csv_parcer.h"

#include <algorithm>
#include <unordered_set>

#include "framework/log/print.h"

namespace Localization {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            cells.push_back(text.substr(start));
            return cells;
        }
        cells.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A comma inside double quotes belongs to the text; the quotes are dropped.
std::vector<std::string> SplitQuoted(std::string_view row) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : row) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(std::move(cell));
    return cells;
}

}  // namespace

const std::string* LocCSVParcer::Localizations::GetWordByKey(int language,
                                                             std::string_view key) const {
    if (langs.empty() || translates.empty()) return nullptr;
    if (language < 0 || static_cast<std::size_t>(language) >= translates.size()) language = 0;
    const auto& words = translates[static_cast<std::size_t>(language)].words;
    const auto it = words.find(std::string(key));
    return it == words.end() ? nullptr : &it->second;
}

std::string LocCSVParcer::RemoveSpecialCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

LocCSVParcer::Localizations LocCSVParcer::GetLocalizations(std::string_view text) {
    Localizations loc;
    if (text.empty()) {
        Print::LogWarning("Localization: the table is empty");
        return loc;
    }
    const std::vector<std::string_view> rows = Split(text, '\n');

    // Header cells are codes used as they stand; the table is written with
    // bare line feeds so the last code carries no carriage return.
    const std::vector<std::string_view> header = Split(rows[0], ',');
    const bool namesLanguage =
        std::any_of(header.begin() + 1, header.end(), [](std::string_view code) { return !code.empty(); });
    if (!namesLanguage) {
        // Every row would be cut to its key; nothing could be looked up.
        Print::LogWarning("Localization: the table's header names no language; table ignored");
        return loc;
    }
    for (std::size_t i = 1; i < header.size(); ++i) {
        loc.langs.emplace_back(header[i]);
        loc.translates.emplace_back();
    }
    const std::size_t languageCount = loc.langs.size();
    if (rows.size() < 2 || (rows.size() == 2 && rows[1].empty()))
        Print::LogWarning("Localization: the table has no texts");
    // The table is written with a line end after every row: a last row
    // without one and short of texts is what a cut-off file looks like.
    if (const std::string_view last = rows.back(); rows.size() > 1 && !last.empty() &&
                                                   Split(last, ',').size() < languageCount + 1)
        Print::LogWarning("Localization: the table's last row is cut short; the file may be truncated");

    std::unordered_set<std::string> seen;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> cells;
        for (std::string_view cell : Split(rows[r], ',')) cells.emplace_back(cell);
        // Texts never hold a quote, so a quote always marks a quoted comma,
        // even in a row that leaves later languages out.
        if (cells.size() > languageCount + 1 || rows[r].find('"') != std::string_view::npos)
            cells = SplitQuoted(rows[r]);
        if (cells.size() < 2) continue;

        const std::string& key = cells[0];
        if (cells.size() > languageCount + 1) {
            Print::LogWarning("Localization: row of \"" + key + "\" has more texts than languages");
            cells.resize(languageCount + 1);
        }
        if (!seen.insert(key).second) {
            Print::LogWarning("Localization: duplicate key \"" + key + "\", the first row is kept");
            continue;
        }

        const std::string first = RemoveSpecialCharacters(cells[1]);
        if (first.empty()) {
            Print::LogWarning("Localization: key \"" + key + "\" has no text in " + loc.langs[0]);
            continue;
        }
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // Only an empty cell (a lone carriage return counts as empty) takes
            // the first language's text; a real one-character text is kept.
            std::string word = RemoveSpecialCharacters(cells[i]);
            if (word.empty()) word = first;
            auto& language = loc.translates[i - 1];
            language.listWords.push_back(word);
            language.words.emplace(key, std::move(word));
        }
    }
    return loc;
}

}  // namespace Localization
