// The report step of the print commands and the shipped data-sheet layout.
#include "frame/core/globals.h"
#include "offers/frmprint.h"
#include "offers/modofferte.h"
#include "offers/modreport.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/report/formula.h"
#include "platform/report/renderer.h"
#include "platform/report/reportviewer.h"
#include "platform/report/workbookwriter.h"
#include "platform/forms/application.h"
#include "support/boxannotati.h"
#include "support/discopieno.h"
#include "support/documenti.h"
#include "support/suiteoffice.h"
#include "support/syncfallito.h"
#include "support/tempfolder.h"
#include "support/utentecomune.h"
#include "support/terminazione.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QRectF>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTimer>

#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

using namespace offers;
using platform::report::ReportError;
using platform::report::stringLiteral;
namespace fs = std::filesystem;

namespace {

struct Messages : platform::UiService {
    std::vector<std::string> shown;
    int msgBox(const platform::MessageRequest& m) override
    {
        shown.push_back(m.prompt);
        return platform::vbOK;
    }
};

std::string password() { return platform::password(platform::PasswordSetting::Database); }

// A program folder with the shipped layout, databases and pictures, and the
// texts of the preview of each call.
class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path app(ORVISEL_APP_DIR);
        for (const char* f : {"Condizionatori.rpt", "Refrigeratori.rpt", "Offerte.db", "testi.db"})
            fs::copy_file(app / f, dir.path() / f);
        fs::create_directories(dir.path() / "Archivi");
        fs::copy(app / "Archivi" / "Image", dir.path() / "Archivi" / "Image", fs::copy_options::recursive);
        frame::percorsoApp = dir.path().string() + "/";
        platform::Regional::setCurrent({',', '.'});
        platform::setUi(ui);
        frmPrint::setModalRunner([this](frmPrint& f) {
            ++previews;
            title = f.windowTitle().toStdString();
            doc = f.crViewer1->document();
        });
        setApriDocumento([this](const std::string& p) { opened.push_back(p); });
    }
    void TearDown() override
    {
        frmPrint::setModalRunner(nullptr);
        setApriDocumento(nullptr);
        platform::setUi(nullptr);
        platform::Regional::useSystemLocale();
    }

    // One air-conditioner position as the position writer leaves it.
    void posizione(const std::string& offerta, const std::string& pos, const std::string& serieMod, int lingua,
                   const std::string& refrigerante = "R410A")
    {
        posizione(platform::dao::Database::open(dir.file("Offerte.mdb"), password()), offerta, pos, serieMod, lingua,
                  refrigerante);
    }
    // The same into an open store, so that many positions go in one transaction.
    void posizione(const platform::dao::Database& db, const std::string& offerta, const std::string& pos,
                   const std::string& serieMod, int lingua, const std::string& refrigerante = "R410A")
    {
        db.execute("INSERT OR IGNORE INTO Offerte (Offerta, Report, Lingua) VALUES (?, 'Condizionatori', ?)",
                   {offerta, lingua});
        db.execute(R"(INSERT INTO Posizioni (Offerta, Posizione, Lingua, Tipo, codDescr, Cod, Serie, Modello, SerieMod,
                        TipoCompr, PathImageUnita, FlussoAria, Refr, Pf, Ps, Pa, PaTotale, TEstAriaEst, TEstAriaInt, RcIn,
                        TbsOutBatt, UrOutBatt, Quant, TipoBattAcc, battEl, Corrassorbita, FLI, FLA, SA, Listino, Netto,
                        UsoBattFCdual, DescrcapUM, DescrTempUM, DescrdpwUM, qwCond, battaggiuntiva, Umidificazione)
                      VALUES (?, ?, ?, 'Cdz', 'DESCR1', '501', 'VKA', '12', ?, 'SCROLL',
                        'C:\Programmi\Orvisel\Archivi\Image\VKA.png', 'V', ?, 12.3, 9.1, 3.45, 4.2, 35, 27, 50,
                        14.5, 92, 1, 'EL', 6, '9,8', '14,75', 21.5, 88, 10500, 10500, 'NO', '[kW]', '[°C]', '[kPa]',
                        0, 0, ''))",
                   {offerta, pos, lingua, serieMod, refrigerante});
    }

    void paragrafi()
    {
        auto db = platform::dao::Database::open(dir.file("testi.mdb"), password());
        db.execute("INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02) VALUES ('DESCR1', 0, "
                   "'STRUTTURA', 'COMPRESSORI')");
        db.execute("INSERT INTO Paragrafi_2015 VALUES ('DESCR1', 'COMPRESSORI', 2), ('DESCR1', 'STRUTTURA', 1)");
    }

    bool has(const std::string& text) const
    {
        const auto all = doc.texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    bool contains(const std::string& part) const
    {
        for (const auto& t : doc.texts())
            if (t.find(part) != std::string::npos)
                return true;
        return false;
    }

    TempFolder dir;
    std::shared_ptr<Messages> ui = std::make_shared<Messages>();
    int previews = 0;
    std::string title;
    platform::report::RenderedDocument doc;
    std::vector<std::string> opened;
};

std::string formula(const std::string& offerta, const std::string& pos)
{
    return "{Offerte.Offerta} = " + stringLiteral(offerta) + " and {Posizioni.Offerta} = " + stringLiteral(offerta) +
           " and {Posizioni.posizione} = " + stringLiteral(pos);
}

} // namespace

