// Lastrivo on a copy of its program folder: the list of positions, the data
// sheet in the viewer, printed and saved as PDF, the procedures no command
// calls, and what bad input does.
#include "printer/clsreport_11.h"
#include "printer/form1.h"
#include "printer/frmstart.h"
#include "printer/guastifile.h"

#include "platform/basic/appenv.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/report/renderer.h"
#include "platform/report/reportviewer.h"
#include "platform/forms/application.h"
#include "support/boxannotati.h"
#include "support/contenutofile.h"
#include "support/dialoghiveri.h"
#include "support/discopieno.h"
#include "support/documenti.h"
#include "support/filedanneggiati.h"
#include "support/pdftext.h"
#include "support/suiteoffice.h"
#include "support/syncfallito.h"
#include "support/tempfolder.h"
#include "support/utentecomune.h"
#include "support/terminazione.h"

#include <sys/stat.h>

#include <QGuiApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using printer::Form1;
using printer::frmStart;

namespace {

struct Messages : platform::UiService {
    std::vector<std::string> shown;
    int msgBox(const platform::MessageRequest& m) override
    {
        shown.push_back(m.prompt);
        return platform::vbOK;
    }
};

struct FakeDialogs : platform::report::ReportDialogs {
    std::string pdf, printed;
    bool noFile = false; // a printer to a PDF file that names no file: one that cannot be used
    std::vector<std::string> proposed;
    std::string pdfFileName(QWidget*, const std::string& suggested) override
    {
        proposed.push_back(std::filesystem::path(suggested).filename().string());
        return pdf;
    }
    bool setupPrinter(QWidget*, QPrinter& p) override
    {
        if (printed.empty() && !noFile)
            return false;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(printed));
        return true;
    }
    void showError(QWidget*, const std::string&) override {}
};

std::string contenuto(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool contiene(const std::vector<std::string>& testi, const std::string& atteso)
{
    return std::any_of(testi.begin(), testi.end(),
                       [&](const std::string& t) { return t.find(atteso) != std::string::npos; });
}

// A copy of the program folder's layout and selections database; the viewer
// windows are looked at instead of waited for.
class Lastrivo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path app(ORVISEL_APP_DIR);
        fs::copy_file(app / "SchedaTecnica.rpt", dir.path() / "SchedaTecnica.rpt");
        fs::create_directories(dir.path() / "Archivi");
        fs::copy_file(app / "Archivi" / "selezioni.db", database());
        cartella = platform::programFolder();
        platform::setProgramFolder(dir.path().string());
        platform::Regional::setCurrent({',', '.'});
        platform::setUi(ui);
        platform::report::setReportDialogs(dialogs);
        platform::forms::Form::setModalRunner([this](platform::forms::Form& f) {
            auto* viewer = dynamic_cast<Form1&>(f).CrystalActiveXReportViewer1;
            ++anteprime;
            documento = viewer->document();
            if (stampaNellaFinestra) {
                salvato = viewer->savePdf();
                stampato = viewer->printReport();
            }
        });
    }
    void TearDown() override
    {
        platform::forms::Form::setModalRunner(nullptr);
        platform::report::setReportDialogs(nullptr);
        platform::setUi(nullptr);
        platform::Regional::useSystemLocale();
        platform::setProgramFolder(cartella);
    }
    std::string database() const { return (dir.path() / "Archivi" / "selezioni.db").string(); }
    std::vector<std::string> elenco(const frmStart& f) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < f.lstOff->listCount(); ++i)
            out.push_back(f.lstOff->listText(i));
        return out;
    }
    void scegli(frmStart& f, const std::string& id)
    {
        const auto ids = elenco(f);
        const auto it = std::find(ids.begin(), ids.end(), id);
        ASSERT_NE(it, ids.end()) << id;
        f.lstOff->setListIndex(static_cast<int>(it - ids.begin()));
    }

    TempFolder dir;
    std::string cartella;
    std::shared_ptr<Messages> ui = std::make_shared<Messages>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    int anteprime = 0;
    bool stampaNellaFinestra = false, salvato = false, stampato = false;
    platform::report::RenderedDocument documento;
};

} // namespace

TEST_F(Lastrivo, ListsThePositionsAndShowsPrintsAndSavesTheDataSheet)
{
    frmStart f;
    f.load();
    EXPECT_EQ(f.caption(), "Form2");
    EXPECT_EQ(elenco(f), (std::vector<std::string>{"101", "102", "205", "206"}));
    EXPECT_TRUE(ui->shown.empty());

    scegli(f, "205");
    dialogs->pdf = dir.file("scheda.pdf");
    dialogs->printed = dir.file("stampata.pdf");
    stampaNellaFinestra = true;
    f.cmdPrint->click();
    ASSERT_EQ(anteprime, 1);
    EXPECT_TRUE(ui->shown.empty());
    const auto testi = documento.texts();
    for (const char* atteso : {"UTA-R 60", "Air-handling unit with rotary heat recovery", "Technical data sheet",
                               "Total cooling capacity", "Heating capacity", "6000 m³/h", "Harbour Offices Ltd",
                               "Temperature efficiency", "78 %", "Sample position."})
        EXPECT_TRUE(contiene(testi, atteso)) << atteso;
    EXPECT_FALSE(contiene(testi, "UTA-R 25")); // only the chosen position
    EXPECT_TRUE(salvato);
    EXPECT_TRUE(stampato);
    // The saved and the printed document say the same.
    for (const std::string& pdf : {dialogs->pdf, dialogs->printed}) {
        ASSERT_EQ(contenuto(pdf).substr(0, 5), "%PDF-");
        const std::string testo = pdfText(pdf);
        for (const char* atteso : {"UTA-R 60", "Air flow 6000 m3/h", "Total cooling capacity 56,86 kW", "Heating capacity"})
            EXPECT_NE(testo.find(noBlanks(atteso)), std::string::npos) << atteso;
        EXPECT_EQ(testo.find("UTA-R25"), std::string::npos);
    }

    // A position without heat recovery, printed in Italian.
    stampaNellaFinestra = false;
    scegli(f, "101");
    f.cmdPrint->click();
    const auto italiano = documento.texts();
    EXPECT_TRUE(contiene(italiano, "UTA-R 25"));
    EXPECT_TRUE(contiene(italiano, "Potenza frigorifera totale"));
    scegli(f, "206");
    f.cmdPrint->click();
    EXPECT_FALSE(contiene(documento.texts(), "Temperature efficiency"));
    EXPECT_EQ(anteprime, 3);
}

// The viewer opens showing the sheet's whole width, values included: at
// 100 % where the screen has room for the page, else fitted to it, and never
// larger than the screen's free area.
TEST_F(Lastrivo, TheViewerOpensShowingThePageWidth)
{
    const auto guarda = [](Form1& f) {
        f.show();
        QCoreApplication::processEvents();
        const int scorre = f.findChild<QScrollArea*>()->horizontalScrollBar()->maximum();
        f.hide();
        return scorre;
    };
    int scorre = -1;
    QSize finestra;
    platform::forms::Form::setModalRunner([&](platform::forms::Form& f) {
        scorre = guarda(dynamic_cast<Form1&>(f));
        finestra = f.size();
    });
    frmStart start;
    start.load();
    scegli(start, "205");
    start.cmdPrint->click();
    EXPECT_EQ(scorre, 0);
    const QSize schermo = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(finestra.width(), schermo.width());
    EXPECT_LE(finestra.height(), schermo.height());

    // Screens of other sizes: 100 % from 1366 × 768 on.
    const auto documento = Form1::instance(nullptr).CrystalActiveXReportViewer1->document();
    for (const auto& [spazio, zoom] : {std::pair{QSize(1366, 728), 1.0}, std::pair{QSize(1920, 1040), 1.0},
                                       std::pair{QSize(800, 560), 0.0}, std::pair{QSize(640, 440), 0.0}}) {
        Form1 f;
        f.CrystalActiveXReportViewer1->setDocument(documento);
        f.adattaAllaPagina(spazio);
        EXPECT_LE(f.width(), spazio.width()) << spazio.width();
        EXPECT_LE(f.height(), spazio.height()) << spazio.width();
        EXPECT_GE(f.height(), std::min(600, spazio.height() - 60)) << spazio.width();
        if (zoom > 0)
            EXPECT_DOUBLE_EQ(f.CrystalActiveXReportViewer1->zoom(), zoom) << spazio.width();
        else
            EXPECT_LT(f.CrystalActiveXReportViewer1->zoom(), 1.0) << spazio.width();
        EXPECT_EQ(guarda(f), 0) << spazio.width();
    }
}

