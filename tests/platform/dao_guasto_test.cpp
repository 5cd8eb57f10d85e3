// The cause of a database failure, told from the error and the file on disk,
// and the file named as it is on disk.
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/dao/guasto.h"
#include "platform/dao/lockwait.h"
#include "support/contenutofile.h"
#include "support/filedanneggiati.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

using namespace platform::dao;
namespace fs = std::filesystem;

namespace {

const char* kKey = "k3y";

// A store of a few hundred pages, closed; the program names it "Tabelle.mdb".
std::string tabelle(const TempFolder& dir)
{
    {
        auto db = createDatabase(dir.file("Tabelle.db"), kKey);
        db.executeScript("CREATE TABLE PropMiscele (Miscela TEXT, T REAL, Nota TEXT)");
        db.beginTrans();
        for (int i = 0; i < 2000; ++i)
            db.execute("INSERT INTO PropMiscele VALUES ('R22', ?, ?)", {i, std::string(100, 'n')});
        db.commitTrans();
    }
    releaseIdleConnections();
    return dir.file("Tabelle.mdb");
}

} // namespace

// Each kind of damage, met when the file is opened or read whole, comes out
// as a failure naming the file on disk and its cause.
TEST(Guasto, EachKindOfDamageIsNamedWithItsFileAndCause)
{
    for (const CasoDanno& caso : casiDanno()) {
        SCOPED_TRACE(caso.nome);
        TempFolder dir;
        const std::string percorso = tabelle(dir);
        danneggia(dir.file("Tabelle.db"), caso.danno);
        try {
            suFile(percorso, [&] {
                auto rs = Database::open(percorso, kKey).openTable("PropMiscele");
                for (; !rs.eof(); rs.moveNext())
                    rs.value("Nota");
            });
            ADD_FAILURE() << "no failure";
        } catch (const GuastoFile& g) {
            EXPECT_EQ(g.file(), dir.file("Tabelle.db"));
            EXPECT_EQ(g.causa(), caso.causa) << g.what();
        }
        releaseIdleConnections();
    }
}

// Failures of writing: a full disk, a disk error, a read-only file or
// folder; anything else is of no known kind.
TEST(Guasto, WriteFailuresAreToldByTheirCause)
{
    TempFolder dir;
    const std::string percorso = tabelle(dir);
    const std::string file = dir.file("Tabelle.db");
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::DiskFull, "full"), percorso), CausaGuasto::DiscoPieno);
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::DeviceIOError, "io"), percorso), CausaGuasto::ErroreDisco);
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::DatabaseError, "constraint"), percorso), CausaGuasto::Altro);
    EXPECT_EQ(causaGuasto(std::runtime_error("x"), percorso), CausaGuasto::Altro);

    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::ReadOnlyDatabase, "ro"), percorso), CausaGuasto::SolaLettura);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);

    // A folder that nobody may write: the journal cannot go beside the file.
    fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const DaoError nonApre(platform::VbError::DatabaseError, "unable to open database file");
    EXPECT_EQ(causaGuasto(nonApre, percorso), CausaGuasto::CartellaSolaLettura);
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::ReadOnlyDatabase, "ro"), percorso),
              CausaGuasto::CartellaSolaLettura);
    fs::permissions(dir.path(), fs::perms::owner_all);
}

// A missing file is named as the file the program would open, not by the
// name the program gives it.
TEST(Guasto, AMissingFileIsNamedAsOnDisk)
{
    TempFolder dir;
    EXPECT_EQ(fileDatabase(dir.path().string() + "\\Offerte.mdb"), dir.file("Offerte.db"));
    tabelle(dir);
    EXPECT_EQ(fileDatabase(dir.path().string() + "/TABELLE.MDB"), dir.file("Tabelle.db"));
}

// The program's own key tells damage from another password: a file whose
// first page the key decrypts (cut after that page), or whose first page is
// garbled after its salt while the key opens the pages after it, is damaged;
// one of which the key opens no page, garbled whole from its salt on or under
// another password, has another password, never damage that would send the
// user to a backup.
TEST(Guasto, TheProgramsOwnKeyTellsDamageFromAWrongPassword)
{
    struct Caso {
        const char* nome;
        std::function<void(const std::string&)> guasta;
        CausaGuasto causa;
    };
    const Caso casi[] = {
        {"first page garbled",
         [](const std::string& f) {
             std::string b = leggiFile(f);
             b.replace(0, 1024, byteCasuali(1024, 7));
             scriviFile(f, b);
         },
         CausaGuasto::PasswordErrata},
        {"first page garbled after its salt",
         [](const std::string& f) {
             std::string b = leggiFile(f);
             b.replace(16, 1024 - 16, byteCasuali(1024 - 16, 7));
             scriviFile(f, b);
         },
         CausaGuasto::Danneggiato},
        {"cut at a page boundary", [](const std::string& f) { scriviFile(f, leggiFile(f).substr(0, 1024)); },
         CausaGuasto::Danneggiato},
        {"another password", [](const std::string& f) { danneggia(f, Danno::AltraPassword); },
         CausaGuasto::PasswordErrata},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TempFolder dir;
        const std::string percorso = tabelle(dir);
        caso.guasta(dir.file("Tabelle.db"));
        try {
            auto rs = Database::open(percorso, kKey).openTable("PropMiscele");
            for (; !rs.eof(); rs.moveNext())
                rs.value("Nota");
            ADD_FAILURE() << "no failure";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.file(), dir.file("Tabelle.db"));
            EXPECT_EQ(causaGuasto(e, percorso, kKey), caso.causa) << e.what();
        }
        releaseIdleConnections();
    }
}

