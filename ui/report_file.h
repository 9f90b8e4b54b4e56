// Writes the report's bytes to a file so that a failed save never costs the
// user the file they had: the bytes go to a temporary file beside the target,
// which replaces it only once every byte is on disk. Where the folder is not
// writable but the file is, it is rewritten in place instead.
#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel::ui {

enum class Save_Outcome {
    Saved,
    Cannot_Create,  // the file (or its temporary neighbour) could not be opened for writing
    Write_Failed,   // opened, but not every byte could be written
};

Save_Outcome Write_Report_File(const QString& path, const QByteArray& bytes);

// The error box text for a failed outcome, with the full native path:
//   "Cannot create file /home/ann/report.txt."   "Stream write error."
QString Save_Error_Text(Save_Outcome outcome, const QString& path);

}  // namespace vantrel::ui
