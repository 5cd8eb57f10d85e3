#include "renderer.h"
#include "platform/basic/filenames.h"

#include "platform/basic/regional.h"
#include "platform/basic/wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace platform::report {

using platform::dao::Value;

namespace {

std::map<std::string, DrawingPainter>& drawingPainters()
{
    static std::map<std::string, DrawingPainter> painters;
    return painters;
}

// Fonts are measured at this resolution; the layout is then the same on
// every device.
constexpr double kRefPxPerMm = 1200.0 / 25.4;

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QFont makeFont(const std::string& family, double pt, bool bold, bool italic, double pxPerMm)
{
    QFont f(qs(family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pt / 72.0 * 25.4 * pxPerMm))));
    f.setBold(bold);
    f.setItalic(italic);
    // Letters one by one, never a ligature glyph: text copied or searched
    // in a PDF then reads "Offerta", not "O\uFB00erta".
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

constexpr char16_t noBreakSpace = 0x00a0;

// The text as printed: a no-break space, which only keeps words together
// on a line, is a blank.
std::string printed(const QString& line)
{
    QString s = line;
    return s.replace(QChar(noBreakSpace), QChar(' ')).toStdString();
}

// The lines of a text in a box `widthMm` wide: broken at blanks, not at
// no-break spaces; a word wider than the box is broken between its letters,
// so that nothing reaches past the box.
std::vector<std::string> wrap(const std::string& text, double widthMm, const std::string& family, const ReportObject& o)
{
    const QFontMetricsF fm(makeFont(family, o.size, o.bold, o.italic, kRefPxPerMm));
    const double limit = widthMm * kRefPxPerMm;
    auto fits = [&](const QString& s) { return fm.horizontalAdvance(s) <= limit; };
    std::vector<std::string> lines;
    for (const QString& para : qs(text).split('\n')) {
        QString line;
        for (const QString& word : para.split(' ', Qt::SkipEmptyParts)) {
            const QString tryLine = line.isEmpty() ? word : line + ' ' + word;
            if (fits(tryLine)) {
                line = tryLine;
                continue;
            }
            if (fits(word)) {
                lines.push_back(printed(line));
                line = word;
                continue;
            }
            // A word too wide for a line of its own: broken between its
            // letters (a letter with its accents is one), from where the
            // line has room.
            QString start = line.isEmpty() ? QString() : line + ' ', rest = word;
            while (!rest.isEmpty() && !fits(start + rest)) {
                QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, rest);
                qsizetype cut = 0;
                for (qsizetype at = letters.toNextBoundary(); at > 0 && fits(start + rest.left(at));
                     at = letters.toNextBoundary())
                    cut = at;
                if (cut == 0 && !start.isEmpty()) { // no room left here: the next line
                    lines.push_back(printed(line));
                    start.clear();
                    continue;
                }
                if (cut == 0) { // not even one letter fits: it stands alone
                    letters.toStart();
                    cut = std::max<qsizetype>(1, letters.toNextBoundary());
                }
                lines.push_back(printed(start + rest.left(cut)));
                start.clear();
                rest = rest.mid(cut);
            }
            line = start + rest;
        }
        if (!line.isEmpty())
            lines.push_back(printed(line));
    }
    return lines;
}

// A one-line text cut to its box with an ellipsis, so that a long name does
// not print over what stands beside it. Page places are left whole: they are
// short and their numbers come later.
std::string fitLine(const std::string& text, double widthMm, const std::string& family, const ReportObject& o)
{
    if (widthMm <= 0 || text.find("{PageNumber}") != std::string::npos ||
        text.find("{TotalPages}") != std::string::npos)
        return printed(qs(text));
    const QFontMetricsF fm(makeFont(family, o.size, o.bold, o.italic, kRefPxPerMm));
    return printed(fm.elidedText(qs(text), Qt::ElideRight, widthMm * kRefPxPerMm));
}