TEST_F(Lastrivo, BadInputIsToldAndChangesNothing)
{
    const std::string originale = contenuto(database());
    struct Case {
        const char* what;
        std::function<void()> prepara;
        bool listaVuota;
    };
    const std::vector<Case> cases = {
        {"missing database", [&] { fs::remove(database()); }, true},
        {"damaged database",
         [&] { std::ofstream(database(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); }, true},
        {"wrong password", [&] { dir.write("settings.ini", "PrinterPassword=sbagliata\n"); }, true},
        {"missing layout", [&] { fs::remove(dir.path() / "SchedaTecnica.rpt"); }, false},
        {"unreadable layout", [&] { dir.write("SchedaTecnica.rpt", "report X\nsection Nowhere\n"); }, false},
        {"layout naming a missing table",
         [&] { dir.write("SchedaTecnica.rpt", "report X\ntable Manca\n  property \"Database Name\" "
                                              "\"Archivi\\selezioni.mdb\"\nsection Detail height 5\n"
                                              "  text 0 0 10 5 \"{Manca.A}\"\n"); },
         false},
    };
    if (std::getenv("LASTRIVO_DB_PASSWORD"))
        GTEST_SKIP() << "the password comes from the environment";
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        platform::dao::releaseIdleConnections();
        fs::copy_file(fs::path(ORVISEL_APP_DIR) / "SchedaTecnica.rpt", dir.path() / "SchedaTecnica.rpt",
                      fs::copy_options::overwrite_existing);
        std::ofstream(database(), std::ios::binary | std::ios::trunc) << originale;
        fs::remove(dir.path() / "settings.ini");
        k.prepara();
        const bool hadDatabase = fs::exists(database());
        const std::string prima = hadDatabase ? contenuto(database()) : "";
        ui->shown.clear();
        anteprime = 0;

        frmStart f;
        f.load();
        EXPECT_EQ(f.lstOff->listCount() == 0, k.listaVuota);
        if (k.listaVuota) {
            ASSERT_EQ(ui->shown.size(), 1u);
            f.cmdPrint->click(); // nothing to choose
        } else {
            scegli(f, "102");
            f.cmdPrint->click();
        }
        EXPECT_EQ(anteprime, 0);
        ASSERT_FALSE(ui->shown.empty());
        EXPECT_EQ(fs::exists(database()), hadDatabase);
        if (hadDatabase) {
            EXPECT_EQ(contenuto(database()), prima);
        }
    }
}

// Every kind of damage to the selections database is told in Lastrivo's own
// words, naming the file as it is on disk and its cause, never with the
// data layer's text.
TEST_F(Lastrivo, ADamagedSelectionsDatabaseIsNamedWithItsCause)
{
    if (std::getenv("LASTRIVO_DB_PASSWORD"))
        GTEST_SKIP() << "the password comes from the environment";
    const std::string originale = contenuto(database());
    struct Atteso {
        Danno danno;
        const char* causa;
    };
    const Atteso casi[] = {
        {Danno::Vuoto, "The file is not a database"},
        {Danno::Estraneo, "The file is not a database"},
        {Danno::Troncato, "The file is damaged"},
        {Danno::TroncatoAPagina, "The file is damaged"},
        {Danno::AltraPassword, "The password set for Lastrivo does not open the file"},
        {Danno::Mancante, "The file is missing"},
    };
    for (const Atteso& caso : casi) {
        SCOPED_TRACE(static_cast<int>(caso.danno));
        std::ofstream(database(), std::ios::binary | std::ios::trunc) << originale;
        danneggia(database(), caso.danno);
        ui->shown.clear();
        frmStart f;
        f.load();
        EXPECT_EQ(f.lstOff->listCount(), 0);
        ASSERT_EQ(ui->shown.size(), 1u);
        const std::string& testo = ui->shown[0];
        EXPECT_NE(testo.find(caso.causa), std::string::npos) << testo;
        const std::string nomeFile = ": " + database();
        EXPECT_EQ(testo.rfind(nomeFile), testo.size() - nomeFile.size()) << testo;
        for (const char* grezzo : {".mdb", "The database", "Database file", "Not a valid", "SQL"})
            EXPECT_EQ(testo.find(grezzo), std::string::npos) << grezzo << " in: " << testo;
        platform::dao::releaseIdleConnections();
    }
}

