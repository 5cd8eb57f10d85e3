// The Word and workbook writers on a page built by hand: what stands where,
// numbers as numbers, pictures and drawings as pictures, and a file that
// cannot be written.
#include "platform/basic/regional.h"
#include "platform/report/renderer.h"
#include "platform/report/rtfwriter.h"
#include "platform/report/workbookwriter.h"
#include "support/discopieno.h"
#include "support/documenti.h"
#include "support/suiteoffice.h"
#include "support/tempfolder.h"
#include "support/utentecomune.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <regex>

using namespace platform::report;

namespace {

PageItem testo(double x, double y, const std::string& t, int align = 0, double w = 40)
{
    PageItem it;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = 5;
    it.text = t;
    it.align = align;
    return it;
}

// A text of a number field.
PageItem cifra(PageItem it)
{
    it.figure = true;
    return it;
}

// Two pages: a heading, a label with its figure right-aligned on one line,
// a price and a quantity that are plain numbers, a picture; then a drawing.
RenderedDocument documento(const std::string& immagine)
{
    RenderedDocument d;
    d.title = "Scheda";
    d.fontFamily = "DejaVu Sans";
    d.pages.resize(2);
    auto& p = d.pages[0].items;
    p.push_back(testo(15, 12, "Scheda tecnica {1} \\ °C"));
    p.push_back(testo(15, 30, "Potenza frigorifera"));
    p.push_back(cifra(testo(120, 30.4, "12,30 [kW]", 2, 60)));
    p.push_back(testo(15, 36, "Prezzo"));
    p.push_back(cifra(testo(120, 36, "10500", 2, 60)));
    p.push_back(testo(15, 42, "Corrente"));
    p.push_back(cifra(testo(120, 42, "21,5", 2, 60)));
    PageItem img;
    img.kind = PageItem::Kind::Picture;
    img.x = 15;
    img.y = 50;
    img.w = 40;
    img.h = 20;
    img.file = immagine;
    p.push_back(img);
    PageItem dis = img;
    dis.kind = PageItem::Kind::Drawing;
    dis.drawing = "prova";
    dis.y = 20;
    d.pages[1].items.push_back(dis);
    d.pages[1].items.push_back(testo(15, 12, "Diagramma"));
    return d;
}

} // namespace

class Documenti : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Regional::setCurrent({',', '.'});
        QImage blu(80, 40, QImage::Format_RGB32);
        blu.fill(Qt::blue);
        blu.save(QString::fromStdString(dir.file("logo.png")));
        registerDrawing("prova", [](QPainter& p, const QRectF& r, const auto&, double) { p.fillRect(r, Qt::red); });
    }
    void TearDown() override { platform::Regional::useSystemLocale(); }
    TempFolder dir;
};

namespace {

std::string contenuto(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A page with a heading in white on its bar, a page header and a footer.
RenderedDocument conIntestazioni()
{
    RenderedDocument d;
    d.fontFamily = "DejaVu Sans";
    d.pages.resize(1);
    auto& p = d.pages[0].items;
    PageItem barra;
    barra.kind = PageItem::Kind::Box;
    barra.x = 15;
    barra.y = 40;
    barra.w = 180;
    barra.h = 6.5;
    barra.fill = "#1f4e79";
    p.push_back(barra);
    PageItem titolo = testo(17, 40.9, "Prestazioni", 0, 176);
    titolo.colour = "#ffffff";
    p.push_back(titolo);
    p.push_back(testo(17, 48, "Portata aria"));
    PageItem testa = testo(15, 12, "ORVISEL");
    testa.band = PageItem::Band::PageHeader;
    p.push_back(testa);
    PageItem piede = testo(15, 279, "Pagina 1 di 1");
    piede.band = PageItem::Band::PageFooter;
    p.push_back(piede);
    PageItem riga;
    riga.kind = PageItem::Kind::Line;
    riga.band = PageItem::Band::PageHeader;
    riga.x = 15;
    riga.y = 35;
    riga.w = 195;
    riga.h = 35;
    riga.lineWidth = 0.6;
    riga.colour = "#1f4e79";
    p.push_back(riga);
    return d;
}

// Prints `d` to the PDF file `file`, as the print dialog's "Print to File
// (PDF)" leaves the printer.
void stampaSuFile(const RenderedDocument& d, const std::string& file)
{
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(file)));
    printDocument(d, stampante);
}