std::string valueText(const Value& v, const std::string& format)
{
    if (v.isNull())
        return {};
    if (v.isText())
        return v.text();
    const auto& reg = platform::Regional::current();
    if (!format.empty()) {
        const auto dot = format.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(format.size() - dot - 1);
        return reg.fixed(v.toDouble(), decimals);
    }
    if (v.isInteger())
        return std::to_string(v.integer());
    return reg.text(static_cast<float>(v.real()));
}

// The sum of a place's number fields; empty when one of them is.
Value somma(const Record& rec, const TemplatePart& part)
{
    double totale = 0;
    for (size_t i = 0; i <= part.addenda.size(); ++i) {
        const Value v = recordValue(rec, i == 0 ? *part.field : part.addenda[i - 1]);
        if (v.isNull() || v.isText())
            return {};
        totale += v.toDouble();
    }
    return Value(totale);
}

// Fills the {Table.Field[:format]} places of a text; page numbers stay
// places until the pages are counted.
std::string fill(const std::string& tpl, const Record& rec)
{
    std::string out;
    for (const auto& part : parseTemplate(tpl)) {
        if (part.field && !part.addenda.empty())
            out += valueText(somma(rec, part), part.format);
        else if (part.field)
            out += valueText(recordValue(rec, *part.field), part.format);
        else if (!part.pagePlace.empty())
            out += "{" + part.pagePlace + "}";
        else
            out += part.literal;
    }
    return out;
}

// Whether the filled template starts with the value of a number field.
bool startsWithNumber(const std::string& tpl, const Record& rec)
{
    for (const auto& part : parseTemplate(tpl)) {
        if (part.field) {
            const Value v = recordValue(rec, *part.field);
            return !v.isNull() && !v.isText();
        }
        if (!part.pagePlace.empty() || part.literal.find_first_not_of(' ') != std::string::npos)
            return false;
    }
    return false;
}

bool shown(const std::shared_ptr<Expr>& when, const Record& rec)
{
    return !when || evaluate(*when, [&](const FieldRef& f) { return recordValue(rec, f); });
}

// An item placed in the flow of the body, before the pages are cut.
struct Placed {
    PageItem item;
    int record = 0;
};

class Layouter {
public:
    // `blocks` receives the flow span of every embedded row, kept on one page.
    Layouter(const std::string& programFolder, const std::string& family,
             std::vector<std::pair<double, double>>& blocks)
        : folder_(programFolder), family_(family), blocks_(blocks)
    {
    }