// A first page that does not read: garbled after its salt, the key still
// opens the pages after it, and cut short after it, the key reads it: the
// file is Lastrivo's own and damaged. Garbled from its first byte, no page
// tells whose it is: another password, as any file of another installation.
TEST_F(Lastrivo, ADamagedFirstPageIsToldAsDamage)
{
    if (std::getenv("LASTRIVO_DB_PASSWORD"))
        GTEST_SKIP() << "the password comes from the environment";
    const std::string originale = contenuto(database());
    ASSERT_GT(originale.size(), 4096u);
    struct Caso {
        const char* nome;
        std::string (*guasta)(std::string byte);
        const char* causa;
    };
    const char* const danneggiato = "The file is damaged; restore it from a backup copy:";
    const Caso casi[] = {
        {"first page garbled after its salt",
         [](std::string b) { return b.replace(16, 1024 - 16, byteCasuali(1024 - 16, 11)); }, danneggiato},
        {"first page garbled from its salt to its middle",
         [](std::string b) { return b.replace(16, 400, byteCasuali(400, 12)); }, danneggiato},
        {"cut after its first page", [](std::string b) { return b.substr(0, 1024); }, danneggiato},
        {"first page garbled whole", [](std::string b) { return b.replace(0, 1024, byteCasuali(1024, 13)); },
         "The password set for Lastrivo does not open the file:"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        platform::dao::releaseIdleConnections();
        scriviFile(database(), caso.guasta(originale));
        ui->shown.clear();
        frmStart f;
        f.load();
        EXPECT_EQ(f.lstOff->listCount(), 0);
        ASSERT_EQ(ui->shown.size(), 1u);
        EXPECT_EQ(ui->shown[0], "The list of positions cannot be read.\n" + std::string(caso.causa) + " " + database());
    }
    platform::dao::releaseIdleConnections();
}

// The list cannot be read for a reason that is not the database's own: a
// settings file that is a pipe or the zero device (told at once, never
// waited on nor read whole), a program folder whose path is longer than the
// database library takes. Each is told with its cause and the file.
TEST_F(Lastrivo, TheListTellsASettingsFileOrAPathThatCannotBeUsed)
{
    if (std::getenv("LASTRIVO_DB_PASSWORD"))
        GTEST_SKIP() << "the password comes from the environment";
    const std::string impostazioni = (dir.path() / "settings.ini").string();
    ASSERT_EQ(::mkfifo(impostazioni.c_str(), 0600), 0);
    for (const bool zero : {false, true}) {
        SCOPED_TRACE(zero ? "the zero device" : "a pipe");
        if (zero) {
            fs::remove(impostazioni);
            fs::create_symlink("/dev/zero", impostazioni);
        }
        ui->shown.clear();
        frmStart f;
        f.load();
        EXPECT_EQ(f.lstOff->listCount(), 0);
        ASSERT_EQ(ui->shown.size(), 1u);
        EXPECT_NE(ui->shown[0].find("The settings file must be a plain text file of at most 64 KB; replace it or "
                                    "remove it: " + impostazioni),
                  std::string::npos)
            << ui->shown[0];
    }
    fs::remove(impostazioni);

    // A program folder down a path as long as the library takes, less the
    // "/Archivi/selezioni.db" that follows it, and one a letter longer.
    const std::size_t coda = std::string("/Archivi/selezioni.db").size();
    for (const std::size_t piu : {0, 1}) {
        SCOPED_TRACE(piu ? "one letter too long" : "as long as it may be");
        fs::path cartella = dir.path() / ("p" + std::to_string(piu));
        std::size_t resto = platform::dao::longestDatabasePath() + piu - coda - cartella.string().size();
        while (resto > 0) {
            std::size_t parte = std::min<std::size_t>(201, resto); // "/" and the name
            if (resto - parte == 1)
                --parte;
            cartella /= std::string(parte - 1, 'l');
            resto -= parte;
        }
        fs::create_directories(cartella / "Archivi");
        fs::copy_file(database(), cartella / "Archivi" / "selezioni.db");
        platform::setProgramFolder(cartella.string());
        ui->shown.clear();
        frmStart f;
        f.load();
        platform::setProgramFolder(dir.path().string());
        const std::string file = (cartella / "Archivi" / "selezioni.db").string();
        ASSERT_EQ(file.size(), platform::dao::longestDatabasePath() + piu);
        if (piu == 0) {
            EXPECT_GT(f.lstOff->listCount(), 0);
            EXPECT_TRUE(ui->shown.empty());
            continue;
        }
        EXPECT_EQ(f.lstOff->listCount(), 0);
        ASSERT_EQ(ui->shown.size(), 1u);
        EXPECT_NE(ui->shown[0].find("The path of the file is too long: it may have at most " +
                                    std::to_string(platform::dao::longestDatabasePath()) + " characters"),
                  std::string::npos)
            << ui->shown[0];
        EXPECT_EQ(ui->shown[0].substr(ui->shown[0].size() - file.size()), file);
    }
}

// Archivi closed to the user: the list tells the folder's permission, not a
// missing file. An administrator may enter any folder, so an ordinary user
// reads the list, in a process of its own (which reports the words Lastrivo
// gives through a pipe).
TEST_F(Lastrivo, AFolderTheUserMayNotEnterIsToldAsThat)
{
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir.path() / "Archivi", fs::perms::none);
    const std::string selezioni = (dir.path() / "Archivi" / "selezioni.mdb").string();
    const std::string testo = comeUtenteComune([&] {
        try {
            platform::dao::Database::openReadOnly(selezioni, platform::password(platform::PasswordSetting::Printer));
        } catch (const std::exception& e) {
            return printer::descriviGuasto(e, selezioni);
        }
        return std::string("opened");
    });
    fs::permissions(dir.path() / "Archivi", fs::perms::owner_all);
    EXPECT_EQ(testo, "You have no permission to open a folder on the path of the file: " + database());
}

// Asked to end by the system (a desktop that logs out, a service manager),
// Lastrivo ends as closing its window ends it: by returning, with its exit
// handlers, never by the signal.
TEST_F(Lastrivo, SigtermEndsItAsClosingItsWindow)
{
    const int stato = terminaComeLaSessione(fs::path(ORVISEL_APP_DIR) / "Lastrivo", dir.path());
    ASSERT_NE(stato, -1) << "Lastrivo did not take the request, or did not end";
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 0);
}

// Asked to end while it makes a data sheet: the sheet is made and shown, the
// request then closes the viewer and the list, and Lastrivo ends with status
// 0, no message, its database whole.
TEST_F(Lastrivo, SigtermWhileTheSheetIsMadeEndsItOnceTheCommandReturns)
{
    if (eseguitoDaSolo()) {
        platform::forms::Form::setModalRunner(nullptr);
        platform::report::setReportDialogs(nullptr);
        platform::setUi(std::make_shared<BoxAnnotati>(dir.file("messaggi.txt")));
        platform::forms::Application::endOnTermination();
        auto* start = new frmStart;
        start->showModeless();
        QTimer::singleShot(0, [this, start] {
            scegli(*start, "205");
            ::kill(::getpid(), SIGTERM); // taken by the first events the command lets run
            QTest::mouseClick(start->cmdPrint, Qt::LeftButton);
            std::ofstream(dir.file("stampa.txt")) << "ritornata";
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path())));
    const fs::path programma = cartellaDelProcesso(esterna.path());
    EXPECT_EQ(contenuto((programma / "stampa.txt").string()), "ritornata");
    EXPECT_FALSE(fs::exists(programma / "messaggi.txt")) << contenuto((programma / "messaggi.txt").string());
    const auto db = platform::dao::Database::open((programma / "Archivi" / "selezioni.db").string(),
                                                  platform::password(platform::PasswordSetting::Printer));
    EXPECT_EQ(db.openQuery("PRAGMA integrity_check").value(0).toString(), "ok");
}

namespace {
// One way to close the list while the print command it runs lets events run.
struct ChiusuraDellElenco {
    const char* nome;
    std::function<void(frmStart&)> chiudi;
    bool chiude = true; // Escape does not end the program
};
void PrintTo(const ChiusuraDellElenco& c, std::ostream* os) { *os << c.nome; }

const ChiusuraDellElenco chiusureDellElenco[] = {
    {"WindowSystemClose", [](frmStart& f) { f.windowHandle()->close(); }},
    {"CloseEvent",
     [](frmStart& f) {
         QCloseEvent e;
         QCoreApplication::sendEvent(f.windowHandle(), &e);
     }},
    {"UnloadFromCode", [](frmStart& f) { f.unload(); }},
    {"Escape", [](frmStart& f) { QTest::keyClick(&f, Qt::Key_Escape); }, false},
};

class ChiusuraDuranteLaStampa : public Lastrivo, public ::testing::WithParamInterface<ChiusuraDellElenco> {};
} // namespace

// The list is closed while its print command makes the data sheet: the sheet
// is made and shown in the viewer, and the list closes once the command has
// returned, nothing of it taken away under the command.
TEST_P(ChiusuraDuranteLaStampa, TheListClosesOnceTheCommandReturns)
{
    const ChiusuraDellElenco& c = GetParam();
    if (eseguitoDaSolo()) {
        platform::forms::Form::setModalRunner(nullptr);
        platform::report::setReportDialogs(nullptr);
        platform::setUi(std::make_shared<BoxAnnotati>(dir.file("messaggi.txt")));
        auto* start = new frmStart;
        start->showModeless();
        QTimer::singleShot(0, [this, start, &c] {
            scegli(*start, "205");
            const QPointer<frmStart> elenco(start);
            QTimer::singleShot(0, [start, elenco, &c] {
                c.chiudi(*start);
                // The viewer, shown once the command's events have run, is closed.
                QTimer::singleShot(0, [elenco] {
                    auto* viewer = qobject_cast<Form1*>(QApplication::activeModalWidget());
                    std::ofstream(platform::programFolder() + "/viewer.txt")
                        << (viewer ? "mostrato" : "no") << (elenco && elenco->Rep11 ? "" : ", elenco scaricato");
                    if (viewer)
                        viewer->close();
                });
            });
            QTest::mouseClick(start->cmdPrint, Qt::LeftButton);
            std::ofstream(dir.file("elenco.txt")) << (elenco && !elenco->isUnloaded() ? "aperto" : "chiuso");
            QCoreApplication::exit(0);
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path())));
    const fs::path programma = cartellaDelProcesso(esterna.path());
    EXPECT_EQ(contenuto((programma / "viewer.txt").string()), "mostrato");
    EXPECT_EQ(contenuto((programma / "elenco.txt").string()), c.chiude ? "chiuso" : "aperto");
    EXPECT_FALSE(fs::exists(programma / "messaggi.txt")) << contenuto((programma / "messaggi.txt").string());
}