TEST(ModReport, TablesKeepOnlyTheirPlainFileName)
{
    const struct {
        const char* stored;
        const char* file;
    } cases[] = {
        {"C:\\Progetti\\Dati\\Offerte.mdb", "Offerte.mdb"},
        {"Offerte.mdb", "Offerte.mdb"},
        {"\\\\server\\share\\testi.mdb", "testi.mdb"},
        {"..\\..\\Windows\\system.mdb", "system.mdb"},
        {"../../etc/passwd", "passwd"},
        {"C:Listino.mdb", "Listino.mdb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nomeFileTabella(c.stored), c.file) << c.stored;
    for (const char* bad : {"", "C:\\Dati\\", "..", "C:\\Dati\\.."})
        EXPECT_THROW(nomeFileTabella(bad), ReportError) << bad;
}

TEST(ModReport, RepointsEveryTableOfTheReportAndOfItsEmbeddedReports)
{
    frame::percorsoApp = "/app/";
    auto r = platform::report::parseReport(R"(
table Offerte
  property "Database Name" "D:\Altrove\Offerte.mdb"
  property "User ID" "admin"
table Posizioni
  property "Database Name" "Offerte.mdb"
table Nuda
section Detail height 5
  text 0 0 10 5 "x"
  subreport 0 0 10 5 Interno
begin subreport Interno
  table Paragrafi
    property "Database Name" "\\pc\c$\testi.mdb"
    property "Server" "pc"
  section Detail height 5
    subreport 0 0 10 5 Profondo
  begin subreport Profondo
    table Altro
      property "Database Name" "C:\x\Altro.mdb"
  end
end
)");
    EXPECT_THROW(ripuntaTabelle(r), ReportError); // a table without any database name
    r.tables.pop_back();
    ripuntaTabelle(r);
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(r.tables[0].properties(), (P{{"Database Name", "/app/Offerte.mdb"}, {"Database Password", password()}}));
    EXPECT_EQ(r.tables[1].property("Database Name"), "/app/Offerte.mdb");
    const auto& sub = r.openSubreport("Interno");
    EXPECT_EQ(sub.tables[0].properties(), (P{{"Database Name", "/app/testi.mdb"}, {"Database Password", password()}}));
    // Only the reports placed in the opened report's sections are visited.
    EXPECT_EQ(sub.subreport("Profondo").tables[0].property("Database Name"), "C:\\x\\Altro.mdb");
}

TEST_F(Report, DataSheetOfAPositionShowsItsDataInThePrintLanguage)
{
    posizione("O'NEIL \"SUD\"", "P1", "VKA 12 R", 0);
    posizione("O'NEIL", "P1", "ALTRA UNITA", 0);
    posizione("O'NEIL \"SUD\"", "P2", "TERZA UNITA", 0);
    paragrafi();

    const bool shown = stampaReport(0, "Condizionatori", formula("O'NEIL \"SUD\"", "P1"));
    ASSERT_TRUE(shown) << ui->shown.front();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(title, "PreView");
    ASSERT_FALSE(doc.pages.empty());
    for (const char* t : {"ORVISEL", "Scheda tecnica", "VKA 12 R", "O'NEIL \"SUD\"", "Serie VKA, modello 12",
                          "Potenza frigorifera totale", "12,30 [kW]", "9,10 [kW]", "35,0 [°C]", "50 %",
                          "Resistenza elettrica", "6,00 [kW] - 9,8 A", "14,75 [kW]", "21,5 A", "88,0 A", "10500",
                          "Flusso aria: verticale", "Struttura", "Compressori"})
        EXPECT_TRUE(has(t)) << t;
    EXPECT_FALSE(contains("ALTRA UNITA"));
    EXPECT_FALSE(contains("TERZA UNITA"));
    EXPECT_FALSE(has("Portata acqua al condensatore")); // air-cooled: no condenser water
    EXPECT_FALSE(has("Umidificatore"));
    EXPECT_TRUE(has("Pagina 1 di " + std::to_string(doc.pages.size())));
    // Paragraphs in their sequence: the cabinet before the compressors.
    const auto all = doc.texts();
    EXPECT_LT(std::find(all.begin(), all.end(), "Struttura"), std::find(all.begin(), all.end(), "Compressori"));
    // The logo and the unit's picture, from the program folder only.
    int pictures = 0;
    for (const auto& it : doc.pages[0].items)
        if (it.kind == platform::report::PageItem::Kind::Picture) {
            ++pictures;
            EXPECT_EQ(it.file.rfind(dir.path().string(), 0), 0u) << it.file;
        }
    EXPECT_EQ(pictures, 2);
}

// The air-flow choice is the remote condenser's discharge: a chilled-water
// unit ("H2O") has no condenser, so its sheet names no air flow.
TEST_F(Report, ChilledWaterSheetNamesNoCondenserAirFlow)
{
    posizione("ACQUA", "P1", "VKW 12", 0, "H2O");
    paragrafi();
    ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ACQUA", "P1")));
    EXPECT_TRUE(has("VKW 12"));
    EXPECT_FALSE(contains("Flusso aria"));
}

TEST_F(Report, EnglishSheetAndPdfExport)
{
    posizione("ROSSI", "1", "VKB 20", 1);
    paragrafi();
    {
        auto db = platform::dao::Database::open(dir.file("testi.mdb"), password());
        db.execute("UPDATE SequenzaParagrafi SET LinguaStampa = 1");
    }
    ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1")));
    for (const char* t : {"Technical data sheet", "Total cooling capacity", "Electric heater", "Cabinet"})
        EXPECT_TRUE(has(t)) << t;

    ASSERT_TRUE(stampaReport(3, "Condizionatori", formula("ROSSI", "1")));
    const auto pdf = percorsoEsportazionePdf();
    EXPECT_EQ(pdf, (dir.path() / "Archivi" / "Reportpdf_report.pdf").string());
    EXPECT_FALSE(fs::exists(dir.path() / "Archivi" / "Report"));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_EQ(opened, std::vector<std::string>{pdf});

    // On a full disk the earlier PDF stays whole, nothing is opened and the
    // message names the file.
    in.close();
    const auto prima = fs::file_size(pdf);
    {
        const DiscoPieno pieno(1024);
        EXPECT_FALSE(stampaReport(3, "Condizionatori", formula("ROSSI", "1")));
    }
    EXPECT_EQ(fs::file_size(pdf), prima);
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_NE(ui->shown[0].find(pdf), std::string::npos) << ui->shown[0];
}

// The desktop ends the program while a data sheet is made for the preview:
// the sheet is made and shown, the request then closes the preview, and the
// program ends with status 0, no message shown.
TEST_F(Report, TheEndOfTheProgramDuringAPrintWaitsForIt)
{
    if (eseguitoDaSolo()) {
        posizione("ROSSI", "1", "VKB 20", 0);
        paragrafi();
        frmPrint::setModalRunner(nullptr);
        platform::setUi(std::make_shared<BoxAnnotati>(dir.file("messaggi.txt")));
        platform::forms::Application::endOnTermination();
        QTimer::singleShot(0, [this] {
            ::kill(::getpid(), SIGTERM); // taken by the first events the print lets run
            const bool mostrata = stampaReport(0, "Condizionatori", formula("ROSSI", "1"));
            std::ofstream(dir.file("stampa.txt")) << mostrata;
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path())));
    const fs::path programma = cartellaDelProcesso(esterna.path());
    std::ifstream stampa(programma / "stampa.txt");
    std::string mostrata;
    stampa >> mostrata;
    EXPECT_EQ(mostrata, "1");
    EXPECT_FALSE(fs::exists(programma / "messaggi.txt"));
}

TEST_F(Report, OtherModesShowNothingAndErrorsReachTheUser)
{
    posizione("ROSSI", "1", "VKB 20", 0);
    EXPECT_FALSE(stampaReport(1, "Condizionatori", ""));
    EXPECT_FALSE(stampaReport(4, "Condizionatori", ""));
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(ui->shown.empty());

    EXPECT_FALSE(stampaReport(0, "Mancante", ""));
    EXPECT_FALSE(stampaReport(0, "../Condizionatori", ""));
    EXPECT_FALSE(stampaReport(0, "Condizionatori", "{Offerte.Offerta} = 'x'; DELETE FROM Offerte"));
    EXPECT_FALSE(stampaReport(0, "Condizionatori", "{Offerte.Offerta} = 'x' or {Offerte.Segreto} = 1"));
    EXPECT_EQ(ui->shown.size(), 4u);
    EXPECT_EQ(previews, 0);

    // A missing layout is told in the interface language, with its file.
    const auto lingua = frame::linguaCorrente;
    for (const auto& [numero, testo] : {std::pair{0, "Il file non esiste: "}, std::pair{1, "The file is missing: "}}) {
        frame::linguaCorrente = numero;
        ui->shown.clear();
        EXPECT_FALSE(stampaReport(0, "Mancante", ""));
        ASSERT_EQ(ui->shown.size(), 1u);
        EXPECT_NE(ui->shown[0].find(testo + dir.file("Mancante.rpt")), std::string::npos) << ui->shown[0];
        EXPECT_EQ(ui->shown[0].find("not found"), std::string::npos) << ui->shown[0];
    }
    frame::linguaCorrente = lingua;

    // An empty formula shows every position.
    posizione("BIANCHI", "1", "VKC 30", 0);
    ASSERT_TRUE(stampaReport(0, "Condizionatori", ""));
    // Each position starts a page of its own.
    auto pageOf = [&](const std::string& t) {
        for (size_t p = 0; p < doc.pages.size(); ++p)
            for (const auto& s : doc.texts(static_cast<int>(p)))
                if (s == t)
                    return static_cast<int>(p);
        return -1;
    };
    EXPECT_EQ(pageOf("VKC 30"), 0); // BIANCHI comes first
    EXPECT_GT(pageOf("VKB 20"), 0);
}

// A long offer name of one word is printed whole, broken between its letters
// within its box rather than printed over its neighbours; a layout that
// names a field its table lacks is a layout error, named, not a blank on
// the sheet.
TEST_F(Report, LongTextsKeepToTheirBoxAndMissingFieldsAreLayoutErrors)
{
    const std::string lungo(300, 'N');
    posizione(lungo, "P1", "VKA 12 R", 0);
    ASSERT_TRUE(stampaReport(0, "Condizionatori", formula(lungo, "P1")));
    std::string righe;
    for (const auto& it : doc.pages[0].items)
        if (it.band == platform::report::PageItem::Band::Body && it.size == 11 && it.x < 50) {
            EXPECT_LE(platform::report::textWidth(doc.fontFamily, it.size, it.bold, it.italic, it.text), it.w) << it.text;
            righe += it.text;
        }
    EXPECT_EQ(righe, lungo);
    EXPECT_FALSE(contains("…"));

    {
        std::ifstream in(dir.file("Condizionatori.rpt"));
        std::stringstream s;
        s << in.rdbuf();
        std::string layout = s.str();
        const auto at = layout.find("bold grow \"{Posizioni.Offerta}\"");
        ASSERT_NE(at, std::string::npos);
        layout.replace(at, std::string("bold grow \"{Posizioni.Offerta}\"").size(), "bold grow \"{Posizioni.Committente}\"");
        std::ofstream(dir.file("Condizionatori.rpt"), std::ios::trunc) << layout;
    }
    ui->shown.clear();
    EXPECT_FALSE(stampaReport(0, "Condizionatori", formula(lungo, "P1")));
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_NE(ui->shown[0].find("Committente"), std::string::npos) << ui->shown[0];
}

namespace {

using platform::report::PageItem;

// `s` without its blanks.
std::string senzaSpazi(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// The first `n` characters of `testo`, repeated as often as needed.
std::string taglio(const QString& testo, int n)
{
    QString s;
    while (s.size() < n)
        s += testo;
    return s.left(n).toStdString();
}

// Where a text of the page prints: its box as wide as its letters, placed
// as it is aligned.
QRectF doveStampa(const platform::report::RenderedDocument& d, const PageItem& t)
{
    const double w = platform::report::textWidth(d.fontFamily, t.size, t.bold, t.italic, t.text);
    const double x = t.align == 2 ? t.x + t.w - w : t.align == 1 ? t.x + (t.w - w) / 2 : t.x;
    return {x, t.y, w, t.h};
}

// The pairs of texts of page `p` that print over each other.
std::vector<std::string> sovrapposti(const platform::report::RenderedDocument& d, size_t p)
{
    std::vector<std::pair<QRectF, const PageItem*>> testi;
    for (const PageItem& it : d.pages[p].items)
        if (it.kind == PageItem::Kind::Text && !it.text.empty())
            testi.emplace_back(doveStampa(d, it).adjusted(0.05, 0.05, -0.05, -0.05), &it);
    std::vector<std::string> out;
    for (size_t i = 0; i < testi.size(); ++i)
        for (size_t j = i + 1; j < testi.size(); ++j)
            if (testi[i].first.intersects(testi[j].first))
                out.push_back(testi[i].second->text + " / " + testi[j].second->text);
    return out;
}

} // namespace

// Offer and position names of every length the store keeps, in both
// languages, on the air-conditioner and the chiller sheet: each prints whole
// on its position's sheet, in the header box, which grows round them, and in
// the footer of each of its pages; nothing prints over anything else.
TEST_F(Report, NamesOfEveryLengthPrintWholeInTheHeaderAndFooter)
{
    const QString offerte = QString::fromUtf8("CONDOMINIO VIA GARIBALDI 12 MILANO, SCALA B, PIANO 3º, CITTÀ ");
    const QString posizioni = QString::fromUtf8("POSIZIONE 7 — LOCALE TECNICO NORD, ÉDIFICE ");
    for (const auto& [lingua, scheda] : {std::pair{0, "Condizionatori"}, std::pair{1, "Condizionatori"},
                                         std::pair{0, "Refrigeratori"}, std::pair{1, "Refrigeratori"}}) {
        SCOPED_TRACE(std::string(scheda) + " " + std::to_string(lingua));
        std::set<std::pair<std::string, std::string>> attesi;
        {
            auto db = platform::dao::Database::open(dir.file("Offerte.mdb"), password());
            db.beginTrans();
            db.execute("DELETE FROM Posizioni");
            db.execute("DELETE FROM Offerte");
            for (int n = 1; n <= lunghezzaMassimaNome; ++n) {
                const std::string offerta = taglio(offerte, n), pos = taglio(posizioni, n);
                posizione(db, offerta, pos, "VKA 12 R", lingua);
                attesi.emplace(senzaSpazi(offerta), senzaSpazi(pos));
            }
            db.commitTrans();
        }
        ASSERT_TRUE(stampaReport(0, scheda, ""));
        const std::string parolaOfferta = lingua ? "Offer" : "Offerta", parolaPosizione = lingua ? "position" : "posizione";
        std::set<std::pair<std::string, std::string>> letti;
        std::string offerta, pos;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            const PageItem *box = nullptr, *modello = nullptr;
            std::string o, q, piede;
            double fondoNomi = 0;
            for (const PageItem& it : doc.pages[p].items) {
                if (it.kind == PageItem::Kind::Box && it.fill == "#e8eef5")
                    box = &it;
                else if (it.band == PageItem::Band::Body && it.size == 15)
                    modello = &it;
                else if (it.band == PageItem::Band::Body && it.size == 11) {
                    (it.x < 100 ? o : q) += it.text;
                    fondoNomi = std::max(fondoNomi, it.y + it.h);
                } else if (it.band == PageItem::Band::PageFooter && it.x < 20)
                    piede += it.text;
            }
            if (box) { // a position's first page
                ASSERT_TRUE(modello);
                offerta = senzaSpazi(o);
                pos = senzaSpazi(q);
                letti.emplace(offerta, pos);
                EXPECT_LE(fondoNomi, box->y + box->h + 1e-6) << offerta;
                EXPECT_GE(modello->y, box->y + box->h - 1e-6) << offerta;
            }
            EXPECT_EQ(senzaSpazi(piede), parolaOfferta + offerta + "-" + parolaPosizione + pos) << "page " << p + 1;
            for (const auto& coppia : sovrapposti(doc, p))
                ADD_FAILURE() << "page " << p + 1 << ": " << coppia;
        }
        EXPECT_EQ(letti, attesi);
    }
}

// The heater's current prints with one decimal, as every current on the
// sheet does, whether the position writer stored "13" or "8.7".
TEST_F(Report, HeaterCurrentsPrintWithOneDecimal)
{
    platform::Regional::setCurrent({'.', ','});
    auto db = platform::dao::Database::open(dir.file("Offerte.mdb"), password());
    const std::pair<const char*, const char*> casi[] = {{"13", "13.0"}, {"8.7", "8.7"}, {"19.5", "19.5"}};
    for (const auto& [memorizzata, stampata] : casi) {
        SCOPED_TRACE(memorizzata);
        posizione(db, "ROSSI", memorizzata, "VKB 20", 1);
        db.execute("UPDATE Posizioni SET Corrassorbita = ? WHERE Posizione = ?", {memorizzata, memorizzata});
        ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", memorizzata)));
        EXPECT_TRUE(contains(std::string("[kW] - ") + stampata + " A")) << stampata;
    }
}

// An accessory text longer than its box wraps, and its figure stays whole
// on the last line, in both languages.
TEST_F(Report, LongAccessoryTextsKeepTheirFigure)
{
    const std::string umidificatore = "UMIDIFICATORE A ELETTRODI IMMERSI CON CONTROLLO PROPORZIONALE 8 kg/h";
    for (const int lingua : {0, 1}) {
        const std::string offerta = "UMIDO " + std::to_string(lingua);
        posizione(offerta, "1", "VKA 12 R", lingua);
        platform::dao::Database::open(dir.file("Offerte.mdb"), password())
            .execute("UPDATE Posizioni SET Umidificazione = ?, CorrUM = '3,0' WHERE Offerta = ?", {umidificatore, offerta});
        ASSERT_TRUE(stampaReport(0, "Condizionatori", formula(offerta, "1")));
        std::string tutto;
        bool figura = false;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            for (const auto& t : doc.texts(static_cast<int>(p))) {
                tutto += t;
                figura = figura || t.ends_with("- 3,0 [kW]");
            }
            for (const auto& coppia : sovrapposti(doc, p))
                ADD_FAILURE() << coppia;
        }
        EXPECT_TRUE(figura) << lingua;
        EXPECT_NE(senzaSpazi(tutto).find(senzaSpazi(umidificatore + " - 3,0 [kW]")), std::string::npos) << lingua;
        EXPECT_FALSE(contains("…"));
    }
}

// Text read from the sheet's PDF spells its words in letters, in both
// languages: no ligature characters ("Oﬀerta") that a search would miss.
TEST_F(Report, PdfTextHasNoLigatures)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "no pdftotext installed (poppler-utils reads the PDF)";
    for (const int lingua : {0, 1}) {
        const std::string offerta = "Efficienza " + std::to_string(lingua);
        posizione(offerta, "1", "VKA 12 R", lingua);
        ASSERT_TRUE(stampaReport(0, "Condizionatori", formula(offerta, "1")));
        const std::string pdf = dir.file("scheda" + std::to_string(lingua) + ".pdf");
        platform::report::writePdf(doc, pdf);
        std::set<std::string> parole;
        for (const auto& p : parolePdf(pdf)) {
            parole.insert(p.testo);
            for (const char32_t c : QString::fromStdString(p.testo).toUcs4())
                EXPECT_FALSE(c >= 0xfb00 && c <= 0xfb4f) << p.testo;
        }
        for (const char* attesa : lingua ? std::vector<const char*>{"Offer", "flow:"} : std::vector<const char*>{"Offerta", "Efficienza"})
            EXPECT_TRUE(parole.count(attesa)) << attesa;
    }
}

