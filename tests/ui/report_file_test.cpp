// Writing the report file: a failure never costs the user the file they had.
#include "ui/report_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <future>

namespace vantrel::ui {
namespace {

QByteArray Read_File(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write_File(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Permissions only bind a user without root's powers: a test run as root
// acts as "nobody" for the scope of this object.
class As_Ordinary_User {
  public:
    As_Ordinary_User() : switched_(geteuid() == 0 && seteuid(65534) == 0) {}
    ~As_Ordinary_User() {
        if (switched_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

  private:
    bool switched_;
};

// A report of the kind the program saves: Windows-1252, CR LF after every line.
const QByteArray kNew_Report = QByteArray(
                                   "Binary Scientific ------ +1.01\xD7"
                                   "2^(3)\r\n")
                                   .repeated(12);
const QByteArray kOld_File = QByteArray("the user's previous results\r\n").repeated(200);

class Report_File : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QStringList Names() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
};

// The ways a disk refuses bytes half-way through, each undone at scope end.
struct Refusing_Disk {
    const char* name;
    // Prepares `folder` so that writing a few hundred more bytes fails;
    // returns false (with a reason) when this machine cannot do that.
    std::function<bool(const QString& folder, std::string& why_not)> arrange;
    std::function<void(const QString& folder)> undo;
};

void PrintTo(const Refusing_Disk& disk, std::ostream* os) {
    *os << disk.name;
}

// A 16 KiB tmpfs, filled to the last block after the old file is in place.
bool Mount_Full_Tmpfs(const QString& folder, std::string& why_not) {
    const QByteArray path = QFile::encodeName(folder);
    if (mount("tmpfs", path.constData(), "tmpfs", 0, "size=16k,mode=0755") != 0) {
        why_not = "cannot mount a tmpfs here (needs root)";
        return false;
    }
    Write_File(folder + "/results.txt", kOld_File);
    QFile filler(folder + "/filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    return true;
}

void Unmount(const QString& folder) {
    umount(QFile::encodeName(folder).constData());
}

// The process may write no file beyond 100 bytes: a kernel refusal anyone can arrange.
rlimit saved_limit;
bool Limit_File_Size(const QString& folder, std::string&) {
    Write_File(folder + "/results.txt", kOld_File);
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_limit);
    rlimit small = saved_limit;
    small.rlim_cur = 100;
    return setrlimit(RLIMIT_FSIZE, &small) == 0;
}

void Unlimit_File_Size(const QString&) {
    setrlimit(RLIMIT_FSIZE, &saved_limit);
}

class Report_File_On_Refusing_Disk : public Report_File,
                                     public ::testing::WithParamInterface<Refusing_Disk> {};

TEST_P(Report_File_On_Refusing_Disk, FailedWriteLeavesThePreviousFileWholeAndNoLeftovers) {
    const QString folder = Path("disk");
    ASSERT_TRUE(QDir().mkpath(folder));
    std::string why_not;
    if (!GetParam().arrange(folder, why_not)) GTEST_SKIP() << why_not;
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    const Save_Outcome outcome = Write_Report_File(folder + "/results.txt", kNew_Report);
    const QByteArray kept = Read_File(folder + "/results.txt");
    const QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    GetParam().undo(folder);

    EXPECT_EQ(outcome, Save_Outcome::Write_Failed);
    EXPECT_EQ(Save_Error_Text(outcome, folder + "/results.txt"), "Stream write error.");
    EXPECT_EQ(kept, kOld_File);
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Ways, Report_File_On_Refusing_Disk,
                         ::testing::Values(Refusing_Disk{"FullTmpfs", Mount_Full_Tmpfs, Unmount},
                                           Refusing_Disk{"FileSizeLimit", Limit_File_Size,
                                                         Unlimit_File_Size}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Report_File, ReadOnlyTargetCannotBeCreatedAndKeepsItsBytes) {
    const QString target = Path("results.txt");
    Write_File(target, kOld_File);
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0444), 0);

    Save_Outcome outcome;
    {
        As_Ordinary_User user;
        outcome = Write_Report_File(target, kNew_Report);
    }

    EXPECT_EQ(outcome, Save_Outcome::Cannot_Create);
    EXPECT_EQ(Save_Error_Text(outcome, target),
              "Cannot create file " + QDir::toNativeSeparators(target) + ".");
    EXPECT_EQ(Read_File(target), kOld_File);
    EXPECT_EQ(Names(), QStringList{"results.txt"});
}

TEST_F(Report_File, WritableFileInReadOnlyFolderIsRewrittenInPlace) {
    const QString target = Path("results.txt");
    Write_File(target, kOld_File);
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0555), 0);

    Save_Outcome outcome;
    {
        As_Ordinary_User user;
        outcome = Write_Report_File(target, kNew_Report);
    }
    chmod(QFile::encodeName(dir_.path()).constData(), 0755);

    EXPECT_EQ(outcome, Save_Outcome::Saved);
    EXPECT_EQ(Read_File(target), kNew_Report);
}

// Only an ordinary file is replaced by a new one; any other is rewritten in
// place and stays what it was.
TEST_F(Report_File, FileWithAnotherHardLinkIsRewrittenInPlaceSoBothNamesShowTheReport) {
    const QString target = Path("results.txt"), other_name = Path("copy.txt");
    Write_File(target, kOld_File);
    ASSERT_EQ(
        link(QFile::encodeName(target).constData(), QFile::encodeName(other_name).constData()), 0);
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &before), 0);

