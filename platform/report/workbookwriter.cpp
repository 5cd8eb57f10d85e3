#include "workbookwriter.h"
#include "pageflow.h"

#include "platform/basic/regional.h"
#include "platform/basic/wholefile.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <tuple>

namespace platform::report {

namespace {

constexpr double pxPerMm = 96 / 25.4;   // the workbook's own pixels
constexpr double pointsPerPx = 72.0 / 96;
constexpr double figurePxPerMm = 8;     // figures at about 200 dots an inch
constexpr double sameColumnMm = 2;      // places closer than this share a column
constexpr double maxRowPoints = 409;    // the tallest row a sheet has
constexpr uint8_t paperA4 = 9;
constexpr qsizetype maxCellText = 32767; // characters a cell holds
// The workbook's own font, by whose digits a reader measures the columns:
// one that readers have, or a font of the same widths (Liberation Sans), so
// the columns come out as wide as written.
constexpr const char* sheetFont = "Arial";
constexpr double sheetFontPoints = 10;

// The column starts of a page: the places of its texts and figures, and the
// right edges of its right-aligned texts, those closer than sameColumnMm
// taken as one.
std::vector<double> columnStarts(const std::vector<FlowBlock>& flow)
{
    std::vector<double> xs;
    for (const FlowBlock& b : flow) {
        if (b.figure)
            xs.push_back(b.figure->x);
        for (const PageItem* t : b.line.texts) {
            xs.push_back(t->x);
            if (t->align == 2)
                xs.push_back(t->x + t->w);
        }
    }
    std::sort(xs.begin(), xs.end());
    std::vector<double> starts;
    for (const double x : xs)
        if (starts.empty() || x - starts.back() >= sameColumnMm)
            starts.push_back(x);
    return starts;
}

lxw_col_t columnOf(const std::vector<double>& starts, double x)
{
    const auto after = std::upper_bound(starts.begin(), starts.end(), x + sameColumnMm / 2);
    return static_cast<lxw_col_t>(std::max<std::ptrdiff_t>(0, after - starts.begin() - 1));
}

// A text that is a plain number as the regional rules write it, read back;
// with the count of its decimals.
std::optional<std::pair<double, int>> plainNumber(const std::string& text)
{
    const Regional& r = Regional::current();
    const auto v = r.parseTyped(text);
    if (!v)
        return std::nullopt;
    const auto sep = text.find(r.decimalSeparator);
    const int decimals = sep == std::string::npos ? 0 : static_cast<int>(text.size() - sep - 1);
    if (decimals > 6 || r.fixed(*v, decimals) != text)
        return std::nullopt;
    return std::make_pair(*v, decimals);
}

// A figure: a plain number, alone or followed by its unit ("4000 m³/h",
// "12,30 [kW]"), which the cell's number format then shows beside it.
struct Figure {
    double value = 0;
    std::string format; // the number format: decimals, and the unit quoted
};

std::optional<Figure> figureOf(const std::string& text)
{
    std::string number = text, unit;
    if (const auto blank = text.find(' '); blank != std::string::npos) {
        number = text.substr(0, blank);
        unit = text.substr(blank);
        // A unit is a short word of its own: no digits, nothing the format
        // would read as a code of its own.
        const QString u = QString::fromStdString(unit).trimmed();
        if (u.isEmpty() || u.size() > 12 || u.contains(QRegularExpression(R"([0-9"\\])")))
            return std::nullopt;
    }
    const auto n = plainNumber(number);
    if (!n)
        return std::nullopt;
    std::string format = n->second == 0 ? "0" : "0." + std::string(static_cast<size_t>(n->second), '0');
    if (!unit.empty())
        format += '"' + unit + '"';
    return Figure{n->first, format};
}

// A text as a cell holds it: valid UTF-8 (what is not becomes U+FFFD), a
// text that reads as the file format's own character escape (_xHHHH_)
// escaped so it stays as written, and a text too long for a cell cut with
// an ellipsis, so the cut shows.
std::string cellText(const std::string& text)
{
    static const QRegularExpression escapeLike("_(x[0-9A-Fa-f]{4}_)");
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    auto stored = [](QString t) { return t.replace(escapeLike, "_x005F_\\1"); };
    QString out = stored(s);
    for (qsizetype keep = s.size(); out.size() > maxCellText;) {
        keep -= out.size() - maxCellText + 1;
        if (keep > 0 && s[keep - 1].isHighSurrogate())
            --keep;
        out = stored(s.left(std::max<qsizetype>(keep, 0)) + QChar(0x2026));
    }
    return out.toStdString();
}

// One cell format per look of the texts.
class Formats {
public:
    Formats(lxw_workbook* wb, std::string font) : wb_(wb), font_(std::move(font)) {}
    // The format of text `t`, with a number format ("" for a text cell) and
    // the fill of the box it stands on ("" for none).
    lxw_format* of(const PageItem& t, const std::string& numberFormat, const std::string& fill)
    {
        const lxw_color_t colour = rgb(t.colour, 0);
        const auto key = std::make_tuple(std::lround(t.size * 2), t.bold, t.italic, t.align, colour, numberFormat, fill);
        auto found = formats_.find(key);
        if (found != formats_.end())
            return found->second;
        lxw_format* f = workbook_add_format(wb_);
        format_set_font_name(f, font_.c_str());
        format_set_font_size(f, t.size);
        if (t.bold)
            format_set_bold(f);
        if (t.italic)
            format_set_italic(f);
        if (colour != 0)
            format_set_font_color(f, colour);
        format_set_align(f, t.align == 1 ? LXW_ALIGN_CENTER : t.align == 2 ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (!numberFormat.empty())
            format_set_num_format(f, numberFormat.c_str());
        shade(f, fill);
        formats_.emplace(key, f);
        return f;
    }
    // The format of an empty cell under a rule of the page (a line across
    // it): its top border, as thick and in the colour of the line.
    lxw_format* rule(const PageItem& line)
    {
        uint8_t style = LXW_BORDER_THICK;
        if (line.lineWidth < 0.35)
            style = LXW_BORDER_THIN;
        else if (line.lineWidth < 0.7)
            style = LXW_BORDER_MEDIUM;
        const lxw_color_t colour = rgb(line.colour, 0);
        const auto key = std::make_pair(style, colour);
        auto found = rules_.find(key);
        if (found != rules_.end())
            return found->second;
        lxw_format* f = workbook_add_format(wb_);
        format_set_font_name(f, sheetFont);
        format_set_font_size(f, sheetFontPoints);
        format_set_top(f, style);
        format_set_top_color(f, colour == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : colour); // 0 is "none" here
        return rules_.emplace(key, f).first->second;
    }
    // The format of an empty cell on a box filled with `fill`.
    lxw_format* blank(const std::string& fill)
    {
        auto found = blanks_.find(fill);
        if (found != blanks_.end())
            return found->second;
        lxw_format* f = workbook_add_format(wb_);
        format_set_font_name(f, sheetFont);
        format_set_font_size(f, sheetFontPoints);
        shade(f, fill);
        return blanks_.emplace(fill, f).first->second;
    }

private:
    static lxw_color_t rgb(const std::string& colour, lxw_color_t otherwise)
    {
        const QColor c(QString::fromStdString(colour));
        return c.isValid() ? static_cast<lxw_color_t>(c.rgb() & 0xffffff) : otherwise;
    }
    static void shade(lxw_format* f, const std::string& fill)
    {
        if (fill.empty())
            return;
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, rgb(fill, LXW_COLOR_WHITE));
    }

    lxw_workbook* wb_;
    std::string font_;
    std::map<std::tuple<long, bool, bool, int, lxw_color_t, std::string, std::string>, lxw_format*> formats_;
    std::map<std::string, lxw_format*> blanks_;
    std::map<std::pair<uint8_t, lxw_color_t>, lxw_format*> rules_;
};

// A row of the sheet: a block of the page's flow, or a rule of the page (a
// line across it, under the header, above the footer), which the row below
// it shows as its cells' top border.
struct Row {
    const FlowBlock* block = nullptr;
    const PageItem* rule = nullptr;
};

double blockTop(const FlowBlock& b) { return b.figure ? b.figure->y : b.line.y; }

// A figure's height, or that of the tallest line of text: a text's own
// line, not the box it stands in, which may reach over the next line of a
// wrapped text beside it (the page number beside a footer's first line).
double blockHeight(const FlowBlock& b, const std::string& family)
{
    if (b.figure)
        return b.figure->h;
    double h = 0;
    for (const PageItem* t : b.line.texts)
        h = std::max(h, std::min(t->h, lineHeight(family, t->size, t->bold, t->italic)));
    return h;
}

double rowTop(const Row& r) { return r.block ? blockTop(*r.block) : r.rule->y; }

// The page's rows, top to bottom: its blocks and its horizontal rules.
std::vector<Row> rowsOf(const RenderedPage& page, const std::vector<FlowBlock>& flow)
{
    std::vector<Row> rows;
    for (const FlowBlock& b : flow)
        rows.push_back({&b, nullptr});
    for (const PageItem& it : page.items)
        if (it.kind == PageItem::Kind::Line && std::abs(it.h - it.y) < 0.01 && std::abs(it.w - it.x) > 0.01)
            rows.push_back({nullptr, &it});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return rowTop(a) < rowTop(b); });
    return rows;
}

// The right edge of the page's contents.
double rightEdge(const std::vector<FlowBlock>& flow)
{
    double right = 0;
    for (const FlowBlock& b : flow) {
        if (b.figure)
            right = std::max(right, b.figure->x + b.figure->w);
        for (const PageItem* t : b.line.texts)
            right = std::max(right, t->x + t->w);
        if (b.line.shade)
            right = std::max(right, b.line.shade->x + b.line.shade->w);
    }
    return right;
}

// The rows' tops on the sheet, in the workbook's whole pixels (a reader
// draws a row to whole pixels, cutting what is left over), and the bottom
// of the last: each row where the page has its line, but never above the
// bottom of the tallest line of the row before, so the lines of a wrapped
// text do not print into one another; a picture lies over the rows below.
std::vector<long> rowTops(const std::vector<Row>& rows, const std::string& family)
{
    // Whole pixels enough for `mm`, a rounding error in `mm` not adding one.
    auto pixels = [](double mm) { return static_cast<long>(std::ceil(mm * pxPerMm - 0.01)); };
    auto rowHeight = [&](const Row& r) { return r.block ? blockHeight(*r.block, family) : 0; };
    std::vector<long> tops;
    long reach = 0; // the lowest the next row may start
    for (const Row& r : rows) {
        tops.push_back(std::max(std::lround(rowTop(r) * pxPerMm), reach));
        reach = tops.back() + (r.block && !r.block->figure ? pixels(rowHeight(r)) : 1);
    }
    if (!rows.empty())
        tops.push_back(tops.back() + std::max(1L, pixels(rowHeight(rows.back()))));
    return tops;
}

// A failure of the library while the workbook is made, with the system's
// error of that moment: a temporary file that did not fit on the disk (a
// picture goes through one, and then reads back as no picture). Only a full
// or failing disk is taken from it, and it is cleared as the workbook starts.
class WorkbookFault : public ReportError {
public:
    WorkbookFault(const std::string& what, int errnum) : ReportError(what), errnum(errnum) {}
    int errnum;
};

void write(lxw_error e, const std::string& what)
{
    if (e != LXW_NO_ERROR)
        throw WorkbookFault("cannot write " + what + " into the workbook: " + lxw_strerror(e), errno);
}

// The workbook `path` not written for `why`: a full disk or a failing one
// as such, any other failure in the library's words.
DocumentNotWritten notWritten(const std::string& path, int errnum, const std::string& why)
{
    WriteFault fault = errnum ? writeFault(errnum, path) : WriteFault::Other;
    if (fault != WriteFault::DiskFull && fault != WriteFault::DiskError)
        fault = WriteFault::Other;
    return DocumentNotWritten({path, fault, why});
}

void writePage(lxw_worksheet* ws, const RenderedDocument& d, int page, Formats& formats, FigureImages& images,
               std::vector<QByteArray>& keep)
{
    worksheet_set_paper(ws, paperA4);
    if (d.width > d.height)
        worksheet_set_landscape(ws);
    const std::vector<FlowBlock> flow = pageFlow(d.pages[static_cast<size_t>(page)]);
    const std::vector<double> starts = columnStarts(flow);
    // The columns span the page's contents and the margins the rest of the
    // paper, so a sheet prints one page across; fitting to the width keeps
    // it so in a reader that draws columns wider.
    const double right = std::max(rightEdge(flow), starts.empty() ? 0.0 : starts.back() + 2);
    for (size_t c = 0; c < starts.size(); ++c) {
        const double end = c + 1 < starts.size() ? starts[c + 1] : right;
        worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                    static_cast<uint32_t>(std::max(8.0, (end - starts[c]) * pxPerMm)), nullptr);
    }
    if (!flow.empty()) {
        const double top = blockTop(flow.front());
        const double bottom = blockTop(flow.back()) + blockHeight(flow.back(), d.fontFamily);
        auto inches = [](double mm) { return std::clamp(mm - 1, 0.0, 25.0) / 25.4; };
        worksheet_set_margins(ws, inches(starts.front()), inches(d.width - right), inches(top),
                              inches(d.height - bottom));
    }
    worksheet_fit_to_pages(ws, 1, 0);