// Mode 2: the data sheet as a Word document in Archivi, opened in its
// application: the preview's texts in reading order and its pictures; a
// document that cannot be written is told and nothing is opened.
TEST_F(Report, WordExportWritesTheSheetAndOpensIt)
{
    posizione("O'NEIL \"SUD\"", "P1", "VKA 12 R", 0);
    paragrafi();
    ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("O'NEIL \"SUD\"", "P1")));
    const auto testi = doc.texts();
    int figure = 0;
    for (const auto& p : doc.pages)
        for (const auto& it : p.items)
            figure += it.kind == platform::report::PageItem::Kind::Picture ||
                      it.kind == platform::report::PageItem::Kind::Drawing;

    ASSERT_TRUE(stampaReport(2, "Condizionatori", formula("O'NEIL \"SUD\"", "P1")));
    const auto word = percorsoEsportazioneWord();
    EXPECT_EQ(word, (dir.path() / "Archivi" / "Reportword_report.doc").string());
    EXPECT_EQ(opened, std::vector<std::string>{word});
    std::ifstream in(word, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    const std::string testo = testoRtf(rtf);
    for (const auto& t : testi)
        EXPECT_NE(testo.find(t), std::string::npos) << t;
    for (const char* t : {"12,30 [kW]", "35,0 [°C]", "O'NEIL \"SUD\""})
        EXPECT_NE(testo.find(t), std::string::npos) << t;
    EXPECT_LT(testo.find("\nStruttura\n"), testo.find("\nCompressori\n"));
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\f'), static_cast<long>(doc.pages.size()) - 1);
    EXPECT_GE(figure, 2);
    EXPECT_EQ(immaginiRtf(rtf), figure);
    EXPECT_TRUE(ui->shown.empty());

    // The document's place taken by a folder: the export fails, is told.
    in.close();
    fs::remove(word);
    fs::create_directory(word);
    EXPECT_FALSE(stampaReport(2, "Condizionatori", formula("O'NEIL \"SUD\"", "P1")));
    EXPECT_EQ(ui->shown.size(), 1u);
    EXPECT_EQ(opened.size(), 1u);
}

