// The message box text when a start argument or an Open Link text could not
// be read in full, as the program's error boxes word it:
//
//   "pink" (nothing read)          "ERROR\n\nCannot open this value or link:\n
//                                   decimal real: ...\n\nCurrent value not changed."
//   "#v1;w=1;scheme=pink"          "ERROR\n\nCannot open all of this link:\n
//                                   scheme: \"pink\" is not ...\n\nThe rest of it was opened."
//
// "" when there is nothing to say.
#pragma once

#include <string>

#include "model/link_codec.h"

namespace vantrel::model {

std::string Link_Failure_Text(const Decoded_Link& decoded);

}  // namespace vantrel::model
