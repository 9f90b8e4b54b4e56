#include "ui/save_report_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace vantrel::ui {

Save_Report_Dialog::Save_Report_Dialog(QWidget* parent) : QFileDialog(parent) {
    setObjectName(QStringLiteral("SaveDialog1"));
    setWindowTitle(QStringLiteral("Save Results to File..."));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters({QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)")});
    setDefaultSuffix(QStringLiteral("txt"));
    setSizeGripEnabled(true);
    // Qt's dialog would reopen where the last run left it: start afresh.
    setDirectory(QDir::currentPath());
    setHistory({});
}

QString Save_Report_Dialog::Choose_File() {
    if (!last_chosen_.isEmpty()) selectFile(last_chosen_);
    if (exec() != QDialog::Accepted) return {};
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return {};
    last_chosen_ = files.first();
    return last_chosen_;
}

void Save_Report_Dialog::accept() {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo chosen(files.first());
        if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
            QMessageBox::warning(this, windowTitle(),
                                 QDir::toNativeSeparators(chosen.absolutePath()) +
                                     QStringLiteral("\nThis folder does not exist.\n"
                                                    "Check the path and try again."));
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace vantrel::ui