// Read by an office suite, the Word document prints as the sheet does: as
// many pages, every heading readable on its bar, the figures beside their
// texts and not below them.
TEST_F(Report, WordExportPrintsAsTheSheetInAnOfficeSuite)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not checked with an office suite: " << manca;
    // An offer name long enough to wrap under its box: every line on its own.
    const std::string offerta = "OSPEDALE SAN NICOLÒ — REPARTO CARDIOLOGIA «ALA EST», CITTÀ DI CASTELLO (PG)";
    posizione(offerta, "1", "VKA 12 R", 0);
    paragrafi();
    ASSERT_TRUE(stampaReport(0, "Condizionatori", formula(offerta, "1")));
    const int pagine = static_cast<int>(doc.pages.size());
    ASSERT_TRUE(stampaReport(2, "Condizionatori", formula(offerta, "1")));
    const auto pdf = stampaInPdf({percorsoEsportazioneWord()}, dir.file("stampe"));
    EXPECT_EQ(paginePdf(pdf[0]), pagine);
    // Every line where the sheet has it.
    platform::report::writePdf(doc, dir.file("scheda.pdf"));
    for (int pagina = 1; pagina <= pagine; ++pagina) {
        const auto scarti = scartiVerticali(dir.file("scheda.pdf"), pdf[0], pagina);
        EXPECT_GE(scarti.size(), 10u) << pagina;
        for (const auto& [parola, scarto] : scarti)
            EXPECT_LE(std::abs(scarto), 1.0) << parola << " on page " << pagina << ": " << scarto << " pt";
    }
    const auto parole = parolePdf(pdf[0]);
    for (const char* titolo : {"Condizioni", "Prestazioni", "Diagramma", "Accessori", "Dati", "Prezzo", "Descrizione"}) {
        int visti = 0;
        for (const auto& p : parole)
            if (p.testo == titolo) {
                ++visti;
                EXPECT_GE(contrastoParola(pdf[0], p), 100) << titolo;
            }
        EXPECT_GE(visti, 1) << titolo;
    }
}

