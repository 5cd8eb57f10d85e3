#pragma once
#include "platform/forms/form.h"
#include "platform/report/report.h"
#include "platform/report/reportviewer.h"

#include <memory>

namespace printer {

// The viewer window of the report printer: caption "Form1", the viewer
// filling it; its toolbar pages, zooms, prints (after the printer set-up
// dialog) and saves the report shown as PDF.
class Form1 : public platform::forms::Form {
    Q_OBJECT
public:
    explicit Form1(QWidget* owner = nullptr);

    // The window the print command shows, made at its first use.
    static Form1& instance(QWidget* owner);

    platform::report::ReportViewer* CrystalActiveXReportViewer1 = nullptr;
    // The report shown.
    std::shared_ptr<platform::report::Report> parentReport;

    // Sizes the window for the report given to the viewer: the page's whole
    // width at 100 % where the screen's free area `spazio` has room for it,
    // else fitted to that width; as tall as the page, or as the area allows.
    void adattaAllaPagina();
    void adattaAllaPagina(const QSize& spazio);

protected:
    void Form_Load() override;
};

} // namespace printer
