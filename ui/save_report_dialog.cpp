#include "ui/save_report_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>

#include "model/window_texts.h"
#include "ui/report_file.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

namespace {

const QString kAll_Files = From_Utf8(model::kSave_Filters[1]);

}  // namespace

Save_Report_Dialog::Save_Report_Dialog(QWidget* parent) : QFileDialog(parent) {
    setObjectName(QStringLiteral("SaveDialog1"));
    setWindowTitle(From_Utf8(model::kSave_Caption));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters({From_Utf8(model::kSave_Filters[0]), kAll_Files});
    setDefaultSuffix(QStringLiteral("txt"));
    // Qt's own question names the chosen name even when it is a link to
    // another file: accept() asks instead, naming the file really written.
    setOption(QFileDialog::DontConfirmOverwrite);
    setSizeGripEnabled(true);
    // Qt's dialog would reopen where the last run left it: start afresh.
    setDirectory(QDir::currentPath());
    setHistory({});
}

void Save_Report_Dialog::Keep_Typed_Name_Across_Filters() {
    auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (types == nullptr || name == nullptr || name_kept_) return;
    name_kept_ = true;
    // Choosing a filter makes Qt put the filter's extension in place of the
    // typed one ("myreport.txt" would become "myreport.*"). The index changes
    // just before Qt acts on the choice, so the name is taken then and put
    // back after.
    connect(types, &QComboBox::currentIndexChanged, this,
            [this, name] { typed_name_ = name->text(); });
    connect(types, &QComboBox::activated, this, [this, name] {
        name->setText(typed_name_);
        List_Every_File_For_All_Files();
    });
}

void Save_Report_Dialog::List_Every_File_For_All_Files() {
    // "*.*" would hide the files without a dot in their name here.
    auto* files = findChild<QFileSystemModel*>();
    if (files != nullptr && selectedNameFilter() == kAll_Files) {
        files->setNameFilters({QStringLiteral("*")});
    }
}

QString Save_Report_Dialog::Choose_File() {
    Keep_Typed_Name_Across_Filters();
    List_Every_File_For_All_Files();
    if (!last_chosen_.isEmpty()) selectFile(last_chosen_);
    if (exec() != QDialog::Accepted) return {};
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return {};
    last_chosen_ = files.first();
    return last_chosen_;
}

bool Save_Report_Dialog::May_Replace(const QString& path) {
    const Save_Target target = Save_Target_Of(path);
    // A name that will be refused gets no question: the save's error box tells.
    if (target.kind != Save_Target::Kind::Replace) return true;
    const QString shown = target.file == path
                              ? QFileInfo(path).fileName()
                              : QDir::toNativeSeparators(QDir::cleanPath(target.file));
    return QMessageBox::warning(
               this, windowTitle(), tr("%1 already exists.\nDo you want to replace it?").arg(shown),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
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
        if (!chosen.isDir() && !May_Replace(files.first())) return;
    }
    QFileDialog::accept();
}

}  // namespace vantrel::ui
