// Writes the report's bytes to the file the user chose.
//
// The decision is taken on the name itself (lstat), never on what a link
// points to, and checked again on what is opened:
// - no file yet, or a regular file with no other name, owned by the user:
//   replaced atomically, so a failed save never costs the user the file they
//   had. The bytes go to a temporary file beside the name, which is renamed
//   onto the name once every byte is on disk;
// - another owner's file, a file with other hard links, a device, or the
//   user's own file in a folder that is not writable: rewritten in place, so
//   it keeps what it is (its owner and mode, its other names, its kind). The
//   opened file must be the one decided on (same device, inode and type);
// - a link as the last part of the name: followed only when the user owns it
//   and no one else can replace it (its folder is writable by the user alone,
//   or sticky); the same rules then apply to what it names. Any other link,
//   a pipe, a socket or a folder: "Cannot create file <name>".
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace vantrel::ui {

enum class Save_Outcome {
    Saved,
    Cannot_Create,  // refused, or the file (or its temporary neighbour) could not be opened
    Write_Failed,   // opened, but not every byte could be written
};

// What saving to a name would do, before anything is written.
//   "/home/ann/new.txt" (absent)                   → {Create, "/home/ann/new.txt"}
//   "/home/ann/link.txt" (Ann's link to notes.txt) → {Replace, "/home/ann/notes.txt"}
//   "/tmp/x.txt" (another user's link)             → {Refuse, "/tmp/x.txt"}
struct Save_Target {
    enum class Kind { Create, Replace, Refuse } kind = Kind::Refuse;
    QString file;  // the file really written (the name itself when refused)
};
Save_Target Save_Target_Of(const QString& path);

Save_Outcome Write_Report_File(const QString& path, const QByteArray& bytes);

// Tests only: runs between the decision and the opening of the file, so a
// test can change the folder there as another user racing the save would.
void Set_Save_Race_Hook(std::function<void()> hook);

// The error box text for a failed outcome, with the full native path:
//   "Cannot create file /home/ann/report.txt."   "Stream write error."
//   "Cannot create file /home/ann/notes.(1)"
QString Save_Error_Text(Save_Outcome outcome, const QString& path);

// An error text as the error box shows it: a full stop is appended when the
// last character sorts after "." (by character code), and only then.
QString With_Full_Stop(QString text);

}  // namespace vantrel::ui
