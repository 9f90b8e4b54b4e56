// Saving where another user can write too: that user's links and swaps never
// make the save write a file of the saver's. Run as root, the test acts as
// two users with no other rights (numeric ids only, nothing to add or remove
// from the system): the saver, and another who plants links.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "ui/report_file.h"

namespace vantrel::ui {
namespace {

constexpr uid_t kSaver = 65534;
constexpr uid_t kOther = 65533;

const QByteArray kOld = QByteArray("export PATH=$HOME/bin:$PATH\n").repeated(10);
const QByteArray kReport = QByteArray("Hex ------------------- 3F800000\r\n").repeated(12);

QByteArray Read_File(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

// Root takes the part of `user` while `act` runs.
void As(uid_t user, const std::function<void()>& act) {
    const uid_t was = geteuid();
    if (was != 0) {
        ASSERT_EQ(seteuid(0), 0);
    }
    if (user != 0) {
        ASSERT_EQ(seteuid(user), 0);
    }
    act();
    if (user != 0) {
        ASSERT_EQ(seteuid(0), 0);
    }
    if (was != 0) {
        ASSERT_EQ(seteuid(was), 0);
    }
}

// A fresh world per case: the saver's home with a file worth keeping, a
// sticky folder anyone may use (like the system's temporary folder), and a
// folder both users may write (like a shared group folder).
class Two_Users : public testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "acting as two users needs root";
        ASSERT_TRUE(root_.isValid());
        ASSERT_EQ(chmod(Name(root_.path()).constData(), 0755), 0);
    }
    void TearDown() override { Set_Save_Race_Hook({}); }

    // The folders of case `n`.
    void Make_World(int n) {
        base_folder = root_.filePath(QString::number(n));
        home_folder = base_folder + "/home";
        sticky_folder = base_folder + "/tmp";
        shared_folder = base_folder + "/shared";
        ASSERT_TRUE(QDir().mkpath(home_folder) && QDir().mkpath(sticky_folder) &&
                    QDir().mkpath(shared_folder));
        ASSERT_EQ(chmod(Name(base_folder).constData(), 0755), 0);
        ASSERT_EQ(chown(Name(home_folder).constData(), kSaver, kSaver), 0);
        ASSERT_EQ(chmod(Name(home_folder).constData(), 0755), 0);
        ASSERT_EQ(chmod(Name(sticky_folder).constData(), 01777), 0);
        ASSERT_EQ(chown(Name(shared_folder).constData(), kSaver, kSaver), 0);
        ASSERT_EQ(chmod(Name(shared_folder).constData(), 0777), 0);
        Make_File(Bashrc(), kSaver, 0644);
    }
    QString Bashrc() const { return home_folder + "/.bashrc"; }

    static void Make_File(const QString& path, uid_t owner, mode_t mode) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kOld), kOld.size());
        file.close();
        ASSERT_EQ(chown(Name(path).constData(), owner, owner), 0);
        ASSERT_EQ(chmod(Name(path).constData(), mode), 0);
    }
    static void Plant_Link(const QString& at, const QString& to, uid_t owner) {
        ASSERT_EQ(symlink(Name(to).constData(), Name(at).constData()), 0);
        ASSERT_EQ(lchown(Name(at).constData(), owner, owner), 0);
    }

    static Save_Outcome Save_As_Saver(const QString& path) {
        Save_Outcome outcome = Save_Outcome::Saved;
        As(kSaver, [&] { outcome = Write_Report_File(path, kReport); });
        return outcome;
    }

    QTemporaryDir root_;

  public:  // the cases name a folder by member pointer
    QString base_folder, home_folder, sticky_folder, shared_folder;
};

