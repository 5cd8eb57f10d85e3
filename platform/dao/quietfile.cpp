#include "quietfile.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform::dao {

namespace {

// More than the coarsest time step of a file system (two seconds).
constexpr std::int64_t stepNs = 3'000'000'000;

std::int64_t ns(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// File systems of a local disk, whose times are set by this machine at the
// write; anything else (network shares, user-space file systems) is not.
bool localDisk(const std::string& file)
{
    struct statfs fs {};
    if (::statfs(file.c_str(), &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0x794C7630: // overlay
    case 0xF2F52010: // f2fs
    case 0x2FC12FC1: // zfs
    case 0x4D44:     // fat
    case 0x5346544E: // ntfs
    case 0x2011BAB0: // exfat
        return true;
    default:
        return false;
    }
}

// What a write or a replacement sends: to the file (any of its names), and
// to its folder for names coming and going. Closing a file sends nothing
// here, so this program's own reads are not told.
constexpr std::uint32_t fileEvents = IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
constexpr std::uint32_t folderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MOVE_SELF | IN_DELETE_SELF;

struct Watched {
    std::string file, name;
    int fileWatch = -1, folderWatch = -1;
    std::uint64_t told = 0; // notifications of this file read so far
};

// One inotify instance for the process; the data layer runs on one thread.
class Watcher {
public:
    bool open()
    {
        if (fd_ == notTried)
            fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return fd_ >= 0;
    }

    std::optional<WatchMark> mark(const std::string& file)
    {
        if (!open())
            return std::nullopt;
        const auto it = std::find_if(files_.begin(), files_.end(), [&](const Watched& w) { return w.file == file; });
        const std::size_t entry = it != files_.end() ? static_cast<std::size_t>(it - files_.begin()) : files_.size();
        if (it == files_.end())
            files_.push_back({file, std::filesystem::path(file).filename().string()});
        std::string folder = std::filesystem::path(file).parent_path().string();
        if (folder.empty())
            folder = ".";
        // Asked again at every mark: a file put in place of the watched one
        // is watched from now on.
        Watched& w = files_[entry];
        w.fileWatch = ::inotify_add_watch(fd_, file.c_str(), fileEvents);
        w.folderWatch = ::inotify_add_watch(fd_, folder.c_str(), folderEvents);
        if (w.fileWatch < 0 || w.folderWatch < 0)
            return std::nullopt;
        readAll();
        return WatchMark{entry, w.told};
    }

    bool unchangedSince(const WatchMark& mark, std::uint64_t run)
    {
        if (fd_ < 0 || mark.entry >= files_.size())
            return false;
        if (run == 0 || run != readInRun_) {
            readAll();
            readInRun_ = run;
        }
        const Watched& w = files_[mark.entry];
        return w.fileWatch >= 0 && w.folderWatch >= 0 && w.told == mark.told;
    }

private:
    static constexpr int notTried = -2;

    void readAll()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return; // EAGAIN: nothing more told
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                note(*e);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

    void note(const inotify_event& e)
    {
        const std::string_view name = e.len > 0 ? std::string_view(e.name) : std::string_view();
        for (Watched& w : files_) {
            const bool toFile = e.wd == w.fileWatch;
            // The folder's own moves and removal count for every file in it.
            const bool toFolder = e.wd == w.folderWatch && (name.empty() || name == w.name);
            if (toFile || toFolder || (e.mask & IN_Q_OVERFLOW))
                ++w.told;
            if (e.mask & IN_IGNORED) { // the watch is gone with its file: not watched until marked again
                if (toFile)
                    w.fileWatch = -1;
                if (e.wd == w.folderWatch)
                    w.folderWatch = -1;
            }
        }
    }

    int fd_ = notTried;
    std::vector<Watched> files_;
    std::uint64_t readInRun_ = 0;
};

Watcher& watcher()
{
    static Watcher w;
    return w;
}

} // namespace

std::optional<WatchMark> watchMark(const std::string& file) { return watcher().mark(file); }

bool unchangedSince(const WatchMark& mark, std::uint64_t run) { return watcher().unchangedSince(mark, run); }

std::optional<FileStamp> stampOf(const std::string& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

bool settled(const FileStamp& stamp, const std::string& file)
{
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return std::max(stamp.modified, stamp.changed) < now - stepNs && localDisk(file);
}

} // namespace platform::dao
