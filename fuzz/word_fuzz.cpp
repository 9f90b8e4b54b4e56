// The tool's words and its quoting of bad input: a word has 1 to 8 hex
// digits, and a quoted token is always safe to echo.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "tools/word_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    const std::string_view token(reinterpret_cast<const char*>(data), size);
    if (tool::Parse_Word(token)) {
        const std::string_view digits = Trim_Blanks(token);
        fuzz::Check(!digits.empty() && digits.size() <= 10, "a word is at most 0x and 8 digits");
    }
    const std::string quoted = tool::Quote_Token(token);
    fuzz::Check_Echo_Safe(quoted, "quoted token");
    fuzz::Check(quoted.size() <= 2 + 4 * 6 * 40 + 3, "a quoted token is bounded");
    return 0;
}
