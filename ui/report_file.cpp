#include "ui/report_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vantrel::ui {

namespace {

// Whether replacing the file by a new one loses nothing: it does not exist
// yet, or it is a regular file with no other name, owned by this user.
bool May_Replace(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0) return true;
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == geteuid();
}

Save_Outcome Replace_Atomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Unbuffered, so a full disk shows at write(): Qt 6.4 loses an error of the
    // final flush, and commit() would then put a short file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Save_Outcome::Cannot_Create;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();  // the destructor then drops the temporary file
        return Save_Outcome::Write_Failed;
    }
    return file.commit() ? Save_Outcome::Saved : Save_Outcome::Write_Failed;
}

// Emptied and rewritten; after a failed write it keeps what was written.
Save_Outcome Rewrite_In_Place(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        return Save_Outcome::Cannot_Create;
    }
    return file.write(bytes) == bytes.size() ? Save_Outcome::Saved : Save_Outcome::Write_Failed;
}

}  // namespace

Save_Outcome Write_Report_File(const QString& path, const QByteArray& bytes) {
    return May_Replace(path) ? Replace_Atomically(path, bytes) : Rewrite_In_Place(path, bytes);
}

QString With_Full_Stop(QString text) {
    if (!text.isEmpty() && text.back() > u'.') text += u'.';
    return text;
}

QString Save_Error_Text(Save_Outcome outcome, const QString& path) {
    switch (outcome) {
        case Save_Outcome::Saved:
            break;
        case Save_Outcome::Cannot_Create:
            return With_Full_Stop(QStringLiteral("Cannot create file ") +
                                  QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        case Save_Outcome::Write_Failed:
            return With_Full_Stop(QStringLiteral("Stream write error"));
    }
    return {};
}

}  // namespace vantrel::ui
