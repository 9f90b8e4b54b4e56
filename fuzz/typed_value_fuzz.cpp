// Typed values under every rule set: whatever the bytes, reading them and
// building the preview must not fail a sanitizer; an accepted text is valid
// UTF-8; every error and preview line is safe to echo.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/typed_value.h"
#include "core/value_preview.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Typed_Rules rules[] = {kEnter_Value_Rules, kOperand_Rules, {.decimal_separator = ','}};
    for (const Typed_Rules& rule : rules) {
        const Typed_Value value = Parse_Typed_Value(text, rule);
        if (value.ok) {
            fuzz::Check(Is_Valid_Utf8(text) && size <= kMax_Typed_Length, "accepted text is sound");
            fuzz::Check(!value.typed || Is_Finite_Word(value.word), "an exact value is finite");
        } else {
            fuzz::Check(!value.error.empty(), "a refusal says why");
            fuzz::Check_Echo_Safe(value.error, "error");
        }
        for (const std::string& line : Value_Preview(value))
            fuzz::Check_Echo_Safe(line, "preview line");
    }
    return 0;
}
