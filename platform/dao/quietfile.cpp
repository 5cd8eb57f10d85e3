/*
 * Takes a file's identity, size and times from stat, and judges whether those times are old enough
 * to reveal a later write. A connection keeps a stamp as its quiet mark only once it is settled,
 * then compares fresh stamps with it to skip a full look. The look counters and the waiting time
 * are function statics handed out by reference, so callers change them in place.
 */
#include "quietfile.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <chrono>

namespace platform::dao {

namespace {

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
        // An unlisted type counts as not local, so its files never settle and get a full look.
        return false;
    }
}

} // namespace

std::optional<FileStamp> stampAtPath(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

std::optional<OpenFilePrint> OpenFilePrint::of(const std::optional<FileStamp>& atPath, const FileStamp& opened)
{
    if (!atPath || !atPath->sameFile(opened))
        return std::nullopt;
    auto time = [](std::int64_t t) {
        // The nanoseconds are not zero-padded: 1'000'000'005 gives "1.5", still distinct from
        // "1.500000000".
        return std::to_string(t / 1'000'000'000) + "." + std::to_string(t % 1'000'000'000);
    };
    return OpenFilePrint(std::to_string(atPath->size) + " " + time(atPath->modified) + " " + time(atPath->changed) +
                         " " + std::to_string(atPath->device) + " " + std::to_string(atPath->inode));
}

LooksTaken& looksTaken()
{
    static LooksTaken n;
    return n;
}

std::chrono::nanoseconds& stillFor()
{
    static std::chrono::nanoseconds t = std::chrono::seconds(3);
    return t;
}

bool settled(const FileStamp& stamp, const std::string& file)
{
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The later time decides: with now at 10 s, modified at 6 s and changed at 8 s, 8 < 7 fails. A
    // time in the future fails too.
    return std::max(stamp.modified, stamp.changed) < now - stillFor().count() && localDisk(file);
}

} // namespace platform::dao
