#include "rtfwriter.h"
#include "pageflow.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace platform::report {

namespace {

constexpr double twipsPerMm = 1440 / 25.4;
// Figures are painted at about 200 dots an inch.
constexpr double figurePxPerMm = 8;

long twips(double mm) { return std::lround(mm * twipsPerMm); }

// RTF is 7-bit text: characters outside ASCII go as \uN? (N a signed 16-bit
// number, surrogate pairs beyond the basic plane).
std::string escaped(const std::string& utf8)
{
    std::string out;
    const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t' || u == '\n' || u == '\r') {
            out += ' ';
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0x80) {
            out += "\\u" + std::to_string(static_cast<int16_t>(u)) + '?';
        }
    }
    return out;
}

// The colour table: black first, then each colour of the texts.
class Colours {
public:
    int index(const std::string& colour)
    {
        const QColor c(QString::fromStdString(colour));
        const QRgb rgb = c.isValid() ? c.rgb() : qRgb(0, 0, 0);
        const auto found = std::find(list_.begin(), list_.end(), rgb);
        if (found != list_.end())
            return static_cast<int>(found - list_.begin()) + 1;
        list_.push_back(rgb);
        return static_cast<int>(list_.size());
    }
    std::string table() const
    {
        std::string t = "{\\colortbl;";
        for (const QRgb c : list_)
            t += "\\red" + std::to_string(qRed(c)) + "\\green" + std::to_string(qGreen(c)) + "\\blue" +
                 std::to_string(qBlue(c)) + ';';
        return t + '}';
    }

private:
    std::vector<QRgb> list_{qRgb(0, 0, 0)};
};

// The tab-stop position of a text: its left edge, centre or right edge.
double anchor(const PageItem& t) { return t.align == 1 ? t.x + t.w / 2 : t.align == 2 ? t.x + t.w : t.x; }

void writeLine(std::ostream& out, const FlowLine& line, double left, double spaceBefore, Colours& colours)
{
    const PageItem& first = *line.texts.front();
    // A left-aligned first text starts the line at its place; every other
    // text goes to a tab stop of its own.
    const bool indent = first.align == 0;
    const double li = indent ? first.x - left : 0;
    double height = 1;
    for (const PageItem* t : line.texts)
        height = std::max(height, t->h);
    out << "\\pard\\plain\\sl-" << twips(height) << "\\slmult0\\sb" << twips(spaceBefore)
        << "\\li" << twips(li);
    double lastStop = li;
    std::vector<bool> tab(line.texts.size(), false);
    for (size_t i = indent ? 1 : 0; i < line.texts.size(); ++i) {
        const PageItem& t = *line.texts[i];
        const double stop = anchor(t) - left;
        if (stop <= lastStop + 0.5)
            continue; // overlaps the text before it: a blank separates them
        out << (t.align == 1 ? "\\tqc" : t.align == 2 ? "\\tqr" : "") << "\\tx" << twips(stop);
        lastStop = stop;
        tab[i] = true;
    }
    out << ' ';
    for (size_t i = 0; i < line.texts.size(); ++i) {
        const PageItem& t = *line.texts[i];
        out << (tab[i] ? "\\tab" : i > 0 ? " " : "");
        out << "{\\f0\\fs" << std::lround(t.size * 2) << (t.bold ? "\\b" : "") << (t.italic ? "\\i" : "") << "\\cf"
            << colours.index(t.colour) << ' ' << escaped(t.text) << '}';
    }
    out << "\\par\n";
}

void writeFigure(std::ostream& out, FigureImages& images, int page, const PageItem& f, double left, double spaceBefore)
{
    const QByteArray png = images.png(page, f);
    if (png.isEmpty())
        return;
    const QSize px = images.size(f);
    out << "\\pard\\plain\\sb" << twips(spaceBefore) << "\\li" << twips(f.x - left) << "{\\pict\\pngblip\\picw"
        << px.width() << "\\pich" << px.height() << "\\picwgoal" << twips(f.w) << "\\pichgoal" << twips(f.h) << '\n';
    static const char hex[] = "0123456789abcdef";
    for (qsizetype i = 0; i < png.size(); ++i) {
        const auto b = static_cast<unsigned char>(png[i]);
        out << hex[b >> 4] << hex[b & 15];
        if (i % 64 == 63)
            out << '\n';
    }
    out << "}\\par\n";
}

} // namespace

void writeRtf(const RenderedDocument& d, const std::string& path)
{
    // The margins are those the pages' contents leave.
    double left = d.width, top = d.height;
    for (const RenderedPage& p : d.pages)
        for (const PageItem& it : p.items) {
            left = std::min(left, it.x);
            top = std::min(top, it.y);
        }
    left = std::clamp(std::floor(left), 0.0, 25.0);
    top = std::clamp(std::floor(top), 0.0, 25.0);

    Colours colours;
    FigureImages images(d, figurePxPerMm);
    std::ostringstream body;
    for (size_t p = 0; p < d.pages.size(); ++p) {
        if (p > 0)
            body << "\\pard\\plain\\page\n";
        double bottom = top; // where the last block ended, mm
        for (const FlowBlock& b : pageFlow(d.pages[p])) {
            if (b.figure) {
                writeFigure(body, images, static_cast<int>(p), *b.figure, left, std::max(0.0, b.figure->y - bottom));
                bottom = std::max(bottom, b.figure->y + b.figure->h);
            } else {
                writeLine(body, b.line, left, std::max(0.0, b.line.y - bottom), colours);
                double h = 1;
                for (const PageItem* t : b.line.texts)
                    h = std::max(h, t->h);
                bottom = std::max(bottom, b.line.y + h);
            }
        }
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 " << escaped(d.fontFamily)
        << ";}}\n"
        << colours.table() << "\n{\\info{\\title " << escaped(d.title) << "}}\n\\paperw" << twips(d.width)
        << "\\paperh" << twips(d.height) << "\\margl" << twips(left) << "\\margr" << twips(left) << "\\margt"
        << twips(top) << "\\margb" << twips(top) << "\\sectd\n"
        << body.str() << "}\n";
    out.close();
    if (!out)
        throw ReportError("cannot write the Word document " + path);
}

} // namespace platform::report
