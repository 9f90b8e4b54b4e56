/*
 * Converts byte strings to QStrings by their length, so the views need no terminating NUL.
 */
#include "ui/windows1252_qstring.h"

#include "core/windows1252.h"

namespace vantrel::ui {

void Append_From_Windows1252(QString& out, std::string_view text) {
    // A plain char may be signed: without the cast to unsigned char, byte 0x80 could be passed on
    // as -128.
    for (const char byte : text) {
        // Every Windows-1252 character lies in the Basic Multilingual Plane.
        out +=
            QChar(static_cast<char16_t>(Windows1252_To_Unicode(static_cast<unsigned char>(byte))));
    }
}

QString From_Windows1252(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    Append_From_Windows1252(out, text);
    return out;
}

QString From_Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vantrel::ui