namespace {

// The preview's save dialog: the name proposed, and the file the user picks.
struct DialogoPdf : platform::report::ReportDialogs {
    std::string proposto, scelto, stampante;
    std::string pdfFileName(QWidget*, const std::string& suggested) override
    {
        proposto = suggested;
        return scelto;
    }
    // A printer that prints into the file `stampante`.
    bool setupPrinter(QWidget*, QPrinter& p) override
    {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(stampante));
        return true;
    }
    void showError(QWidget*, const std::string& e) override { ADD_FAILURE() << "a box of the viewer's own: " << e; }
};

// Ways a document cannot be written, made in the folder of `file`.
struct Ostacolo {
    const char* nome;
    std::function<void(const std::string& file)> prepara;
    const char* italiano;
    const char* inglese;
    bool discoPieno = false;
    bool soloAnteprima = false; // the exports make their folder
};

const std::vector<Ostacolo>& ostacoli()
{
    static const std::vector<Ostacolo> o{
        {"a full disk", [](const std::string&) {}, "Il disco è pieno; liberare spazio e riprovare. File: ",
         "The disk is full; free some space and try again. File: ", true},
        {"a read-only file",
         [](const std::string& file) {
             std::ofstream(file) << "prima";
             ::chmod(file.c_str(), 0444);
         },
         "Il file è di sola lettura: ", "The file is read-only: "},
        {"a missing folder", [](const std::string& file) { fs::remove_all(fs::path(file).parent_path()); },
         "La cartella del file non esiste: ", "The folder of the file does not exist: ", false, true},
        {"a full disk over an earlier document", [](const std::string& file) { std::ofstream(file) << "prima"; },
         "Il disco è pieno; liberare spazio e riprovare. File: ",
         "The disk is full; free some space and try again. File: ", true},
        {"a folder", [](const std::string& file) { fs::create_directory(file); },
         "Al posto del file c'è una cartella; scegliere un altro nome. Cartella: ",
         "A folder stands where the file should be; choose another name. Folder: "},
        {"a link loop", [](const std::string& file) { fs::create_symlink(file, file); },
         "Il collegamento gira in tondo (rimanda a sé stesso, o passa per troppi collegamenti) e non porta a "
         "nessun file; correggere il collegamento o scegliere un altro nome. Collegamento: ",
         "The link leads round in a loop (back to itself, or through too many links) and reaches no file; mend "
         "the link or choose another name. Link: "},
    };
    return o;
}

