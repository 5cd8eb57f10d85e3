#include "flexgrid.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QFontMetrics>
#include <QStyle>
#include <QProxyStyle>

namespace platform {

class FlexGrid::Adapter : public QAbstractTableModel {
public:
    Adapter(const GridModel& g, const QWidget& view) : QAbstractTableModel(nullptr), g_(g), view_(view) {}
    int rowCount(const QModelIndex& = {}) const override { return g_.rows(); }
    int columnCount(const QModelIndex& = {}) const override { return g_.cols(); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        const int r = i.row(), c = i.column();
        const bool fixed = r < g_.fixedRows() || c < g_.fixedCols();
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(g_.textMatrix(r, c));
        case Qt::FontRole: {
            QFont f = view_.font(); // the form's font, not the application's
            f.setBold(g_.isBold(r, c));
            return f;
        }
        case Qt::ForegroundRole:
            if (selected(r, c) && !fixed)
                return QApplication::palette().highlightedText();
            if (const unsigned rgb = g_.cellForeColor(r, c))
                return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); // stored as 0x00BBGGRR
            return {};
        case Qt::BackgroundRole:
            if (fixed)
                return QApplication::palette().button();
            if (selected(r, c))
                return QApplication::palette().highlight();
            return {};
        case Qt::TextAlignmentRole: {
            const int a = g_.colAlignment(c);
            const Qt::Alignment h = a == 4 ? Qt::AlignHCenter : (a >= 6 ? Qt::AlignRight : Qt::AlignLeft);
            return QVariant::fromValue(h | Qt::AlignVCenter);
        }
        default:
            return {};
        }
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    bool selected(int r, int c) const
    {
        if (g_.highLight() == 0 || g_.rowSel() < 0)
            return false;
        const int r0 = std::min(g_.row(), g_.rowSel()), r1 = std::max(g_.row(), g_.rowSel());
        const int c0 = std::min(g_.col(), g_.colSel()), c1 = std::max(g_.col(), g_.colSel());
        return r >= r0 && r <= r1 && c >= c0 && c <= c1;
    }
    const GridModel& g_;
    const QWidget& view_;
};

namespace {
// The room a cell keeps beside its text shrinks with a window shown smaller
// to fit the screen, as the columns do.
class StileGriglia : public QProxyStyle {
public:
    explicit StileGriglia(const double& zoom) : zoom_(zoom) {}
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        return m == PM_FocusFrameHMargin ? static_cast<int>(std::lround(v * zoom_)) : v;
    }

private:
    const double& zoom_;
};

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), adapter_(new Adapter(grid_, *this))
{
    adapter_->setParent(this);
    auto* stile = new StileGriglia(zoom_);
    stile->setParent(this);
    setStyle(stile);
    setModel(adapter_);
    horizontalHeader()->hide();
    // A column as narrow as its twips say, however narrow the style's least.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false); // Tab moves on to the next control, not to the next cell
    grid_.onChanged([this] { refresh(); });
    misuraLettere();
    refresh();
}

void FlexGrid::misuraLettere()
{
    QFont grassetto = font();
    grassetto.setBold(true);
    lettere_[0] = LettereAscii(font());
    lettere_[1] = LettereAscii(grassetto);
}

FlexGrid::LettereAscii::LettereAscii(const QFont& f)
{
    const QFontMetricsF fm(f);
    for (int c = 0; c < 128; ++c)
        larghezza[static_cast<size_t>(c)] = fm.horizontalAdvance(QChar(c));
}

double FlexGrid::LettereAscii::di(const std::string& testo) const
{
    double w = 0;
    for (const char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 128)
            return -1;
        w += larghezza[u];
    }
    return w;
}

void FlexGrid::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // A window shown smaller to fit the screen sets its zoom, then its
        // fonts: the room around a row's text shrinks with it.
        const QVariant zoom = window()->property("zoom");
        zoom_ = zoom.isValid() ? zoom.toDouble() : 1.0;
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + static_cast<int>(std::lround(6 * zoom_)));
        misuraLettere();
        refresh();
    }
}

