#include "lockwait.h"

#include "platform/basic/ui.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace platform::dao {

namespace {

bool shown = false; // the layer runs on one thread
std::chrono::steady_clock::time_point waitBegan;

// Called by SQLite while a lock is refused, `tries` times before in this
// wait: sleeps a little and asks again, up to the time allowed.
int waitOnce(void*, int tries)
{
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0) {
        waitBegan = now;
        if (!shown) {
            ui().setBusy(true);
            shown = true;
        }
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - waitBegan).count();
    if (waited >= busyTimeoutMs)
        return 0;
    // Short steps first: most locks of another program last a moment.
    static const int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int step = steps[std::min<std::size_t>(tries, std::size(steps) - 1)];
    sqlite3_sleep(static_cast<int>(std::min<long long>(step, busyTimeoutMs - waited)));
    ui().waitEvents(); // the hourglass on screen, not only asked for
    return 1;
}

} // namespace

void waitForLocks(sqlite3* db) { sqlite3_busy_handler(db, waitOnce, nullptr); }

LockWaitScope::~LockWaitScope()
{
    if (shown) {
        shown = false;
        ui().setBusy(false);
    }
}

} // namespace platform::dao
