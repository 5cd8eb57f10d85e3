// The cause of a database failure, told from the error and the file on disk,
// and the file named as it is on disk.
#include "platform/dao/database.h"
#include "platform/dao/guasto.h"
#include "support/contenutofile.h"
#include "support/filedanneggiati.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// A file that the program's own key does not open, whether its first page
// is garbled, it is cut at a page boundary or it has another password, is no
// file of the program's: damaged, never a wrong password. Without that key
// the layer cannot tell, and a file of whole encrypted-looking pages is a
// wrong password.
TEST(Guasto, TheProgramsOwnKeyTellsDamageFromAWrongPassword)
{
    struct Caso {
        const char* nome;
        std::function<void(const std::string&)> guasta;
    };
    const Caso casi[] = {
        {"first page garbled",
         [](const std::string& f) {
             std::string b = leggiFile(f);
             b.replace(0, 1024, byteCasuali(1024, 7));
             scriviFile(f, b);
         }},
        {"cut at a page boundary", [](const std::string& f) { scriviFile(f, leggiFile(f).substr(0, 1024)); }},
        {"another password", [](const std::string& f) { danneggia(f, Danno::AltraPassword); }},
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
            EXPECT_EQ(causaGuasto(e, percorso, kKey), CausaGuasto::Danneggiato) << e.what();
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
