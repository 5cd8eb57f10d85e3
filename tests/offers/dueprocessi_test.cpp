// Two programs saving into one offer store at once.
#include "cartellaofferte.h"

#include "platform/basic/quoting.h"
#include "platform/basic/settings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

using namespace testofferte;

namespace {

const char* const kCartella = "ORVISEL_OFFERTE_CONDIVISE";
const char* const kScrittore = "ORVISEL_SCRITTORE";
constexpr int kSalvataggi = 25;
const char* const kFine = "ORVISEL_FINE_SALVATAGGI";
const char* const kEsiti = "ORVISEL_ESITI";
// How the store of the four programs below is made and how long they save
// (a longer run is measured by setting them).
const char* const kPosizioni = "ORVISEL_POSIZIONI";
const char* const kSecondi = "ORVISEL_SECONDI";
const char* const kCacheSeparate = "ORVISEL_CACHE_SEPARATE"; // as on four machines

long numeroDa(const char* variabile, long altrimenti)
{
    const QByteArray v = qgetenv(variabile);
    return v.isEmpty() ? altrimenti : v.toLong();
}

class DueProcessi : public CartellaOfferte {};

// The second program, started by the test below in a process of its own: its
// own program folder, but the offer store of the folder it is given. Each
// round saves a position of its own and one that both programs save (new for
// the first, overwritten by the second).
TEST_F(DueProcessi, DISABLED_Scrittore)
{
    const std::string cartella = qEnvironmentVariable(kCartella).toStdString();
    const std::string io = qEnvironmentVariable(kScrittore).toStdString();
    ASSERT_FALSE(cartella.empty());
    frame::percorsoApp = cartella;
    ui->risposta18 = platform::vbYes;
    for (int i = 0; i < kSalvataggi; ++i) {
        form.griglia.setRowSel(i % 4);
        EXPECT_TRUE(offers::salvaPosizioneCondizionatore("OFF" + std::to_string(i % 3), io + std::to_string(i), form));
        EXPECT_TRUE(offers::salvaPosizioneCondizionatore("COMUNE", "P" + std::to_string(i % 5), form));
    }
    for (const auto& m : ui->mostrati)
        EXPECT_EQ(m.rfind(messaggio(18), 0), 0u) << m;
}

// Both programs save at once while this one reads the offer list again and
// again: no save fails, none is lost, no position is stored twice, and the
// list never comes back short.
TEST_F(DueProcessi, TwoProgramsSaveIntoOneStoreAndNothingIsLost)
{
    std::vector<std::unique_ptr<QProcess>> figli;
    for (const char* nome : {"A", "B"}) {
        auto p = std::make_unique<QProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(kCartella, QString::fromStdString(frame::percorsoApp));
        env.insert(kScrittore, nome);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=DueProcessi.DISABLED_Scrittore"});
        ASSERT_TRUE(p->waitForStarted(5000));
        figli.push_back(std::move(p));
    }
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    long offerteViste = 0;
    int letture = 0;
    auto inCorso = [&] {
        for (auto& p : figli)
            if (p->state() != QProcess::NotRunning)
                return true;
        return false;
    };
    while (inCorso() && std::chrono::steady_clock::now() < fine) {
        for (auto& p : figli)
            p->waitForFinished(0);
        try {
            auto db = frame::apriDatabase("Offerte.mdb");
            auto rs = db.openTable("Offerte");
            EXPECT_GE(rs.recordCount(), offerteViste);
            offerteViste = rs.recordCount();
            ++letture;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the offer list could not be read: " << e.what();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (auto& p : figli) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
        ASSERT_TRUE(p->state() == QProcess::NotRunning || p->waitForFinished(std::max<qint64>(0, resta.count())))
            << "a writer did not end in time";
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    EXPECT_GT(letture, 0);
    EXPECT_EQ(righe("Posizioni"), 2 * kSalvataggi + 5);
    EXPECT_EQ(righe("Offerte"), 4);
    for (const char* io : {"A", "B"})
        for (int i = 0; i < kSalvataggi; ++i)
            EXPECT_FALSE(posizioneSalvata("OFF" + std::to_string(i % 3), io + std::to_string(i)).empty()) << io << i;
}

// One of the four programs below: saves a new position of its own every
// second or so, as a user does, until the time it is given, and writes how
// each save went ("1 <ms>" saved, "0 <ms> <message>" refused).
TEST_F(DueProcessi, DISABLED_Salvatore)
{
    const std::string cartella = qEnvironmentVariable(kCartella).toStdString();
    const std::string io = qEnvironmentVariable(kScrittore).toStdString();
    const auto fine = std::chrono::steady_clock::time_point(std::chrono::milliseconds(numeroDa(kFine, 0)));
    std::ofstream esiti(qEnvironmentVariable(kEsiti).toStdString());
    ASSERT_FALSE(cartella.empty());
    ASSERT_TRUE(esiti);
    frame::percorsoApp = cartella;
    std::mt19937 caso(static_cast<unsigned>(::getpid()));
    for (int i = 0; std::chrono::steady_clock::now() < fine; ++i) {
        form.griglia.setRowSel(i % 4);
        ui->mostrati.clear();
        const auto inizio = std::chrono::steady_clock::now();
        const bool salvata = offers::salvaPosizioneCondizionatore("Q" + io, io + std::to_string(i), form);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inizio).count();
        esiti << salvata << " " << ms;
        if (!salvata && !ui->mostrati.empty())
            esiti << " " << ui->mostrati[0].substr(0, 200);
        esiti << std::endl;
        std::this_thread::sleep_for(std::chrono::milliseconds(500 + caso() % 1000));
    }
}

// Four programs, each with a verdict cache of its own (on four machines),
// save into one store of 20 000 positions for a while: each save after
// another program's reads the store whole, and none waits for another's
// read. None is refused, none is lost, and the median save stays within
// 0.3 s.
TEST_F(DueProcessi, FourProgramsSaveIntoALargeStoreAndNoneIsRefused)
{
    const long posizioni = numeroDa(kPosizioni, 20000);
    const long secondi = numeroDa(kSecondi, 12);
    {
        auto db = frame::apriDatabase("Offerte.mdb");
        ASSERT_TRUE(offers::salvaPosizioneCondizionatore("MODELLO", "0", form));
        db.beginTrans();
        db.execute("CREATE TEMP TABLE Modello AS SELECT * FROM Posizioni WHERE Offerta = 'MODELLO'");
        for (long i = 0; i < posizioni; ++i) {
            db.execute("UPDATE temp.Modello SET Offerta = ?, Posizione = ?",
                       {"OFFERTA " + std::to_string(i / 10), "POS " + std::to_string(i % 10)});
            db.execute("INSERT INTO main.Posizioni SELECT * FROM temp.Modello");
        }
        db.execute("DROP TABLE temp.Modello");
        db.commitTrans();
    }
    chiudiTenuti();
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(secondi);
    const auto fineMs = std::chrono::duration_cast<std::chrono::milliseconds>(fine.time_since_epoch()).count();
    const std::vector<std::string> nomi{"A", "B", "C", "D"};
    std::vector<std::unique_ptr<TempFolder>> cache;
    std::vector<std::unique_ptr<QProcess>> figli;
    for (const std::string& nome : nomi) {
        cache.push_back(std::make_unique<TempFolder>());
        auto p = std::make_unique<QProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(kCartella, QString::fromStdString(frame::percorsoApp));
        env.insert(kScrittore, QString::fromStdString(nome));
        env.insert(kFine, QString::number(fineMs));
        env.insert(kEsiti, QString::fromStdString(dir.file("esiti-" + nome)));
        if (qEnvironmentVariableIsSet(kCacheSeparate))
            env.insert("XDG_CACHE_HOME", QString::fromStdString(cache.back()->path().string()));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=DueProcessi.DISABLED_Salvatore"});
        ASSERT_TRUE(p->waitForStarted(5000));
        figli.push_back(std::move(p));
    }
    for (auto& p : figli) {
        ASSERT_TRUE(p->waitForFinished(static_cast<int>(secondi * 1000 + 120000))) << "a program did not end";
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    std::vector<long> tempi;
    int rifiutati = 0;
    for (const std::string& nome : nomi) {
        std::ifstream esiti(dir.file("esiti-" + nome));
        long salvate = 0;
        for (std::string riga; std::getline(esiti, riga);) {
            std::istringstream in(riga);
            int salvata = 0;
            long ms = 0;
            in >> salvata >> ms;
            tempi.push_back(ms);
            salvate += salvata;
            if (!salvata) {
                ++rifiutati;
                ADD_FAILURE() << nome << " refused: " << riga;
            }
        }
        EXPECT_GE(salvate, 3) << nome;
        auto db = frame::apriDatabase("Offerte.mdb");
        EXPECT_EQ(db.openQuery("SELECT COUNT(*) AS n FROM Posizioni WHERE Offerta = ?", {"Q" + nome})
                      .value("n")
                      .toDouble(),
                  salvate)
            << nome << ": saves lost or stored twice";
    }
    ASSERT_FALSE(tempi.empty());
    std::sort(tempi.begin(), tempi.end());
    const long mediana = tempi[tempi.size() / 2];
    std::cout << tempi.size() << " saves into " << posizioni << " positions, " << rifiutati
              << " refused; median " << mediana << " ms, slowest " << tempi.back() << " ms\n";
    EXPECT_EQ(rifiutati, 0);
    if (posizioni <= 20000) {
        EXPECT_LE(mediana, 300);
    }
}

// Another program holds the store locked past the save's wait: the save is
// refused as "in use". The user saves again at once, and the other program
// lets go a moment later: the second save waits for it as the first did, and
// goes through. The other program is a process of its own, told by a pipe
// when to let go.
TEST_F(DueProcessi, ASaveRetriedJustAfterALockWaitsAsTheFirstDid)
{
    const std::string file = dir.file("Offerte.db");
    const std::string chiave = platform::password(platform::PasswordSetting::Database);
    int pronto[2], rilascia[2];
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(rilascia), 0);
    const pid_t altro = ::fork();
    ASSERT_GE(altro, 0);
    if (altro == 0) {
        ::close(pronto[0]);
        ::close(rilascia[1]);
        sqlite3* db = nullptr;
        const std::string pragma = "PRAGMA key = " + platform::quotedText(chiave, '\'');
        const bool preso = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                           sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                           sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        const char esito = preso ? 'p' : 'x';
        if (::write(pronto[1], &esito, 1) != 1 || !preso)
            ::_exit(1);
        char c = 0;
        if (::read(rilascia[0], &c, 1) != 1)
            ::_exit(2);
        // A moment after the user's second save began.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(0);
    }
    ::close(pronto[1]);
    ::close(rilascia[0]);
    char esito = 0;
    ASSERT_EQ(::read(pronto[0], &esito, 1), 1);
    ASSERT_EQ(esito, 'p');

    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    ASSERT_EQ(ui->mostrati.size(), 1u);
    EXPECT_NE(ui->mostrati[0].find(messaggio(6413) + " " + file), std::string::npos) << ui->mostrati[0];

    ui->mostrati.clear();
    ASSERT_EQ(::write(rilascia[1], "r", 1), 1);
    const bool salvata = offers::salvaPosizioneCondizionatore("OFF", "1", form);
    int stato = 0;
    ASSERT_EQ(::waitpid(altro, &stato, 0), altro);
    ::close(pronto[0]);
    ::close(rilascia[1]);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
    EXPECT_TRUE(salvata) << (ui->mostrati.empty() ? std::string() : ui->mostrati[0]);
    EXPECT_TRUE(ui->mostrati.empty());
    EXPECT_FALSE(posizioneSalvata("OFF", "1").empty());
}

} // namespace
