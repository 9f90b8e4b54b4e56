// Save As's dialog on real widgets (offscreen), driven by keys as a user
// would: the typed name stays as typed whichever filter is chosen, the
// default extension is added under either filter, and "All Files (*.*)"
// lists every file, dotless ones too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "modal_box.h"
#include "ui/save_report_dialog.h"

namespace vantrel::ui {
namespace {

class Save_Dialog : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        for (const char* name : {"README", "notes.txt", "data.csv"}) {
            QFile file(folder_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        dialog_.setDirectory(folder_.path());
    }

    QLineEdit* Name_Field() {
        return dialog_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    QComboBox* Filters() { return dialog_.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }

    // The names the file list shows as choosable.
    QStringList Listed() {
        const auto* list = dialog_.findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        if (list == nullptr || list->model() == nullptr) return names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            const QModelIndex item = list->model()->index(row, 0, root);
            if (item.flags() & Qt::ItemIsEnabled) names << item.data().toString();
        }
        return names;
    }

    // Runs the dialog: types `name`, then picks the filter at `filter` with
    // the arrow keys, runs `look`, and presses Enter. The chosen file.
    QString Choose(const QString& name, int filter, const std::function<void()>& look = {}) {
        QTimer::singleShot(0, &dialog_, [&] {
            QLineEdit* field = Name_Field();
            QComboBox* filters = Filters();
            if (field == nullptr || filters == nullptr) {
                ADD_FAILURE() << "no name field or filter list";
                dialog_.reject();
                return;
            }
            field->clear();
            QTest::keyClicks(field, name);
            while (filters->currentIndex() < filter) QTest::keyClick(filters, Qt::Key_Down);
            while (filters->currentIndex() > filter) QTest::keyClick(filters, Qt::Key_Up);
            if (look) look();
            QTest::keyClick(field, Qt::Key_Return);
        });
        // Should a step above leave the dialog open, the test fails instead of hanging.
        QTimer::singleShot(30000, &dialog_, [this] { dialog_.reject(); });
        return dialog_.Choose_File();
    }

    // Runs the dialog with `name` put in the name field at once (no typing,
    // so no completion of an existing name) and Enter pressed: the chosen file.
    static QString Choose_Named(Save_Report_Dialog& dialog, const QString& name) {
        QTimer::singleShot(0, &dialog, [&] {
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (field == nullptr) {
                ADD_FAILURE() << "no name field";
                dialog.reject();
                return;
            }
            field->setText(name);
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTimer::singleShot(30000, &dialog, [&] { dialog.reject(); });
        return dialog.Choose_File();
    }

    QTemporaryDir folder_;
    Save_Report_Dialog dialog_;
};

TEST_F(Save_Dialog, TypedNameStaysAsTypedUnderEitherFilter) {
    QString shown;
    EXPECT_EQ(Choose("myreport.txt", 1, [&] { shown = Name_Field()->text(); }),
              folder_.filePath("myreport.txt"));
    EXPECT_EQ(shown, "myreport.txt");

    // Back to "Text Files (*.txt)": a name with another extension keeps it too.
    EXPECT_EQ(Choose("table.csv", 0, [&] { shown = Name_Field()->text(); }),
              folder_.filePath("table.csv"));
    EXPECT_EQ(shown, "table.csv");
}

TEST_F(Save_Dialog, NameWithoutExtensionGetsTxtUnderEitherFilter) {
    EXPECT_EQ(Choose("plain", 1), folder_.filePath("plain.txt"));
    EXPECT_EQ(Choose("other", 0), folder_.filePath("other.txt"));
}

TEST_F(Save_Dialog, AllFilesListsEveryFileAndKeepsItsLabel) {
    QStringList under_all, under_text;
    Choose("first.txt", 1, [&] {
        (void)QTest::qWaitFor([&] { return Listed().contains("README"); }, 10000);
        under_all = Listed();
    });
    Choose("second.txt", 0, [&] {
        (void)QTest::qWaitFor([&] { return !Listed().contains("README"); }, 10000);
        under_text = Listed();
    });
    under_all.sort();
    EXPECT_EQ(under_all, QStringList({"README", "data.csv", "notes.txt"}));
    EXPECT_EQ(under_text, QStringList{"notes.txt"});
    EXPECT_EQ(Filters()->itemText(1), "All Files (*.*)");
}

// The question before replacing names the file that will really be written:
// for a link the user made, the file it names.
TEST_F(Save_Dialog, ReplaceQuestionNamesTheFileReallyWritten) {
    ASSERT_EQ(symlink("notes.txt", QFile::encodeName(folder_.filePath("current.txt")).constData()),
              0);
    const struct {
        const char* typed;
        QString asked;
    } cases[] = {
        {"current.txt", QDir::toNativeSeparators(folder_.filePath("notes.txt")) +
                            " already exists.\nDo you want to replace it?"},
        {"notes.txt", "notes.txt already exists.\nDo you want to replace it?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Save_Report_Dialog dialog;
        dialog.setDirectory(folder_.path());
        QString asked;
        bool stayed_open = false;
        When_Modal_Opens<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
            QTimer::singleShot(0, &dialog, [&] {
                stayed_open = dialog.isVisible();
                dialog.reject();
            });
        });
        EXPECT_EQ(Choose_Named(dialog, c.typed), QString());
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(stayed_open) << "No returns to the dialog";
    }
}

// Another user's link will be refused by the save, whose error box tells:
// no question that names a file which will not be written.
TEST_F(Save_Dialog, NoQuestionForALinkTheSaveRefuses) {
    const QByteArray link = QFile::encodeName(folder_.filePath("planted.txt"));
    ASSERT_EQ(symlink("notes.txt", link.constData()), 0);
    if (lchown(link.constData(), 65533, 65533) != 0) GTEST_SKIP() << "needs root";
    EXPECT_EQ(Choose_Named(dialog_, "planted.txt"), folder_.filePath("planted.txt"));
}

}  // namespace
}  // namespace vantrel::ui
