// The link of a window: the views it has open, with the word its state now
// holds, and the typed text that gave the word while it still does.
//
//   views {scheme float, details}, word 3DCCCCCD typed as "0.1"
//       -> Window_Link(...) == #v1;value=0.1;scheme=float;show=details
//   the same after a bit was toggled -> #v1;w=3DCCCCCC;scheme=float;show=details
#pragma once

#include "model/link_codec.h"
#include "model/word_state.h"

namespace vantrel::model {

// `views` with its word and typed value replaced by `state`'s. A typed text
// that a link would read as another word (a decimal comma) is left out.
Link_State Window_Link_State(Link_State views, const Word_State& state);

}  // namespace vantrel::model