// A link as the name chosen: followed only when the saver made it and no
// one else can put another in its place.
TEST_F(Two_Users, LinkIsFollowedOnlyWhenNoOneElseCanHavePlantedIt) {
    struct Case {
        const char* name;
        QString Two_Users::*folder;
        uid_t link_owner;
        Save_Outcome outcome;
    };
    const Case cases[] = {
        {"another user's link in a sticky folder", &Two_Users::sticky_folder, kOther,
         Save_Outcome::Cannot_Create},
        {"the saver's own link in a sticky folder", &Two_Users::sticky_folder, kSaver,
         Save_Outcome::Saved},
        {"the saver's own link in the saver's home", &Two_Users::home_folder, kSaver,
         Save_Outcome::Saved},
        {"the saver's own link in a folder others may write", &Two_Users::shared_folder, kSaver,
         Save_Outcome::Cannot_Create},
        {"another user's link in a folder others may write", &Two_Users::shared_folder, kOther,
         Save_Outcome::Cannot_Create},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make_World(n++);
        const QString chosen = this->*c.folder + "/report.txt";
        Plant_Link(chosen, Bashrc(), c.link_owner);

        const Save_Outcome outcome = Save_As_Saver(chosen);

        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(Read_File(Bashrc()), outcome == Save_Outcome::Saved ? kReport : kOld);
        EXPECT_TRUE(QFileInfo(chosen).isSymLink()) << "the link itself stays";
        Save_Target::Kind kind = Save_Target::Kind::Create;
        As(kSaver, [&] { kind = Save_Target_Of(chosen).kind; });
        EXPECT_EQ(kind, outcome == Save_Outcome::Saved ? Save_Target::Kind::Replace
                                                       : Save_Target::Kind::Refuse);
        if (outcome == Save_Outcome::Cannot_Create) {
            EXPECT_EQ(Save_Error_Text(outcome, chosen), "Cannot create file " + chosen + ".");
        }
        EXPECT_EQ(QDir(home_folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks),
                  QStringList{".bashrc"});
    }
}

TEST_F(Two_Users, DanglingLinkOfAnotherUserCreatesNoFile) {
    Make_World(0);
    const QString chosen = sticky_folder + "/report.txt", planted = home_folder + "/planted";
    Plant_Link(chosen, planted, kOther);

    Save_Target::Kind kind = Save_Target::Kind::Create;
    As(kSaver, [&] { kind = Save_Target_Of(chosen).kind; });
    EXPECT_EQ(kind, Save_Target::Kind::Refuse);
    EXPECT_EQ(Save_As_Saver(chosen), Save_Outcome::Cannot_Create);
    EXPECT_FALSE(QFileInfo::exists(planted));
    EXPECT_EQ(QDir(home_folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks),
              QStringList{".bashrc"});
}

// The other user changes the folder between the save's decision and its
// writing: what is written is the name decided on, or nothing.
TEST_F(Two_Users, NameSwappedBetweenDecisionAndWritingNeverReachesTheSaversFile) {
    struct Case {
        const char* name;
        QString Two_Users::*folder;
        std::function<void(const QString& chosen)> before;  // the name at the decision
        std::function<void(const QString& chosen, const QString& bashrc)> swap;
    };
    const auto unlink_and_link = [](const QString& chosen, const QString& bashrc) {
        ASSERT_EQ(unlink(Name(chosen).constData()), 0);
        Plant_Link(chosen, bashrc, kOther);
    };
    const Case cases[] = {
        {"no file yet in a sticky folder, then another user's link", &Two_Users::sticky_folder,
         [](const QString&) {},
         [](const QString& c, const QString& b) { Plant_Link(c, b, kOther); }},
        {"the saver's own file in a shared folder, then a link", &Two_Users::shared_folder,
         [](const QString& c) { Make_File(c, kSaver, 0644); }, unlink_and_link},
        {"another user's file (rewritten in place), then a link", &Two_Users::shared_folder,
         [](const QString& c) { Make_File(c, kOther, 0666); }, unlink_and_link},
        {"another user's file (rewritten in place), then a hard link to the saver's file",
         &Two_Users::shared_folder, [](const QString& c) { Make_File(c, kOther, 0666); },
         [](const QString& c, const QString& b) {
             ASSERT_EQ(unlink(Name(c).constData()), 0);
             ASSERT_EQ(link(Name(b).constData(), Name(c).constData()), 0);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make_World(n++);
        const QString chosen = this->*c.folder + "/report.txt";
        c.before(chosen);
        Set_Save_Race_Hook([&] { As(0, [&] { c.swap(chosen, Bashrc()); }); });

        Save_As_Saver(chosen);
        Set_Save_Race_Hook({});

        EXPECT_EQ(Read_File(Bashrc()), kOld);
        EXPECT_EQ(QDir(this->*c.folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"report.txt"})
            << "no temporary file is left behind";
    }
}

}  // namespace
}  // namespace vantrel::ui