// The failures of no damage have causes of their own: a lock held by another
// program, a table or field that is not there, a folder in place of the file.
// An SQL failure on a sound file is of no known kind.
TEST(Guasto, LocksMissingTablesAndFoldersHaveTheirOwnCause)
{
    TempFolder dir;
    const std::string percorso = tabelle(dir);
    const std::string file = dir.file("Tabelle.db");
    auto db = Database::open(percorso, kKey);
    auto causa = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const DaoError& e) {
            EXPECT_EQ(e.file(), file) << e.what();
            return causaGuasto(e, e.file(), kKey);
        }
        ADD_FAILURE() << "no failure";
        return CausaGuasto::Altro;
    };
    EXPECT_EQ(causa([&] { db.openTable("Manca"); }), CausaGuasto::StrutturaDiversa);
    EXPECT_EQ(causa([&] { db.openTable("PropMiscele").value("Manca"); }), CausaGuasto::StrutturaDiversa);
    EXPECT_EQ(causa([&] { db.openTable("PropMiscele").setIndex("PrimaryKey"); }), CausaGuasto::StrutturaDiversa);
    EXPECT_EQ(causa([&] { db.execute("INSERT INTO PropMiscele (Manca) VALUES (1)"); }), CausaGuasto::Altro);
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::DatabaseLocked, "locked", file), file, kKey),
              CausaGuasto::Bloccato);
    db.close();
    releaseIdleConnections();

    fs::remove(file);
    fs::create_directory(file);
    try {
        Database::open(percorso, kKey);
        ADD_FAILURE() << "a folder opened";
    } catch (const DaoError& e) {
        EXPECT_EQ(causaGuasto(e, percorso, kKey), CausaGuasto::Cartella) << e.what();
    }
}

// A file the user may not read (no permission for anyone, or another user's
// file) has a cause of its own, naming the file. An administrator may read
// any file: the open is tried by an ordinary user, in a process of its own.
TEST(Guasto, AFileTheUserMayNotReadHasItsOwnCause)
{
    TempFolder dir;
    const std::string percorso = tabelle(dir);
    const std::string file = dir.file("Tabelle.db");
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file, fs::perms::none);
    // The child's answer: the cause, 100 when it opened, 101 when the error named another file.
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(102);
        int esito = 100;
        try {
            Database::open(percorso, kKey);
        } catch (const DaoError& e) {
            esito = e.file() != file ? 101 : static_cast<int>(causaGuasto(e, percorso, kKey));
        }
        ::_exit(esito);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), static_cast<int>(CausaGuasto::SenzaPermesso));
}

// A page in the middle garbled under the program's key: whatever SQL error
// reading it gives, the file is told as damaged.
TEST(Guasto, AnSqlFailureOnDamagedPagesIsDamage)
{
    TempFolder dir;
    const std::string percorso = tabelle(dir);
    danneggia(dir.file("Tabelle.db"), Danno::PaginaCentrale);
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::DatabaseError, "SQL logic error", dir.file("Tabelle.db")),
                          percorso, kKey),
              CausaGuasto::Danneggiato);
    // Without the key the pages cannot be checked: no known kind.
    EXPECT_EQ(causaGuasto(DaoError(platform::VbError::DatabaseError, "SQL logic error"), percorso),
              CausaGuasto::Altro);
}

namespace {
// Counts the hourglass: how often it came, and how many stand.
struct Clessidra : platform::UiService {
    int accese = 0, inPiedi = 0;
    void setBusy(bool on) override
    {
        accese += on ? 1 : 0;
        inPiedi += on ? 1 : -1;
    }
};
} // namespace

