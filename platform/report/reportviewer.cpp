/*
 * Shows the pages of a rendered document at a chosen or fitted zoom and sends them to a printer or
 * a PDF file. Toolbar actions, shortcuts and the wheel change the page or zoom held by
 * ReportViewer; refresh() then resizes PageView, updates the label and zoom list and asks for a
 * repaint, in which PageView reads that state back. Printing and saving ask the replaceable dialog
 * service first, then write through done(), which turns exceptions into a message and a result.
 */
#include "reportviewer.h"

#include "savebox.h"

#include "platform/basic/savefolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace platform::report {

namespace {

// Must stay in ascending order: zoomIn() and zoomOut() search it by bisection, and its ends set
// the limits in applyZoom().
constexpr std::array<double, 8> kZooms{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

// Returned by reference so that setReportDialogs() can replace the pointer held here.
std::shared_ptr<ReportDialogs>& dialogsSlot()
{
    static std::shared_ptr<ReportDialogs> d = std::make_shared<ReportDialogs>();
    return d;
}

} // namespace

std::string ReportDialogs::pdfFileName(QWidget* parent, const std::string& suggested)
{
    return saveFileName(parent, QString(), suggested, QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
}

bool ReportDialogs::setupPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

void ReportDialogs::showError(QWidget* parent, const std::string& text)
{
    QMessageBox::critical(parent, QApplication::applicationName(), QString::fromStdString(text));
}

// The reference holds only while this service stays installed; do not keep it across
// setReportDialogs().
ReportDialogs& reportDialogs() { return *dialogsSlot(); }

void proposePrintFile([[maybe_unused]] QPrinter& printer, [[maybe_unused]] const std::string& file)
{
    // Qt's own dialog only: the systems' dialogs ask for the file
    // themselves, and a file set here would tick their "Print to file".
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A file name ending in ".pdf" makes the printer a PDF file, which the
    // print dialog would then pick over the printer chosen.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(file)));
    printer.setOutputFormat(format);
#endif
}

void setReportDialogs(std::shared_ptr<ReportDialogs> d)
{
    // The slot is never left empty, so reportDialogs() can dereference it unchecked.
    dialogsSlot() = d ? std::move(d) : std::make_shared<ReportDialogs>();
}

// The current page, drawn at the viewer's zoom; Ctrl + wheel zooms.
class PageView : public QWidget {
public:
    // The scroll area takes this widget over as its child, so the viewer is kept in v_ instead of
    // being looked up as the parent.
    explicit PageView(ReportViewer* v) : QWidget(v), v_(v) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Mid));
        if (v_->pageCount() == 0)
            return;
        const QRect page(QPoint(kGap, kGap), v_->pageSizePixels());
        p.fillRect(page.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(page, Qt::white);
        p.translate(page.topLeft());
        // The scale is pixels per millimetre: at zoom 1.0 and 96 dpi, 96 / 25.4 is about 3.78.
        paintPage(p, v_->doc_, v_->page_, v_->zoom_ * logicalDpiX() / 25.4);
    }

