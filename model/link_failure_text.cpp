#include "model/link_failure_text.h"

namespace vantrel::model {

std::string Link_Failure_Text(const Decoded_Link& decoded) {
    if (decoded.messages.empty()) return "";
    // Nothing of it read: the word stays as it was, as after a failed command.
    const bool nothing_read = !decoded.read_any;
    std::string text = "ERROR\n\n";
    text += nothing_read ? "Cannot open this value or link:\n" : "Cannot open all of this link:\n";
    for (const std::string& message : decoded.messages) {
        text += message;
        text += '\n';
    }
    text += nothing_read ? "\nCurrent value not changed." : "\nThe rest of it was opened.";
    return text;
}

}  // namespace vantrel::model
