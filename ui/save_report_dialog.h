// The save-file dialog of File, Save As: one object for the run that offers
// the file chosen last, adds ".txt" to a name without extension, asks before
// replacing a file (naming the file really written) and refuses a folder that does not exist. Qt's
// own dialog, so it looks and behaves the same on every desktop.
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
    // The typed name stays as typed whichever filter is chosen.
    void Keep_Typed_Name_Across_Filters();
    // Under "All Files (*.*)" the list shows every file, dotless ones too.
    void List_Every_File_For_All_Files();
    // Asks before replacing a file, naming the file that will really be
    // written (what a followed link names): whether to go on.
    bool May_Replace(const QString& path);

    QString last_chosen_;
    QString typed_name_;
    bool name_kept_ = false;
};

}  // namespace vantrel::ui
