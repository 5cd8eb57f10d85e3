#pragma once
#include <QByteArray>

#include <string>

namespace platform {

// Why a file could not be written, as the programs tell it in their own words.
enum class WriteFault {
    DiskFull,       // no room left on the disk (or a limit on the file's size)
    FileReadOnly,   // the file is there and nobody may write it
    FolderReadOnly, // its folder takes no new file (read-only, or on a read-only disk)
    NoPermission,   // this user may not write it, or not enter its folder
    FolderMissing,  // its folder is not there
    DiskError,      // the disk failed to write
    DanglingLink,   // a link to a file that is not there
    FolderClosed,   // the file may be written, but its folder, where the new file is made, may not
    NameTooLong,    // the name is longer than its folder takes
    IsFolder,       // a folder stands where the file should be
    LinkLoop,       // a link that leads round in a loop, or through too many links
    FolderNotSynced, // the file was written and is at its name, but the disk did not confirm its folder's entry
    Other,          // anything else: `reason` tells it
};

// A write that failed: the file, the fault and the system's own words.
struct WriteFailure {
    std::string file;
    WriteFault fault = WriteFault::Other;
    std::string reason;
};

// The fault of a write of `file` that failed with the system error `errnum`.
WriteFault writeFault(int errnum, const std::string& file);

// Writes `data` as the file `path` (the file system's own bytes, whatever
// their encoding): into a temporary file of a short name beside it, renamed
// over the target only once complete and on disk, so that a failure (a full
// disk, a folder that cannot be written) leaves an earlier file of that name
// as it was and no cut file, and a name as long as the folder allows can be
// replaced. A file that nobody may write is not replaced. A link is followed
// to the file it names; a link to nothing is not replaced. The new file keeps
// the rights, owner and group of the one it replaces, as far as the user may
// give them, and its folder is on disk with it. False, with the failure in
// `why` when given, when the file was not written, or (FolderNotSynced) when
// it was but its folder's entry may not be on disk yet.
bool writeWholeFile(const std::string& path, const QByteArray& data, WriteFailure* why = nullptr);

// Whether the file of the failed write `f` was written all the same, only
// its folder's entry not confirmed: the caller tells `f` and goes on as
// after a write (the folder remembered, the document opened).
inline bool fileWritten(const WriteFailure& f) { return f.fault == WriteFault::FolderNotSynced; }

} // namespace platform