    // Lays out one section at (x0, y0); returns its height.
    //
    // Each object is first placed where the layout puts it; then what lies
    // below moves. A growing object that came out taller pushes what lies
    // below its designed bottom down; objects of one row that grow push once,
    // by the most. A growing object that is hidden or empty gives its rows
    // back, but only where no shown object of the section starts within them:
    // two alternative rows at one height leave one row when one shows, and
    // take one row's height away, not two, when neither does. Decorations
    // (boxes, lines) and objects that reach down from above do not hold a
    // row; a growing box stretches round the rows that grew within it. A
    // hidden fixed object leaves its place empty.
    double section(const Report& r, const Section& s, const Record& rec, int lang, double x0, double y0,
                   int recIndex, std::vector<Placed>& out)
    {
        if (!shown(s.when, rec))
            return 0;
        std::vector<const ReportObject*> objs;
        for (const auto& o : s.objects)
            objs.push_back(&o);
        std::stable_sort(objs.begin(), objs.end(), [](auto a, auto b) { return a->y < b->y; });

        struct Posto {
            const ReportObject* o;
            double h;                      // height it takes, 0 when hidden
            size_t firstItem, lastItem;    // its items in `out`
            size_t firstBlock, lastBlock;  // its embedded rows in `blocks_`
        };
        std::vector<Posto> posti;
        for (const ReportObject* o : objs) {
            const size_t item = out.size(), block = blocks_.size();
            const double h = object(r, *o, rec, lang, x0, y0 + o->y, recIndex, out);
            posti.push_back({o, h, item, out.size(), block, blocks_.size()});
        }

        auto decorazione = [](const ReportObject& o) { return o.kind == ObjectKind::Box || o.kind == ObjectKind::Line; };
        auto cresce = [&](const ReportObject& o) { return (o.grow && !decorazione(o)) || o.kind == ObjectKind::Subreport; };
        auto occupa = [&](const Posto& p) { return p.h > 0 && !decorazione(*p.o); };
        // Rows given back: the designed spans of the hidden growing objects,
        // less what a shown object starting within them holds.
        std::vector<std::pair<double, double>> liberi;
        for (const Posto& p : posti) {
            if (!cresce(*p.o) || p.h > 0 || p.o->h <= 0)
                continue;
            std::vector<std::pair<double, double>> parti{{p.o->y, p.o->y + p.o->h}};
            for (const Posto& q : posti) {
                if (!occupa(q) || q.o->y < p.o->y - 1e-6 || q.o->y >= p.o->y + p.o->h - 1e-6)
                    continue;
                const double a = q.o->y, b = q.o->y + std::max(q.o->h, q.h);
                std::vector<std::pair<double, double>> resto;
                for (const auto& [da, a2] : parti) {
                    if (a > da)
                        resto.emplace_back(da, std::min(a2, a));
                    if (b < a2)
                        resto.emplace_back(std::max(da, b), a2);
                }
                parti = std::move(resto);
            }
            for (const auto& pr : parti)
                if (pr.second - pr.first > 1e-6)
                    liberi.push_back(pr);
        }
        std::sort(liberi.begin(), liberi.end());
        std::vector<std::pair<double, double>> uniti; // merged, so that overlapping spans count once
        for (const auto& pr : liberi)
            if (!uniti.empty() && pr.first <= uniti.back().second + 1e-6)
                uniti.back().second = std::max(uniti.back().second, pr.second);
            else
                uniti.push_back(pr);
        // Growth by designed bottom, the largest of each row.
        std::map<long long, double> crescite;
        for (const Posto& p : posti)
            if (cresce(*p.o) && p.h > p.o->h) {
                double& d = crescite[std::llround((p.o->y + p.o->h) * 1000)];
                d = std::max(d, p.h - p.o->h);
            }
        auto shiftAt = [&](double y) {
            double d = 0;
            for (const auto& [fondo, delta] : crescite)
                if (static_cast<double>(fondo) / 1000 <= y + 1e-6)
                    d += delta;
            for (const auto& [da, a] : uniti)
                d -= std::max(0.0, std::min(a, y + 1e-6) - da);
            return d;
        };

        double bottom = 0;
        for (Posto& p : posti) {
            const double dy = shiftAt(p.o->y);
            // A growing box reaches round what grew inside it.
            if (p.o->kind == ObjectKind::Box && p.o->grow && p.h > 0)
                p.h = std::max(0.0, p.o->h + shiftAt(p.o->y + p.o->h) - dy);
            for (size_t k = p.firstItem; k < p.lastItem; ++k) {
                out[k].item.y += dy;
                if (out[k].item.kind == PageItem::Kind::Line)
                    out[k].item.h += dy;
                else if (out[k].item.kind == PageItem::Kind::Box)
                    out[k].item.h = p.h;
            }
            for (size_t k = p.firstBlock; k < p.lastBlock; ++k) {
                blocks_[k].first += dy;
                blocks_[k].second += dy;
            }
            bottom = std::max(bottom, p.o->y + dy + p.h);
        }
        return std::max(0.0, std::max(bottom, s.height + shiftAt(s.height)));
    }

private:
    // Places one object; returns the height it takes.
    double object(const Report& r, const ReportObject& o, const Record& rec, int lang, double x0, double top,
                  int recIndex, std::vector<Placed>& out)
    {
        if (!shown(o.when, rec))
            return 0;
        PageItem it;
        it.x = x0 + o.x;
        it.y = top;
        it.w = o.w;
        it.h = o.h;
        it.colour = o.colour;
        it.fill = o.fill;
        it.lineWidth = o.lineWidth;
        switch (o.kind) {
        case ObjectKind::Text:
        case ObjectKind::Field: {
            const auto tr = o.translations.find(lang);
            const std::string& tpl = tr == o.translations.end() ? o.text : tr->second;
            // Blanks around an empty field (a missing unit, a currency) go.
            const std::string text = QString::fromStdString(fill(tpl, rec)).trimmed().toStdString();
            it.figure = startsWithNumber(tpl, rec);
            it.size = o.size;
            it.bold = o.bold;
            it.italic = o.italic;
            it.align = o.align;
            if (!o.grow) {
                if (!text.empty()) {
                    it.text = fitLine(text, o.w, family_, o);
                    out.push_back({it, recIndex});
                }
                return o.h;
            }
            const double lh = lineHeight(family_, o.size, o.bold, o.italic);
            const auto lines = wrap(text, o.w, family_, o);
            it.figure = it.figure && lines.size() == 1; // a part of a figure is none
            for (size_t i = 0; i < lines.size(); ++i) {
                it.text = lines[i];
                it.y = top + static_cast<double>(i) * lh;
                it.h = lh;
                out.push_back({it, recIndex});
            }
            // Grows to its lines, never below its designed height; empty, it
            // gives its place back.
            return lines.empty() ? 0 : std::max(o.h, static_cast<double>(lines.size()) * lh);
        }
        case ObjectKind::Picture: {
            std::string path;
            if (o.field) {
                const std::string name = lastPathPart(recordValue(rec, *o.field).toString());
                const std::string dir = pathInside(folder_, o.folder);
                if (!name.empty() && !dir.empty())
                    path = dir + "/" + name;
            } else {
                path = pathInside(folder_, o.file);
            }
            std::error_code ec;
            if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
                it.kind = PageItem::Kind::Picture;
                it.file = path;
                out.push_back({it, recIndex});
            }
            return o.h;
        }
        case ObjectKind::Drawing:
            it.kind = PageItem::Kind::Drawing;
            it.drawing = o.drawing;
            for (const FieldRef& f : o.fields)
                it.values.push_back(recordValue(rec, f));
            out.push_back({it, recIndex});
            return o.h;
        case ObjectKind::Line:
            it.kind = PageItem::Kind::Line;
            it.w = x0 + o.w;
            it.h = top - o.y + o.h;
            out.push_back({it, recIndex});
            return std::max(0.0, o.h - o.y);
        case ObjectKind::Box:
            it.kind = PageItem::Kind::Box;
            out.push_back({it, recIndex});
            return o.h;
        case ObjectKind::Subreport: {
            const Report& sub = r.subreport(o.subreport);
            double y = top;
            for (const Record& own : fetchRecords(sub, &rec)) {
                Record merged = rec; // the parent's fields stay reachable
                for (const auto& [k, v] : own)
                    merged[k] = v;
                for (const Section& s : sub.sections)
                    if (s.kind == SectionKind::Detail) {
                        const double h = section(sub, s, merged, lang, x0 + o.x, y, recIndex, out);
                        if (h > 0)
                            blocks_.emplace_back(y, y + h);
                        y += h;
                    }
            }
            return y - top;
        }
        }
        return o.h;
    }

    std::string folder_;
    std::string family_;
    std::vector<std::pair<double, double>>& blocks_;
};

