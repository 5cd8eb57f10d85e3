#include "workbookwriter.h"
#include "pageflow.h"

#include "platform/basic/regional.h"

#include <QColor>
#include <QString>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace platform::report {

namespace {

constexpr double pxPerMm = 96 / 25.4;   // the workbook's own pixels
constexpr double pointsPerMm = 72 / 25.4;
constexpr double figurePxPerMm = 8;     // figures at about 200 dots an inch
constexpr double sameColumnMm = 2;      // places closer than this share a column
constexpr double maxRowPoints = 409;    // the tallest row a sheet has
constexpr uint8_t paperA4 = 9;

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

// One cell format per look of the texts.
class Formats {
public:
    Formats(lxw_workbook* wb, std::string font) : wb_(wb), font_(std::move(font)) {}
    lxw_format* of(const PageItem& t, int decimals)
    {
        const QColor c(QString::fromStdString(t.colour));
        const lxw_color_t colour = c.isValid() ? static_cast<lxw_color_t>(c.rgb() & 0xffffff) : 0;
        const auto key = std::make_tuple(std::lround(t.size * 2), t.bold, t.italic, t.align, colour, decimals);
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
        if (decimals >= 0)
            format_set_num_format(f, decimals == 0 ? "0" : ("0." + std::string(static_cast<size_t>(decimals), '0')).c_str());
        formats_.emplace(key, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    std::string font_;
    std::map<std::tuple<long, bool, bool, int, lxw_color_t, int>, lxw_format*> formats_;
};

double blockTop(const FlowBlock& b) { return b.figure ? b.figure->y : b.line.y; }

double blockHeight(const FlowBlock& b)
{
    if (b.figure)
        return b.figure->h;
    double h = 0;
    for (const PageItem* t : b.line.texts)
        h = std::max(h, t->h);
    return h;
}

void writePage(lxw_worksheet* ws, const RenderedDocument& d, int page, Formats& formats, FigureImages& images,
               std::vector<QByteArray>& keep)
{
    worksheet_set_paper(ws, paperA4);
    if (d.width > d.height)
        worksheet_set_landscape(ws);
    const std::vector<FlowBlock> flow = pageFlow(d.pages[static_cast<size_t>(page)]);
    const std::vector<double> starts = columnStarts(flow);
    for (size_t c = 0; c < starts.size(); ++c) {
        const double end = c + 1 < starts.size() ? starts[c + 1] : d.width;
        worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                    static_cast<uint32_t>(std::max(8.0, (end - starts[c]) * pxPerMm)), nullptr);
    }
    if (!starts.empty())
        worksheet_set_margins(ws, std::min(starts.front(), 25.0) / 25.4, 0.4, 0.5, 0.5);

    for (size_t i = 0; i < flow.size(); ++i) {
        const FlowBlock& b = flow[i];
        const auto row = static_cast<lxw_row_t>(i);
        // Each row reaches down to the next one, so the sheet keeps the page's spacing.
        const double next = i + 1 < flow.size() ? blockTop(flow[i + 1]) - blockTop(b) : 0;
        const double height = std::max(blockHeight(b), next);
        worksheet_set_row(ws, row, std::min(maxRowPoints, std::max(1.0, height * pointsPerMm)), nullptr);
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
            worksheet_insert_image_buffer_opt(ws, row, col, reinterpret_cast<const unsigned char*>(keep.back().constData()),
                                              static_cast<size_t>(keep.back().size()), &o);
            continue;
        }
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
            if (const auto n = plainNumber(t->text))
                worksheet_write_number(ws, row, col, n->first, formats.of(*t, n->second));
            else
                worksheet_write_string(ws, row, col, t->text.c_str(), formats.of(*t, -1));
            last = col;
            any = true;
        }
    }
}

} // namespace

void writeWorkbook(const RenderedDocument& d, const std::string& path)
{
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw ReportError("cannot write the workbook " + path);
    if (!d.title.empty()) {
        lxw_doc_properties props{};
        props.title = const_cast<char*>(d.title.c_str());
        workbook_set_properties(wb, &props);
    }
    Formats formats(wb, d.fontFamily);
    FigureImages images(d, figurePxPerMm);
    std::vector<QByteArray> keep; // the pictures' data, until the workbook is written
    for (size_t p = 0; p < d.pages.size(); ++p) {
        const std::string name = "Pagina " + std::to_string(p + 1);
        writePage(workbook_add_worksheet(wb, name.c_str()), d, static_cast<int>(p), formats, images, keep);
    }
    if (d.pages.empty())
        workbook_add_worksheet(wb, "Pagina 1");
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR)
        throw ReportError("cannot write the workbook " + path + ": " + lxw_strerror(e));
}

} // namespace platform::report