INSTANTIATE_TEST_SUITE_P(Modi, ChiusuraDuranteLaStampa, ::testing::ValuesIn(chiusureDellElenco),
                         [](const auto& info) { return std::string(info.param.nome); });

// Escape, pressed on the list or on the window, never ends the program; on
// the viewer it closes the viewer, back to the list.
TEST_F(Lastrivo, EscapeLeavesTheListOpen)
{
    platform::forms::Form::setModalRunner(nullptr);
    auto* f = new frmStart;
    const QPointer<frmStart> elenco(f);
    f->showModeless();
    scegli(*f, "205");
    f->lstOff->setFocus();
    QTest::keyClick(f->lstOff, Qt::Key_Escape);
    QTest::keyClick(f, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(elenco);
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_TRUE(f->isVisible());

    // The viewer, once the command shows it, takes the Escape.
    bool chiuso = false;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (auto* viewer = qobject_cast<Form1*>(QApplication::activeModalWidget())) {
            sonda.stop();
            QTest::keyClick(viewer, Qt::Key_Escape);
            chiuso = viewer->isUnloaded();
        }
    });
    sonda.start(20);
    f->cmdPrint->click();
    EXPECT_TRUE(chiuso);
    EXPECT_TRUE(ui->shown.empty());
    EXPECT_TRUE(f->isVisible());
    f->unload();
}

// A listed position deleted before it is printed: a message that names it,
// no viewer; the other positions still print.
TEST_F(Lastrivo, PositionDeletedAfterTheListIsNamed)
{
    frmStart f;
    f.load();
    scegli(f, "205");
    {
        const auto db = platform::dao::Database::open((dir.path() / "Archivi" / "selezioni.mdb").string(),
                                                      platform::password(platform::PasswordSetting::Printer));
        db.execute("DELETE FROM Posizioni WHERE ID = 205");
    }
    platform::dao::releaseIdleConnections();
    f.cmdPrint->click();
    EXPECT_EQ(anteprime, 0);
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_NE(ui->shown[0].find("205"), std::string::npos) << ui->shown[0];
    EXPECT_NE(ui->shown[0].find("no longer"), std::string::npos) << ui->shown[0];
    scegli(f, "206");
    f.cmdPrint->click();
    EXPECT_EQ(anteprime, 1);
    EXPECT_EQ(ui->shown.size(), 1u);
}

TEST_F(Lastrivo, StampaJoinsTheStoredFormulaAndTakesOnlyNumbers)
{
    // A layout that stores its own formula: only the records that meet both.
    std::string layout = contenuto(dir.file("SchedaTecnica.rpt"));
    layout.replace(layout.find("order {Posizioni.ID}"), 0, "selection \"{Posizioni.Lingua} = 1 or {Posizioni.ID} = 1\"\n");
    dir.write("SchedaTecnica.rpt", layout);
    printer::clsReport_11 rep;
    EXPECT_TRUE(rep.Stampa("205", "SchedaTecnica.rpt", nullptr));
    EXPECT_TRUE(contiene(documento.texts(), "UTA-R 60"));
    EXPECT_TRUE(rep.Stampa("101", "SchedaTecnica.rpt", nullptr)); // Italian: no record
    EXPECT_FALSE(contiene(documento.texts(), "UTA-R 25"));
    EXPECT_EQ(rep.gl_ReportFormula, "{Posizioni.ID} = 101");
    EXPECT_TRUE(ui->shown.empty());

    for (const char* id : {"", "abc", "1 or 1 = 1", "99999999999"}) {
        EXPECT_FALSE(rep.Stampa(id, "SchedaTecnica.rpt", nullptr)) << id;
    }
    EXPECT_EQ(ui->shown.size(), 4u);
    EXPECT_EQ(anteprime, 2);
}

TEST_F(Lastrivo, SetReportRepointsTablesAndSelectsTheIds)
{
    using platform::report::parseReport;
    const char* layout = R"(report R
table Posizioni
  property "Database Name" "D:\Dati\Quarbeno\Archivi\selezioni.mdb"
  property "User ID" "x"
table Sezioni
  property "Database Name" "D:\Dati\quarbeno\Archivi\selezioni.mdb"
join Sezioni on {Sezioni.Id} = {Posizioni.ID}
selection "{Posizioni.Lingua} = 0"
section Detail height 5
  subreport 0 0 10 5 Parti
begin subreport Parti
table Batterie
  property "Database Name" "selezioni.mdb"
section Detail height 5
  text 0 0 10 5 "{Batterie.Tipo}"
end
)";
    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(parseReport(layout));
    rep.SetReport({3, 7}, "Offerta");
    const std::string cartella = dir.path().string();
    const auto& t = rep.Report->tables;
    EXPECT_EQ(t[0].property("Database Name"), cartella + "/Quarbeno/Archivi/selezioni.mdb");
    EXPECT_EQ(t[0].property("Database Password"), platform::password(platform::PasswordSetting::Second));
    EXPECT_EQ(t[0].property("User ID"), "");
    EXPECT_EQ(t[1].property("Database Name"), cartella + "/Archivi/selezioni.mdb");
    EXPECT_EQ(t[1].property("Database Password"), platform::password(platform::PasswordSetting::Printer));
    EXPECT_EQ(rep.Report->subreport("Parti").tables[0].property("Database Name"), cartella + "/Archivi/selezioni.mdb");
    EXPECT_EQ(rep.Report->recordSelectionFormula(),
              "({Posizioni.ID} = 3 or {Posizioni.ID} = 7) and ({Posizioni.Lingua} = 0)");

    rep.Report = std::make_shared<platform::report::Report>(parseReport(layout));
    rep.SetReport({3, 7}, "Prova");
    EXPECT_EQ(rep.Report->recordSelectionFormula(), "{Posizioni.Lingua} = 0");
    EXPECT_EQ(rep.Report->tables[1].property("Database Name"), cartella + "/Archivi/selezioni.mdb");
    EXPECT_EQ(rep.SetReportSource(*rep.Report), 0);
}

