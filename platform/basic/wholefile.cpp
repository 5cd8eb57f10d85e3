#include "wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace platform {

namespace {

std::string folderOf(const std::string& file)
{
    const auto cut = file.find_last_of('/');
    if (cut == std::string::npos)
        return ".";
    return cut == 0 ? "/" : file.substr(0, cut);
}

// Whether anybody at all may write `p` (an administrator passes access()
// on a file that has no write permission for anyone).
bool writableByAnyone(const std::string& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// The file a link names, followed to its end; the path itself otherwise.
// Empty, with `errno` set, for a link that leads nowhere.
std::string followLink(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string target(real);
    std::free(real);
    return target;
}

// A new file of a short name in `folder` (so that it fits however long the
// target's name is), readable and writable as the user's files are made.
int createBeside(const std::string& folder, mode_t mode, std::string& name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::minstd_rand pick(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string n = folder + "/.scrittura-";
        for (int i = 0; i < 8; ++i)
            n += letters[pick() % (sizeof letters - 1)];
        const int fd = ::open(n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            name = n;
            return fd;
        }
    }
    return -1;
}

// The fault of `errnum` on `file`, or on its folder when `inFolder` (a new
// file that could not be made there).
WriteFault faultOf(int errnum, const std::string& file, bool inFolder)
{
    if (inFolder && (errnum == EACCES || errnum == EPERM) && ::access(file.c_str(), W_OK) == 0)
        return WriteFault::FolderClosed;
    switch (errnum) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFault::DiskFull;
    case EROFS:
        return WriteFault::FolderReadOnly;
    case EIO:
        return WriteFault::DiskError;
    case ENOENT:
    case ENOTDIR:
        return WriteFault::FolderMissing;
    case ENAMETOOLONG:
        return WriteFault::NameTooLong;
    case EISDIR:
        return WriteFault::IsFolder;
    case ELOOP:
        return WriteFault::LinkLoop;
    case EACCES:
    case EPERM: {
        // Nobody may write the file, or its folder: read-only; else it is
        // this user who may not.
        struct stat st {};
        if (!inFolder && ::stat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            return writableByAnyone(file) ? WriteFault::NoPermission : WriteFault::FileReadOnly;
        const std::string folder = folderOf(file);
        if (::access(folder.c_str(), X_OK) != 0)
            return WriteFault::NoPermission; // a folder this user may not enter
        return writableByAnyone(folder) ? WriteFault::NoPermission : WriteFault::FolderReadOnly;
    }
    default:
        return WriteFault::Other;
    }
}

bool failed(WriteFailure* why, const std::string& file, int errnum, bool inFolder)
{
    if (why)
        *why = {file, faultOf(errnum, file, inFolder), std::strerror(errnum)};
    return false;
}

// The owner and group of the file replaced, or its group alone (a user may
// give a file to a group of theirs, only an administrator to another user).
void keepOwner(int fd, const struct stat& was)
{
    if (::fchown(fd, was.st_uid, was.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), was.st_gid);
}

// The folder's entry of the renamed file on disk too; a file system that
// cannot sync a folder has nothing to sync.
int syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int error = ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS ? errno : 0;
    ::close(fd);
    return error;
}

} // namespace

WriteFault writeFault(int errnum, const std::string& file) { return faultOf(errnum, file, false); }

bool writeWholeFile(const std::string& path, const QByteArray& data, WriteFailure* why)
{
    const std::string target = followLink(path);
    if (target.empty()) {
        const int e = errno;
        if (why)
            *why = {path, e == ENOENT ? WriteFault::DanglingLink : faultOf(e, path, false), std::strerror(e)};
        return false;
    }
    // A file that may not be written keeps its content, though its folder
    // would let it be replaced; one that nobody may write is kept from an
    // administrator too.
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return failed(why, path, EISDIR, false);
    if (exists && !writableByAnyone(target))
        return failed(why, path, EACCES, false);
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return failed(why, path, errno, false);

    std::string temporary;
    const mode_t mode = exists ? (st.st_mode & 07777) : 0666;
    const int fd = createBeside(folderOf(target), mode, temporary);
    if (fd < 0)
        return failed(why, path, errno, true);
    int error = 0;
    bool inFolder = false;
    for (qint64 done = 0; !error && done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = EIO;
    }
    // The same owner and rights as the file it replaces, whatever the user's
    // mask (a change of owner drops the set-id bits: the rights come after).
    if (!error && exists)
        keepOwner(fd, st);
    if (!error && exists && ::fchmod(fd, mode) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        inFolder = true;
    }
    if (error) {
        ::unlink(temporary.c_str());
        return failed(why, path, error, inFolder);
    }
    if (const int e = syncFolder(folderOf(target))) {
        // The new content is at the path: only its entry may not be on disk.
        if (why)
            *why = {path, WriteFault::FolderNotSynced, std::strerror(e)};
        return false;
    }
    return true;
}

} // namespace platform
