// The Word and workbook writers on a page built by hand: what stands where,
// numbers as numbers, pictures and drawings as pictures, and a file that
// cannot be written.
#include "platform/basic/regional.h"
#include "platform/report/rtfwriter.h"
#include "platform/report/workbookwriter.h"
#include "support/documenti.h"
#include "support/tempfolder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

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
    p.push_back(testo(120, 30.4, "12,30 [kW]", 2, 60));
    p.push_back(testo(15, 36, "Prezzo"));
    p.push_back(testo(120, 36, "10500", 2, 60));
    p.push_back(testo(15, 42, "Corrente"));
    p.push_back(testo(120, 42, "21,5", 2, 60));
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
        registerDrawing("prova", [](QPainter& p, const QRectF& r, const auto&) { p.fillRect(r, Qt::red); });
    }
    void TearDown() override { platform::Regional::useSystemLocale(); }
    TempFolder dir;
};

TEST_F(Documenti, WordDocumentReadsInPageOrder)
{
    const auto d = documento(dir.file("logo.png"));
    writeRtf(d, dir.file("scheda.doc"));
    std::ifstream in(dir.file("scheda.doc"), std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(testoRtf(rtf), "Scheda tecnica {1} \\ °C\n"
                             "Potenza frigorifera\t12,30 [kW]\n"
                             "Prezzo\t10500\n"
                             "Corrente\t21,5\n"
                             "\n" // the picture's paragraph
                             "\fDiagramma\n"
                             "\n"); // the drawing's, below it
    EXPECT_EQ(immaginiRtf(rtf), 2);
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos); // A4 in twips
    EXPECT_NE(rtf.find("\\tqr\\tx"), std::string::npos);                    // the figures' right tab stops

    EXPECT_THROW(writeRtf(d, dir.file("manca/scheda.doc")), ReportError);
}

TEST_F(Documenti, WorkbookHasASheetPerPageAndNumbersAsNumbers)
{
    const auto d = documento(dir.file("logo.png"));
    writeWorkbook(d, dir.file("scheda.xlsx"));
    const CartellaXlsx x(dir.file("scheda.xlsx"));
    EXPECT_EQ(x.fogli(), (std::vector<std::string>{"Pagina 1", "Pagina 2"}));
    const auto c1 = x.celle(1);
    // Rows in reading order, labels in the first column, figures in the
    // column that ends where they end.
    EXPECT_EQ(c1.at("A1"), "Scheda tecnica {1} \\ °C");
    EXPECT_EQ(c1.at("A2"), "Potenza frigorifera");
    EXPECT_EQ(c1.at("B2"), "12,30 [kW]");
    EXPECT_EQ(c1.at("B3"), "10500");
    EXPECT_EQ(c1.at("B4"), "21.5");
    const auto condivise = x.stringheCondivise();
    EXPECT_NE(std::find(condivise.begin(), condivise.end(), "12,30 [kW]"), condivise.end());
    EXPECT_EQ(std::find(condivise.begin(), condivise.end(), "10500"), condivise.end()); // a number cell
    EXPECT_EQ(x.celle(2).at("A1"), "Diagramma"); // above the drawing
    EXPECT_EQ(x.immagini(), 2);
    EXPECT_NE(x.foglio(1).find("paperSize=\"9\""), std::string::npos);

    EXPECT_THROW(writeWorkbook(d, dir.file("manca/scheda.xlsx")), ReportError);
}
