// Windows-1252 text (the report, captions and hints) as a QString.
#pragma once

#include <QString>
#include <string_view>

namespace vantrel::ui {

QString From_Windows1252(std::string_view text);
// The model's texts, which are UTF-8.
QString From_Utf8(std::string_view text);
void Append_From_Windows1252(QString& out, std::string_view text);

}  // namespace vantrel::ui
