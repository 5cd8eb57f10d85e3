#include "lockwait.h"

#include "database.h"
#include "platform/basic/ui.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>

namespace platform::dao {

namespace {

bool shown = false; // the layer runs on one thread
std::chrono::steady_clock::time_point waitBegan;

int tellingDepth = 0; // the FailureTelling scopes alive

// The files whose last wait for another program's lock ran out: at an open
// or at any later statement, a read on the connection open for the run too.
std::set<std::string>& stayedLocked()
{
    static std::set<std::string> files;
    return files;
}

std::string fileOf(void* db)
{
    const char* name = sqlite3_db_filename(static_cast<sqlite3*>(db), "main");
    return name ? name : "";
}

// Called by SQLite while a lock on the file of `db` is refused, `tries`
// times before in this wait: sleeps a little and asks again, up to the time
// allowed. While a failure is told, a file whose last wait ran out is not
// waited for again: it would be found as locked after as long a wait, and
// the message has words of its own without it.
int waitOnce(void* db, int tries)
{
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0) {
        const std::string file = fileOf(db);
        if (tellingDepth > 0 && stayedLocked().count(file) != 0)
            return 0;
        stayedLocked().erase(file);
        waitBegan = now;
        if (!shown) {
            ui().setBusy(true);
            shown = true;
        }
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - waitBegan).count();
    if (waited >= busyTimeoutMs) {
        stayedLocked().insert(fileOf(db));
        return 0;
    }
    // Short steps first: most locks of another program last a moment.
    static const int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int step = steps[std::min<std::size_t>(tries, std::size(steps) - 1)];
    sqlite3_sleep(static_cast<int>(std::min<long long>(step, busyTimeoutMs - waited)));
    ui().waitEvents(); // the hourglass on screen, not only asked for
    return 1;
}

} // namespace

void waitForLocks(sqlite3* db) { sqlite3_busy_handler(db, waitOnce, db); }

LockWaitScope::~LockWaitScope()
{
    if (shown) {
        shown = false;
        ui().setBusy(false);
    }
}

FailureTelling::FailureTelling() { ++tellingDepth; }
FailureTelling::~FailureTelling() { --tellingDepth; }

} // namespace platform::dao
