#include "connection.h"
#include "daoerror.h"
#include "database.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace platform::dao {

namespace {

bool readable(sqlite3* db)
{
    const LockWaitScope wait;
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A file marked read-only opens for reading only, whoever runs the program.
bool markedReadOnly(const std::string& file)
{
    std::error_code ec;
    const auto p = fs::status(file, ec).permissions();
    return !ec && fs::exists(fs::status(file, ec)) &&
           (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

// Whether the first page reads with the key given: then the key is right,
// whatever else of the file does not read.
bool firstPageReads(sqlite3* db)
{
    const LockWaitScope wait;
    return sqlite3_exec(db, "PRAGMA user_version", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Why a file opens neither with the password nor without one. An encrypted
// file with another password cannot be told from random bytes, but an empty
// file, a plain database that does not read, a size that is no whole number
// of pages, and a file whose first page the key reads are damage, never a
// password.
[[noreturn]] void notOpened(const std::string& file, bool keyFits)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    char head[16] = {};
    std::ifstream(file, std::ios::binary).read(head, sizeof head);
    if (!ec && size == 0)
        throw DaoError(VbError::DamagedDatabase, "The database file " + file + " is empty: it is not a database", file);
    if (keyFits || std::memcmp(head, "SQLite format 3", 16) == 0 || (!ec && (size < 1024 || size % 512 != 0)))
        throw DaoError(VbError::DamagedDatabase, "The database file " + file + " is damaged or is not a database",
                       file);
    throw DaoError(VbError::NotValidPassword, "Not a valid password for " + file +
                                                  " (or the file is damaged or is not a database)",
                   file);
}

} // namespace

std::size_t longestDatabasePath()
{
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    constexpr std::size_t journalEnding = 8; // "-journal"
    return vfs && vfs->mxPathname > static_cast<int>(journalEnding)
               ? static_cast<std::size_t>(vfs->mxPathname) - journalEnding
               : 0;
}

sqlite3* openFile(const std::string& file, const std::string& key, bool create, bool readOnly)
{
    // The library would refuse the path, or cut it short.
    std::error_code ec;
    if (fs::absolute(file, ec).string().size() > longestDatabasePath())
        throw DaoError(VbError::PathTooLong,
                       "The path of the database " + file + " is longer than the " +
                           std::to_string(longestDatabasePath()) + " bytes that the database library takes",
                       file);
    sqlite3* db = nullptr;
    // One thread uses the layer (its caches are not shared between
    // threads), so SQLite need not lock a mutex at every call on the file.
    const int flags = SQLITE_OPEN_NOMUTEX | (readOnly || markedReadOnly(file)
                                                 ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        if (::access(file.c_str(), R_OK) != 0 && errno == EACCES)
            throw DaoError(VbError::NoPermission, "No permission to read the database " + file, file);
        throw DaoError(VbError::FileNotFound, "Cannot open database " + file + ": " + msg, file);
    }
    waitForLocks(db);
    if (!key.empty())
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    return db;
}

bool Connection::replacementAtPath()
{
    std::error_code ec;
    return db && !stillAtPath() && fs::is_regular_file(file, ec);
}

void Connection::followReplacement()
{
    if (replacementAtPath() && sqlite3_get_autocommit(db)) {
        connect();
        invalidateAll();
    }
}

void Connection::connect()
{
    const auto before = stampAtPath(file); // with the stamp after the open: the file opened
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 && !ec)
        notOpened(file, false);
    sqlite3* opened = openFile(file, key, false, readOnly);
    const bool read = readable(opened);
    bool unkeyed = false;
    if (!read) {
        // One wait for another program's lock, then it is told as that:
        // every later look would wait as long and find the same.
        const int rc = sqlite3_extended_errcode(opened);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            sqlite3_close(opened);
            throw DaoError(VbError::DatabaseLocked, "The database " + file +
                                                        " is in use by another program: it stayed locked for " +
                                                        std::to_string(busyTimeoutMs / 1000) + " s",
                           file);
        }
        if (rc == SQLITE_READONLY_ROLLBACK) {
            sqlite3_close(opened);
            throw DaoError(VbError::ReadOnlyDatabase, "The database " + file +
                                                          " was left in the middle of an unfinished write: its "
                                                          "journal beside it must be rolled back, which reading "
                                                          "only may not do",
                           file);
        }
        // A file without a password opens the same way.
        // A key that decrypts pages which then do not hold together (a file
        // cut short after a whole page) is the file's: it is damaged.
        const bool keyFits =
            !key.empty() && ((sqlite3_errcode(opened) & 0xff) == SQLITE_CORRUPT || firstPageReads(opened));
        sqlite3_close(opened);
        opened = openFile(file, "", false, readOnly);
        unkeyed = true;
        if (!readable(opened)) {
            sqlite3_close(opened);
            notOpened(file, keyFits);
        }
    }
    if (!unkeyed && !key.empty())
        closeBeforeTheCryptoLibrary(); // the key has been used: the crypto library is set up
    if (db) {
        dropKeptStatements();
        sqlite3_close(db);
    }
    db = opened;
    ++opens;
    plain = unkeyed;
    look.dataVersion = -1;
    look.quiet.reset();
    check = {};
    writtenInTransaction = false;
    const auto after = stampAtPath(file);
    openedFile = before && after && before->sameFile(*after) ? after : std::nullopt;
}

bool Connection::stillAtPath()
{
    const auto now = db && openedFile ? stampAtPath(file) : std::nullopt;
    return now && openedFile->sameFile(*now);
}

} // namespace platform::dao