    void wheelEvent(QWheelEvent* e) override
    {
        if (e->modifiers() & Qt::ControlModifier) {
            e->angleDelta().y() > 0 ? v_->zoomIn() : v_->zoomOut();
            // Accepted, so that the scroll area does not scroll on the same turn of the wheel.
            e->accept();
            return;
        }
        QWidget::wheelEvent(e);
    }

public:
    static constexpr int kGap = 12;

private:
    ReportViewer* v_;
};

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    // Makes an action and its button. The order of these calls is the order of comandi_, which
    // setWords() and words() rely on.
    auto button = [&](QStyle::StandardPixmap icon, const QString& tip, const QKeySequence& key, auto slot) {
        auto* act = new QAction(style()->standardIcon(icon), tip, this);
        act->setShortcut(key);
        // The shortcuts work only while the focus is in the viewer or one of its children, which
        // is why the action is also added to the viewer.
        act->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(act, &QAction::triggered, this, slot);
        addAction(act);
        comandi_.push_back(act);
        auto* b = new QToolButton(this);
        b->setDefaultAction(act);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    button(QStyle::SP_FileDialogStart, tr("Print"), QKeySequence::Print, [this] { printReport(); })
        ->setObjectName("cmdPrint");
    button(QStyle::SP_DialogSaveButton, tr("Save as PDF"), QKeySequence::Save, [this] { savePdf(); })
        ->setObjectName("cmdSavePdf");
    bar->addSpacing(12);
    button(QStyle::SP_MediaSkipBackward, tr("First page"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { firstPage(); });
    button(QStyle::SP_MediaSeekBackward, tr("Previous page"), QKeySequence(Qt::Key_PageUp), [this] { previousPage(); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral(" 000 / 000 ")));
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    button(QStyle::SP_MediaSeekForward, tr("Next page"), QKeySequence(Qt::Key_PageDown), [this] { nextPage(); });
    button(QStyle::SP_MediaSkipForward, tr("Last page"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { lastPage(); });
    bar->addSpacing(12);
    button(QStyle::SP_ArrowDown, tr("Zoom out"), QKeySequence::ZoomOut, [this] { zoomOut(); });
    zoomBox_ = new QComboBox(this);
    for (double z : kZooms)
        zoomBox_->addItem(QStringLiteral("%1 %").arg(qRound(z * 100)), z);
    // The value 0.0 marks fitting to the width. This entry must stay last: refresh(), setWords()
    // and words() find it at count() - 1.
    zoomBox_->addItem(tr("Page width"), 0.0);
    // activated comes only from the user's choice, so refresh() can set the current index without
    // changing the zoom again.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) {
        const double z = zoomBox_->itemData(i).toDouble();
        z > 0 ? setZoom(z) : fitWidth();
    });
    bar->addWidget(zoomBox_);
    button(QStyle::SP_ArrowUp, tr("Zoom in"), QKeySequence::ZoomIn, [this] { zoomIn(); });
    bar->addStretch();

    view_ = new PageView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Mid);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addLayout(bar);
    box->addWidget(scroll_, 1);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

void ReportViewer::setDocument(RenderedDocument d)
{
    doc_ = std::move(d);
    // Set directly, since showPage(0) would return early when the old document already stood on
    // its first page.
    page_ = 0;
    zoomChosen_ = false;
    fitAtMostFullSize();
    // Needed even after the fit, which leaves everything as it is when the page has no width.
    refresh();
}

void ReportViewer::showPage(int page)
{
    // The inner max keeps the upper bound from falling to -1 without pages; std::clamp needs
    // bounds in order.
    const int p = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (p == page_)
        return;
    page_ = p;
    scroll_->verticalScrollBar()->setValue(0);
    refresh();
}

void ReportViewer::setZoom(double z)
{
    // From here on resizing leaves the zoom alone, until setDocument() clears the flag.
    zoomChosen_ = true;
    applyZoom(z);
}

void ReportViewer::applyZoom(double z)
{
    // The range is 0.25 to 4.0, so a fitted zoom may lie below the smallest entry of the list.
    zoom_ = std::clamp(z, kZooms.front() / 2, kZooms.back());
    refresh();
}

// The page at its paper size, or smaller to show its whole width.
void ReportViewer::fitAtMostFullSize()
{
    // At zoom 0 only the frame, gaps and scroll bar are left. With 50 pixels of these, a viewer
    // 650 wide and a page 800 wide at full size, the zoom is 600 / 800 = 0.75.
    const int around = sizeShowingPage(0.0).width();
    const int page = sizeShowingPage(1.0).width() - around;
    if (page > 0)
        applyZoom(std::min(1.0, static_cast<double>(width() - around) / page));
}

void ReportViewer::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!zoomChosen_)
        fitAtMostFullSize();
}

void ReportViewer::zoomIn()
{
    // The small margin makes a zoom equal to a step count as that step despite rounding: 1.0 goes
    // to 1.25, and so does 1.1.
    const auto it = std::upper_bound(kZooms.begin(), kZooms.end(), zoom_ + 1e-9);
    setZoom(it == kZooms.end() ? kZooms.back() : *it);
}

void ReportViewer::zoomOut()
{
    // The first step not below the zoom is found and the one before it taken: from 1.1 that is
    // 1.25, then 1.0.
    const auto it = std::lower_bound(kZooms.begin(), kZooms.end(), zoom_ - 1e-9);
    setZoom(it == kZooms.begin() ? kZooms.front() : *(it - 1));
}

void ReportViewer::fitWidth()
{
    const double avail = scroll_->viewport()->width() - 2 * PageView::kGap;
    // Goes through setZoom(), so the width fitted now counts as a chosen zoom and is not fitted
    // again on resizing.
    setZoom(avail / (doc_.width * logicalDpiX() / 25.4));
}

