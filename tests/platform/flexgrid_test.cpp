/*
 * Drives a grid through its model and through simulated mouse and keyboard input, and checks that
 * the two sides agree. A shared helper fills a grid of four rows and three columns, the top row
 * fixed, either on a bare model or on the one a view hands out through grid(). The view tests
 * place the view in a parent widget, which owns it and deletes it.
 */
#include "platform/grid/flexgrid.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::FlexGrid;
using platform::GridModel;

namespace {
void fill(GridModel& g)
{
    g.setCols(3);
    g.setRows(4);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
}
} // namespace

TEST(GridModel, SelectionAndClip)
{
    GridModel g;
    fill(g);
    g.setRow(1);
    g.setCol(0);
    // Without this collapse, a selection left from an earlier row would stretch to the new one.
    EXPECT_EQ(g.rowSel(), 1); // setting Row collapses the selection
    g.setRowSel(2);
    g.setColSel(2);
    EXPECT_EQ(g.clip(), "1,0\t1,1\t1,2\r2,0\t2,1\t2,2");
    EXPECT_EQ(g.text(), "1,0");
    // Rows run from 0 to 3, so 4 is the first index refused.
    EXPECT_THROW(g.setRow(4), std::exception);
    g.setRows(0);
    EXPECT_EQ(g.rows(), 0);
    EXPECT_EQ(g.fixedRows(), 0);
}

TEST(GridModel, ClickRunsForCodeAndUser)
{
    QWidget parent;
    auto* view = new FlexGrid(&parent);
    parent.resize(400, 200);
    parent.show();
    fill(view->grid());
    int clicks = 0, rowSeen = -1;
    view->grid().onClick([&] {
        ++clicks;
        rowSeen = view->grid().row();
    });
    view->grid().click(); // raised from code
    EXPECT_EQ(clicks, 1);

    const QRect cell = view->visualRect(view->model()->index(2, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rowSeen, 2);
    EXPECT_EQ(view->grid().col(), 1);

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->grid().row(), 3);
    // A click on the fixed row picks nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    // The third click came from the Down key: moving by keyboard runs the handler too.
    EXPECT_EQ(clicks, 3);
}

TEST(GridModel, ColumnWidthsFollowTheScreenResolution)
{
    QWidget parent;
    auto* view = new FlexGrid(&parent);
    fill(view->grid());
    view->grid().setColWidth(1, 1440); // one inch
    EXPECT_EQ(view->columnWidth(1), view->logicalDpiX());
    view->grid().setVisible(false);
    // The parent is never shown here, so isVisible() would be false in either case.
    EXPECT_FALSE(view->isVisibleTo(&parent));
}

TEST(GridModel, CellsUseTheGridsFontAndTabLeavesTheGrid)
{
    QWidget parent;
    QFont small = parent.font();
    small.setPointSizeF(8.25);
    parent.setFont(small);
    auto* view = new FlexGrid(&parent);
    fill(view->grid());
    const QFont shown = view->model()->index(1, 1).data(Qt::FontRole).value<QFont>();
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 8.25);
    EXPECT_FALSE(view->tabKeyNavigation());
}
