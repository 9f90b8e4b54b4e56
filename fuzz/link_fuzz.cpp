// Any bytes as a link or a start argument: decoding must not fail a
// sanitizer, every message is safe to echo, and a state that a link can
// carry comes back the same from its own link.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "model/link_codec.h"

namespace {

void Check_Decoded(const vantrel::model::Decoded_Link& decoded) {
    using namespace vantrel::model;
    for (const std::string& message : decoded.messages)
        vantrel::fuzz::Check_Echo_Safe(message, "message");
    vantrel::fuzz::Check(decoded.read_any || !decoded.messages.empty(), "nothing read says why");
    if (!Is_Valid_Link_State(decoded.state)) return;
    const std::string link = Encode_Link(decoded.state);
    const Decoded_Link again = Decode_Link(link);
    vantrel::fuzz::Check(again.messages.empty(), "a link of a valid state reads cleanly");
    vantrel::fuzz::Check(Encode_Link(again.state) == link, "a valid state's link reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check_Decoded(vantrel::model::Decode_Link(text));
    Check_Decoded(vantrel::model::Decode_Value_Or_Link(text));
    return 0;
}
