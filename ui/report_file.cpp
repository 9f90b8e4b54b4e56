#include "ui/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vantrel::ui {

Save_Outcome Write_Report_File(const QString& path, const QByteArray& bytes) {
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

QString Save_Error_Text(Save_Outcome outcome, const QString& path) {
    switch (outcome) {
        case Save_Outcome::Saved:
            break;
        case Save_Outcome::Cannot_Create:
            return QStringLiteral("Cannot create file ") +
                   QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + u'.';
        case Save_Outcome::Write_Failed:
            return QStringLiteral("Stream write error.");
    }
    return {};
}

}  // namespace vantrel::ui
