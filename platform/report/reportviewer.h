#pragma once
#include "renderer.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;

// The report viewer: the pages of a rendered report with page navigation,
// zoom, printing and saving as PDF, by toolbar, keyboard and mouse wheel.
namespace platform::report {

// The dialogs the viewer needs, in one service that tests replace, so no
// test ever waits on a dialog.
class ReportDialogs {
public:
    virtual ~ReportDialogs() = default;
    // The PDF file to write, "" when the user cancels.
    virtual std::string pdfFileName(QWidget* parent, const std::string& suggested);
    // Lets the user choose the printer and pages; false when cancelled.
    virtual bool setupPrinter(QWidget* parent, QPrinter& printer);
    virtual void showError(QWidget* parent, const std::string& text);
};

ReportDialogs& reportDialogs();
// Makes Qt's print dialog's "Print to file" propose `file` (a file of
// proposedSavePath()), the printer chosen staying as it was.
void proposePrintFile(QPrinter& printer, const std::string& file);
// Installs `d` (nullptr puts the desktop dialogs back).
void setReportDialogs(std::shared_ptr<ReportDialogs> d);

class PageView;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);

    // The report to show; the first page comes up.
    void setDocument(RenderedDocument d);
    const RenderedDocument& document() const { return doc_; }

    int pageCount() const { return static_cast<int>(doc_.pages.size()); }
    int currentPage() const { return page_; } // from 0
    void showPage(int page);
    void nextPage() { showPage(page_ + 1); }
    void previousPage() { showPage(page_ - 1); }
    void firstPage() { showPage(0); }
    void lastPage() { showPage(pageCount() - 1); }

    // 1.0 shows the page at its paper size. Until the user (or setZoom)
    // chooses one, a document shows at 1.0 where the viewer is wide enough
    // for the page, else at the page's whole width, at every size the viewer
    // takes.
    double zoom() const { return zoom_; }
    void setZoom(double z);
    void zoomIn();
    void zoomOut();
    void fitWidth();

    // Through the dialog service; true when something was printed or written.
    bool printReport();
    bool savePdf();

    // The name that saving and printing to a file propose, without its
    // ending (the document's title when none is given).
    void setFileName(const std::string& name) { fileName_ = name; }
    // The PDF file that saving and printing to a file propose.
    std::string proposedFile() const;
    // How a failure of printing or saving is told: in the program's own
    // words, by the program; without a teller, the failure's own text in the
    // dialog service's error box.
    void setFailureTeller(std::function<void(const std::exception&)> teller) { teller_ = std::move(teller); }

    // The toolbar's words in the interface language, in the toolbar's order:
    // print, save as PDF, first, previous, next and last page, zoom out, the
    // zoom list's page width, zoom in. An empty word keeps the one it has.
    void setWords(const std::vector<QString>& words);
    // The toolbar's words as they stand, in that order.
    std::vector<QString> words() const;

    // Page size on screen in logical pixels at the current zoom.
    QSize pageSizePixels() const;
    // The viewer's size that shows the page whole at zoom `z`: its toolbar,
    // the page with its margin, the scroll bar beside it.
    QSize sizeShowingPage(double z) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyZoom(double z);
    void fitAtMostFullSize();
    void refresh();
    void tell(const std::exception& e);
    // Runs `write` (a print, a save); false, once its failure is told, when
    // it printed or wrote nothing.
    bool done(const std::function<void()>& write);

    RenderedDocument doc_;
    int page_ = 0;
    double zoom_ = 1.0;
    bool zoomChosen_ = false;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    std::vector<QAction*> comandi_; // the toolbar's commands, in its order
    std::string fileName_;
    std::function<void(const std::exception&)> teller_;
    friend class PageView;
};

} // namespace platform::report
