#pragma once
// Internal to the data-access layer: what the full check of a database file
// found, remembered across runs, so that a file is read whole only when it
// changed since it was last known sound, and at least every
// `runsBetweenChecks` runs that write into it, for damage that leaves the
// file's size, times and identity as they were (a failing disk).
//
// A verdict is kept in the user's cache folder, in a folder of the program's
// own that only the user may enter, and is sealed with a secret kept there
// and the database's key: an entry written or copied by anything else is
// ignored, and an entry that is not a small regular file of the user is
// never read.
#include "quietfile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform::dao {

// Runs that write into a file between two full checks of its content: the
// run that checks, then runs that trust its verdict.
constexpr int runsBetweenChecks = 10;

// The full check of an open file before its first write, and what makes
// the verdict remembered when it is closed. A verdict holds for the file open
// only while it stands as the check found it or as our own writes left it.
struct WriteCheck {
    bool checked = false;             // the file was checked before a first write
    std::string damage;               // what that check found, empty when sound
    bool wrote = false;               // written into, sound: remembered so when closed
    int runsSinceCheck = 0;           // runs that trusted a remembered verdict, this one included
    std::int64_t checkedVersion = -1; // data version of the file when its check began
    std::optional<OpenFilePrint> ownPrint; // the file as the check found it, or as our last write left it
    bool othersWrote = false;         // changed by another hand since it was found sound
};

// Where the verdict on the database at `path` is kept; empty when the user
// has no cache folder the program may use (no home folder, a folder of
// another owner).
std::string verdictFile(const std::string& path);

// When the file open from `path`, standing as `print`, is the file last known
// sound there under `key` and its content is not due for a check: how many
// runs will have trusted that verdict, this one included.
std::optional<int> knownSound(const std::string& path, const std::string& key, const OpenFilePrint& print);

// Remembers the file open from `path`, standing as `print`, as sound, `runs`
// runs after its content was last checked (0: this run checked it). Nothing
// is remembered where the cache folder cannot be used.
void rememberSound(const std::string& path, const std::string& key, const OpenFilePrint& print, int runs);

// Forgets the verdict on the database at `path`, whatever it says.
void forgetSound(const std::string& path);

} // namespace platform::dao