int languageOf(const Report& r, const std::vector<Record>& records)
{
    if (!r.language || records.empty())
        return -1;
    return static_cast<int>(recordValue(records.front(), r.language->ref).toDouble());
}

std::string replaceAll(std::string s, const std::string& what, const std::string& with)
{
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size()))
        s.replace(p, what.size(), with);
    return s;
}

} // namespace

std::vector<std::string> RenderedDocument::texts(int page) const
{
    std::vector<std::string> out;
    for (size_t p = 0; p < pages.size(); ++p)
        if (page < 0 || static_cast<size_t>(page) == p)
            for (const auto& it : pages[p].items)
                if (it.kind == PageItem::Kind::Text)
                    out.push_back(it.text);
    return out;
}

std::string pathInside(const std::string& folder, const std::string& relative)
{
    std::string rel = relative;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    if (rel.empty() || rel.front() == '/' || rel.find(':') != std::string::npos)
        return {};
    std::filesystem::path out(folder);
    for (const auto& part : std::filesystem::path(rel)) {
        const std::string s = part.string();
        if (s == "..")
            return {};
        if (!s.empty() && s != ".")
            out /= part;
    }
    return out.string();
}

RenderedDocument renderReport(const Report& r, const std::string& programFolder)
{
    RenderedDocument doc;
    doc.title = r.name;
    doc.width = r.page.width;
    doc.height = r.page.height;
    doc.fontFamily = r.fontFamily;

    const auto records = fetchRecords(r);
    const int lang = languageOf(r, records);
    const double x0 = r.page.left;

    // The body as one long flow.
    std::vector<Placed> flow;
    std::vector<double> breaks; // flow heights where a new page must start
    std::vector<std::pair<double, double>> blocks; // sections, kept on one page when they fit one
    Layouter lay(programFolder, r.fontFamily, blocks);
    double y = 0;
    const Record none;
    auto band = [&](SectionKind kind, const Record& rec, int index) {
        for (const Section& s : r.sections)
            if (s.kind == kind) {
                if (s.newPage && y > 0)
                    breaks.push_back(y);
                const size_t embeddedRows = blocks.size();
                const double h = lay.section(r, s, rec, lang, x0, y, index, flow);
                const bool embeds = std::any_of(s.objects.begin(), s.objects.end(),
                                                [](const ReportObject& o) { return o.kind == ObjectKind::Subreport; });
                // Embedded reports may run long: they flow row by row, and
                // the section's own part stays with the first row.
                if (!embeds)
                    blocks.emplace_back(y, y + h);
                else if (blocks.size() > embeddedRows)
                    blocks.emplace_back(y, blocks[embeddedRows].second);
                y += h;
            }
    };
    band(SectionKind::ReportHeader, records.empty() ? none : records.front(), 0);
    for (size_t i = 0; i < records.size(); ++i)
        band(SectionKind::Detail, records[i], static_cast<int>(i));
    band(SectionKind::ReportFooter, records.empty() ? none : records.back(), static_cast<int>(records.size()) - 1);

    // The page header and footer of each record, which may grow with its
    // texts (a long offer name): the body keeps clear of the tallest.
    std::vector<std::pair<double, double>> bandBlocks;
    Layouter bandLay(programFolder, r.fontFamily, bandBlocks);
    auto bandHeight = [&](SectionKind kind, const Record& rec) {
        double h = 0;
        for (const Section& s : r.sections)
            if (s.kind == kind) {
                std::vector<Placed> scratch;
                h += std::max(s.height, bandLay.section(r, s, rec, lang, x0, h, 0, scratch));
            }
        return h;
    };
    double headerH = bandHeight(SectionKind::PageHeader, none), footerH = bandHeight(SectionKind::PageFooter, none);
    for (const Record& rec : records) {
        headerH = std::max(headerH, bandHeight(SectionKind::PageHeader, rec));
        footerH = std::max(footerH, bandHeight(SectionKind::PageFooter, rec));
    }
    const double bodyTop = r.page.top + headerH;
    const double bodyBottom = r.page.height - r.page.bottom - footerH;

    // Cut the flow into pages a row at a time: items that start at the same
    // height move to the next page together.
    std::stable_sort(flow.begin(), flow.end(), [](const Placed& a, const Placed& b) { return a.item.y < b.item.y; });
    std::map<size_t, std::pair<double, double>> blockAt; // first item of a section -> the section
    for (const auto& blk : blocks) {
        const auto first = std::lower_bound(flow.begin(), flow.end(), blk.first - 1e-6,
                                            [](const Placed& p, double y) { return p.item.y < y; });
        if (first != flow.end() && first->item.y < blk.second)
            blockAt.emplace(static_cast<size_t>(first - flow.begin()), blk);
    }
    std::vector<int> firstRecord;
    doc.pages.emplace_back();
    firstRecord.push_back(flow.empty() ? 0 : flow.front().record);
    double offset = 0;
    bool pageEmpty = true;
    for (size_t i = 0; i < flow.size();) {
        size_t j = i;
        double rowBottom = 0;
        while (j < flow.size() && flow[j].item.y - flow[i].item.y < 1e-6) {
            const PageItem& it = flow[j].item;
            rowBottom = std::max(rowBottom, it.kind == PageItem::Kind::Line ? std::max(it.y, it.h) : it.y + it.h);
            ++j;
        }
        bool forced = false;
        while (!breaks.empty() && breaks.front() <= flow[i].item.y + 1e-6) {
            forced = true;
            breaks.erase(breaks.begin());
        }
        if (const auto b = blockAt.find(i); b != blockAt.end())
            if (b->second.second - b->second.first <= bodyBottom - bodyTop && bodyTop + b->second.second - offset > bodyBottom + 1e-6)
                forced = true;
        if (!pageEmpty && (forced || bodyTop + rowBottom - offset > bodyBottom + 1e-6)) {
            offset = flow[i].item.y;
            doc.pages.emplace_back();
            firstRecord.push_back(flow[i].record);
        }
        for (size_t k = i; k < j; ++k) {
            PageItem it = flow[k].item;
            it.y += bodyTop - offset;
            if (it.kind == PageItem::Kind::Line)
                it.h += bodyTop - offset;
            doc.pages.back().items.push_back(it);
        }
        pageEmpty = false;
        i = j;
    }

    // Page header and footer on every page, with the page numbers.
    const std::string total = std::to_string(doc.pages.size());
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        const Record& rec = records.empty() ? none : records[static_cast<size_t>(firstRecord[p])];
        std::vector<Placed> extra;
        double hy = r.page.top;
        double fy = r.page.height - r.page.bottom - bandHeight(SectionKind::PageFooter, rec);
        for (const Section& s : r.sections) {
            const size_t from = extra.size();
            if (s.kind == SectionKind::PageHeader)
                hy += lay.section(r, s, rec, lang, x0, hy, 0, extra);
            else if (s.kind == SectionKind::PageFooter)
                fy += lay.section(r, s, rec, lang, x0, fy, 0, extra);
            for (size_t k = from; k < extra.size(); ++k)
                extra[k].item.band = s.kind == SectionKind::PageHeader ? PageItem::Band::PageHeader
                                                                       : PageItem::Band::PageFooter;
        }
        for (auto& e : extra) {
            e.item.text = replaceAll(replaceAll(e.item.text, "{PageNumber}", std::to_string(p + 1)), "{TotalPages}", total);
            doc.pages[p].items.push_back(e.item);
        }
    }
    return doc;
}