TEST_F(Lastrivo, EsportaReportWritesPdfAndShowsOrPrints)
{
    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
    rep.SetReport({102}, "");

    rep.Export = 1;
    rep.ExportFileName = dir.file("esportata.pdf");
    rep.esportaReport(nullptr);
    EXPECT_EQ(contenuto(rep.ExportFileName).substr(0, 5), "%PDF-");

    rep.Export = 0;
    rep.esportaReport(nullptr);
    ASSERT_EQ(anteprime, 1);
    EXPECT_TRUE(contiene(documento.texts(), "UTA-R 40"));

    rep.Export = 3;
    dialogs->printed = dir.file("stampata.pdf");
    rep.esportaReport(nullptr);
    EXPECT_EQ(contenuto(dialogs->printed).substr(0, 5), "%PDF-");

    rep.Export = 9; // no such output
    rep.ExportFileName = dir.file("altro9");
    rep.esportaReport(nullptr);
    EXPECT_FALSE(fs::exists(rep.ExportFileName));
    EXPECT_TRUE(ui->shown.empty());
    for (int kind : {1, 2, 4}) { // an error ends it, told with its cause and file
        rep.Export = static_cast<std::int16_t>(kind);
        rep.ExportFileName = dir.file("manca/cartella/x" + std::to_string(kind));
        ui->shown.clear();
        rep.esportaReport(nullptr);
        EXPECT_FALSE(fs::exists(rep.ExportFileName));
        EXPECT_EQ(ui->shown, std::vector<std::string>{"The report was not exported.\nThe folder of the file does not "
                                                      "exist: " + rep.ExportFileName});
    }
}

// A document that cannot be written, exported or saved from the viewer, is
// told with its cause and its file, never in the system's words nor not at
// all; a folder whose name is not UTF-8 takes the documents.
TEST_F(Lastrivo, AFailedDocumentIsToldWithItsCauseAndFile)
{
    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
    rep.SetReport({102}, "");
    const fs::path latino = dir.path() / "Orvis\xe9l";
    fs::create_directories(latino);
    for (int kind : {1, 2, 4}) {
        rep.Export = static_cast<std::int16_t>(kind);
        const std::string file = (latino / ("scheda" + std::to_string(kind))).string();
        rep.ExportFileName = file;
        for (int volta = 0; volta < 2; ++volta)
            rep.esportaReport(nullptr);
        EXPECT_TRUE(ui->shown.empty()) << ui->shown.front();
        const std::string prima = contenuto(file);
        EXPECT_GT(prima.size(), 1000u) << kind;
        {
            const DiscoPieno pieno(64);
            rep.esportaReport(nullptr);
        }
        ::chmod(file.c_str(), 0444);
        rep.esportaReport(nullptr);
        EXPECT_EQ(ui->shown, (std::vector<std::string>{
                                 "The report was not exported.\nThe disk is full; free some space and try again. "
                                 "File: " + file,
                                 "The report was not exported.\nThe file is read-only: " + file}))
            << kind;
        EXPECT_TRUE(contenuto(file) == prima) << kind;
        // Written, though the disk did not confirm its folder's entry: told
        // as that alone, under no title that says it was not written.
        ::chmod(file.c_str(), 0644);
        ui->shown.clear();
        {
            const SyncCartellaFallito sync;
            rep.esportaReport(nullptr);
        }
        EXPECT_EQ(ui->shown, std::vector<std::string>{
                                 "The document was written, but the disk did not confirm that its folder records "
                                 "it: if the computer stops now, the earlier file may come back. Save it again to be "
                                 "sure. File: " + file})
            << kind;
        EXPECT_GT(contenuto(file).size(), 1000u) << kind;
        ui->shown.clear();
    }
    // A folder, or a link that leads round in a loop, in the file's place.
    rep.Export = 1;
    const std::string cartella = (latino / "cartella.pdf").string(), giro = (latino / "giro.pdf").string();
    fs::create_directory(cartella);
    fs::create_symlink(giro, giro);
    for (const std::string& nome : {cartella, giro}) {
        rep.ExportFileName = nome;
        rep.esportaReport(nullptr);
    }
    EXPECT_EQ(ui->shown, (std::vector<std::string>{
                             "The report was not exported.\nA folder stands where the file should be; choose another "
                             "name. Folder: " + cartella,
                             "The report was not exported.\nThe link leads round in a loop (back to itself, or through "
                             "too many links) and reaches no file; mend the link or choose another name. Link: " +
                                 giro}));
    ui->shown.clear();

    // Saved from the viewer: the name of the position proposed, the failure told.
    frmStart f;
    f.load();
    stampaNellaFinestra = true;
    for (const char* id : {"205", "206"}) {
        scegli(f, id);
        dialogs->pdf = (latino / (std::string(id) + ".pdf")).string();
        f.cmdPrint->click();
        EXPECT_TRUE(salvato) << id;
    }
    EXPECT_EQ(dialogs->proposed, (std::vector<std::string>{"OFF-2026-022 - AHU-1.pdf", "OFF-2026-022 - AHU-2.pdf"}));
    {
        const DiscoPieno pieno(64);
        f.cmdPrint->click();
    }
    EXPECT_FALSE(salvato);
    EXPECT_EQ(ui->shown, std::vector<std::string>{"The document was not saved.\nThe disk is full; free some space and "
                                                  "try again. File: " + dialogs->pdf});

    // A printer that cannot be used.
    ui->shown.clear();
    dialogs->pdf.clear();
    dialogs->printed.clear();
    dialogs->noFile = true;
    f.cmdPrint->click();
    EXPECT_FALSE(stampato);
    EXPECT_EQ(ui->shown, std::vector<std::string>{"The data sheet was not printed.\nThe chosen printer cannot be used; "
                                                  "check it or choose another one."});
}

// Printed to a file, from the viewer or by the exports' print, the data
// sheet is written whole or not at all: on a full disk the earlier file
// stays as it was and a new one is not left empty; a folder, a link that
// leads round in a loop, a missing folder or a read-only folder (tried by an
// ordinary user, for an administrator writes anywhere) in the file's place
// are told with the cause and the file. A sheet written whose folder's entry
// the disk did not confirm is told so, and printed.
TEST_F(Lastrivo, APrintToAFileIsWrittenWholeOrToldWithItsCause)
{
    frmStart f;
    f.load();
    scegli(f, "205");
    stampaNellaFinestra = true;
    const std::string file = dir.file("stampata.pdf"), nuovo = dir.file("nuova.pdf");
    dialogs->printed = file;
    f.cmdPrint->click();
    ASSERT_TRUE(stampato);
    const std::string prima = contenuto(file);
    ASSERT_EQ(prima.substr(0, 5), "%PDF-");
    for (const std::string& stampa : {file, nuovo}) {
        dialogs->printed = stampa;
        const DiscoPieno pieno(prima.size() / 2);
        f.cmdPrint->click();
        EXPECT_FALSE(stampato) << stampa;
    }
    EXPECT_TRUE(contenuto(file) == prima);
    EXPECT_FALSE(fs::exists(nuovo));
    const std::string pieno = "The disk is full; free some space and try again. File: ";
    EXPECT_EQ(ui->shown, (std::vector<std::string>{"The document was not saved.\n" + pieno + file,
                                                   "The document was not saved.\n" + pieno + nuovo}));

    const std::string cartella = dir.file("cartella.pdf"), giro = dir.file("giro.pdf"), manca = dir.file("manca/x.pdf");
    fs::create_directory(cartella);
    fs::create_symlink(giro, giro);
    ui->shown.clear();
    for (const std::string& stampa : {cartella, giro, manca}) {
        dialogs->printed = stampa;
        f.cmdPrint->click();
        EXPECT_FALSE(stampato) << stampa;
    }
    EXPECT_EQ(ui->shown,
              (std::vector<std::string>{
                  "The document was not saved.\nA folder stands where the file should be; choose another name. "
                  "Folder: " + cartella,
                  "The document was not saved.\nThe link leads round in a loop (back to itself, or through too many "
                  "links) and reaches no file; mend the link or choose another name. Link: " + giro,
                  "The document was not saved.\nThe folder of the file does not exist: " + manca}));

    // The sheet just shown, printed by an ordinary user into a read-only folder.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const fs::path chiusa = dir.path() / "chiusa";
    fs::create_directory(chiusa);
    fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string inChiusa = (chiusa / "x.pdf").string();
    dialogs->printed = inChiusa;
    const std::string detto = comeUtenteComune([&] {
        ui->shown.clear();
        Form1 vista(nullptr);
        vista.CrystalActiveXReportViewer1->setDocument(documento);
        const bool fatto = vista.CrystalActiveXReportViewer1->printReport();
        return (fatto ? std::string("printed\n") : std::string()) + (ui->shown.empty() ? "" : ui->shown.back());
    });
    EXPECT_EQ(detto, "The document was not saved.\nThe folder of the file is read-only, so the file cannot be "
                     "written: " + inChiusa);
    EXPECT_FALSE(fs::exists(inChiusa));

    // The exports' print: the same.
    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
    rep.SetReport({205}, "");
    rep.Export = 3;
    dialogs->printed = file;
    ui->shown.clear();
    {
        const DiscoPieno disco(prima.size() / 2);
        rep.esportaReport(nullptr);
    }
    EXPECT_TRUE(contenuto(file) == prima);
    EXPECT_EQ(ui->shown, std::vector<std::string>{"The report was not printed.\n" + pieno + file});

    // Written, its folder's entry not confirmed.
    ui->shown.clear();
    dialogs->printed = nuovo;
    {
        const SyncCartellaFallito sync;
        f.cmdPrint->click();
    }
    EXPECT_TRUE(stampato);
    EXPECT_EQ(contenuto(nuovo).substr(0, 5), "%PDF-");
    EXPECT_EQ(ui->shown, std::vector<std::string>{
                             "The document was written, but the disk did not confirm that its folder records it: if "
                             "the computer stops now, the earlier file may come back. Save it again to be sure. "
                             "File: " + nuovo});
}

