#pragma once
// Internal to the data-access layer: a file's stamp (identity, size and
// times, read through its path), and a look for another program's write that
// costs one question to the file system instead of a read of the file.
//
// Any write sets a file's change time to the time of the write, as the file
// system's clock step rounds it (a fraction of a second, two seconds on the
// oldest disks), whether it comes through a call or through a shared memory
// mapping. A file whose change and modification times lay well before a look
// at it, and whose stamp is still the one seen then, has had no write since:
// a later write would have left a later time, and another file put at the
// path (a replaced file, a folder above moved away, a disk mounted over it)
// another identity. A file changed shortly before the look could be written
// again within the same step, leaving its times as they were: such a file,
// and a file on a network share (whose times may come late from a cache), is
// read each time.
#include <cstdint>
#include <optional>
#include <string>

namespace platform::dao {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    std::int64_t changed = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};

// The stamp of `file` now; empty when it cannot be read.
std::optional<FileStamp> stampOf(const std::string& file);

// The stamp of `file` as text, for the verdicts kept across runs; empty when
// it cannot be read.
std::string fingerprint(const std::string& file);

// What the looks at a file for another program's write or a replacement
// found (see Connection::noticeOtherWriters).
struct OthersLook {
    std::int64_t dataVersion = -1;    // of the file when the copies were last checked
    std::uint64_t lookedInRun = 0;    // the data run in which the file was last looked at
    std::uint64_t placeSeenInRun = 0; // the data run in which an open found the file still at its path
    // The file as the last full look found it, when it had been still for a
    // while and is not written through a journal beside it: while it stands
    // so, a look need not read it.
    std::optional<FileStamp> quiet;
};

// Whether `stamp`, taken now, is of a file on a local disk whose last change
// lies further back than any file system's time step.
bool settled(const FileStamp& stamp, const std::string& file);

} // namespace platform::dao
