/*
 * Overwrites the link's word and typed text from the window's state, keeping the text only if
 * parsing it afresh gives the same word.
 */
#include "model/window_link.h"

#include "core/typed_value.h"

namespace vantrel::model {

Link_State Window_Link_State(Link_State views, const Word_State& state) {
    views.word = state.Word();
    views.typed.reset();
    if (const std::optional<std::string_view> text = state.Typed_Text()) {
        const Typed_Value value = Parse_Typed_Value(*text);
        if (value.ok && value.word == views.word) views.typed = std::string(*text);
    }
    return views;
}

}  // namespace vantrel::model