// The viewer's "Save as PDF" box and its print dialog's "Print to file"
// propose the same file: the position's offer and name made a file name, the
// position's number without them, in the user's documents folder until a
// document is saved, then in its folder; never a file of the program's
// folders, whatever the names hold. A name typed without ".pdf" gets it. The
// print dialog of the exports proposes a file of that folder too.
TEST_F(Lastrivo, TheViewerProposesTheSameFileToSaveAndToPrint)
{
    platform::report::setReportDialogs(nullptr); // the desktop's own boxes
    QString cartella;
    std::deque<QString> nomi;                    // typed in the save boxes in turn; none cancels
    std::vector<std::string> salvataggi, stampe; // what each box proposes
    auto stampaSu = [&stampe](QPrintDialog& d) {
        auto* file = d.findChild<QLineEdit*>("filename");
        stampe.push_back(file ? file->text().toStdString() : "no file box");
        d.reject();
    };
    platform::forms::Form::setModalRunner([&](platform::forms::Form& f) {
        auto* v = dynamic_cast<Form1&>(f).CrystalActiveXReportViewer1;
        ++anteprime;
        rispondiA<QFileDialog>([v] { v->savePdf(); }, [&](QFileDialog& box) {
            salvataggi.push_back(propostaDi(box));
            if (nomi.empty()) {
                box.reject();
                return;
            }
            salvaCome(box, cartella, nomi.front());
            nomi.pop_front();
        });
        EXPECT_EQ(rispondiA<QPrintDialog>([v] { v->printReport(); }, stampaSu), 1);
    });
    frmStart f;
    f.load();
    scegli(f, "205");
    // What the two boxes propose for position 205 under these names.
    auto proposte = [&](const std::string& offerta, const std::string& posizione) {
        {
            const auto db = platform::dao::Database::open((dir.path() / "Archivi" / "selezioni.mdb").string(),
                                                          platform::password(platform::PasswordSetting::Printer));
            db.execute("UPDATE Posizioni SET Offerta = ?, Posizione = ? WHERE ID = 205", {offerta, posizione});
        }
        platform::dao::releaseIdleConnections();
        salvataggi.clear();
        stampe.clear();
        const bool salva = !nomi.empty(); // else printing proposes the folder just saved in
        f.cmdPrint->click();
        EXPECT_TRUE(nomi.empty());
        if (!salva) {
            EXPECT_EQ(salvataggi.size(), 1u) << offerta;
            EXPECT_EQ(stampe, salvataggi) << offerta;
        }
        return salvataggi.empty() ? std::string() : salvataggi[0];
    };
    const std::string documenti = cartellaDocumenti();
    struct Caso {
        std::string offerta, posizione;
        std::string nome;
    };
    const std::vector<Caso> casi{
        {"OFF-2026-022", "AHU-1", "OFF-2026-022 - AHU-1.pdf"},
        {"", "", "Position 205.pdf"},
        {"OFF", "", "OFF.pdf"},
        {"   ", "..", "Position 205.pdf"},
        {"../..", "/", "_ - _.pdf"},
        {"C:\\Dati", "../AHU", "C__Dati - _AHU.pdf"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(proposte(c.offerta, c.posizione), documenti + c.nome) << c.offerta << " " << c.posizione;
    const std::string p = proposte(dir.file("Archivi/selezioni"), "");
    EXPECT_TRUE(unFileDi(p, documenti));
    EXPECT_TRUE(p.ends_with("_Archivi_selezioni.pdf")) << p;

    // A name typed without ".pdf" gets it; the next proposal is in its folder.
    TempFolder salvati;
    cartella = QString::fromStdString(salvati.path().string());
    nomi = {"scheda"};
    proposte("OFF", "AHU-1");
    EXPECT_EQ(contenuto(salvati.file("scheda.pdf")).substr(0, 5), "%PDF-");
    EXPECT_FALSE(fs::exists(salvati.file("scheda")));
    EXPECT_EQ(proposte("OFF", "AHU-2"), salvati.file("OFF - AHU-2.pdf"));
    // A name with a dot, whose file with ".pdf" is there: the box comes back
    // on that file instead of writing over it unasked.
    const std::string prima = salvati.write("scheda 2.5.pdf", "prima");
    nomi = {"scheda 2.5"};
    proposte("OFF", "AHU-2");
    EXPECT_EQ(salvataggi, (std::vector<std::string>{salvati.file("OFF - AHU-2.pdf"), prima}));
    EXPECT_TRUE(contenuto(prima) == "prima"); // untouched
    EXPECT_FALSE(fs::exists(salvati.file("scheda 2.5")));
    nomi = {"scheda 2.6"};
    proposte("OFF", "AHU-2");
    EXPECT_EQ(contenuto(salvati.file("scheda 2.6.pdf")).substr(0, 5), "%PDF-");
    EXPECT_EQ(anteprime, static_cast<int>(casi.size()) + 5);

    // The exports' print dialog.
    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
    rep.SetReport({205}, "");
    rep.Export = 3;
    stampe.clear();
    EXPECT_EQ(rispondiA<QPrintDialog>([&rep] { rep.esportaReport(nullptr); }, stampaSu), 1);
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(fs::path(stampe[0]).parent_path(), salvati.path()) << stampe[0];
    EXPECT_TRUE(stampe[0].ends_with(".pdf") && fs::path(stampe[0]).stem() != "") << stampe[0];
    EXPECT_TRUE(ui->shown.empty()) << ui->shown.front();
}

// The Word document and the workbook hold the sheet the viewer shows: every
// text of every page, in reading order, the workbook one sheet a page on A4.
TEST_F(Lastrivo, EsportaReportWritesWordAndWorkbook)
{
    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
    rep.Report->page.width = 216; // a Letter layout: the workbook export sets A4 first
    rep.Report->page.height = 279;
    rep.SetReport({102}, "");
    rep.Export = 0;
    rep.esportaReport(nullptr);
    ASSERT_EQ(anteprime, 1);
    const auto testi = documento.texts();
    ASSERT_TRUE(contiene(testi, "UTA-R 40"));

    rep.Export = 2;
    rep.ExportFileName = dir.file("scheda.doc");
    rep.esportaReport(nullptr);
    const std::string rtf = contenuto(rep.ExportFileName);
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    const std::string testo = testoRtf(rtf);
    for (const auto& t : testi)
        EXPECT_NE(testo.find(t), std::string::npos) << t;
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\f'), static_cast<long>(documento.pages.size()) - 1);
    // Top to bottom: the model before its air flow, the air flow's label
    // and figure on one line.
    EXPECT_LT(testo.find("UTA-R 40"), testo.find("Portata aria"));
    const auto riga = testo.find("Portata aria");
    EXPECT_LT(testo.find(" m³/h", riga), testo.find('\n', riga));

    rep.Export = 4;
    rep.ExportFileName = dir.file("scheda.xlsx");
    rep.esportaReport(nullptr);
    EXPECT_EQ(rep.Report->page.width, 210);
    EXPECT_EQ(rep.Report->page.height, 297);
    const CartellaXlsx xlsx(rep.ExportFileName);
    const auto fogli = xlsx.fogli();
    ASSERT_GE(fogli.size(), 1u);
    EXPECT_EQ(fogli[0], "Page 1");
    const auto condivise = xlsx.stringheCondivise();
    std::vector<std::string> celle;
    for (size_t f = 1; f <= fogli.size(); ++f) {
        EXPECT_NE(xlsx.foglio(static_cast<int>(f)).find("paperSize=\"9\""), std::string::npos);
        for (const auto& [ref, v] : xlsx.celle(static_cast<int>(f)))
            celle.push_back(v);
    }
    // A text is a cell of its own; a figure, alone or with its unit, a
    // number cell.
    auto cella = [&](const std::string& t) {
        if (std::find(celle.begin(), celle.end(), t) != celle.end())
            return true;
        const auto n = platform::Regional::current().parseTyped(t.substr(0, t.find(' ')));
        return n && std::any_of(celle.begin(), celle.end(), [&](const std::string& v) {
                   return std::strtod(v.c_str(), nullptr) == *n;
               });
    };
    for (const auto& t : testi)
        EXPECT_TRUE(cella(t)) << t;
    EXPECT_TRUE(contiene(condivise, "UTA-R 40"));
    EXPECT_TRUE(ui->shown.empty());
}

// A position's documents are titled by its offer and position, not by the
// layout: saved and printed from the viewer, and exported as PDF, Word and
// workbook, as their readers show them; the workbook's sheets are named in
// the interface language.
TEST_F(Lastrivo, DocumentsAreTitledByTheirPosition)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not checked with an office suite: " << manca;
    const std::string titolo = "OFF-2026-022 - AHU-1";
    frmStart f;
    f.load();
    scegli(f, "205");
    dialogs->pdf = dir.file("vista.pdf");
    dialogs->printed = dir.file("stampata.pdf");
    stampaNellaFinestra = true;
    f.cmdPrint->click();
    ASSERT_TRUE(salvato && stampato);
    EXPECT_EQ(titoloPdf(dialogs->pdf), titolo);
    EXPECT_EQ(titoloPdf(dialogs->printed), titolo);

    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
    rep.SetReport({205}, "");
    const std::string pdf = dir.file("esportata.pdf"), word = dir.file("parola.doc"), cartella = dir.file("cartella.xlsx");
    for (const auto& [tipo, file] : {std::pair{1, pdf}, std::pair{2, word}, std::pair{4, cartella}}) {
        rep.Export = static_cast<std::int16_t>(tipo);
        rep.ExportFileName = file;
        rep.esportaReport(nullptr);
    }
    EXPECT_TRUE(ui->shown.empty());
    EXPECT_EQ(titoloPdf(pdf), titolo);
    const auto fogli = CartellaXlsx(cartella).fogli();
    ASSERT_FALSE(fogli.empty());
    for (size_t i = 0; i < fogli.size(); ++i)
        EXPECT_EQ(fogli[i], "Page " + std::to_string(i + 1));
    for (const auto& stampa : stampaInPdf({word, cartella}, dir.file("stampe")))
        EXPECT_EQ(titoloPdf(stampa), titolo) << stampa;
}

// Read by an office suite, the exports print as the sheet does: the Word
// document on as many pages as the sheet, every line where the sheet has it
// (a long customer and offer name wrapped, line by line), each sheet of the
// workbook on one page, every heading readable on its bar, the figures
// numbers that show their units.
TEST_F(Lastrivo, ExportsPrintAsTheSheetInAnOfficeSuite)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not checked with an office suite: " << manca;
    platform::dao::Database::open(database(), platform::password(platform::PasswordSetting::Printer))
        .execute("UPDATE Posizioni SET Cliente = ?, Offerta = ? WHERE ID = 102",
                 {std::string("Ospedale San Nicolò — Reparto Cardiologia «Ala Est», Città di Castello (PG) · "
                              "Ελληνική Κλινική Αθηνών · Больница №5 Москва"),
                  std::string("Ristrutturazione padiglione nord 2026")});
    printer::clsReport_11 rep;
    rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
    rep.SetReport({102}, "");
    rep.Export = 0;
    rep.esportaReport(nullptr);
    ASSERT_EQ(anteprime, 1);
    const int pagine = static_cast<int>(documento.pages.size());
    ASSERT_TRUE(contiene(documento.texts(), "Recupero di calore"));
    rep.Export = 2;
    rep.ExportFileName = dir.file("scheda.doc");
    rep.esportaReport(nullptr);
    rep.Export = 4;
    rep.ExportFileName = dir.file("cartella.xlsx");
    rep.esportaReport(nullptr);

    const auto pdf = stampaInPdf({dir.file("scheda.doc"), dir.file("cartella.xlsx")}, dir.file("stampe"));
    const CartellaXlsx xlsx(dir.file("cartella.xlsx"));
    EXPECT_EQ(paginePdf(pdf[0]), pagine);
    platform::report::writePdf(documento, dir.file("scheda.pdf"));
    const auto scarti = scartiVerticali(dir.file("scheda.pdf"), pdf[0], 1);
    for (const char* parola : {"Ospedale", "Cardiologia", "Castello", "Αθηνών", "Москва", "Ristrutturazione",
                               "padiglione", "UTA-R", "Posizione", "Cliente", "Condizioni"})
        EXPECT_TRUE(scarti.count(parola)) << parola;
    EXPECT_GE(scarti.size(), 40u);
    for (const auto& [parola, scarto] : scarti)
        EXPECT_LE(std::abs(scarto), 1.0) << parola << ": " << scarto << " pt";
    // The workbook prints at the sheet's size, not shrunk to fit columns
    // that a reader without the workbook's font draws wider: its texts are
    // as wide as the sheet's.
    const auto larghezza = [](const std::string& file) {
        double somma = 0;
        for (const auto& p : parolePdf(file))
            if (p.pagina == 1 && (p.testo == "Portata" || p.testo == "Potenza" || p.testo == "ventilatore"))
                somma += p.x1 - p.x0;
        return somma;
    };
    EXPECT_NEAR(larghezza(pdf[1]) / larghezza(dir.file("scheda.pdf")), 1.0, 0.05);
    EXPECT_EQ(paginePdf(pdf[1]), static_cast<int>(xlsx.fogli().size()));
    // Every line of a wrapped text on a row high enough for it, on every
    // sheet as on the sheet's own PDF.
    for (const auto& coppia : paroleSovrapposte(dir.file("scheda.pdf"), 1))
        ADD_FAILURE() << "PDF: " << coppia;
    for (int foglio = 1; foglio <= paginePdf(pdf[1]); ++foglio)
        for (const auto& coppia : paroleSovrapposte(pdf[1], foglio))
            ADD_FAILURE() << "sheet " << foglio << ": " << coppia;
    for (const auto& file : pdf) {
        const auto parole = parolePdf(file);
        for (const char* titolo : {"Condizioni", "Prestazioni", "Recupero", "Ventilatori"}) {
            int visti = 0;
            for (const auto& p : parole)
                if (p.testo == titolo) {
                    ++visti;
                    EXPECT_GE(contrastoParola(file, p), 100) << titolo << " in " << file;
                }
            EXPECT_GE(visti, 1) << titolo << " in " << file;
        }
        // The air flow with its unit, in the workbook from a number cell.
        EXPECT_TRUE(std::any_of(parole.begin(), parole.end(), [](const ParolaPdf& p) { return p.testo == "m³/h"; }))
            << file;
    }
    int numeri = 0;
    for (size_t f = 1; f <= xlsx.fogli().size(); ++f) {
        const std::string& foglio = xlsx.foglio(static_cast<int>(f));
        for (size_t c = foglio.find("<c "); c != std::string::npos; c = foglio.find("<c ", c + 1)) {
            const std::string cella = foglio.substr(c, foglio.find('>', c) - c);
            numeri += cella.find(" t=") == std::string::npos && foglio.compare(foglio.find('>', c) + 1, 3, "<v>") == 0;
        }
    }
    EXPECT_GE(numeri, 15); // the sheet's 17 figures with one number each
}