double textAscent(const std::string& family, double pt, bool bold, bool italic)
{
    return QFontMetricsF(makeFont(family, pt, bold, italic, kRefPxPerMm)).ascent() / kRefPxPerMm;
}

double textWidth(const std::string& family, double pt, bool bold, bool italic, const std::string& text)
{
    return QFontMetricsF(makeFont(family, pt, bold, italic, kRefPxPerMm)).horizontalAdvance(qs(text)) / kRefPxPerMm;
}

void registerDrawing(const std::string& name, DrawingPainter painter) { drawingPainters()[name] = std::move(painter); }

namespace {

// A picture read as bytes, so that a path in any encoding opens (Qt's own
// file names are UTF-8 only).
QImage pictureFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QImage::fromData(QByteArray::fromStdString(data));
}

} // namespace

void paintPage(QPainter& p, const RenderedDocument& d, int page, double pxPerMm)
{
    if (page < 0 || static_cast<size_t>(page) >= d.pages.size())
        return;
    std::map<std::string, QImage> images;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& it : d.pages[static_cast<size_t>(page)].items) {
        const QRectF rect(it.x * pxPerMm, it.y * pxPerMm, it.w * pxPerMm, it.h * pxPerMm);
        QPen pen(QColor(qs(it.colour)));
        pen.setWidthF(std::max(0.5, it.lineWidth * pxPerMm));
        switch (it.kind) {
        case PageItem::Kind::Text: {
            p.setFont(makeFont(d.fontFamily, it.size, it.bold, it.italic, pxPerMm));
            p.setPen(QColor(qs(it.colour)));
            const int align = (it.align == 1 ? Qt::AlignHCenter : it.align == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
            p.drawText(rect, align | Qt::TextDontClip | Qt::TextSingleLine, qs(it.text));
            break;
        }
        case PageItem::Kind::Picture: {
            auto found = images.find(it.file);
            if (found == images.end())
                found = images.emplace(it.file, pictureFile(it.file)).first;
            const QImage& img = found->second;
            if (img.isNull())
                break;
            const QSizeF fit = QSizeF(img.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            const QRectF target(rect.x() + (rect.width() - fit.width()) / 2, rect.y() + (rect.height() - fit.height()) / 2,
                                fit.width(), fit.height());
            p.drawImage(target, img);
            break;
        }
        case PageItem::Kind::Drawing: {
            const auto painter = drawingPainters().find(it.drawing);
            if (painter != drawingPainters().end()) {
                p.save();
                p.setClipRect(rect);
                painter->second(p, rect, it.values, pxPerMm);
                p.restore();
            }
            break;
        }
        case PageItem::Kind::Line:
            p.setPen(pen);
            p.drawLine(QPointF(it.x * pxPerMm, it.y * pxPerMm), QPointF(it.w * pxPerMm, it.h * pxPerMm));
            break;
        case PageItem::Kind::Box:
            p.setPen(pen);
            p.setBrush(it.fill.empty() ? QBrush(Qt::NoBrush) : QBrush(QColor(qs(it.fill))));
            p.drawRect(rect);
            p.setBrush(Qt::NoBrush);
            break;
        }
    }
    p.restore();
}

namespace {

// The pages `from` to `to` (from 1) of `d` as a PDF made in memory on pages
// of `layout` at `dpi`, so that the file is then written whole: a failure
// leaves an earlier file of that name as it was. `path` names the file in a
// failure.
QByteArray pdfOf(const RenderedDocument& d, const QPageLayout& layout, int dpi, int from, int to,
                 const std::string& path)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&buffer);
        w.setTitle(qs(d.title));
        w.setCreator(QStringLiteral("Orvisel"));
        w.setResolution(dpi);
        w.setPageLayout(layout);
        QPainter p;
        if (!p.begin(&w))
            throw ReportError("cannot write the PDF file " + path);
        const double pxPerMm = w.resolution() / 25.4;
        for (int i = from; i <= to; ++i) {
            if (i > from)
                w.newPage();
            paintPage(p, d, i - 1, pxPerMm);
        }
        if (!p.end())
            throw ReportError("cannot write the PDF file " + path);
    }
    return pdf;
}

