// The help text of the About box: eight paragraphs for students, one per
// topic, separated by blank lines.
#pragma once

#include <QString>

namespace vantrel::ui {

QString About_Help_Text();

}  // namespace vantrel::ui