std::string contenuto(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The words of `parole` as lines, top to bottom, each left to right, run
// together without blanks.
std::string inRighe(std::vector<ParolaPdf> parole)
{
    std::sort(parole.begin(), parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) { return a.y0 < b.y0; });
    std::vector<std::vector<ParolaPdf>> righe;
    for (const ParolaPdf& p : parole)
        if (!righe.empty() && p.y0 - righe.back().front().y0 < 2)
            righe.back().push_back(p);
        else
            righe.push_back({p});
    std::string s;
    for (auto& r : righe) {
        std::sort(r.begin(), r.end(), [](const ParolaPdf& a, const ParolaPdf& b) { return a.x0 < b.x0; });
        for (const ParolaPdf& p : r)
            s += p.testo;
    }
    return s;
}

// The first word `testo` of a page at or below `sotto` (points).
const ParolaPdf* primaParola(const std::vector<ParolaPdf>& parole, const std::string& testo, double sotto = 0)
{
    const ParolaPdf* out = nullptr;
    for (const ParolaPdf& p : parole)
        if (p.testo == testo && p.y0 >= sotto && (!out || p.y0 < out->y0))
            out = &p;
    return out;
}

} // namespace

// A document that cannot be written (the Word and PDF exports, the
// preview's "Save as PDF" and its print to a file) is told in the interface
// language with the program's own cause and the file, never in the system's
// words; an earlier document of that name stays as it was.
TEST_F(Report, AFailedDocumentIsToldInTheInterfaceLanguage)
{
    posizione("ROSSI", "1", "VKB 20", 0);
    auto dialogo = std::make_shared<DialogoPdf>();
    platform::report::setReportDialogs(dialogo);
    bool stampa = false; // the preview prints to the file instead of saving it
    frmPrint::setModalRunner(
        [&stampa](frmPrint& f) { EXPECT_FALSE(stampa ? f.crViewer1->printReport() : f.crViewer1->savePdf()); });
    const auto lingua = frame::linguaCorrente;
    for (const Ostacolo& o : ostacoli()) {
        for (const int numero : {0, 1}) {
            frame::linguaCorrente = numero;
            for (const int modo : {0, 1, 2, 3}) { // 1: the preview's print
                if (o.soloAnteprima && modo > 1)
                    continue;
                stampa = modo == 1;
                const std::string file = modo == 2 ? percorsoEsportazioneWord()
                                         : modo == 3 ? percorsoEsportazionePdf()
                                                     : dir.file("Documenti/ROSSI 1.pdf");
                dialogo->scelto = dialogo->stampante = file;
                fs::create_directories(fs::path(file).parent_path());
                o.prepara(file);
                std::error_code ec;
                const std::string prima = fs::is_regular_file(file, ec) ? contenuto(file) : "";
                ui->shown.clear();
                {
                    const DiscoPieno pieno(o.discoPieno ? 1024 : RLIM_INFINITY);
                    const bool mostrato = stampaReport(modo > 1 ? modo : 0, "Condizionatori", formula("ROSSI", "1"));
                    EXPECT_EQ(mostrato, modo <= 1) << o.nome << ", mode " << modo;
                }
                const std::string atteso = std::string(modo <= 1   ? (numero ? "The document was not saved. Reason: "
                                                                             : "Il documento non è stato salvato. Causa: ")
                                                       : numero ? "Printing failed. Reason: "
                                                                : "La stampa non è riuscita. Causa: ") +
                                           (numero ? o.inglese : o.italiano) + file;
                ASSERT_EQ(ui->shown.size(), 1u) << o.nome << ", mode " << modo;
                EXPECT_EQ(ui->shown[0], atteso) << o.nome << ", mode " << modo;
                if (!prima.empty()) {
                    EXPECT_EQ(contenuto(file), prima) << o.nome << ", mode " << modo;
                }
                ::chmod(file.c_str(), 0644);
                fs::remove(file, ec);
            }
        }
    }
    EXPECT_TRUE(opened.empty());

    // The preview printing into a read-only folder, as an ordinary user (an
    // administrator writes anywhere).
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const fs::path chiusa = dir.path() / "chiusa";
    fs::create_directory(chiusa);
    fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    dialogo->stampante = (chiusa / "x.pdf").string();
    stampa = true;
    for (const auto& [numero, atteso] :
         {std::pair{0, "Il documento non è stato salvato. Causa: La cartella del file è di sola lettura, quindi il "
                       "file non si può modificare: "},
          std::pair{1, "The document was not saved. Reason: The folder of the file is read-only, so the file cannot "
                       "be changed: "}}) {
        const std::string detto = comeUtenteComune([&, numero = numero] {
            frame::linguaCorrente = numero;
            ui->shown.clear();
            stampaReport(0, "Condizionatori", formula("ROSSI", "1"));
            return ui->shown.empty() ? std::string() : ui->shown.back();
        });
        EXPECT_EQ(detto, atteso + dialogo->stampante);
    }
    EXPECT_FALSE(fs::exists(dialogo->stampante));
    frame::linguaCorrente = lingua;
    platform::report::setReportDialogs(nullptr);
}