    // Each row reaches down to the next one, so the sheet keeps the page's
    // spacing and its height; a space taller than a row can be (the gap
    // above the footer of a page with little on it) takes empty rows after
    // it, so that the footer stays at the page's foot.
    const std::vector<Row> rows = rowsOf(d.pages[static_cast<size_t>(page)], flow);
    const std::vector<long> tops = rowTops(rows, d.fontFamily);
    const long tallest = static_cast<long>(maxRowPoints / pointsPerPx);
    lxw_row_t next = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto row = next;
        const long height = std::max(1L, tops[i + 1] - tops[i]);
        const long parts = (height + tallest - 1) / tallest;
        for (long k = 0; k < parts; ++k)
            worksheet_set_row(ws, next++, static_cast<double>(height / parts + (k < height % parts)) * pointsPerPx,
                              nullptr);
        if (rows[i].rule) {
            const PageItem& line = *rows[i].rule;
            for (size_t c = 0; c < starts.size(); ++c)
                if (starts[c] >= std::min(line.x, line.w) - sameColumnMm / 2 &&
                    starts[c] < std::max(line.x, line.w) - sameColumnMm / 2)
                    worksheet_write_blank(ws, row, static_cast<lxw_col_t>(c), formats.rule(line));
            continue;
        }
        const FlowBlock& b = *rows[i].block;
        if (b.figure) {
            const QByteArray png = images.png(page, *b.figure);
            if (png.isEmpty())
                continue;
            keep.push_back(png);
            const lxw_col_t col = columnOf(starts, b.figure->x);
            const QSize px = images.size(*b.figure);
            lxw_image_options o{};
            o.x_offset = static_cast<int32_t>(std::lround((b.figure->x - starts[col]) * pxPerMm));
            o.x_scale = b.figure->w * pxPerMm / std::max(1, px.width());
            o.y_scale = b.figure->h * pxPerMm / std::max(1, px.height());
            // Placed by its corner and sized by itself, not by the cells
            // it covers: a reader that draws the columns wider keeps its shape.
            o.object_position = LXW_OBJECT_DONT_MOVE_DONT_SIZE;
            write(worksheet_insert_image_buffer_opt(ws, row, col,
                                                    reinterpret_cast<const unsigned char*>(keep.back().constData()),
                                                    static_cast<size_t>(keep.back().size()), &o),
                  "a picture");
            continue;
        }
        // A line on a filled box (a heading's bar): the box's cells take its
        // colour, so that white text stays readable.
        const std::string fill = b.line.shade ? b.line.shade->fill : std::string();
        if (b.line.shade)
            for (size_t c = 0; c < starts.size(); ++c)
                if (starts[c] >= b.line.shade->x - sameColumnMm / 2 &&
                    starts[c] < b.line.shade->x + b.line.shade->w - sameColumnMm / 2)
                    worksheet_write_blank(ws, row, static_cast<lxw_col_t>(c), formats.blank(fill));
        lxw_col_t last = 0;
        bool any = false;
        for (const PageItem* t : b.line.texts) {
            // A text lies in the column of its left edge, centre or right
            // edge, as it is aligned; two texts in one column: the second
            // takes the next free cell.
            const double at = t->align == 2 ? t->x + t->w - sameColumnMm : t->align == 1 ? t->x + t->w / 2 : t->x;
            lxw_col_t col = columnOf(starts, at);
            if (any && col <= last)
                col = last + 1;
            if (const auto n = t->figure ? figureOf(t->text) : std::nullopt)
                write(worksheet_write_number(ws, row, col, n->value, formats.of(*t, n->format, fill)), "a number");
            else
                write(worksheet_write_string(ws, row, col, cellText(t->text).c_str(), formats.of(*t, "", fill)),
                      "a text");
            last = col;
            any = true;
        }
    }
}

} // namespace