// A file that another program holds locked when it is first opened: one
// wait with the hourglass, then it is told as locked, not as a password.
TEST(Guasto, AFileLockedAtItsFirstOpenIsToldAsLockedAfterOneWait)
{
    TempFolder dir;
    const std::string percorso = tabelle(dir);
    const std::string file = dir.file("Tabelle.db");
    sqlite3* altro = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &altro), SQLITE_OK);
    const std::string chiave = std::string("PRAGMA key = '") + kKey + "'";
    ASSERT_EQ(sqlite3_exec(altro, chiave.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto clessidra = std::make_shared<Clessidra>();
    platform::setUi(clessidra);
    const auto inizio = std::chrono::steady_clock::now();
    try {
        Database::open(percorso, kKey);
        ADD_FAILURE() << "opened through another program's lock";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), platform::VbError::DatabaseLocked) << e.what();
        EXPECT_EQ(causaGuasto(e, percorso, kKey), CausaGuasto::Bloccato) << e.what();
    }
    const auto attesa = std::chrono::steady_clock::now() - inizio;
    platform::setUi(nullptr);
    sqlite3_exec(altro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(altro);
    EXPECT_GE(attesa, std::chrono::milliseconds(busyTimeoutMs));
    EXPECT_LT(attesa, std::chrono::milliseconds(busyTimeoutMs * 3 / 2));
    EXPECT_GE(clessidra->accese, 1);
    EXPECT_EQ(clessidra->inPiedi, 0);
}

// A folder on the path that the user may not enter is told as that, for
// the file in it and for one further down; an ordinary user meets it, in a
// process of its own.
TEST(Guasto, AFolderTheUserMayNotEnterIsToldAsThat)
{
    TempFolder dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(dir.path() / "Archivi" / "Sotto");
    for (const char* nome : {"Archivi/selezioni.db", "Archivi/Sotto/selezioni.db"}) {
        createDatabase(dir.file(nome), kKey).executeScript("CREATE TABLE Posizioni (ID LONG)");
        fs::permissions(dir.file(nome), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    }
    releaseIdleConnections();
    fs::permissions(dir.path() / "Archivi", fs::perms::none);
    for (const char* nome : {"Archivi/selezioni.mdb", "Archivi/Sotto/selezioni.mdb"}) {
        SCOPED_TRACE(nome);
        const std::string percorso = dir.file(nome);
        // The child's answer: the cause, 100 when it opened.
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(102);
            int esito = 100;
            try {
                Database::openReadOnly(percorso, kKey);
            } catch (const DaoError& e) {
                esito = static_cast<int>(causaGuasto(e, percorso, kKey));
            }
            ::_exit(esito);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(WEXITSTATUS(stato), static_cast<int>(CausaGuasto::CartellaSenzaPermesso));
    }
    fs::permissions(dir.path() / "Archivi", fs::perms::owner_all);
}

// The database library takes paths up to its own length: a file at that
// length opens and is written, one a byte longer is told as a path too long
// (never opened by a name cut short).
TEST(Guasto, APathLongerThanTheLibraryTakesIsToldWithItsLength)
{
    ASSERT_GT(longestDatabasePath(), 200u);
    TempFolder dir;
    for (const std::size_t lunghezza : {longestDatabasePath(), longestDatabasePath() + 1, longestDatabasePath() + 20}) {
        SCOPED_TRACE(lunghezza);
        // Folders of up to 200 letters down to the length wanted with "/Tabelle.db".
        fs::path cartella = dir.path() / std::to_string(lunghezza);
        std::size_t resto = lunghezza - std::string("/Tabelle.db").size() - cartella.string().size();
        while (resto > 0) {
            std::size_t parte = std::min<std::size_t>(201, resto); // "/" and the name
            if (resto - parte == 1)
                --parte;
            cartella /= std::string(parte - 1, 'c');
            resto -= parte;
        }
        ASSERT_EQ(cartella.string().size() + std::string("/Tabelle.db").size(), lunghezza);
        fs::create_directories(cartella);
        const std::string file = (cartella / "Tabelle.db").string();
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(dir.file("breve.db").c_str(), &db), SQLITE_OK);
            sqlite3_exec(db, "CREATE TABLE t (a); INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            fs::rename(dir.file("breve.db"), file);
        }
        try {
            const auto db = Database::open((cartella / "Tabelle.mdb").string(), "");
            db.execute("INSERT INTO t VALUES (2)");
            EXPECT_EQ(db.openQuery("SELECT count(*) FROM t").value(0).integer(), 2);
            EXPECT_EQ(lunghezza, longestDatabasePath());
        } catch (const DaoError& e) {
            EXPECT_GT(lunghezza, longestDatabasePath()) << e.what();
            EXPECT_EQ(causaGuasto(e, (cartella / "Tabelle.mdb").string()), CausaGuasto::PercorsoTroppoLungo)
                << e.what();
            EXPECT_EQ(e.file(), file);
        }
        releaseIdleConnections();
    }
}
