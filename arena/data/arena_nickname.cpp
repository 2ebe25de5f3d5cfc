/*
 * Checks a typed nickname by trimming it, refusing control characters and measuring it in code
 * points.
 */
#include "arena/data/arena_nickname.h"

namespace Arena {

namespace {
bool Blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
std::size_t ArenaNickname::CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::optional<std::string> ArenaNickname::Clean(const std::string& typed) {
    std::size_t first = 0, last = typed.size();
    while (first < last && Blank(static_cast<unsigned char>(typed[first]))) ++first;
    while (last > first && Blank(static_cast<unsigned char>(typed[last - 1]))) --last;
    std::string name = typed.substr(first, last - first);
    // Runs after the trim, so a tab at the end is dropped but one inside refuses the name. Bytes
    // of multi-byte letters pass.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return std::nullopt;  // no control characters inside
    const std::size_t length = CodePoints(name);
    if (length < kMinLength || length > kMaxLength) return std::nullopt;
    return name;
}

}  // namespace Arena