    EXPECT_EQ(Write_Report_File(target, kNew_Report), Save_Outcome::Saved);

    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(Read_File(target), kNew_Report);
    EXPECT_EQ(Read_File(other_name), kNew_Report);
}

TEST_F(Report_File, FileOfAnotherOwnerKeepsItsOwnerAndMode) {
    const QString target = Path("results.txt");
    Write_File(target, kOld_File);
    const QByteArray name = QFile::encodeName(target);
    ASSERT_EQ(chmod(name.constData(), 0664), 0);
    if (chown(name.constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give a file away (needs root)";

    EXPECT_EQ(Write_Report_File(target, kNew_Report), Save_Outcome::Saved);

    struct stat after {};
    ASSERT_EQ(stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(Read_File(target), kNew_Report);
}

// A pipe would block the window until someone reads it, and is no file to
// keep a report in: refused at once, whether or not a reader waits.
TEST_F(Report_File, PipeIsRefusedWithoutBlocking) {
    const QString target = Path("results.txt");
    const QByteArray name = QFile::encodeName(target);
    ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
    for (const bool with_reader : {false, true}) {
        SCOPED_TRACE(with_reader ? "a reader waits" : "no reader");
        const int reader = with_reader ? open(name.constData(), O_RDONLY | O_NONBLOCK) : -1;
        auto save =
            std::async(std::launch::async, [&] { return Write_Report_File(target, kNew_Report); });
        if (save.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the save blocks on the pipe";
            // Let it go: a reader and a writer meet, and the call returns.
            const int unblock = open(name.constData(), O_RDONLY | O_NONBLOCK);
            save.wait();
            close(unblock);
        }
        EXPECT_EQ(save.get(), Save_Outcome::Cannot_Create);
        if (reader >= 0) {
            char byte = 0;
            EXPECT_LE(read(reader, &byte, 1), 0) << "bytes reached the pipe";
            close(reader);
        }
    }
    struct stat after {};
    ASSERT_EQ(lstat(name.constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
}

TEST_F(Report_File, DeviceNamedLikeAReportStaysADevice) {
    const QString target = Path("results.txt");
    const QByteArray name = QFile::encodeName(target);
    // A node of the null device, private to this test's folder.
    if (mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "cannot make a device node (needs root)";
    }
    EXPECT_EQ(Write_Report_File(target, kNew_Report), Save_Outcome::Saved);
    struct stat after {};
    ASSERT_EQ(stat(name.constData(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
}

// The error box appends a full stop only after a character that sorts after
// it: a path that ends in ")" or "." or "-" gets none.
TEST(Save_Error_Text, FullStopOnlyAfterACharacterThatSortsAfterIt) {
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/some/notes.(1)", "Cannot create file /some/notes.(1)"},
        {"/some/notes.", "Cannot create file /some/notes."},
        {"/some/notes-", "Cannot create file /some/notes-"},
        {"/some/notes!", "Cannot create file /some/notes!"},
        {"/some/report.txt", "Cannot create file /some/report.txt."},
        {"/some/r\xC3\xA9sum\xC3\xA9", "Cannot create file /some/r\xC3\xA9sum\xC3\xA9."},
        {"/some/2024", "Cannot create file /some/2024."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Save_Error_Text(Save_Outcome::Cannot_Create, QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.shown))
            << c.path;
    }
    EXPECT_EQ(Save_Error_Text(Save_Outcome::Write_Failed, "/some/notes.(1)"),
              "Stream write error.");
}

TEST_F(Report_File, MissingFolderCannotBeCreated) {
    const QString target = Path("no such folder/results.txt");
    const Save_Outcome outcome = Write_Report_File(target, kNew_Report);
    EXPECT_EQ(outcome, Save_Outcome::Cannot_Create);
    EXPECT_EQ(Save_Error_Text(outcome, target),
              "Cannot create file " + QDir::toNativeSeparators(target) + ".");
}

}  // namespace
}  // namespace vantrel::ui