void writeDocument(const std::string& path, const QByteArray& data)
{
    WriteFailure why;
    if (!writeWholeFile(path, data, &why))
        throw DocumentNotWritten(why);
}

} // namespace

void writePdf(const RenderedDocument& d, const std::string& path)
{
    const QPageLayout page(QPageSize(QSizeF(d.width, d.height), QPageSize::Millimeter), QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
    writeDocument(path, pdfOf(d, page, 600, 1, static_cast<int>(d.pages.size()), path));
}

void printDocument(const RenderedDocument& d, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setDocName(qs(d.title));
    const int n = static_cast<int>(d.pages.size());
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), n) : n;
    // Printed to a file: made as Save as PDF makes it and written whole, for
    // the printer's own PDF engine empties the file before it writes and
    // drops the failures of its writes (a full disk left a cut document).
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const std::string path = QFile::encodeName(printer.outputFileName()).toStdString();
        writeDocument(path, pdfOf(d, printer.pageLayout(), printer.resolution(), from, to, path));
        return;
    }
    QPainter p;
    if (!p.begin(&printer))
        throw PrinterUnavailable();
    const double pxPerMm = printer.resolution() / 25.4;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        paintPage(p, d, i - 1, pxPerMm);
    }
    p.end();
}

double lineHeight(const std::string& family, double pt, bool bold, bool italic)
{
    return QFontMetricsF(makeFont(family, pt, bold, italic, kRefPxPerMm)).lineSpacing() / kRefPxPerMm;
}

} // namespace platform::report