void FlexGrid::setRigheATesto(bool on)
{
    righeATesto_ = on;
    setWordWrap(on);
    refresh();
}

void FlexGrid::setUltimaColonnaAlBordo(bool on) { horizontalHeader()->setStretchLastSection(on); }

void FlexGrid::refresh()
{
    adapter_->reset();
    if (parentWidget()) // a grid without a parent would open as a window of its own
        setVisible(grid_.visible());
    // Column widths are kept in twips: 15 to a pixel at 96 dots per inch, on
    // a window shown smaller to fit the screen as much smaller.
    // Each column's right edge is taken where it falls, so that the columns
    // do not drift from what is drawn in twips beside them, and never past
    // the room the twips give them.
    const double pxPerTwip = logicalDpiX() / 1440.0 * zoom_;
    double bordo = 0;
    int destra = 0;
    for (int c = 0; c < grid_.cols(); ++c) {
        bordo += grid_.colWidth(c) >= 0 ? grid_.colWidth(c) * pxPerTwip : columnWidth(c);
        const int x = static_cast<int>(std::floor(bordo + 1e-6));
        if (grid_.colWidth(c) >= 0)
            setColumnWidth(c, x - destra);
        destra = x;
    }
    // Measuring every cell's text is dear and a fill writes cell by cell:
    // the rows take their heights once, when the fill has returned to the
    // event loop.
    if (righeATesto_ && !altezzeDaFare_) {
        altezzeDaFare_ = true;
        QMetaObject::invokeMethod(this, [this] { adattaAltezze(); }, Qt::QueuedConnection);
    }
}

void FlexGrid::adattaAltezze()
{
    altezzeDaFare_ = false;
    const int riga = verticalHeader()->defaultSectionSize();
    QFont grassetto = font();
    grassetto.setBold(true);
    const QFontMetricsF misuraNormale(font()), misuraMarcata(grassetto);
    // The view lays a text out within its column less its grid line and
    // the margins, in fractions of a pixel.
    const int margine =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
    // Only a row with a text wider than that is laid out again, as the view
    // lays it out; a text is measured only when the sum of its letters'
    // widths comes within a pixel (their kerning) of the room it has.
    for (int r = 0; r < grid_.rows(); ++r) {
        bool stretta = false;
        for (int c = 0; c < grid_.cols() && !stretta; ++c) {
            const std::string testo = grid_.textMatrix(r, c);
            if (testo.empty())
                continue;
            const bool bold = grid_.isBold(r, c);
            const double spazio = columnWidth(c) - margine;
            double larghezza = lettere_[bold].di(testo);
            if (larghezza >= 0 && larghezza + 1 < spazio)
                continue;
            if (larghezza < 0 || larghezza - 1 <= spazio)
                larghezza = (bold ? misuraMarcata : misuraNormale).horizontalAdvance(QString::fromStdString(testo));
            stretta = larghezza > spazio;
        }
        const int altezza = stretta ? std::max(riga, sizeHintForRow(r)) : riga;
        if (rowHeight(r) != altezza) // a row of the default height after a fill costs nothing
            setRowHeight(r, altezza);
    }
}

void FlexGrid::pick(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < grid_.fixedRows())
        return;
    grid_.setRow(index.row());
    grid_.setCol(std::max(index.column(), grid_.fixedCols()));
    grid_.click();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        pick(indexAt(e->position().toPoint()));
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    const int r = grid_.row();
    if ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) && grid_.rows() > grid_.fixedRows()) {
        const int next = std::clamp(r + (e->key() == Qt::Key_Down ? 1 : -1), grid_.fixedRows(), grid_.rows() - 1);
        pick(adapter_->index(next, grid_.col()));
        scrollTo(adapter_->index(next, grid_.col()));
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        grid_.click();
        return;
    }
    QTableView::keyPressEvent(e);
}

} // namespace platform