void writeWorkbook(const RenderedDocument& d, const std::string& path, const std::string& pageName)
{
    // The workbook is made in a folder of its own and then written beside
    // the target and renamed over it once whole: a failure leaves an earlier
    // workbook of that name as it was.
    errno = 0;
    const QTemporaryDir work;
    if (!work.isValid())
        throw notWritten(path, errno, "no folder for temporary files");
    const std::string made = work.filePath("workbook.xlsx").toStdString();
    lxw_workbook* wb = workbook_new(made.c_str());
    if (!wb)
        throw notWritten(path, errno, "the workbook cannot be made");
    try {
        if (!d.title.empty()) {
            lxw_doc_properties props{};
            const std::string title = cellText(d.title);
            props.title = const_cast<char*>(title.c_str());
            workbook_set_properties(wb, &props);
        }
        // The default cell format, the first one the workbook holds.
        format_set_font_name(STAILQ_FIRST(wb->formats), sheetFont);
        format_set_font_size(STAILQ_FIRST(wb->formats), sheetFontPoints);
        Formats formats(wb, d.fontFamily);
        FigureImages images(d, figurePxPerMm);
        std::vector<QByteArray> keep; // the pictures' data, until the workbook is written
        for (size_t p = 0; p < d.pages.size(); ++p) {
            const std::string name = pageName + " " + std::to_string(p + 1);
            writePage(workbook_add_worksheet(wb, name.c_str()), d, static_cast<int>(p), formats, images, keep);
        }
        if (d.pages.empty())
            workbook_add_worksheet(wb, (pageName + " 1").c_str());
        errno = 0;
        const lxw_error e = workbook_close(wb);
        wb = nullptr;
        if (e != LXW_NO_ERROR)
            throw WorkbookFault(lxw_strerror(e), errno);
    } catch (const WorkbookFault& f) {
        // Closing writes the file; what it writes is thrown away with the folder.
        if (wb)
            workbook_close(wb);
        throw notWritten(path, f.errnum, f.what());
    } catch (...) {
        if (wb)
            workbook_close(wb);
        throw;
    }
    QFile file(QString::fromStdString(made));
    if (!file.open(QIODevice::ReadOnly))
        throw notWritten(path, 0, file.errorString().toStdString());
    WriteFailure why;
    if (!writeWholeFile(path, file.readAll(), &why))
        throw DocumentNotWritten(why);
}

} // namespace platform::report
