// Connection: the looks for another program's write or a replaced file.
#include "connection.h"
#include "platform/basic/asciinames.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace platform::dao {

std::int64_t Connection::readDataVersion() noexcept
{
    const LockWaitScope wait;
    if (!dataVersionQuery && sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &dataVersionQuery, nullptr) != SQLITE_OK)
        return -2;
    const std::int64_t v = sqlite3_step(dataVersionQuery) == SQLITE_ROW ? sqlite3_column_int64(dataVersionQuery, 0) : -2;
    sqlite3_reset(dataVersionQuery); // ends the read, as finalising would
    return v;
}

void Connection::noticeOtherWriters()
{
    const std::uint64_t run = currentDataRun();
    if (run != 0 && look.lookedInRun == run)
        return;
    if (stillQuiet()) {
        look.lookedInRun = run; // neither written nor replaced since the last full look
        return;
    }
    if (run != 0 && look.placeSeenInRun == run) {
        look.lookedInRun = run; // the open of this run found no replaced file
        noticeWritesAndStamp();
        return;
    }
    lookForOtherWriters();
}

void Connection::lookForOtherWriters()
{
    look.lookedInRun = currentDataRun();
    followReplacement();
    noticeWritesAndStamp();
}

void Connection::noticeWritesAndStamp()
{
    ++looksTaken().full;
    // Taken first: a write during the look leaves another stamp or change
    // counter, and the next look reads the file again.
    look.quiet.reset();
    const auto stamp = sqlite3_get_autocommit(db) ? stampAtPath(file) : std::nullopt;
    const auto counter = stamp ? changeCounter() : std::nullopt;
    noticeWrites();
    // Another program's commits into a write-ahead log beside the file leave
    // the file itself as it was: such a file is read at every look.
    if (counter && settled(*stamp, file) && openedFile && openedFile->sameFile(*stamp) && !writeAheadLog()) {
        look.quiet = stamp;
        look.counter = *counter;
    }
}

std::optional<ChangeCounter> Connection::changeCounter()
{
    sqlite3_file* f = nullptr;
    ChangeCounter bytes{};
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
        f->pMethods->xRead(f, bytes.data(), static_cast<int>(bytes.size()), 24) != SQLITE_OK)
        return std::nullopt;
    return bytes;
}

bool Connection::writeAheadLog()
{
    KeptStatement mode(*this, "PRAGMA journal_mode");
    return !mode->step() || sameName(mode->column(0, FieldType::Text).toString(), "wal");
}

bool Connection::stillQuiet()
{
    if (!look.quiet || !sqlite3_get_autocommit(db) || stampAtPath(file) != look.quiet || changeCounter() != look.counter)
        return false;
    ++looksTaken().quiet;
    return true;
}

void Connection::noticeWrites()
{
    const std::int64_t v = readDataVersion();
    if (v == -2)
        fail(db, "PRAGMA data_version"); // a lock held too long, a damaged file
    if (v != look.dataVersion && look.dataVersion >= 0)
        invalidateAll();
    look.dataVersion = v;
}

} // namespace platform::dao
