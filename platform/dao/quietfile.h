#pragma once
// Internal to the data-access layer: a look for another program's write that
// costs one question to the file system instead of a read of the file.
//
// Any write sets a file's change time to the time of the write, as the file
// system's clock step rounds it (a fraction of a second, two seconds on the
// oldest disks). A file whose change and modification times lay well before
// a look at it, and whose identity, size and times are still those seen then,
// has had no write since: a later write would have left a later time. A file
// changed shortly before the look could be written again within the same
// step, leaving its times as they were: such a file, and a file on a network
// share (whose times may come late from a cache), is read each time.
//
// Where the kernel can watch a still file (inotify), a look asks it instead:
// every write to the file, through any of its names, and every file put in
// its place or taken from it is told to the watcher as it happens, and one
// read of the watcher answers for every file watched.
#include <cstddef>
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

// Whether `stamp`, taken now, is of a file on a local disk whose last change
// lies further back than any file system's time step.
bool settled(const FileStamp& stamp, const std::string& file);

// A point in what the watcher was told of one file.
struct WatchMark {
    std::size_t entry = 0;
    std::uint64_t told = 0;
};

// Watches `file` (its contents and its name in its folder) and marks what was
// told of it so far; empty when the kernel cannot watch it.
std::optional<WatchMark> watchMark(const std::string& file);

// Whether nothing was told of the marked file since `mark`. The watcher is
// read at most once per data run `run` (at every call outside one, run 0):
// a run looks at its files once.
bool unchangedSince(const WatchMark& mark, std::uint64_t run);

} // namespace platform::dao
