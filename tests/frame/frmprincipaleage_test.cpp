#include "cartellaprogramma.h"
#include "testui.h"
#include "frame/core/avvio.h"
#include "frame/app/avvioprogramma.h"
#include "frame/forms/cls_liveupdate.h"
#include "frame/app/frmfiltro.h"
#include "frame/forms/frmpassword.h"
#include "frame/app/frmprincipaleage.h"
#include "frame/forms/frmunits.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/mod_units.h"
#include "frame/core/testiavvio.h"
#include "chillers/frmrefrigeratoriage.h"
#include "engine/allineamento.h"
#include "platform/basic/settings.h"
#include "platform/basic/quoting.h"
#include "platform/basic/shell.h"
#include "platform/dao/lockwait.h"
#include "properties/modfluidi.h"
#include "support/filedanneggiati.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace frame;
using platform::forms::ss;
using platform::forms::Form;
using platform::forms::SharedForm;

namespace {

struct Menu : ::testing::Test {
    CartellaProgramma cartella;
    TestUiScope ui;
    std::vector<std::string> modali;
    std::string password; // typed into the user-level form when it shows

    void SetUp() override
    {
        Form::setModalRunner([this](Form& f) {
            modali.push_back(f.name());
            if (auto* p = qobject_cast<frmPassword*>(&f)) {
                p->load();
                QTest::keyClicks(p->txtChiave, QString::fromStdString(password));
                p->Command1_Click();
            }
        });
    }
    void TearDown() override
    {
        Form::setModalRunner(nullptr);
        SharedForm<frmPrincipaleAGE>::unload();
        SharedForm<FrmFiltro>::unload();
        SharedForm<frmUnits>::unload();
        SharedForm<chillers::frmRefrigeratoriAGE>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        liveUpdate.reset();
        utilitaUM.reset();
    }
    frmPrincipaleAGE& avvia()
    {
        Main();
        return frmPrincipaleAGE::instance();
    }
    // The message of a start-up that fails, as the program shows it.
    static std::string avvioFallito()
    {
        try {
            Main();
            ADD_FAILURE() << "started";
        } catch (const std::exception& e) {
            return testoFallimento(msgAvvioNonRiuscito, e);
        }
        return {};
    }
    std::string lingua() const
    {
        std::ifstream in(cartella.file("lingua.txt"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace

TEST_F(Menu, FirstStartShowsTheMenuInLanguageZeroWithItsDatabasesOpen)
{
    frmPrincipaleAGE& m = avvia();
    EXPECT_EQ(lingua(), "1\r\n");
    EXPECT_EQ(linguaCorrente, 0);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.caption(), "Orvisel - Menù principale");
    EXPECT_EQ(m.cmbLingue->listCount(), 2);
    EXPECT_EQ(ss(m.cmbLingue->currentText()), "ITALIANO");
    EXPECT_TRUE(dbRefrigeratori.isOpen());
    EXPECT_EQ(rsBatterie.index(), "PrimaryKey");
    EXPECT_TRUE(rsUnitDisegni.isOpen());
    EXPECT_TRUE(properties::rsCoeffFluidi.isOpen());
    EXPECT_TRUE(m.PicDownload->isHidden()); // the shipped update list is empty
    EXPECT_EQ(livelloUtente, "AGENTE");
    EXPECT_TRUE(utilitaUM);
}

TEST_F(Menu, ChoosingALanguageSwitchesEveryText)
{
    frmPrincipaleAGE& m = avvia();
    m.cmbLingue->setListIndex(1);
    EXPECT_EQ(linguaCorrente, 1);
    EXPECT_EQ(linguaStampa, 1);
    EXPECT_EQ(m.caption(), "Orvisel - Main menu");
    EXPECT_EQ(m.lbUM->caption(), "Units of measure");
    EXPECT_EQ(m.lbScelta(13)->caption(), "Belvanta - Air conditioners");
    EXPECT_EQ(m.lbScelta(3)->caption(), "Exit");
    m.cmbLingue->setListIndex(0);
    EXPECT_EQ(m.lbUM->caption(), "Unità di misura");
    EXPECT_EQ(m.lbScelta(3)->caption(), "Esci");
}

// The units form, loaded hidden by every menu choice and by the chooser,
// and any other form still loaded, follow a language chosen later.
TEST_F(Menu, ALanguageChoiceReachesTheFormsAlreadyLoaded)
{
    frmPrincipaleAGE& m = avvia();
    QTest::mouseClick(m.lbScelta(13), Qt::LeftButton); // the chooser, answered by the test
    ASSERT_TRUE(SharedForm<frmUnits>::exists());
    frmUnits& u = frmUnits::instance();
    m.lbScelta_Click(0);
    auto& chiller = chillers::frmRefrigeratoriAGE::instance();
    EXPECT_EQ(u.caption(), "Unità di misura");
    struct Caso { int lingua; const char* titolo; const char* aria; const char* conferma; const char* seleziona; };
    for (const Caso& c : {Caso{1, "Units", "Air flow", "Confirm", "SELECT"},
                          Caso{0, "Unità di misura", "Portata aria", "Conferma", "SELEZIONA"}}) {
        m.cmbLingue->setListIndex(c.lingua);
        EXPECT_EQ(u.caption(), c.titolo);
        EXPECT_EQ(u.lbDescr(0)->caption(), c.aria);
        EXPECT_EQ(ss(u.cmdConfirm->text()), c.conferma);
        EXPECT_EQ(ss(chiller.cmdSeleziona->text()), c.seleziona);
    }
    m.lblingua_Click(1);
    EXPECT_EQ(u.caption(), "Units");
    EXPECT_FALSE(u.isVisible()); // still only loaded
    u.showModeless();
    EXPECT_EQ(u.lbDescr(6)->caption(), "Air speed");
}

TEST_F(Menu, TheLanguageListSelectsTheCurrentLanguageByNumber)
{
    cartella.sql("testi.db", "DELETE FROM Lingue; INSERT INTO Lingue VALUES (1, 'ENGLISH'), (2, 'DEUTSCH'), (3, 'X');");
    cartella.write("lingua.txt", "1\r\n");
    frmPrincipaleAGE& m = avvia();
    EXPECT_EQ(m.cmbLingue->listIndex(), 0);
    EXPECT_EQ(linguaCorrente, 1);
    EXPECT_EQ(m.lbUM->caption(), "Units of measure");
}

TEST_F(Menu, EntriesClearCalibrationReadTheUnitsAndOpenTheirForms)
{
    frmPrincipaleAGE& m = avvia();
    engine::modoAllineamento = true;
    QTest::mouseClick(m.lbScelta(13), Qt::LeftButton);
    EXPECT_FALSE(engine::modoAllineamento);
    EXPECT_EQ(umPotenza, 1); // the shipped choice
    QTest::keyClick(m.lbUM, Qt::Key_Return); // the keyboard reaches every entry
    EXPECT_EQ(modali, (std::vector<std::string>{"FrmFiltro", "frmUnits"}));
    m.lbScelta_Click(0);
    EXPECT_TRUE(chillers::frmRefrigeratoriAGE::instance().isVisible());
    m.lbScelta_Click(14);
    EXPECT_EQ(modali.size(), 2u);
    EXPECT_EQ(ui->fine, 0);
}

TEST_F(Menu, ExitWritesTheLanguageAndEndsWithoutClosingTheDatabases)
{
    frmPrincipaleAGE& m = avvia();
    m.cmbLingue->setListIndex(1);
    m.lbScelta(3)->Click();
    EXPECT_EQ(ui->fine, 1);
    EXPECT_EQ(lingua(), "1\r\n");
    EXPECT_TRUE(dbTesti.isOpen());
    EXPECT_TRUE(dbRefrigeratori.isOpen());
}

// Escape, pressed to leave a list or a box, never ends the program; the
// chooser and the units form still close on it.
TEST_F(Menu, EscapeLeavesTheMenuOpen)
{
    frmPrincipaleAGE& m = avvia();
    const QPointer<frmPrincipaleAGE> menu(&m);
    QTest::keyClick(m.cmbLingue, Qt::Key_Escape);
    QTest::keyClick(m.lbUM, Qt::Key_Escape);
    QTest::keyClick(&m, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(m.isUnloaded());
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(ui->fine, 0);
    EXPECT_TRUE(dbTesti.isOpen());

    for (Form* f : std::initializer_list<Form*>{&FrmFiltro::instance(), &frmUnits::instance()}) {
        f->showModeless();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isUnloaded()) << f->name();
    }
    EXPECT_EQ(ui->fine, 0);
}

TEST_F(Menu, ClosingTheWindowClosesEverythingAndEnds)
{
    frmPrincipaleAGE& m = avvia();
    m.close();
    EXPECT_EQ(ui->fine, 1);
    EXPECT_EQ(lingua(), "0\r\n");
    EXPECT_FALSE(dbTesti.isOpen());
    EXPECT_FALSE(dbRefrigeratori.isOpen());
    EXPECT_FALSE(rsBatterie.isOpen());
    EXPECT_FALSE(liveUpdate);
    EXPECT_FALSE(utilitaUM);
}

TEST_F(Menu, OnlyCtrlAltWithTheLeftButtonOpensTheUserLevelForm)
{
    frmPrincipaleAGE& m = avvia();
    m.Image1_MouseDown(1, 7);
    m.Image1_MouseDown(2, 6);
    m.Image1_MouseDown(1, 2);
    EXPECT_TRUE(modali.empty());
    QTest::mousePress(m.Image1, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(modali, std::vector<std::string>{"frmPassword"});
}

TEST_F(Menu, AnInternalPasswordReopensTheMenuAtThatLevelWithConversionsWorking)
{
    frmPrincipaleAGE* prima = &avvia();
    password = "orvtaratura";
    prima->Image1_MouseDown(1, 6);
    EXPECT_EQ(livelloUtente, "INTERNO1");
    EXPECT_TRUE(prima->isUnloaded());
    frmPrincipaleAGE& dopo = frmPrincipaleAGE::instance();
    EXPECT_NE(&dopo, prima);
    EXPECT_TRUE(dopo.isVisible());
    EXPECT_EQ(ui->fine, 0);
    EXPECT_FALSE(liveUpdate); // no second update check
    EXPECT_TRUE(dopo.PicDownload->isHidden());
    EXPECT_TRUE(dbTesti.isOpen());
    EXPECT_TRUE(dbRefrigeratori.isOpen());
    ASSERT_TRUE(utilitaUM);
    dopo.lbScelta_Click(14);
    EXPECT_FLOAT_EQ(daUnitaUtente(35.17f, "CAP"), 35.2f);
}

TEST_F(Menu, AWrongPasswordLeavesTheMenuAsItIs)
{
    frmPrincipaleAGE* prima = &avvia();
    password = "sbagliata";
    prima->Image1_MouseDown(1, 6);
    EXPECT_EQ(livelloUtente, "");
    EXPECT_FALSE(prima->isUnloaded());
    EXPECT_EQ(&frmPrincipaleAGE::instance(), prima);
}

TEST_F(Menu, DownloadLinkOpensOnlyWebAddressesAndFallsBackToLanguageZero)
{
    cartella.sql("testi.db", "INSERT INTO LinkDownload VALUES (0, 'https://example.org/setup'), (1, 'file:///etc/passwd');");
    std::vector<std::string> aperti;
    platform::setUrlOpener([&](const std::string& a) { aperti.push_back(a); });
    frmPrincipaleAGE& m = avvia();
    m.lbScelta_Click(9);
    m.cmbLingue->setListIndex(1);
    m.lbScelta_Click(9);
    linguaCorrente = 4;
    m.lbScelta_Click(9);
    platform::setUrlOpener(nullptr);
    EXPECT_EQ(aperti, (std::vector<std::string>{"https://example.org/setup", "https://example.org/setup"}));
}

TEST_F(Menu, NoHidesTheUpdatePanel)
{
    frmPrincipaleAGE& m = avvia();
    m.PicDownload->show();
    QTest::keyClick(m.cmdDownloadNO, Qt::Key_Space);
    EXPECT_TRUE(m.PicDownload->isHidden());

    // Switching the update check off hides the panel; on, the check decides,
    // and the shipped update list has nothing newer.
    m.PicDownload->show();
    m.impostaAggiornamento(false);
    EXPECT_TRUE(m.PicDownload->isHidden());
    m.PicDownload->show();
    m.impostaAggiornamento(true);
    EXPECT_TRUE(m.PicDownload->isHidden());
}

// The entries are reached with Tab from the language list, in reading order,
// and Enter on the focused entry opens it.
TEST_F(Menu, TabReachesTheEntries)
{
    frmPrincipaleAGE& m = avvia();
    QApplication::setActiveWindow(&m);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.cmbLingue->setFocus();
    std::vector<std::string> ordine;
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        ordine.push_back(w ? w->objectName().toStdString() : "");
    }
    EXPECT_EQ(ordine, (std::vector<std::string>{"lbScelta", "lbUM", "lbScelta", "imgNOLU"}));
}

// A file that cannot be used at start-up stops the program with its message
// in the interface language, read before any data file: the update list,
// the texts file (whose messages are then the ones built into the program),
// a password in the settings that does not open it, a settings file that is
// a pipe or the zero device (read at once, never waited on nor read whole).
TEST_F(Menu, AFileThatCannotBeUsedAtStartUpIsToldInTheInterfaceLanguage)
{
    namespace fs = std::filesystem;
    struct Caso {
        const char* nome;
        const char* file;
        std::function<void(const std::string&)> guasta;
        std::int16_t causa;
        bool impostazioni; // the case rests on the settings file
    };
    const Caso casi[] = {
        {"update list under another password", "Download.db",
         [](const std::string& f) { danneggia(f, Danno::AltraPassword); }, msgFilePasswordErrata, false},
        {"empty update list", "Download.db", [](const std::string& f) { danneggia(f, Danno::Vuoto); }, msgFileNonDatabase,
         false},
        {"empty texts file", "testi.db", [](const std::string& f) { danneggia(f, Danno::Vuoto); }, msgFileNonDatabase,
         false},
        {"texts file under another password", "testi.db",
         [](const std::string& f) { danneggia(f, Danno::AltraPassword); }, msgFilePasswordErrata, false},
        {"a wrong password in the settings", "settings.ini",
         [](const std::string& f) { std::ofstream(f) << "DatabasePassword=sbagliata\n"; }, msgFilePasswordErrata,
         true},
        {"settings file that is a pipe", "settings.ini",
         [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, msgImpostazioniIlleggibili, true},
        {"settings file linked to the zero device", "settings.ini",
         [](const std::string& f) { fs::create_symlink("/dev/zero", f); }, msgImpostazioniIlleggibili, true},
    };
    const bool ambiente = std::getenv("ORVISEL_DB_PASSWORD") != nullptr;
    for (const Caso& caso : casi) {
        if (caso.impostazioni && ambiente)
            continue; // the password comes from the environment
        for (const int lingua : {0, 1}) {
            SCOPED_TRACE(std::string(caso.nome) + (lingua ? " in English" : " in Italian"));
            CartellaProgramma propria; // a start of its own
            const std::string file = propria.file(caso.file);
            caso.guasta(file);
            propria.write("lingua.txt", std::to_string(lingua) + "\r\n");
            const std::string testo = avvioFallito();
            std::string causa = *testoIncorporato(caso.causa, lingua);
            if (const auto p = causa.find("%1"); p != std::string::npos)
                causa.replace(p, 2, std::to_string(platform::settingsCap / 1024));
            // A password of the settings that does not open the texts file names that file.
            const std::string nominato =
                caso.impostazioni && caso.causa == msgFilePasswordErrata ? propria.file("testi.db") : file;
            EXPECT_EQ(testo, *testoIncorporato(msgAvvioNonRiuscito, lingua) + "\n" + causa + " " + nominato);
            liveUpdate.reset();
            dbTesti.close();
            platform::dao::releaseIdleConnections();
        }
    }
}

// The texts file locked by another program at start-up is told after one
// wait for the lock, as any other file: the message of the failure and the
// words of its cause (built into the program) do not wait for it again.
TEST_F(Menu, ALockedTextsFileIsToldAfterOneWait)
{
    const std::string file = cartella.file("testi.db");
    sqlite3* altro = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &altro), SQLITE_OK);
    const std::string chiave = platform::password(platform::PasswordSetting::Database);
    const std::string pragma = "PRAGMA key = " + platform::quotedText(chiave, '\'');
    ASSERT_EQ(sqlite3_exec(altro, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto inizio = std::chrono::steady_clock::now();
    const std::string testo = avvioFallito();
    const auto durata = std::chrono::steady_clock::now() - inizio;
    sqlite3_exec(altro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(altro);
    const int lingua = linguaCorrente;
    EXPECT_EQ(testo, *testoIncorporato(msgAvvioNonRiuscito, lingua) + "\n" + *testoIncorporato(msgFileBloccato, lingua) +
                         " " + file);
    EXPECT_LT(durata, std::chrono::milliseconds(platform::dao::busyTimeoutMs * 3 / 2));
    platform::dao::releaseIdleConnections();
}