// Writes `d` as the document its name's ending asks for; a PDF named
// "stampata" is printed to that file.
void scriviDocumento(const RenderedDocument& d, const std::string& file)
{
    if (file.ends_with(".doc"))
        writeRtf(d, file);
    else if (file.ends_with(".xlsx"))
        writeWorkbook(d, file);
    else if (file.ends_with("stampata.pdf"))
        stampaSuFile(d, file);
    else
        writePdf(d, file);
}

// The documents, each of its own writer.
const char* const documentiScritti[] = {"scheda.doc", "scheda.xlsx", "scheda.pdf", "stampata.pdf"};

} // namespace

TEST_F(Documenti, WordDocumentReadsInPageOrder)
{
    const auto d = documento(dir.file("logo.png"));
    writeRtf(d, dir.file("scheda.doc"));
    const std::string rtf = contenuto(dir.file("scheda.doc"));
    // The pictures stand beside the texts, in shapes placed on the page,
    // and take no lines of their own.
    EXPECT_EQ(testoRtf(rtf), "Scheda tecnica {1} \\ °C\n"
                             "Potenza frigorifera\t12,30 [kW]\n"
                             "Prezzo\t10500\n"
                             "Corrente\t21,5\n"
                             "\fDiagramma\n");
    EXPECT_EQ(immaginiRtf(rtf), 2);
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos); // A4 in twips
    EXPECT_NE(rtf.find("\\tqr\\tx"), std::string::npos);                    // the figures' right tab stops
    // The picture at 15 mm, 50 mm of the page, 40 by 20 mm.
    EXPECT_NE(rtf.find("\\shpleft850\\shptop2835\\shpright3118\\shpbottom3969\\shpfhdr0\\shpbxpage"),
              std::string::npos);

    EXPECT_THROW(writeRtf(d, dir.file("manca/scheda.doc")), ReportError);
}

// Headings keep their bar as the paragraph's shading; the page header and
// footer go where a word processor keeps them, each page its own.
TEST_F(Documenti, WordDocumentKeepsHeadingBarsHeaderAndFooter)
{
    writeRtf(conIntestazioni(), dir.file("scheda.doc"));
    const std::string rtf = contenuto(dir.file("scheda.doc"));
    EXPECT_NE(rtf.find("{\\colortbl;\\red0\\green0\\blue0;\\red31\\green78\\blue121;\\red255\\green255\\blue255;}"),
              std::string::npos)
        << rtf;
    const auto titolo = rtf.find("Prestazioni");
    const auto paragrafo = rtf.rfind("\\pard", titolo);
    EXPECT_NE(rtf.substr(paragrafo, titolo - paragrafo).find("\\cfpat2\\cbpat2"), std::string::npos);
    EXPECT_TRUE(std::regex_search(rtf.substr(paragrafo, titolo - paragrafo), std::regex(R"(\\cf3(\\(up|dn)\d+)? $)")))
        << rtf.substr(paragrafo, titolo - paragrafo); // white on it
    const auto sotto = rtf.find("Portata aria"); // the line below the bar is not shaded
    const auto suoParagrafo = rtf.rfind("\\pard", sotto);
    EXPECT_EQ(rtf.substr(suoParagrafo, sotto - suoParagrafo).find("\\cbpat"), std::string::npos);
    EXPECT_EQ(rtf.find("\\cbpat", sotto), std::string::npos);
    const auto testa = rtf.find("{\\header");
    const auto piede = rtf.find("{\\footer");
    ASSERT_NE(testa, std::string::npos);
    ASSERT_NE(piede, std::string::npos);
    EXPECT_LT(testa, rtf.find("ORVISEL"));
    EXPECT_LT(piede, rtf.find("Pagina 1 di 1"));
    EXPECT_LT(rtf.find("Pagina 1 di 1"), titolo);
    // The body between them: top margin where the body starts, the bottom
    // margin up to the footer.
    EXPECT_NE(rtf.find("\\margt2268\\margb1020"), std::string::npos) << rtf.substr(0, 400);
    // The header's rule as a line shape where it stands, in its colour and width.
    EXPECT_NE(rtf.find("\\shpleft850\\shptop1984\\shpright11055\\shpbottom1984"), std::string::npos);
    EXPECT_NE(rtf.find("{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn posrelh}{\\sv 1}}{\\sp{\\sn posrelv}{\\sv "
                       "1}}{\\sp{\\sn lineColor}{\\sv 7949855}}{\\sp{\\sn lineWidth}{\\sv 21600}}"),
              std::string::npos);
}