void ReportViewer::setWords(const std::vector<QString>& words)
{
    const int pagina = zoomBox_->count() - 1;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].isEmpty())
            continue;
        // The page width's entry stands between zoom out and zoom in.
        const size_t c = i < 7 ? i : i - 1;
        // Word 7 belongs to the zoom list, which is no action, so word 8 goes to action 7, zoom
        // in. Words beyond the last action are ignored.
        if (i == 7)
            zoomBox_->setItemText(pagina, words[i]);
        else if (c < comandi_.size())
            comandi_[c]->setText(words[i]);
    }
}

std::vector<QString> ReportViewer::words() const
{
    std::vector<QString> w;
    for (const QAction* a : comandi_)
        w.push_back(a->text());
    // Seven actions, print to zoom out, come before the page width's entry.
    w.insert(w.begin() + 7, zoomBox_->itemText(zoomBox_->count() - 1));
    return w;
}

QSize ReportViewer::pageSizePixels() const
{
    const double pxPerMm = zoom_ * view_->logicalDpiX() / 25.4;
    return {qRound(doc_.width * pxPerMm), qRound(doc_.height * pxPerMm)};
}

QSize ReportViewer::sizeShowingPage(double z) const
{
    const double pxPerMm = z * view_->logicalDpiX() / 25.4;
    const int cornice = 2 * scroll_->frameWidth() + 2 * PageView::kGap;
    // Room for the vertical scroll bar is counted whether or not it shows, so the fit does not
    // depend on its coming and going.
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    return {qRound(doc_.width * pxPerMm) + cornice + barra,
            layout()->itemAt(0)->sizeHint().height() + qRound(doc_.height * pxPerMm) + cornice};
}

void ReportViewer::refresh()
{
    view_->resize(pageSizePixels() + QSize(2 * PageView::kGap, 2 * PageView::kGap));
    pageLabel_->setText(pageCount() ? QStringLiteral("%1 / %2").arg(page_ + 1).arg(pageCount()) : QString());
    // A zoom that equals no entry exactly, such as a fitted 0.7, shows as the last entry, the page
    // width.
    const int i = zoomBox_->findData(zoom_);
    zoomBox_->setCurrentIndex(i >= 0 ? i : zoomBox_->count() - 1);
    view_->update();
}

bool ReportViewer::printReport()
{
    if (pageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QSizeF(doc_.width, doc_.height), QPageSize::Millimeter));
    // Set before the dialog opens, so that it starts from the document's own page range.
    printer.setFromTo(1, pageCount());
    printer.setDocName(QString::fromStdString(doc_.title));
    proposePrintFile(printer, proposedFile());
    if (!reportDialogs().setupPrinter(this, printer))
        return false;
    if (!done([&] { printDocument(doc_, printer); }))
        return false;
    // Only a print that went to a PDF file has a folder to remember.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        rememberSaveFolder(QFile::encodeName(printer.outputFileName()).toStdString());
    return true;
}

std::string ReportViewer::proposedFile() const
{
    return proposedSavePath(fileName_, doc_.title.empty() ? "report" : doc_.title, ".pdf");
}

void ReportViewer::tell(const std::exception& e)
{
    if (teller_)
        teller_(e);
    else
        reportDialogs().showError(this, e.what());
}

// DocumentNotWritten is caught ahead of std::exception, its base, because it alone can mean that
// the file is there after all; the failure is told in either case, and only the result differs.
bool ReportViewer::done(const std::function<void()>& write)
{
    try {
        write();
    } catch (const DocumentNotWritten& e) {
        // Written, though its folder's entry is not confirmed: told, and
        // then a document like any other.
        tell(e);
        return platform::fileWritten(e.failure);
    } catch (const std::exception& e) {
        tell(e);
        return false;
    }
    return true;
}

bool ReportViewer::savePdf()
{
    if (pageCount() == 0)
        return false;
    const std::string file = reportDialogs().pdfFileName(this, proposedFile());
    if (file.empty())
        return false;
    if (!done([&] { writePdf(doc_, file); }))
        return false;
    // Reached only once the file is written, so a cancelled or failed save leaves the remembered
    // folder unchanged.
    rememberSaveFolder(file);
    return true;
}

} // namespace platform::report
