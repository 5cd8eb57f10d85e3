#include "platform/cad/cadview.h"
#include "platform/cad/drawing.h"
#include "support/discopieno.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using platform::cad::CadView;
using platform::cad::Drawing;
using platform::cad::Entity;

TEST(CadDrawing, SheetsHandlesColoursAndDeletion)
{
    Drawing d;
    d.selectSheet(1);
    d.startSheet("Dgr");
    d.setSheetLayer("0", 7, 1);
    d.line(0, 0, 10, 5);
    const std::string a = d.lastHandle();
    d.circle(1, 1, 0.5);
    d.selectSheet(2);
    d.startSheet("Trt");
    d.setSheetLayer("0", 2, 3);
    d.line(1, 2, 3, 4);
    const std::string b = d.lastHandle();
    d.setColour(b, 5);
    d.setColour("nessuno", 5); // an unknown handle changes nothing

    const auto tutte = d.entities();
    ASSERT_EQ(tutte.size(), 3u);
    std::set<std::string> handles;
    for (const Entity& e : tutte)
        handles.insert(e.handle);
    EXPECT_EQ(handles.size(), 3u);
    EXPECT_EQ(d.entities(2).at(0).colour, 5);
    EXPECT_EQ(d.entities(1).at(0).handle, a);
    EXPECT_EQ(d.entities(1).at(0).sheet, 1);
    EXPECT_EQ(d.sheetName(1), "Dgr");

    // Colours from the table, 7 following the background.
    EXPECT_EQ(platform::cad::tableColour(5, Qt::white), QColor(0, 0, 255));
    EXPECT_EQ(platform::cad::tableColour(7, Qt::white), QColor(Qt::black));
    EXPECT_EQ(platform::cad::tableColour(7, Qt::black), QColor(Qt::white));

    // Selection by "E" and a handle of the current sheet only.
    d.select("E" + a);
    EXPECT_EQ(d.selectionCount(), 0);
    d.select(b);
    EXPECT_EQ(d.selectionCount(), 0);
    d.select("E" + b);
    EXPECT_EQ(d.selectionCount(), 1);
    d.eraseSelection();
    EXPECT_TRUE(d.entities(2).empty());
    d.select("E" + b);
    EXPECT_EQ(d.selectionCount(), 0);

    // Overlay entities go with clearOverlay, the lasting ones stay.
    d.setDrawMode(3);
    d.line(0, 0, 1, 1);
    d.selectSheet(1);
    d.line(0, 0, 2, 2);
    EXPECT_TRUE(d.entities(1).back().overlay);
    d.clearOverlay();
    EXPECT_EQ(d.entities(1).size(), 2u);
    EXPECT_TRUE(d.entities(2).empty());

    // Closing a sheet empties it and forgets its name, the other stays.
    d.closeSheet();
    EXPECT_TRUE(d.entities(1).empty());
    EXPECT_EQ(d.sheetName(1), "");
    EXPECT_EQ(d.sheetName(2), "Trt");
}

TEST(CadDrawing, TextsAnchorByAlignmentAndTurn)
{
    struct Caso {
        const char* allineamento;
        double angolo;
        // where the anchor (10, 5) lies on the text's box: 0 left/bottom, 0.5 centre, 1 right/top
        double fx, fy;
    } casi[] = {{"CB", 0, 0.5, 0.2}, {"CT", 0, 0.5, 1}, {"CM", 0, 0.5, 0.6}, {"RM", 0, 1, 0.6}};
    for (const auto& c : casi) {
        Drawing d;
        d.text(10, 5, c.allineamento, 1, c.angolo, "HHHH");
        const QRectF r = d.extent(); // scene: y downwards
        const double fx = (10 - r.left()) / r.width();
        const double fy = (r.bottom() - -5) / r.height();
        EXPECT_NEAR(fx, c.fx, 0.02) << c.allineamento;
        EXPECT_NEAR(fy, c.fy, 0.25) << c.allineamento;
        EXPECT_GT(r.width(), 2 * r.height()) << c.allineamento;
    }
    Drawing d;
    d.text(10, 5, "CT", 1.2, 90, "X g/kg");
    const QRectF r = d.extent();
    EXPECT_GT(r.height(), 2 * r.width()); // upright
    EXPECT_GT(r.center().x(), 10.5); // its top faces left: the text lies right of the anchor
    EXPECT_NEAR(r.center().y(), -5, 0.01);

    // Hidden texts keep the drawing's extent.
    d.line(0, 0, 1, 1);
    const QRectF prima = d.extent();
    d.setTextsVisible(false);
    EXPECT_EQ(d.extent(), prima);
}

TEST(CadView, FitsZoomsAndExports)
{
    CadView v;
    v.resize(400, 300);
    Drawing& d = v.drawing();
    d.line(-20, 0, 70, 60);
    d.fitView();
    const double adattata = v.transform().m11();
    EXPECT_GT(adattata, 0);
    const QRectF visibile = v.mapToScene(v.viewport()->rect()).boundingRect();
    EXPECT_TRUE(visibile.contains(d.extent()));

    // The wheel zooms in and out by steps; 0 shows everything again.
    QWheelEvent ruota(QPointF(200, 150), v.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.viewport(), &ruota);
    EXPECT_NEAR(v.transform().m11(), adattata * 1.44, adattata * 1e-6);
    QKeyEvent meno(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, "-");
    QApplication::sendEvent(&v, &meno);
    EXPECT_NEAR(v.transform().m11(), adattata * 1.2, adattata * 1e-6);
    QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, "0");
    QApplication::sendEvent(&v, &zero);
    EXPECT_NEAR(v.transform().m11(), adattata, adattata * 1e-6);

    // The picture: the drawing fitted on its background.
    TempFolder dir;
    const std::string png = (dir.path() / "disegno.png").string();
    ASSERT_TRUE(d.savePicture(png, QSize(300, 200)));
    const QImage img(QString::fromStdString(png));
    EXPECT_EQ(img.size(), QSize(300, 200));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_FALSE(d.savePicture((dir.path() / "manca" / "x.png").string(), QSize(10, 10)));

    // On a full disk the picture already there stays whole, no partial file
    // is left beside it, and the reason is told.
    const auto prima = std::filesystem::file_size(png);
    platform::WriteFailure motivo;
    {
        DiscoPieno pieno(64);
        EXPECT_FALSE(d.savePicture(png, QSize(600, 400), &motivo));
    }
    EXPECT_EQ(motivo.fault, platform::WriteFault::DiskFull) << motivo.reason;
    EXPECT_EQ(motivo.file, png);
    EXPECT_EQ(std::filesystem::file_size(png), prima);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(300, 200));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    const std::string nuovo = (dir.path() / "nuovo.png").string();
    {
        DiscoPieno pieno(64);
        EXPECT_FALSE(d.savePicture(nuovo, QSize(600, 400)));
    }
    EXPECT_FALSE(std::filesystem::exists(nuovo));
}