// Characters outside ASCII: \uN and then the Windows-1252 byte where there
// is one, "?" where there is none.
TEST_F(Documenti, WordDocumentFallbackCharacters)
{
    RenderedDocument d;
    d.pages.resize(1);
    d.pages[0].items.push_back(testo(15, 12, "Quantità: 1 € ± Ω Ж"));
    writeRtf(d, dir.file("scheda.doc"));
    const std::string rtf = contenuto(dir.file("scheda.doc"));
    EXPECT_NE(rtf.find("Quantit\\u224\\'e0: 1 \\u8364\\'80 \\u177\\'b1 \\u937? \\u1046?"), std::string::npos);
    EXPECT_EQ(testoRtf(rtf), "Quantità: 1 € ± Ω Ж\n");
}

// A document that cannot be written whole, saved or printed to a file,
// leaves the earlier one of that name as it was, and no cut file beside it;
// the failure names the file.
TEST_F(Documenti, DocumentsOnAFullDiskKeepTheEarlierFile)
{
    const auto d = documento(dir.file("logo.png"));
    int documenti = 0;
    for (const char* nome : documentiScritti) {
        const auto scrivi = [&](const RenderedDocument& doc) { scriviDocumento(doc, dir.file(nome)); };
        RenderedDocument breve;
        breve.pages.resize(1);
        breve.pages[0].items.push_back(testo(15, 12, "Prima"));
        scrivi(breve);
        const std::string prima = contenuto(dir.file(nome));
        ASSERT_FALSE(prima.empty());
        std::string motivo;
        {
            const DiscoPieno pieno(prima.size() + 1000);
            try {
                scrivi(d);
            } catch (const ReportError& e) {
                motivo = e.what();
            }
        }
        EXPECT_NE(motivo.find(dir.file(nome)), std::string::npos) << nome << ": " << motivo;
        EXPECT_EQ(contenuto(dir.file(nome)), prima) << nome;
        int file = 0;
        for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir.path()))
            ++file;
        EXPECT_EQ(file, 1 + ++documenti) << nome; // logo.png and the documents so far
    }
}

namespace {

// The first word of `pdf` that reads `testo`, with where it stands.
ParolaPdf dove(const std::string& pdf, const std::string& testo)
{
    for (const ParolaPdf& p : parolePdf(pdf))
        if (p.testo == testo)
            return p;
    ADD_FAILURE() << testo << " not in " << pdf;
    return ParolaPdf{};
}

// The scale a reader printed `stampa` at against the sheet's own `pagina`,
// from the widths of `parole` (the workbook names the sheet's font).
double scalaDiStampa(const std::string& stampa, const std::string& pagina, std::initializer_list<const char*> parole)
{
    double largaF = 0, largaP = 0;
    for (const char* parola : parole) {
        largaF += dove(stampa, parola).x1 - dove(stampa, parola).x0;
        largaP += dove(pagina, parola).x1 - dove(pagina, parola).x0;
    }
    return largaF / largaP;
}

} // namespace

// A disk with no room left is told as that for every document, naming the
// document, though the workbook's pictures go into temporary files of the
// library first; a new document is not left behind empty.
TEST_F(Documenti, AFullDiskIsToldAsSuchNamingTheDocument)
{
    const auto d = documento(dir.file("logo.png"));
    for (const char* nome : documentiScritti) {
        std::optional<platform::WriteFailure> guasto;
        {
            const DiscoPieno pieno(64);
            try {
                scriviDocumento(d, dir.file(nome));
            } catch (const DocumentNotWritten& e) {
                guasto = e.failure;
            } catch (const ReportError& e) {
                ADD_FAILURE() << nome << ": " << e.what();
            }
        }
        ASSERT_TRUE(guasto) << nome;
        EXPECT_EQ(guasto->file, dir.file(nome));
        EXPECT_EQ(guasto->fault, platform::WriteFault::DiskFull) << nome << ": " << guasto->reason;
        EXPECT_FALSE(std::filesystem::exists(dir.file(nome)));
    }
}