// Text read from the sheet's PDF spells its words in letters, in both
// languages: no ligature characters ("Eﬃcienza") that a search would miss.
TEST_F(Lastrivo, PdfTextHasNoLigatures)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "no pdftotext installed (poppler-utils reads the PDF)";
    for (const int lingua : {0, 1}) {
        platform::dao::Database::open(database(), platform::password(platform::PasswordSetting::Printer))
            .execute("UPDATE Posizioni SET Lingua = ?, Offerta = 'Offerta efficiente' WHERE ID = 102", {lingua});
        printer::clsReport_11 rep;
        rep.Report = std::make_shared<platform::report::Report>(platform::report::openReport(dir.file("SchedaTecnica.rpt")));
        rep.SetReport({102}, "");
        rep.Export = 0;
        rep.esportaReport(nullptr);
        const std::string pdf = dir.file("scheda" + std::to_string(lingua) + ".pdf");
        platform::report::writePdf(documento, pdf);
        std::vector<std::string> parole;
        for (const auto& p : parolePdf(pdf)) {
            parole.push_back(p.testo);
            for (const char32_t c : QString::fromStdString(p.testo).toUcs4())
                EXPECT_FALSE(c >= 0xfb00 && c <= 0xfb4f) << p.testo;
        }
        for (const char* attesa : lingua ? std::vector<const char*>{"efficiente", "Specific", "flow"}
                                         : std::vector<const char*>{"Offerta", "efficiente", "Efficienza"})
            EXPECT_NE(std::find(parole.begin(), parole.end(), attesa), parole.end()) << attesa;
    }
}

