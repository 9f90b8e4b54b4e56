// The save-file dialog of File, Save As: one object for the run that offers
// the file chosen last, adds ".txt" to a name without extension, asks before
// replacing a file and refuses a folder that does not exist. Qt's own dialog,
// so it looks and behaves the same on every desktop.
#pragma once

#include <QFileDialog>

namespace vantrel::ui {

class Save_Report_Dialog : public QFileDialog {
    Q_OBJECT

  public:
    explicit Save_Report_Dialog(QWidget* parent = nullptr);

    // Runs the dialog modally: the chosen file, or an empty string when cancelled.
    QString Choose_File();

  public slots:
    void accept() override;

  private:
    QString last_chosen_;
};

}  // namespace vantrel::ui