// Printed to a file, a document is the one Save as PDF writes, on the
// printer's paper: its words where the saved pages have them, and only the
// pages the printer's range asks for.
TEST_F(Documenti, APrintToAFileIsTheSavedDocument)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not read back without the poppler tools: " << manca;
    RenderedDocument d = documento(dir.file("logo.png"));
    d.pages[1].items.push_back(testo(150, 250, "Fondo", 2));
    writePdf(d, dir.file("salvata.pdf"));
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString(dir.file("stampata.pdf")));
    stampante.setPageSize(QPageSize(QSizeF(d.width, d.height), QPageSize::Millimeter));
    stampante.setFromTo(2, 2);
    printDocument(d, stampante);
    ASSERT_EQ(paginePdf(dir.file("stampata.pdf")), 1);
    std::vector<ParolaPdf> salvate;
    for (const ParolaPdf& p : parolePdf(dir.file("salvata.pdf")))
        if (p.pagina == 2)
            salvate.push_back(p);
    const auto stampate = parolePdf(dir.file("stampata.pdf"));
    ASSERT_EQ(stampate.size(), salvate.size());
    ASSERT_FALSE(stampate.empty());
    for (size_t i = 0; i < stampate.size(); ++i) {
        EXPECT_EQ(stampate[i].testo, salvate[i].testo);
        EXPECT_NEAR(stampate[i].x0, salvate[i].x0, 0.5) << salvate[i].testo;
        EXPECT_NEAR(stampate[i].y0, salvate[i].y0, 0.5) << salvate[i].testo;
    }
}

