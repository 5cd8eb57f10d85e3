#pragma once
#include "report.h"
#include "reportdata.h"

#include <functional>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QRectF;

// Turns a report and its records into pages of placed items (millimetres on
// the page), which one painting routine draws on the screen, into a PDF and
// on a printer. The items keep their texts, so what a page says can be read
// back without any device.
namespace platform::report {

struct PageItem {
    enum class Kind { Text, Picture, Line, Box, Drawing } kind = Kind::Text;
    double x = 0, y = 0, w = 0, h = 0; // line: from (x, y) to (w, h)
    std::string text;
    // A text that starts with the value of a number field (a figure and its
    // unit): a workbook may keep it as a number. Names and other texts stay
    // text, however they read.
    bool figure = false;
    double size = 9;
    bool bold = false, italic = false;
    int align = 0;
    std::string colour = "#000000";
    std::string fill;
    double lineWidth = 0.2;
    std::string file; // picture: a checked path inside the program folder
    std::string drawing;                           // drawing: the painter's name
    std::vector<platform::dao::Value> values;      // drawing: its fields' values
    // Where the item comes from: the body, or the page header or footer
    // repeated on every page.
    enum class Band { Body, PageHeader, PageFooter } band = Band::Body;
};

// Paints a drawing object into `area` (device pixels) from its values;
// `pxPerMm` device pixels make a millimetre of the page, so that lines keep
// their widths on paper and on the screen.
using DrawingPainter =
    std::function<void(QPainter&, const QRectF& area, const std::vector<platform::dao::Value>&, double pxPerMm)>;
// Registers the painter of the drawings named `name`; a drawing without a
// painter paints nothing.
void registerDrawing(const std::string& name, DrawingPainter painter);

// The height, mm, of a line of text of `pt` points in font `family`: how
// far apart a wrapped text's lines stand.
double lineHeight(const std::string& family, double pt, bool bold, bool italic);

struct RenderedPage {
    std::vector<PageItem> items;
};

struct RenderedDocument {
    std::string title;
    double width = 210, height = 297;
    std::string fontFamily;
    std::vector<RenderedPage> pages;

    // The text items of one page (or of every page with -1), in drawing order.
    std::vector<std::string> texts(int page = -1) const;
};

// Lays the report out. Pictures are looked for inside `programFolder` only.
// Needs a GUI application (fonts are measured). Throws ReportError.
RenderedDocument renderReport(const Report& r, const std::string& programFolder);

// The path of `relative` inside `folder`, or "" when it would leave it
// (absolute paths, ".." parts).
std::string pathInside(const std::string& folder, const std::string& relative);

// How far below its top a text's baseline is drawn, in millimetres.
double textAscent(const std::string& family, double pt, bool bold, bool italic);
// How wide a one-line text is drawn, in millimetres.
double textWidth(const std::string& family, double pt, bool bold, bool italic, const std::string& text);

// Draws one page with `pxPerMm` device pixels a millimetre.
void paintPage(QPainter& p, const RenderedDocument& d, int page, double pxPerMm);

// Writes every page to a PDF file, whole or not at all (an earlier file of
// that name kept). Throws ReportError when it cannot: DocumentNotWritten
// with the file and the cause.
void writePdf(const RenderedDocument& d, const std::string& path);

// Prints the pages the printer's range asks for (all when it asks none). A
// printer that prints to a PDF file writes it as writePdf does, on the
// printer's paper at its resolution, and throws as it does; a printer that
// cannot be used throws PrinterUnavailable.
void printDocument(const RenderedDocument& d, QPrinter& printer);

} // namespace platform::report
