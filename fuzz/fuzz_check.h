// What every fuzz target checks beyond the sanitizers: a text meant for a
// terminal, window or page is valid UTF-8 with no control byte.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/text_scan.h"

namespace vantrel::fuzz {

// Aborts (a crash for libFuzzer) with `what` when `text` could act on a terminal.
inline void Check_Echo_Safe(std::string_view text, const char* what,
                            bool newlines_allowed = false) {
    bool safe = Is_Valid_Utf8(text);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && !(newlines_allowed && c == '\n')) || byte == 0x7F) safe = false;
    }
    if (!safe) {
        std::fprintf(stderr, "%s is not safe to echo\n", what);
        std::abort();
    }
}

inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::abort();
    }
}

}  // namespace vantrel::fuzz
