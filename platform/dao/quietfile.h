#pragma once
// Internal to the data-access layer: a file's stamp (identity, size and
// times, read through its path), and a look for another program's write that
// costs one question to the file system and one small read instead of a
// read of the file.
//
// A write through a call sets a file's change time to the time of the write,
// as the file system's clock step rounds it (a fraction of a second, two
// seconds on the oldest disks). A write through a shared memory mapping sets
// it only when the write faults: on tmpfs at the first write to a page, on
// ext4 at the first write after the page went to disk; a program that keeps
// its mapping can write again leaving the times as they were. What every
// database program's write changes, by any route, is the first page: SQLite
// counts each write transaction in bytes 24-39 (in an encrypted file the
// whole page is encrypted again, so those bytes change all the same), and
// reads them itself to tell whether its cache still holds.
//
// So a file whose change and modification times lay well before a look at
// it, whose stamp is still the one seen then and whose bytes 24-39 are still
// those read then, has had no write of a database program since: a later
// write would have left later times or other bytes, and another file put at
// the path (a replaced file, a folder above moved away, a disk mounted over
// it, a snapshot put back with the same inode numbers on another device)
// another identity. Bytes written into other pages through a mapping that
// sets no time, by something that is no database program (raw damage), are
// beyond any look short of reading the file. A file changed shortly before
// the look could be written again within the same step, leaving its times as
// they were: such a file, and a file on a network share (whose times may
// come late from a cache), is read each time.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace platform::dao {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    std::int64_t changed = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
    bool sameFile(const FileStamp& o) const { return device == o.device && inode == o.inode; }
};

// Bytes 24-39 of a database file: changed by every write transaction.
using ChangeCounter = std::array<unsigned char, 16>;

// The stamp of the file that `path` names now, whichever it is (another
// program may have put a new file there since one was opened); empty when
// it cannot be read.
std::optional<FileStamp> stampAtPath(const std::string& path);

// The fingerprint of a file that a connection has open: its stamp as text,
// read through the path while the path still names that file (the open file
// keeps its device and inode: no other file can take them meanwhile). A
// verdict on a file is taken, trusted and remembered with this alone, never
// with whatever file the path names.
class OpenFilePrint {
public:
    // `atPath`, what the path names now, when it is the file `opened`.
    static std::optional<OpenFilePrint> of(const std::optional<FileStamp>& atPath, const FileStamp& opened);
    const std::string& text() const { return text_; }
    bool operator==(const OpenFilePrint&) const = default;

private:
    explicit OpenFilePrint(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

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
    ChangeCounter counter{}; // of the file when `quiet` was taken
};

// The looks taken since the program began: by the stamp and the change
// counter alone (`quiet`), and reading the file's data version (`full`).
// Tests read them to see which look a change met.
struct LooksTaken {
    std::uint64_t quiet = 0;
    std::uint64_t full = 0;
};
LooksTaken& looksTaken();

// How long a file must have stood unchanged before a quiet look trusts it:
// more than the coarsest time step of a file system (two seconds). Tests
// that run on a disk with fine times shorten it.
std::chrono::nanoseconds& stillFor();

// Whether `stamp`, taken now, is of a file on a local disk whose last change
// lies further back than any file system's time step.
bool settled(const FileStamp& stamp, const std::string& file);

} // namespace platform::dao