// A print to a file that cannot be written names the file and the cause, as
// a save does: a folder or a link that leads round in a loop in the file's
// place, a read-only folder (tried by an ordinary user, for an administrator
// writes anywhere), a missing folder.
TEST_F(Documenti, APrintToAFileThatCannotBeWrittenNamesTheFileAndTheCause)
{
    using platform::WriteFault;
    namespace fs = std::filesystem;
    struct Caso {
        const char* nome;
        std::function<std::string(const fs::path& cartella)> prepara; // the file to print to
        WriteFault atteso;
    };
    const std::vector<Caso> casi{
        {"a folder", [](const fs::path& c) { fs::create_directory(c / "x.pdf"); return (c / "x.pdf").string(); },
         WriteFault::IsFolder},
        {"a link loop", [](const fs::path& c) { fs::create_symlink(c / "x.pdf", c / "x.pdf"); return (c / "x.pdf").string(); },
         WriteFault::LinkLoop},
        {"a read-only folder",
         [](const fs::path& c) {
             fs::permissions(c, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             return (c / "x.pdf").string();
         },
         WriteFault::FolderReadOnly},
        {"a missing folder", [](const fs::path& c) { return (c / "manca" / "x.pdf").string(); },
         WriteFault::FolderMissing},
    };
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const RenderedDocument d = conIntestazioni();
    for (const Caso& caso : casi) {
        const fs::path cartella = dir.path() / caso.nome;
        fs::create_directory(cartella);
        fs::permissions(cartella, fs::perms::all);
        const std::string file = caso.prepara(cartella);
        const std::string esito = comeUtenteComune([&] {
            try {
                stampaSuFile(d, file);
                return std::string("printed");
            } catch (const DocumentNotWritten& e) {
                return std::to_string(static_cast<int>(e.failure.fault)) + " " + e.failure.file;
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
        });
        fs::permissions(cartella, fs::perms::all);
        EXPECT_EQ(esito, std::to_string(static_cast<int>(caso.atteso)) + " " + file) << caso.nome;
        std::error_code ec; // a link loop has no status
        EXPECT_FALSE(fs::is_regular_file(file, ec)) << caso.nome;
    }
}

// A folder whose name is not UTF-8 (a Latin-1 "é", as an older system names
// it): its pictures are drawn and the documents are written into it.
TEST_F(Documenti, AFolderNamedInAnotherEncoding)
{
    const std::filesystem::path latino = dir.path() / "Orvis\xe9l";
    std::filesystem::create_directories(latino);
    std::filesystem::copy_file(dir.file("logo.png"), latino / "logo.png");
    const auto d = documento((latino / "logo.png").string());
    QImage pagina(840, 1188, QImage::Format_RGB32); // A4 at 4 pixels a millimetre
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        paintPage(p, d, 0, 4);
    }
    EXPECT_EQ(pagina.pixelColor(35 * 4, 60 * 4), QColor(Qt::blue)); // the picture at 15-55 mm, 50-70 mm
    for (const char* nome : {"scheda.doc", "scheda.xlsx", "scheda.pdf"}) {
        const std::string file = (latino / nome).string();
        for (int volta = 0; volta < 2; ++volta)
            EXPECT_NO_THROW(scriviDocumento(d, file)) << nome;
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << nome;
    }
}

TEST_F(Documenti, WorkbookHasASheetPerPageAndNumbersAsNumbers)
{
    const auto d = documento(dir.file("logo.png"));
    writeWorkbook(d, dir.file("scheda.xlsx"), "Pagina"); // the word of an Italian interface
    const CartellaXlsx x(dir.file("scheda.xlsx"));
    EXPECT_EQ(x.fogli(), (std::vector<std::string>{"Pagina 1", "Pagina 2"}));
    const auto c1 = x.celle(1);
    // Rows in reading order, labels in the first column, figures in the
    // column that ends where they end; a figure with its unit is a number
    // that shows the unit in its format.
    EXPECT_EQ(c1.at("A1"), "Scheda tecnica {1} \\ °C");
    EXPECT_EQ(c1.at("A2"), "Potenza frigorifera");
    EXPECT_EQ(c1.at("B2"), "12.3");
    EXPECT_EQ(c1.at("B3"), "10500");
    EXPECT_EQ(c1.at("B4"), "21.5");
    EXPECT_NE(x.parti().at("xl/styles.xml").find("formatCode=\"0.00&quot; [kW]&quot;\""), std::string::npos)
        << x.parti().at("xl/styles.xml");
    const auto condivise = x.stringheCondivise();
    EXPECT_EQ(std::find(condivise.begin(), condivise.end(), "12,30 [kW]"), condivise.end());
    EXPECT_EQ(std::find(condivise.begin(), condivise.end(), "10500"), condivise.end()); // a number cell
    EXPECT_EQ(x.celle(2).at("A1"), "Diagramma"); // above the drawing
    EXPECT_EQ(x.immagini(), 2);
    const std::string& foglio = x.foglio(1);
    EXPECT_NE(foglio.find("paperSize=\"9\""), std::string::npos);
    // One page across, whatever width a reader gives the columns.
    EXPECT_NE(foglio.find("<pageSetUpPr fitToPage=\"1\"/>"), std::string::npos) << foglio;
    EXPECT_NE(foglio.find("fitToHeight=\"0\""), std::string::npos);
    // The pictures sized by themselves, not stretched with the columns.
    const std::string disegno = x.parti().at("xl/drawings/drawing1.xml");
    EXPECT_NE(disegno.find("editAs=\"absolute\""), std::string::npos) << disegno;

    EXPECT_THROW(writeWorkbook(d, dir.file("manca/scheda.xlsx")), ReportError);
}

// Names stay text cells, however they read: an offer "12 POSTI" is no 12
// with a unit, a position "1,5" no 1.5 for a reader of other regional
// rules; the figures of number fields are numbers.
TEST_F(Documenti, WorkbookKeepsNamesAsText)
{
    RenderedDocument d;
    d.pages.resize(1);
    const std::vector<std::string> nomi{"12 POSTI", "1,5", "2026", "3,0 [kW]"};
    for (size_t i = 0; i < nomi.size(); ++i)
        d.pages[0].items.push_back(testo(15, 12 + 6.0 * static_cast<double>(i), nomi[i]));
    d.pages[0].items.push_back(cifra(testo(15, 40, "3,0 [kW]")));
    writeWorkbook(d, dir.file("nomi.xlsx"));
    const CartellaXlsx x(dir.file("nomi.xlsx"));
    EXPECT_EQ(x.stringheCondivise(), nomi);
    const auto c = x.celle(1);
    for (size_t i = 0; i < nomi.size(); ++i)
        EXPECT_EQ(c.at("A" + std::to_string(i + 1)), nomi[i]);
    EXPECT_EQ(c.at("A5"), "3");
}

// Texts a cell cannot hold as they come: figures that are no unit's, bytes
// that are no UTF-8, the file format's own escapes, texts too long.
TEST_F(Documenti, WorkbookCellTexts)
{
    RenderedDocument d;
    d.pages.resize(1);
    const std::string lungo(40000, 'a');
    const std::vector<std::string> testi{"27,0 °C / 50 %", "ID 102", "a\xff\xfe" "b", "_x0041_ e _x00e9_", lungo,
                                         "12 \"pollici\""};
    for (size_t i = 0; i < testi.size(); ++i)
        d.pages[0].items.push_back(testo(15, 12 + 6.0 * static_cast<double>(i), testi[i], 0, 120));
    for (int i : {0, 1}) { // a heading on its bar, below them
        PageItem it = conIntestazioni().pages[0].items[static_cast<size_t>(i)];
        it.y += 100;
        d.pages[0].items.push_back(it);
    }
    writeWorkbook(d, dir.file("celle.xlsx"));
    const CartellaXlsx x(dir.file("celle.xlsx"));
    const auto condivise = x.stringheCondivise();
    ASSERT_EQ(condivise.size(), testi.size() + 1);
    EXPECT_EQ(condivise[0], "27,0 °C / 50 %");
    EXPECT_EQ(condivise[1], "ID 102");
    EXPECT_EQ(condivise[2], "a\uFFFD\uFFFDb");
    // Read as written: the escape of "_" keeps them from reading as "A" and "é".
    EXPECT_NE(x.parti().at("xl/sharedStrings.xml").find("_x005F_x0041_ e _x005F_x00e9_"), std::string::npos);
    EXPECT_EQ(QString::fromStdString(condivise[4]).size(), 32767);
    EXPECT_TRUE(condivise[4].ends_with("a…"));
    EXPECT_EQ(condivise[5], "12 \"pollici\"");
    // A bar's row is filled with its colour: the heading's cell and the
    // empty cells beside it on the bar.
    EXPECT_EQ(condivise[6], "Prestazioni");
    EXPECT_NE(x.parti().at("xl/styles.xml").find("<fgColor rgb=\"FF1F4E79\"/>"), std::string::npos);
}

// Two wrapped texts side by side, an offer's name in a larger bold type
// beside a customer's in a smaller one: the offer's second line shares a
// row with the customer's second. Every row is at least as high as its
// tallest line, in the whole pixels a reader draws rows to, and the rows
// together span the page's lines.
TEST_F(Documenti, WorkbookRowsHoldTheirTallestLine)
{
    RenderedDocument d;
    d.fontFamily = "DejaVu Sans";
    d.pages.resize(1);
    auto& p = d.pages[0].items;
    constexpr double grande = 4.6, piccola = 3.7; // line heights, mm
    for (int i = 0; i < 2; ++i) {
        PageItem t = testo(15, 30 + i * grande, i == 0 ? "Ristrutturazione" : "padiglione nord 2026");
        t.h = grande;
        t.size = 11;
        t.bold = true;
        p.push_back(t);
    }
    for (int i = 0; i < 3; ++i) {
        PageItem t = testo(120, 30 + i * piccola, "Cliente " + std::to_string(i + 1));
        t.h = piccola;
        t.size = 9;
        p.push_back(t);
    }
    p.push_back(testo(15, 60, "Sotto"));
    writeWorkbook(d, dir.file("righe.xlsx"));
    const CartellaXlsx x(dir.file("righe.xlsx"));
    const auto c = x.celle(1);
    ASSERT_EQ(c.at("A2"), "padiglione nord 2026");
    ASSERT_EQ(c.at("B2"), "Cliente 2");
    const std::string& foglio = x.foglio(1);
    std::vector<double> alte;
    const std::regex riga(R"x(<row r="\d+"[^>]* ht="([0-9.]+)")x");
    for (auto m = std::sregex_iterator(foglio.begin(), foglio.end(), riga); m != std::sregex_iterator(); ++m)
        alte.push_back(std::stod((*m)[1]));
    ASSERT_EQ(alte.size(), 4u) << foglio;
    const double punti = 72 / 25.4;
    EXPECT_GE(alte[0], grande * punti - 0.01);
    EXPECT_GE(alte[1], grande * punti - 0.01); // not the customer's smaller line spacing
    EXPECT_GE(alte[2], piccola * punti - 0.01);
    for (const double h : alte)
        EXPECT_NEAR(std::fmod(h + 0.001, 0.75), 0.001, 0.002) << h;
    // "Sotto" stays where the page has it, as the rows above leave room.
    EXPECT_NEAR(alte[0] + alte[1] + alte[2], (60 - 30) * punti, 0.75);
}

// Read by an office suite, a workbook page with little on it prints as the
// page does: its footer at the page's foot, not after the last row a sheet
// can make tall, and the rules under the header and over the footer where
// the page has them.
TEST_F(Documenti, WorkbookPrintsTheFooterAtThePageFootAndTheRules)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not checked with an office suite: " << manca;
    RenderedDocument d = conIntestazioni();
    PageItem riga = d.pages[0].items.back(); // the header's rule; one over the footer too
    riga.band = PageItem::Band::PageFooter;
    riga.y = riga.h = 277;
    riga.lineWidth = 0.2;
    riga.colour = "#888888";
    d.pages[0].items.push_back(riga);
    writePdf(d, dir.file("pagina.pdf"));
    writeWorkbook(d, dir.file("cartella.xlsx"));
    const auto stampa = stampaInPdf({dir.file("cartella.xlsx")}, dir.file("stampe"));
    ASSERT_EQ(paginePdf(stampa[0]), 1);
    // Measured from the header, at the scale a reader may print the sheet at
    // (that of the words' widths: the workbook names the sheet's font).
    const ParolaPdf testaF = dove(stampa[0], "ORVISEL"), testaP = dove(dir.file("pagina.pdf"), "ORVISEL");
    const ParolaPdf piedeF = dove(stampa[0], "Pagina"), piedeP = dove(dir.file("pagina.pdf"), "Pagina");
    const double scala = scalaDiStampa(stampa[0], dir.file("pagina.pdf"), {"ORVISEL", "Prestazioni", "Portata", "Pagina"});
    auto atteso = [&](double y) { return testaF.y0 + scala * (y - testaP.y0); };
    // Within a hundredth of the page: readers draw rows a little shorter or taller.
    constexpr double tolleranza = 8;
    EXPECT_NEAR(piedeF.y0, atteso(piedeP.y0), tolleranza) << "scaled " << scala;
    const auto righe = righeOrizzontali(stampa[0], 1), attese = righeOrizzontali(dir.file("pagina.pdf"), 1);
    ASSERT_EQ(attese.size(), 2u);
    ASSERT_EQ(righe.size(), attese.size());
    for (size_t i = 0; i < righe.size(); ++i)
        EXPECT_NEAR(righe[i], atteso(attese[i]), tolleranza) << i;
}

