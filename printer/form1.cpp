#include "printer/form1.h"
#include "printer/guastifile.h"

#include "platform/basic/ui.h"

#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace printer {

Form1::Form1(QWidget* owner) : platform::forms::Form("Form1", owner)
{
    setCaption("Form1");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeTwips(9315, 8580);
    CrystalActiveXReportViewer1 = add(new platform::report::ReportViewer(this), "CrystalActiveXReportViewer1");
    auto* box = new QVBoxLayout(this); // keeps the viewer filling the window at every size
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(CrystalActiveXReportViewer1);
    CrystalActiveXReportViewer1->setFailureTeller([](const std::exception& e) {
        const bool documento = dynamic_cast<const platform::report::DocumentNotWritten*>(&e) != nullptr;
        platform::MsgBox(
            testoErroreDocumento(documento ? "The document was not saved." : "The data sheet was not printed.", e),
            platform::vbCritical, "Lastrivo");
    });
}

Form1& Form1::instance(QWidget* owner)
{
    static QPointer<Form1> shared;
    if (!shared || shared->isUnloaded())
        shared = new Form1(owner);
    return *shared;
}

void Form1::adattaAllaPagina() { adattaAllaPagina(screen()->availableGeometry().size()); }

void Form1::adattaAllaPagina(const QSize& spazio)
{
    auto* v = CrystalActiveXReportViewer1;
    // Room for the title bar and borders that the window manager adds.
    const int bordo = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize massimo = spazio - QSize(bordo, style()->pixelMetric(QStyle::PM_TitleBarHeight) + bordo);
    const QSize intera = v->sizeShowingPage(1.0);
    double zoom = 1.0;
    if (intera.width() > massimo.width()) {
        const int attorno = v->sizeShowingPage(0.0).width();
        zoom = static_cast<double>(massimo.width() - attorno) / (intera.width() - attorno);
    }
    v->setZoom(zoom);
    const QSize voluta = v->sizeShowingPage(zoom);
    resize(std::min(voluta.width(), massimo.width()), std::min(voluta.height(), massimo.height()));
}

void Form1::Form_Load()
{
    platform::Hourglass busy;
    platform::ui().doEvents();
}

} // namespace printer
