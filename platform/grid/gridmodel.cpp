#include "gridmodel.h"
#include "platform/basic/vberror.h"

#include <algorithm>

namespace platform {

namespace {
[[noreturn]] void badIndex() { throw VbError(VbError::InvalidProcedureCall, "Subscript out of range"); }
} // namespace

void GridModel::resize()
{
    cells_.resize(rows_);
    for (auto& r : cells_)
        r.resize(cols_);
    colWidths_.resize(cols_, -1);
    colAlignments_.resize(cols_, 0);
    row_ = std::min(row_, std::max(rows_ - 1, 0));
    col_ = std::min(col_, std::max(cols_ - 1, 0));
    changed();
}

void GridModel::setRows(int n)
{
    if (n < 0)
        badIndex();
    rows_ = n;
    fixedRows_ = std::min(fixedRows_, n);
    resize();
}

void GridModel::setCols(int n)
{
    if (n < 0)
        badIndex();
    cols_ = n;
    fixedCols_ = std::min(fixedCols_, n);
    resize();
}

void GridModel::setRow(int r)
{
    if (r < 0 || r >= rows_)
        badIndex();
    row_ = r;
    rowSel_ = r;
    changed();
}

void GridModel::setCol(int c)
{
    if (c < 0 || c >= cols_)
        badIndex();
    col_ = c;
    colSel_ = c;
    changed();
}

const GridModel::Cell* GridModel::cell(int r, int c) const
{
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_)
        return nullptr;
    return &cells_[r][c];
}

GridModel::Cell* GridModel::cell(int r, int c)
{
    return const_cast<Cell*>(static_cast<const GridModel*>(this)->cell(r, c));
}

std::string GridModel::textMatrix(int r, int c) const
{
    const Cell* x = cell(r, c);
    if (!x)
        badIndex();
    return x->text;
}

void GridModel::setTextMatrix(int r, int c, const std::string& text)
{
    Cell* x = cell(r, c);
    if (!x)
        badIndex();
    x->text = text;
    changed();
}

void GridModel::setCellFontBold(bool b)
{
    if (Cell* x = cell(row_, col_)) {
        x->bold = b;
        changed();
    }
}

void GridModel::setCellForeColor(unsigned rgb)
{
    if (Cell* x = cell(row_, col_)) {
        x->foreColor = rgb;
        changed();
    }
}

int GridModel::colWidth(int c) const
{
    if (c < 0 || c >= cols_)
        badIndex();
    return colWidths_[c];
}

void GridModel::setColWidth(int c, int twips)
{
    if (c < 0 || c >= cols_)
        badIndex();
    colWidths_[c] = twips;
    changed();
}

int GridModel::colAlignment(int c) const
{
    if (c < 0 || c >= cols_)
        badIndex();
    return colAlignments_[c];
}

void GridModel::setColAlignment(int c, int alignment)
{
    if (c < 0 || c >= cols_)
        badIndex();
    colAlignments_[c] = alignment;
    changed();
}

std::string GridModel::clip() const
{
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    std::string out;
    for (int r = std::max(r0, 0); r <= r1 && r < rows_; ++r) {
        if (r > r0)
            out += '\r';
        for (int c = std::max(c0, 0); c <= c1 && c < cols_; ++c) {
            if (c > c0)
                out += '\t';
            out += cells_[r][c].text;
        }
    }
    return out;
}

void GridModel::click()
{
    for (const auto& h : clickHandlers_)
        h();
}

} // namespace platform
