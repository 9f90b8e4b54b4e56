#include "ui/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <string>
#include <utility>

namespace vantrel::ui {

namespace {

// Links followed one after another before a name counts as a loop.
constexpr int kMax_Links = 40;

std::function<void()>& Race_Hook() {
    static std::function<void()> hook;
    return hook;
}

std::string Folder_Of(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// Whether a link may be followed: the user made it, and no one else can put
// another in its place (the folder is the user's or root's, and writable by
// its owner alone or sticky).
bool Link_Is_Trusted(const std::string& name, const struct stat& link) {
    const uid_t user = geteuid();
    if (link.st_uid != user) return false;
    struct stat folder {};
    if (stat(Folder_Of(name).c_str(), &folder) != 0) return false;
    if (folder.st_uid != user && folder.st_uid != 0) return false;
    return (folder.st_mode & S_ISVTX) != 0 || (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The name a link points to, relative to the link's folder.
bool Read_Link(const std::string& name, std::string& target) {
    std::string buffer(4096, '\0');
    const ssize_t length = readlink(name.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return false;
    buffer.resize(static_cast<std::size_t>(length));
    target = buffer.front() == '/' ? buffer : Folder_Of(name) + '/' + buffer;
    return true;
}

enum class Way { Create, Replace, Rewrite_In_Place, Refuse };

struct Decision {
    Way way = Way::Refuse;
    std::string name;     // what is opened or renamed onto
    struct stat info {};  // the name's lstat, for Replace and Rewrite_In_Place
};

Decision Decide(const QString& path) {
    Decision decision;
    decision.name = QFile::encodeName(path).toStdString();
    for (int links = 0; links <= kMax_Links; ++links) {
        struct stat& info = decision.info;
        if (lstat(decision.name.c_str(), &info) != 0) {
            decision.way = errno == ENOENT ? Way::Create : Way::Refuse;
            return decision;
        }
        if (S_ISLNK(info.st_mode)) {
            if (!Link_Is_Trusted(decision.name, info) || !Read_Link(decision.name, decision.name)) {
                break;
            }
            continue;
        }
        if (S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == geteuid()) {
            decision.way = Way::Replace;
        } else if (S_ISREG(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            decision.way = Way::Rewrite_In_Place;
        } else {
            decision.way = Way::Refuse;  // a pipe would block, a socket or folder cannot be written
        }
        return decision;
    }
    decision.way = Way::Refuse;
    decision.name = QFile::encodeName(path).toStdString();
    return decision;
}

bool Write_All(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, next, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= written;
    }
    return true;
}

// Emptied and rewritten; after a failed write it keeps what was written.
// Opened without following a link and without blocking, and written only
// once it is known to be the very file decided on.
Save_Outcome Rewrite_In_Place(const Decision& decision, const QByteArray& bytes) {
    const int fd =
        open(decision.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Save_Outcome::Cannot_Create;
    struct stat opened {};
    const bool same = fstat(fd, &opened) == 0 && opened.st_dev == decision.info.st_dev &&
                      opened.st_ino == decision.info.st_ino &&
                      (opened.st_mode & S_IFMT) == (decision.info.st_mode & S_IFMT);
    const int flags = same ? fcntl(fd, F_GETFL) : -1;
    if (!same || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        (S_ISREG(opened.st_mode) && ftruncate(fd, 0) != 0)) {
        close(fd);
        return Save_Outcome::Cannot_Create;
    }
    const bool written = Write_All(fd, bytes);
    return close(fd) == 0 && written ? Save_Outcome::Saved : Save_Outcome::Write_Failed;
}

// A new file beside the name, "<folder>/.<name>.<random>", made by this call.
int Create_Temporary(const std::string& name, std::string& temporary) {
    const std::string folder = Folder_Of(name);
    const std::string base = name.substr(name.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + base + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate64(), 36).toStdString();
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

Save_Outcome Replace_Atomically(const Decision& decision, const QByteArray& bytes) {
    std::string temporary;
    const int fd = Create_Temporary(decision.name, temporary);
    if (fd < 0) {
        // A folder that takes no new file: the user's own file is still
        // theirs to rewrite.
        const bool unwritable_folder = errno == EACCES || errno == EPERM || errno == EROFS;
        return decision.way == Way::Replace && unwritable_folder ? Rewrite_In_Place(decision, bytes)
                                                                 : Save_Outcome::Cannot_Create;
    }
    // The replaced file's permissions carry over; a new file has the umask's.
    bool written = decision.way != Way::Replace || fchmod(fd, decision.info.st_mode & 07777) == 0;
    written = written && Write_All(fd, bytes) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    // rename() replaces the name itself, whatever it has become meanwhile;
    // in a sticky folder it refuses to replace another user's entry.
    if (!written || rename(temporary.c_str(), decision.name.c_str()) != 0) {
        unlink(temporary.c_str());
        return Save_Outcome::Write_Failed;
    }
    return Save_Outcome::Saved;
}

}  // namespace

Save_Target Save_Target_Of(const QString& path) {
    const Decision decision = Decide(path);
    Save_Target target;
    target.file = QFile::decodeName(QByteArray::fromStdString(decision.name));
    switch (decision.way) {
        case Way::Create:
            target.kind = Save_Target::Kind::Create;
            break;
        case Way::Replace:
        case Way::Rewrite_In_Place:
            target.kind = Save_Target::Kind::Replace;
            break;
        case Way::Refuse:
            target.kind = Save_Target::Kind::Refuse;
            target.file = path;
            break;
    }
    return target;
}

void Set_Save_Race_Hook(std::function<void()> hook) {
    Race_Hook() = std::move(hook);
}

Save_Outcome Write_Report_File(const QString& path, const QByteArray& bytes) {
    const Decision decision = Decide(path);
    if (Race_Hook()) Race_Hook()();
    switch (decision.way) {
        case Way::Create:
        case Way::Replace:
            return Replace_Atomically(decision, bytes);
        case Way::Rewrite_In_Place:
            return Rewrite_In_Place(decision, bytes);
        case Way::Refuse:
            break;
    }
    return Save_Outcome::Cannot_Create;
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
