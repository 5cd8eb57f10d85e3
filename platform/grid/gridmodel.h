#pragma once
#include "platform/basic/controls.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The data of a result grid, kept apart from any window so that the engine
// can fill it headless; the grid widget shows it and raises Click.
// Rows and columns count from 0; fixed rows and columns come first.
class GridModel : public ValueControl {
public:
    int rows() const { return rows_; }
    void setRows(int n);
    int cols() const { return cols_; }
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n) { fixedRows_ = n; changed(); }
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n) { fixedCols_ = n; changed(); }

    // The current cell; setting Row or Col also collapses the selection to it,
    // as the old grid did.
    int row() const { return row_; }
    void setRow(int r);
    int col() const { return col_; }
    void setCol(int c);
    int rowSel() const { return rowSel_; }
    void setRowSel(int r) { rowSel_ = r; changed(); }
    int colSel() const { return colSel_; }
    void setColSel(int c) { colSel_ = c; changed(); }

    std::string textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const std::string& text);
    // The current cell's text.
    std::string text() const { return textMatrix(row_, col_); }
    void setText(const std::string& t) { setTextMatrix(row_, col_, t); }
    std::string valueText() const override { return text(); }

    bool cellFontBold() const { return cell(row_, col_) ? cell(row_, col_)->bold : false; }
    void setCellFontBold(bool b);
    bool isBold(int r, int c) const { return cell(r, c) && cell(r, c)->bold; }
    unsigned cellForeColor(int r, int c) const { return cell(r, c) ? cell(r, c)->foreColor : 0; }
    void setCellForeColor(unsigned rgb);

    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    int colAlignment(int c) const;
    void setColAlignment(int c, int alignment);

    // Text of the selected range: a tab between cells, a carriage return between rows.
    std::string clip() const;

    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; changed(); }
    int highLight() const { return highLight_; }
    void setHighLight(int h) { highLight_ = h; }
    int mergeCells() const { return mergeCells_; }
    void setMergeCells(int m) { mergeCells_ = m; }
    std::string tag() const { return tag_; }
    void setTag(const std::string& t) { tag_ = t; }

    // Click handlers run for a user's click and for code that raises it.
    void onClick(std::function<void()> handler) { clickHandlers_.push_back(std::move(handler)); }
    void click();
    // Called after every change, so that a view can refresh.
    void onChanged(std::function<void()> handler) { changedHandler_ = std::move(handler); }

private:
    struct Cell {
        std::string text;
        bool bold = false;
        unsigned foreColor = 0;
    };
    const Cell* cell(int r, int c) const;
    Cell* cell(int r, int c);
    void resize();
    void changed() const
    {
        if (changedHandler_)
            changedHandler_();
    }

    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    std::vector<std::vector<Cell>> cells_ = std::vector<std::vector<Cell>>(2, std::vector<Cell>(2));
    std::vector<int> colWidths_ = std::vector<int>(2, -1);
    std::vector<int> colAlignments_ = std::vector<int>(2, 0);
    bool visible_ = true;
    int highLight_ = 1, mergeCells_ = 0;
    std::string tag_;
    std::vector<std::function<void()>> clickHandlers_;
    std::function<void()> changedHandler_;
};

} // namespace platform
