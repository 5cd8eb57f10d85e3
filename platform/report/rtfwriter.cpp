#include "rtfwriter.h"
#include "pageflow.h"

#include "platform/basic/wholefile.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <tuple>

namespace platform::report {

namespace {

using Band = PageItem::Band;

constexpr double twipsPerMm = 1440 / 25.4;
// Figures are painted at about 200 dots an inch.
constexpr double figurePxPerMm = 8;

long twips(double mm) { return std::lround(mm * twipsPerMm); }

// The Windows-1252 byte of a character outside ASCII, or 0 when it has none.
unsigned char cp1252(char16_t u)
{
    if (u >= 0xa0 && u <= 0xff)
        return static_cast<unsigned char>(u);
    static const char16_t high[32] = {0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                      0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017d, 0,
                                      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                      0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
    for (int i = 0; i < 32; ++i)
        if (high[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// RTF is 7-bit text: characters outside ASCII go as \uN (N a signed 16-bit
// number, surrogate pairs beyond the basic plane) followed by the one
// fallback character that readers without Unicode show, and that \uc1 tells
// the others to skip: the Windows-1252 byte where there is one, else "?".
std::string escaped(const std::string& utf8)
{
    static const char hex[] = "0123456789abcdef";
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
            out += "\\u" + std::to_string(static_cast<int16_t>(u));
            if (const unsigned char b = cp1252(u)) {
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                out += '?';
            }
        }
    }
    return out;
}

// The colour table: black first, then each colour of the texts and shading.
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

// A line of the page (a rule under the header, above the footer) as a line
// shape placed where it stands.
void writeRule(std::ostream& out, const PageItem& l, int z)
{
    const QColor c(QString::fromStdString(l.colour));
    const long colour = c.isValid() ? c.red() + 256L * c.green() + 65536L * c.blue() : 0;
    constexpr double emuPerMm = 36000;
    out << "{\\shp{\\*\\shpinst\\shpleft" << twips(std::min(l.x, l.w)) << "\\shptop" << twips(std::min(l.y, l.h))
        << "\\shpright" << twips(std::max(l.x, l.w)) << "\\shpbottom" << twips(std::max(l.y, l.h))
        << "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" << z
        << "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn posrelh}{\\sv 1}}{\\sp{\\sn posrelv}{\\sv 1}}"
        << "{\\sp{\\sn lineColor}{\\sv " << colour << "}}{\\sp{\\sn lineWidth}{\\sv "
        << std::lround(l.lineWidth * emuPerMm) << "}}";
    if ((l.w - l.x) * (l.h - l.y) < 0)
        out << "{\\sp{\\sn fFlipV}{\\sv 1}}";
    out << "}}\n";
}

// The page's frame in the document: the margins, and where the header and
// footer stand.
struct Frame {
    double left = 0, right = 0, top = 0, bottom = 0; // margins, mm
    double header = 0, footer = 0;                  // from the paper's top and bottom edges, mm
};

// A paragraph for each line of texts, from `top` down, each where the page
// has it: a line starts at the top of its tallest text and is as high as
// that text's baseline needs, the space between lines goes before them, and
// no line reaches past the next one's top, so a wrapped text's lines each
// keep their own. Texts of other sizes or places on the line are raised or
// lowered to their baselines. A line on a filled box (a heading's bar)
// takes the box's colour as shading, and the lines on it, with an empty
// paragraph below them, the box's height.
class Lines {
public:
    Lines(std::ostream& out, const Frame& f, double paperWidth, const std::string& family, Colours& c)
        : out_(out), frame_(f), width_(paperWidth), family_(family), colours_(c)
    {
    }

    void write(const std::vector<FlowBlock>& flow, double top)
    {
        std::vector<const FlowLine*> lines;
        for (const FlowBlock& b : flow)
            if (!b.figure)
                lines.push_back(&b.line);
        std::vector<long> from(lines.size()), height(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const PageItem* tallest = nullptr;
            double ascent = 0;
            for (const PageItem* t : lines[i]->texts)
                if (const double a = ascentOf(*t); !tallest || a > ascent)
                    tallest = t, ascent = a;
            from[i] = twips(tallest->y);
            height[i] = twips(ascent / baselineShare);
        }
        // The texts' full height: a footer, which readers set from its
        // bottom, keeps its place.
        long last = 0;
        for (const FlowLine* line : lines)
            for (const PageItem* t : line->texts)
                last = std::max(last, twips(t->y + t->h));
        long bottom = twips(top); // where the last paragraph ended, twips
        for (size_t i = 0; i < lines.size(); ++i) {
            const FlowLine& line = *lines[i];
            const PageItem* box = line.shade;
            const bool opens = box && (i == 0 || lines[i - 1]->shade != box);
            const bool closes = box && (i + 1 == lines.size() || lines[i + 1]->shade != box);
            const long next = i + 1 < lines.size() ? from[i + 1] : std::numeric_limits<long>::max();
            if (opens && twips(box->y) > bottom) {
                // Readers paint a shaded paragraph's space before in its
                // colour: the gap above a bar is a paragraph of its own.
                spacer(twips(box->y) - bottom);
                bottom = twips(box->y);
            }
            // Lines on a box reach from its top and each to the next, so
            // the shading is whole; below the last, a shaded paragraph
            // fills the rest of the box.
            const long start = std::max(bottom, opens ? std::min(from[i], twips(box->y)) : from[i]);
            const long end = std::max(start + 20, box && !closes ? next : std::min(from[i] + height[i], next));
            const long boxEnd = closes ? std::min(twips(box->y + box->h), next) : 0;
            const long after = i + 1 == lines.size() ? std::max(0L, last - std::max(end, boxEnd)) : 0;
            paragraph(line, start - bottom, start, end - start, boxEnd > end ? 0 : after);
            bottom = end;
            if (boxEnd > end) {
                spacer(boxEnd - end, box, after);
                bottom = boxEnd;
            }
            bottom += after;
        }
    }

    // An empty paragraph of almost no height, for a page without texts.
    void empty() { spacer(1); }

    // Contents (the page's figures) that the first paragraph written takes
    // in: a reader would give them a paragraph of their own, with a line's
    // height, before it.
    void anchorFigures(std::string contents) { anchored_ = std::move(contents); }

private:
    // An empty paragraph, in the colour of `box` when given.
    void spacer(long height, const PageItem* box = nullptr, long spaceAfter = 0)
    {
        out_ << "\\pard\\plain\\sl-" << height << "\\slmult0";
        if (spaceAfter > 0)
            out_ << "\\sa" << spaceAfter;
        if (box)
            shading(*box, box->x - frame_.left);
        out_ << "\\fs2 " << anchored_ << "\\par\n";
        anchored_.clear();
    }

    // The paragraph across `box`, from `li` on, in its colour.
    void shading(const PageItem& box, double li)
    {
        const int c = colours_.index(box.fill);
        out_ << "\\li" << twips(li) << "\\ri" << std::max(0L, twips(width_ - frame_.right - box.x - box.w))
             << "\\shading10000\\cfpat" << c << "\\cbpat" << c;
    }

    double ascentOf(const PageItem& t) const { return textAscent(family_, t.size, t.bold, t.italic); }

    // Readers set the baseline of an exact-height line at this share of
    // its height; each text is raised or lowered from there to its own
    // baseline on the page.
    static constexpr double baselineShare = 0.8;

    // The shift of `t` in half points (down positive) in a line from `top`
    // of `height` (twips).
    long shift(const PageItem& t, long top, long height) const
    {
        const double onPage = t.y + ascentOf(t);
        const double inLine = (top + baselineShare * height) / twipsPerMm;
        return std::lround((onPage - inLine) * 72 / 25.4 * 2);
    }

    void paragraph(const FlowLine& line, long spaceBefore, long top, long height, long spaceAfter)
    {
        const PageItem& first = *line.texts.front();
        const PageItem* box = line.shade;
        // A left-aligned first text starts the line at its place; every
        // other text goes to a tab stop of its own.
        const bool indent = first.align == 0;
        const double li = box ? box->x - frame_.left : indent ? first.x - frame_.left : 0;
        const double fi = box && indent ? first.x - box->x : 0;
        out_ << "\\pard\\plain\\sl-" << height << "\\slmult0\\sb" << spaceBefore;
        if (spaceAfter > 0)
            out_ << "\\sa" << spaceAfter;
        if (box)
            shading(*box, li);
        else
            out_ << "\\li" << twips(li);
        if (fi > 0)
            out_ << "\\fi" << twips(fi);
        double lastStop = li + fi;
        std::vector<bool> tab(line.texts.size(), false);
        for (size_t i = indent ? 1 : 0; i < line.texts.size(); ++i) {
            const PageItem& t = *line.texts[i];
            const double stop = anchor(t) - frame_.left;
            if (stop <= lastStop + 0.5)
                continue; // overlaps the text before it: a blank separates them
            out_ << (t.align == 1 ? "\\tqc" : t.align == 2 ? "\\tqr" : "") << "\\tx" << twips(stop);
            lastStop = stop;
            tab[i] = true;
        }
        out_ << ' ' << anchored_;
        anchored_.clear();
        for (size_t i = 0; i < line.texts.size(); ++i) {
            const PageItem& t = *line.texts[i];
            out_ << (tab[i] ? "\\tab" : i > 0 ? " " : "");
            out_ << "{\\f0\\fs" << std::lround(t.size * 2) << (t.bold ? "\\b" : "") << (t.italic ? "\\i" : "")
                 << "\\cf" << colours_.index(t.colour);
            if (const long dn = shift(t, top, height))
                out_ << (dn > 0 ? "\\dn" : "\\up") << std::abs(dn);
            out_ << ' ' << escaped(t.text) << '}';
        }
        out_ << "\\par\n";
    }

    std::ostream& out_;
    const Frame& frame_;
    double width_;
    const std::string& family_;
    Colours& colours_;
    std::string anchored_;
};

// A figure as a picture shape placed on the page where the sheet has it,
// in front of the text: the lines beside it keep their places.
void writeFigure(std::ostream& out, FigureImages& images, int page, const PageItem& f, int z)
{
    const QByteArray png = images.png(page, f);
    if (png.isEmpty())
        return;
    const QSize px = images.size(f);
    out << "{\\shp{\\*\\shpinst\\shpleft" << twips(f.x) << "\\shptop" << twips(f.y) << "\\shpright" << twips(f.x + f.w)
        << "\\shpbottom" << twips(f.y + f.h) << "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore"
        << "\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" << z
        << "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn posrelh}{\\sv 1}}{\\sp{\\sn posrelv}{\\sv 1}}"
        << "{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw" << px.width() << "\\pich"
        << px.height() << "\\picwgoal" << twips(f.w) << "\\pichgoal" << twips(f.h) << '\n';
    static const char hex[] = "0123456789abcdef";
    for (qsizetype i = 0; i < png.size(); ++i) {
        const auto b = static_cast<unsigned char>(png[i]);
        out << hex[b >> 4] << hex[b & 15];
        if (i % 64 == 63)
            out << '\n';
    }
    out << "}}}}}\n";
}

// The margins are those the pages' contents leave: the body between the
// page header's and footer's bands, each band where its contents stand.
Frame frameOf(const RenderedDocument& d)
{
    constexpr double none = std::numeric_limits<double>::max();
    double left = none, bodyTop = none, headerTop = none, footerTop = none, footerBottom = 0;
    for (const RenderedPage& p : d.pages)
        for (const PageItem& it : p.items) {
            const double top = it.kind == PageItem::Kind::Line ? std::min(it.y, it.h) : it.y;
            const double bottom = it.kind == PageItem::Kind::Line ? std::max(it.y, it.h) : it.y + it.h;
            left = std::min(left, it.x);
            if (it.band == Band::PageHeader)
                headerTop = std::min(headerTop, top);
            else if (it.band == Band::PageFooter) {
                footerTop = std::min(footerTop, top);
                footerBottom = std::max(footerBottom, bottom);
            } else
                bodyTop = std::min(bodyTop, top);
        }
    Frame f;
    f.left = f.right = left == none ? 15 : std::clamp(std::floor(left), 0.0, 25.0);
    f.top = bodyTop == none ? 15 : std::clamp(std::floor(bodyTop * 10) / 10, 0.0, d.height / 2);
    f.header = headerTop == none ? f.top / 2 : std::min(headerTop, f.top);
    f.bottom = footerTop == none ? f.top : std::clamp(d.height - footerTop, 0.0, d.height / 2);
    f.footer = footerTop == none ? f.bottom / 2 : std::clamp(d.height - footerBottom, 0.0, f.bottom);
    return f;
}

} // namespace

void writeRtf(const RenderedDocument& d, const std::string& path)
{
    const Frame frame = frameOf(d);
    Colours colours;
    FigureImages images(d, figurePxPerMm);
    std::ostringstream body;
    int z = 0;
    for (size_t p = 0; p < d.pages.size(); ++p) {
        // A section a page, with that page's own header and footer (they
        // hold its number and its record).
        const RenderedPage& page = d.pages[p];
        body << (p > 0 ? "\\sect" : "") << "\\sectd\\sbkpage\\headery" << twips(frame.header) << "\\footery"
             << twips(frame.footer) << '\n';
        const auto header = pageFlow(page, Band::PageHeader);
        const auto footer = pageFlow(page, Band::PageFooter);
        for (const auto& [band, flow, top] : {std::tuple{"header", &header, frame.header},
                                              std::tuple{"footer", &footer, d.height - frame.bottom}}) {
            if (flow->empty())
                continue;
            body << "{\\" << band << '\n';
            Lines(body, frame, d.width, d.fontFamily, colours).write(*flow, top);
            body << "}\n";
        }
        // Every figure and rule of the page, the header's and footer's too,
        // placed on the page from its first paragraph.
        std::ostringstream figures;
        for (const FlowBlock& b : pageFlow(page))
            if (b.figure)
                writeFigure(figures, images, static_cast<int>(p), *b.figure, ++z);
        for (const PageItem& it : page.items)
            if (it.kind == PageItem::Kind::Line)
                writeRule(figures, it, ++z);
        const auto flow = pageFlow(page, Band::Body);
        Lines lines(body, frame, d.width, d.fontFamily, colours);
        lines.anchorFigures(figures.str());
        if (std::any_of(flow.begin(), flow.end(), [](const FlowBlock& b) { return !b.figure; }))
            lines.write(flow, frame.top);
        else
            lines.empty();
    }

    std::ostringstream out;
    out << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 " << escaped(d.fontFamily)
        << ";}}\n"
        << colours.table() << "\n{\\info{\\title " << escaped(d.title) << "}}\n\\paperw" << twips(d.width)
        << "\\paperh" << twips(d.height) << "\\margl" << twips(frame.left) << "\\margr" << twips(frame.right)
        << "\\margt" << twips(frame.top) << "\\margb" << twips(frame.bottom) << '\n'
        << body.str() << "}\n";
    const std::string rtf = out.str();
    WriteFailure why;
    if (!writeWholeFile(path, QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())), &why))
        throw DocumentNotWritten(why);
}

} // namespace platform::report