// A document written whose folder's entry the disk did not confirm is told
// so (in its own words, as a warning) and is then a document written like
// any other: the Word and PDF exports are opened, and the preview's next
// save box proposes the folder it was saved or printed in.
TEST_F(Report, ADocumentWhoseFolderIsNotConfirmedCountsAsWritten)
{
    posizione("ROSSI", "1", "VKB 20", 0);
    const std::string avviso = "Il documento è stato scritto, ma il disco non ha confermato che la sua cartella lo "
                               "registri: se il computer si ferma ora, potrebbe tornare il file di prima. Salvarlo "
                               "di nuovo per esserne sicuri. File: ";
    for (const int modo : {2, 3}) {
        const std::string file = modo == 2 ? percorsoEsportazioneWord() : percorsoEsportazionePdf();
        ui->shown.clear();
        {
            const SyncCartellaFallito sync;
            EXPECT_TRUE(stampaReport(modo, "Condizionatori", formula("ROSSI", "1"))) << modo;
        }
        EXPECT_EQ(ui->shown, std::vector<std::string>{avviso + file}) << modo;
        EXPECT_EQ(opened, std::vector<std::string>{file}) << modo;
        EXPECT_GT(fs::file_size(file), 1000u) << modo;
        opened.clear();
    }

    auto dialogo = std::make_shared<DialogoPdf>();
    platform::report::setReportDialogs(dialogo);
    for (const bool stampa : {false, true}) {
        bool fatto = false;
        frmPrint::setModalRunner([&](frmPrint& f) { fatto = stampa ? f.crViewer1->printReport() : f.crViewer1->savePdf(); });
        TempFolder cartella;
        dialogo->scelto = dialogo->stampante = cartella.file("cliente.pdf");
        ui->shown.clear();
        {
            const SyncCartellaFallito sync;
            ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1"), "ROSSI - 1"));
        }
        EXPECT_TRUE(fatto) << stampa;
        EXPECT_EQ(ui->shown, std::vector<std::string>{avviso + cartella.file("cliente.pdf")}) << stampa;
        frmPrint::setModalRunner([](frmPrint& f) { f.crViewer1->savePdf(); });
        dialogo->scelto.clear();
        ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1"), "ROSSI - 2"));
        EXPECT_EQ(dialogo->proposto, cartella.file("ROSSI - 2.pdf")) << stampa;
    }
    platform::report::setReportDialogs(nullptr);
}

// A program folder whose name is not UTF-8 (a Latin-1 "é"): the Word and
// PDF documents are written into its Archivi and opened from there, and
// written again over the earlier ones.
TEST_F(Report, ExportsInAProgramFolderNamedInAnotherEncoding)
{
    const fs::path latino = dir.path() / "Orvis\xe9l";
    fs::create_directories(latino / "Archivi");
    for (const char* f : {"Condizionatori.rpt", "Offerte.db", "testi.db"})
        fs::copy_file(dir.path() / f, latino / f);
    fs::copy(dir.path() / "Archivi" / "Image", latino / "Archivi" / "Image", fs::copy_options::recursive);
    frame::percorsoApp = latino.string() + "/";
    posizione("ROSSI", "1", "VKB 20", 0);
    for (int volta = 0; volta < 2; ++volta)
        for (const int modo : {2, 3})
            EXPECT_TRUE(stampaReport(modo, "Condizionatori", formula("ROSSI", "1"))) << modo;
    EXPECT_TRUE(ui->shown.empty()) << ui->shown.front();
    const std::vector<std::string> attesi{(latino / "Archivi" / "Reportword_report.doc").string(),
                                          (latino / "Archivi" / "Reportpdf_report.pdf").string()};
    EXPECT_EQ(opened, (std::vector<std::string>{attesi[0], attesi[1], attesi[0], attesi[1]}));
    for (const auto& f : attesi)
        EXPECT_GT(fs::file_size(f), 1000u) << f;
}

// The preview proposes the name its caller gives (the offer and position),
// the report's name without one, in the user's documents folder until a
// document is saved, then in the folder of that document.
TEST_F(Report, ThePreviewProposesTheNameItIsGiven)
{
    posizione("ROSSI", "1", "VKB 20", 0);
    auto dialogo = std::make_shared<DialogoPdf>();
    platform::report::setReportDialogs(dialogo);
    frmPrint::setModalRunner([](frmPrint& f) { f.crViewer1->savePdf(); });
    const QString documentiUtente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const fs::path documenti = (QDir(documentiUtente).exists() ? documentiUtente : QDir::homePath()).toStdString();
    for (const int lingua : {0, 1}) {
        frame::linguaCorrente = lingua;
        ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1"), "ROSSI - 1"));
        EXPECT_EQ(dialogo->proposto, (documenti / "ROSSI - 1.pdf").string());
        ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1")));
        EXPECT_EQ(dialogo->proposto, (documenti / "Condizionatori.pdf").string());
    }
    TempFolder cartella;
    dialogo->scelto = cartella.file("cliente.pdf");
    ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1"), "ROSSI - 1"));
    EXPECT_TRUE(fs::exists(cartella.file("cliente.pdf")));
    dialogo->scelto.clear();
    ASSERT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1"), "ROSSI - 2"));
    EXPECT_EQ(dialogo->proposto, cartella.file("ROSSI - 2.pdf"));
    frame::linguaCorrente = 0;
    platform::report::setReportDialogs(nullptr);
}

