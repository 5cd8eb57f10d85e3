#include "filecheck.h"
#include "quietfile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform::dao {

namespace {

constexpr std::size_t entryCap = 1024; // an entry is a line and a seal
constexpr std::size_t secretSize = 32;

// Whether `dir` is the root of the file system, however it is spelt ("/.",
// "//", "/tmp/..", a link to it).
bool isRoot(const char* dir)
{
    struct stat st {}, root {};
    return ::stat(dir, &st) == 0 && ::stat("/", &root) == 0 && st.st_dev == root.st_dev && st.st_ino == root.st_ino;
}

// The user's cache folder as the desktop's convention names it; none
// without a home folder, rather than a folder at the root of the disk, by
// whichever variable the root is named.
fs::path cacheBase()
{
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/')
        return isRoot(xdg) ? fs::path() : fs::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/' && !isRoot(home))
        return fs::path(home) / ".cache";
    return {};
}

bool ownedDirectory(const struct stat& st) { return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid(); }

// A folder of the program's own: made private when created, and used only
// while it is a real folder of the user (a link or another's folder could
// lead the entries elsewhere).
bool privateFolder(const fs::path& dir, bool create)
{
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        if (!create || errno != ENOENT || (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) ||
            ::lstat(dir.c_str(), &st) != 0)
            return false;
    }
    if (!ownedDirectory(st))
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(dir.c_str(), 0700) == 0; // one made before it was private
}

// The folder of the verdicts, or empty. The user's cache folder itself may be
// a link (to another disk) but must be the user's.
fs::path verdictFolder(bool create)
{
    const fs::path base = cacheBase();
    if (base.empty())
        return {};
    struct stat st {};
    if (::stat(base.c_str(), &st) != 0) {
        if (!create || errno != ENOENT || (::mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) ||
            ::stat(base.c_str(), &st) != 0)
            return {};
    }
    if (!ownedDirectory(st))
        return {};
    const fs::path program = base / "orvisel";
    const fs::path verdicts = program / "sound-databases";
    if (!privateFolder(program, create) || !privateFolder(verdicts, create))
        return {};
    return verdicts;
}

// The bytes of a small regular file of the user, read without waiting and
// without following a link: never a pipe, a device or a file of another.
std::optional<std::string> readPrivate(const fs::path& p, std::size_t cap)
{
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        static_cast<std::size_t>(st.st_size) <= cap) {
        std::string buf(cap + 1, '\0');
        std::size_t got = 0;
        for (ssize_t n; got < buf.size() && (n = ::read(fd, buf.data() + got, buf.size() - got)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got <= cap)
            text = buf.substr(0, got);
    }
    ::close(fd);
    return text;
}

// Writes `bytes` to a new file of the user beside `target`, readable by the
// user alone; its path, or empty.
fs::path writePrivate(const fs::path& target, const std::string& bytes)
{
    const fs::path part = target.string() + "." + std::to_string(::getpid()); // one per writer
    ::unlink(part.c_str());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(part.c_str());
        return {};
    }
    return part;
}

// The user's secret that seals the verdicts, made once: the first program to
// link its copy in place wins, the others read that one.
std::optional<std::string> secret(const fs::path& folder, bool create)
{
    const fs::path file = folder / "key";
    auto s = readPrivate(file, secretSize);
    if ((s && s->size() == secretSize) || !create)
        return s && s->size() == secretSize ? s : std::nullopt;
    std::string fresh(secretSize, '\0');
    for (char& c : fresh)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const fs::path part = writePrivate(file, fresh);
    if (part.empty())
        return std::nullopt;
    ::link(part.c_str(), file.c_str());
    ::unlink(part.c_str());
    s = readPrivate(file, secretSize);
    return s && s->size() == secretSize ? s : std::nullopt;
}

// The file's name, how it stands and the runs since its check, sealed.
QByteArray seal(const std::string& secret, const std::string& key, const std::string& file, const std::string& line)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, QByteArray::fromStdString(secret + key));
    mac.addData(QByteArray::fromStdString(file + "\n" + line));
    return mac.result().toHex();
}

} // namespace

std::string verdictFile(const std::string& path)
{
    const fs::path folder = verdictFolder(false);
    if (folder.empty())
        return {};
    const QByteArray name =
        QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Sha1).toHex();
    return (folder / name.toStdString()).string();
}

std::optional<int> knownSound(const std::string& path, const std::string& key, const OpenFilePrint& print)
{
    const fs::path verdict = verdictFile(path);
    if (verdict.empty())
        return std::nullopt;
    const auto s = secret(verdict.parent_path(), false);
    const auto entry = readPrivate(verdict, entryCap);
    if (!s || !entry)
        return std::nullopt;
    // "<runs> <fingerprint>\n<seal>\n"
    const auto end = entry->find('\n');
    const auto space = entry->find(' ');
    if (end == std::string::npos || space == std::string::npos || space > end)
        return std::nullopt;
    const std::string line = entry->substr(0, end);
    if (line.substr(space + 1) != print.text() ||
        entry->substr(end + 1) != seal(*s, key, path, line).toStdString() + "\n")
        return std::nullopt;
    const int runs = std::atoi(line.c_str()) + 1;
    return runs > 0 && runs < runsBetweenChecks ? std::optional<int>(runs) : std::nullopt;
}

void rememberSound(const std::string& path, const std::string& key, const OpenFilePrint& print, int runs)
{
    const fs::path folder = verdictFolder(true);
    if (folder.empty())
        return;
    const auto s = secret(folder, true);
    if (!s)
        return;
    const fs::path verdict = verdictFile(path);
    const std::string line = std::to_string(runs) + " " + print.text();
    const fs::path part = writePrivate(verdict, line + "\n" + seal(*s, key, path, line).toStdString() + "\n");
    if (!part.empty() && ::rename(part.c_str(), verdict.c_str()) != 0)
        ::unlink(part.c_str());
}

void forgetSound(const std::string& path)
{
    const std::string verdict = verdictFile(path);
    if (!verdict.empty())
        ::unlink(verdict.c_str());
}

} // namespace platform::dao
