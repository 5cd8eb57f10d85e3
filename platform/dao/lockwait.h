#pragma once
// Internal to the data-access layer: the wait for another program's lock on a
// file, with the hourglass shown while it lasts (a save may wait seconds).
struct sqlite3;

namespace platform::dao {

// Time a statement waits for another program's lock before failing.
constexpr int busyTimeoutMs = 5000;

// Makes statements on `db` wait for a lock up to busyTimeoutMs.
void waitForLocks(sqlite3* db);

// Around a call that may wait for a lock: the hourglass that a wait showed
// goes when the call ends, whether the lock came or not.
class LockWaitScope {
public:
    LockWaitScope() = default;
    ~LockWaitScope();
    LockWaitScope(const LockWaitScope&) = delete;
    LockWaitScope& operator=(const LockWaitScope&) = delete;
};

} // namespace platform::dao