// Read by an office suite, the Word document and the workbook of sheets with
// long offer and position names print them whole, as the sheet's PDF does:
// in the header box and in the footer of every page, in both languages, with
// nothing printed over anything else. The workbook keeps each page's footer
// at the page's foot, on a page with little on it too, and the rules under
// the header and over the footer.
TEST_F(Report, LongNamesPrintWholeInAnOfficeSuite)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not checked with an office suite: " << manca;
    paragrafi();
    const QString parole = QString::fromUtf8("OSPEDALE SAN NICOLÒ, REPARTO CARDIOLOGIA «ALA EST», CITTÀ DI CASTELLO ");
    const QString lettere = QString::fromUtf8("WMWMWMWMWÀ");
    const std::vector<std::vector<std::pair<std::string, std::string>>> nomi{
        {{"CONDOMINIO VIA GARIBALDI 12 MILANO", "1"}, {taglio(parole, lunghezzaMassimaNome), taglio(parole, 90)}},
        {{taglio(lettere, 120), taglio(parole, lunghezzaMassimaNome)},
         {taglio(parole, 200), taglio(lettere, lunghezzaMassimaNome)}}};
    const double pt = 72 / 25.4;
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE(lingua);
        {
            auto db = platform::dao::Database::open(dir.file("Offerte.mdb"), password());
            db.execute("DELETE FROM Posizioni");
            db.execute("DELETE FROM Offerte");
            for (const auto& [o, p] : nomi[static_cast<size_t>(lingua)])
                posizione(db, o, p, "VKA 12 R", lingua);
        }
        ASSERT_TRUE(stampaReport(0, "Condizionatori", ""));
        const std::string n = std::to_string(lingua);
        const std::string pdf = dir.file("scheda" + n + ".pdf"), word = dir.file("scheda" + n + ".doc"),
                          cartella = dir.file("cartella" + n + ".xlsx");
        platform::report::writePdf(doc, pdf);
        platform::report::writeWorkbook(doc, cartella);
        ASSERT_TRUE(stampaReport(2, "Condizionatori", ""));
        fs::copy_file(percorsoEsportazioneWord(), word);
        const auto stampe = stampaInPdf({word, cartella}, dir.file("stampe" + n));

        // The names each page should show: its position's, from the sheet.
        std::vector<std::pair<std::string, std::string>> perPagina;
        for (const auto& pagina : doc.pages) {
            std::string o, q;
            for (const PageItem& it : pagina.items)
                if (it.band == PageItem::Band::Body && it.size == 11)
                    (it.x < 100 ? o : q) += it.text;
            perPagina.push_back(o.empty() ? perPagina.back() : std::make_pair(senzaSpazi(o), senzaSpazi(q)));
        }
        const std::string offerta = lingua ? "Offer" : "Offerta", posizione = lingua ? "position" : "posizione",
                          pagina = lingua ? "Page" : "Pagina";
        for (const std::string& file : {pdf, stampe[0], stampe[1]}) {
            SCOPED_TRACE(file);
            ASSERT_EQ(paginePdf(file), static_cast<int>(doc.pages.size()));
            const auto tutte = parolePdf(file);
            for (int p = 1; p <= static_cast<int>(doc.pages.size()); ++p) {
                std::vector<ParolaPdf> parolePagina;
                for (const ParolaPdf& w : tutte)
                    if (w.pagina == p)
                        parolePagina.push_back(w);
                const auto& [o, q] = perPagina[static_cast<size_t>(p - 1)];
                // The footer: the left text from the line of the page number down.
                const ParolaPdf* numero = nullptr;
                for (const ParolaPdf& w : parolePagina)
                    if (w.testo == pagina && (!numero || w.y0 > numero->y0))
                        numero = &w;
                ASSERT_TRUE(numero) << "page " << p;
                std::vector<ParolaPdf> piede;
                for (const ParolaPdf& w : parolePagina)
                    if (w.y0 > numero->y0 - 2 && w.x0 < (15 + 150) * pt) // not the page number
                        piede.push_back(w);
                EXPECT_EQ(inRighe(piede), offerta + o + "-" + posizione + q) << "page " << p;
                // The header box, on a position's first page.
                const ParolaPdf* etichetta = primaParola(parolePagina, offerta);
                const ParolaPdf* modello = etichetta ? primaParola(parolePagina, "VKA", etichetta->y1) : nullptr;
                if (etichetta && modello && etichetta->y0 < numero->y0 - 2) {
                    std::vector<ParolaPdf> colonna[2];
                    for (const ParolaPdf& w : parolePagina)
                        if (w.y0 > etichetta->y1 - 1 && w.y1 < modello->y0 + 1)
                            colonna[w.x0 < (15 + 90) * pt].push_back(w);
                    EXPECT_EQ(inRighe(colonna[1]), o) << "page " << p;
                    EXPECT_EQ(inRighe(colonna[0]), q) << "page " << p;
                }
                for (const auto& coppia : paroleSovrapposte(file, p))
                    ADD_FAILURE() << "page " << p << ": " << coppia;
                for (const auto& coppia : paroleAccavallate(file, p))
                    ADD_FAILURE() << "page " << p << ": " << coppia;
            }
        }
        // The workbook's footers and rules where the sheet has them, on a
        // page that a reader may scale to fit its width: measured from the
        // page's first word, at the scale of the page number's distance
        // from it across.
        const auto foglio = parolePdf(stampe[1]), scheda = parolePdf(pdf);
        for (int p = 1; p <= static_cast<int>(doc.pages.size()); ++p) {
            auto segni = [&](const std::vector<ParolaPdf>& parole) {
                const ParolaPdf *primo = nullptr, *numero = nullptr;
                for (const ParolaPdf& w : parole)
                    if (w.pagina == p) {
                        if (!primo || w.y0 < primo->y0)
                            primo = &w;
                        if (w.testo == pagina && (!numero || w.y0 > numero->y0))
                            numero = &w;
                    }
                return std::make_pair(primo, numero);
            };
            const auto [primoF, numeroF] = segni(foglio);
            const auto [primoS, numeroS] = segni(scheda);
            ASSERT_TRUE(primoF && numeroF && primoS && numeroS) << "page " << p;
            const double scala = (numeroF->x1 - primoF->x0) / (numeroS->x1 - primoS->x0);
            auto atteso = [&](double y) { return primoF->y0 + scala * (y - primoS->y0); };
            // Within a hundredth of the page: readers draw rows a little shorter or taller.
            constexpr double tolleranza = 8;
            EXPECT_NEAR(numeroF->y0, atteso(numeroS->y0), tolleranza) << "page " << p << " scaled " << scala;
            const auto righe = righeOrizzontali(stampe[1], p), attese = righeOrizzontali(pdf, p);
            ASSERT_EQ(righe.size(), attese.size()) << "page " << p;
            for (size_t i = 0; i < righe.size(); ++i)
                EXPECT_NEAR(righe[i], atteso(attese[i]), tolleranza) << "page " << p;
        }
    }
}

// A printer that cannot be used is told in the interface language.
TEST_F(Report, APrinterThatCannotBeUsedIsToldInTheInterfaceLanguage)
{
    posizione("ROSSI", "1", "VKB 20", 0);
    auto dialogo = std::make_shared<DialogoPdf>(); // a printer to a PDF file that names no file
    platform::report::setReportDialogs(dialogo);
    frmPrint::setModalRunner([](frmPrint& f) { EXPECT_FALSE(f.crViewer1->printReport()); });
    const auto lingua = frame::linguaCorrente;
    for (const auto& [numero, atteso] :
         {std::pair{0, "La stampa non è riuscita. Causa: La stampante scelta non si può usare; controllarla o "
                       "sceglierne un'altra."},
          std::pair{1, "Printing failed. Reason: The chosen printer cannot be used; check it or choose another one."}}) {
        frame::linguaCorrente = numero;
        ui->shown.clear();
        EXPECT_TRUE(stampaReport(0, "Condizionatori", formula("ROSSI", "1")));
        EXPECT_EQ(ui->shown, std::vector<std::string>{atteso});
    }
    frame::linguaCorrente = lingua;
    platform::report::setReportDialogs(nullptr);
}