TEST_F(Lastrivo, DeleteOffertaDeletesOneSelectionAllOrNothing)
{
    const std::string second = platform::password(platform::PasswordSetting::Second);
    static const char* const tabelle[] = {"Accessori", "AccMobili", "Batterie", "BatterieElettriche",
                                          "BatterieRecupero", "FoglioCategorie", "Mobili", "Posizioni", "Quote",
                                          "RecuperatoriPiastre", "RecuperatoriRotativi", "Serrande", "Sezioni",
                                          "SezioniMobile"};
    auto crea = [&](bool senzaUltima) {
        platform::dao::releaseIdleConnections();
        fs::remove(database());
        auto db = platform::dao::createDatabase(database(), second);
        for (const char* t : tabelle) {
            if (senzaUltima && std::string(t) == "SezioniMobile")
                continue;
            db.executeScript(std::string("CREATE TABLE ") + t + " (Id LONG, Nota TEXT);" + "INSERT INTO " + t +
                             " VALUES (1, 'a'); INSERT INTO " + t + " VALUES (1, 'b'); INSERT INTO " + t +
                             " VALUES (2, 'c');");
        }
    };
    auto righe = [&](const char* t, int id) {
        auto db = platform::dao::Database::open(database(), second);
        auto rs = db.openQuery(std::string("SELECT COUNT(*) FROM ") + t + " WHERE Id = ?", {id});
        return static_cast<int>(rs.value(0).toDouble());
    };

    crea(false);
    printer::clsReport_11().deleteOfferta(1);
    for (const char* t : tabelle) {
        EXPECT_EQ(righe(t, 1), 0) << t;
        EXPECT_EQ(righe(t, 2), 1) << t;
    }

    crea(true); // a table missing: nothing is deleted
    EXPECT_THROW(printer::clsReport_11().deleteOfferta(1), std::exception);
    EXPECT_EQ(righe("Accessori", 1), 2);
    EXPECT_EQ(righe("Sezioni", 1), 2);
}

// The layout may name a database anywhere: Lastrivo only reads it. A journal
// left beside its own database stays; one that an unfinished write left
// beside the named database is not rolled back into it: that data sheet is
// not shown, and neither file is touched.
TEST_F(Lastrivo, ReadsItsDatabasesWithoutChangingAnyFile)
{
    TempFolder altrove;
    const std::string esterno = altrove.file("selezioni.db");
    fs::copy_file(database(), esterno);
    std::string layout = contenuto(dir.file("SchedaTecnica.rpt"));
    const std::string memorizzato = "\"Archivi\\selezioni.mdb\"";
    ASSERT_NE(layout.find(memorizzato), std::string::npos);
    layout.replace(layout.find(memorizzato), memorizzato.size(), "\"" + altrove.file("Selezioni.mdb") + "\"");
    dir.write("SchedaTecnica.rpt", layout);
    {
        const auto db = platform::dao::Database::open(esterno, platform::password(platform::PasswordSetting::Printer));
        db.beginTrans();
        db.execute("UPDATE Posizioni SET ID = ID");
        fs::copy_file(esterno + "-journal", altrove.file("giornale"));
        db.rollback();
    }
    platform::dao::releaseIdleConnections();
    // The journal as a write leaves it once synced, ready to be rolled back.
    std::string caldo = contenuto(altrove.file("giornale"));
    caldo.replace(0, 8, "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7");
    std::ofstream(esterno + "-journal", std::ios::binary) << caldo;
    std::ofstream(database() + "-journal", std::ios::binary) << std::string(512, '\0');
    const std::string proprio = contenuto(database()), altrui = contenuto(esterno);
    const std::string giornale = contenuto(esterno + "-journal");

    frmStart f;
    f.load();
    scegli(f, "205");
    f.cmdPrint->click();
    EXPECT_EQ(anteprime, 0);
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_NE(ui->shown[0].find(esterno), std::string::npos) << ui->shown[0];
    EXPECT_NE(ui->shown[0].find("unfinished write"), std::string::npos) << ui->shown[0];
    platform::dao::releaseIdleConnections();
    EXPECT_TRUE(fs::exists(database() + "-journal"));
    EXPECT_EQ(contenuto(esterno + "-journal"), giornale);
    EXPECT_EQ(contenuto(database()), proprio);
    EXPECT_EQ(contenuto(esterno), altrui);
}