// Read by an office suite, a footer wrapped over three lines, the page's
// number beside its first, prints its lines as far apart as the sheet's
// PDF does (at the scale the reader prints the sheet at), not as far as
// the number's box is tall.
TEST_F(Documenti, WorkbookFooterLinesStandAsTheyDoInThePdf)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not checked with an office suite: " << manca;
    RenderedDocument d = conIntestazioni();
    constexpr double passo = 9.3 * 25.4 / 72; // an 8-point line, mm
    for (int i = 0; i < 3; ++i) {
        PageItem riga = testo(15, 265 + i * passo, "Piede" + std::to_string(i + 1) + " CONDOMINIO VIA GARIBALDI", 0, 120);
        riga.size = 8;
        riga.h = passo;
        riga.band = PageItem::Band::PageFooter;
        d.pages[0].items.push_back(riga);
    }
    // The page's number beside the first line, in a box taller than a line.
    PageItem numero = testo(140, 265, "Foglio 1/1", 2, 55);
    numero.size = 8;
    numero.band = PageItem::Band::PageFooter;
    d.pages[0].items.push_back(numero);
    writePdf(d, dir.file("pagina.pdf"));
    writeWorkbook(d, dir.file("cartella.xlsx"));
    const auto stampa = stampaInPdf({dir.file("cartella.xlsx")}, dir.file("stampe"));
    ASSERT_EQ(paginePdf(stampa[0]), 1);
    const double scala = scalaDiStampa(stampa[0], dir.file("pagina.pdf"), {"ORVISEL", "Prestazioni", "Portata", "Piede1"});
    for (const char* pdf : {"pagina", "foglio"}) {
        const std::string file = std::string(pdf) == "pagina" ? dir.file("pagina.pdf") : stampa[0];
        const double primo = dove(file, "Piede1").y0, secondo = dove(file, "Piede2").y0, terzo = dove(file, "Piede3").y0;
        SCOPED_TRACE(std::string(pdf) + " " + std::to_string(secondo - primo) + " " + std::to_string(terzo - secondo));
        const double atteso = passo * 72 / 25.4 * (std::string(pdf) == "pagina" ? 1.0 : scala);
        EXPECT_NEAR(secondo - primo, atteso, 0.6);
        EXPECT_NEAR(terzo - secondo, atteso, 0.6);
    }
}
