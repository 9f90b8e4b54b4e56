// Writes the report's bytes to the file the user chose.
//
// An ordinary file (a regular file with no other name, owned by the user, or
// no file yet) is replaced atomically, so a failed save never costs the user
// the file they had: the bytes go to a temporary file beside it, which takes
// its place only once every byte is on disk. Anything else keeps what it is
// and is rewritten in place: a device or pipe stays one, a file with other
// hard links keeps them (they all show the new report), a file of another
// owner keeps its owner and mode. So does an ordinary file in a folder that
// is not writable.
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
//   "Cannot create file /home/ann/notes.(1)"
QString Save_Error_Text(Save_Outcome outcome, const QString& path);

// An error text as the error box shows it: a full stop is appended when the
// last character sorts after "." (by character code), and only then.
QString With_Full_Stop(QString text);

}  // namespace vantrel::ui
