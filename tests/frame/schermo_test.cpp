// Every window of the program fits the screen's free area: the main menu,
// each selection form as the unit-type chooser opens it, and the chart. The
// commands of a form show within its window, with no scrolling to reach
// them; the menu and its small windows open in the middle of the screen.
// ctest runs these on the screens of two small notebooks, at 150 % and
// 125 %, and of a desk at 150 % as well.
#include "cartellaprogramma.h"
#include "testui.h"
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"
#include "aircond/frmgrafico.h"
#include "frame/app/avvioprogramma.h"
#include "frame/app/frmfiltro.h"
#include "frame/app/frmprincipaleage.h"
#include "frame/core/avvio.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "frame/forms/cls_liveupdate.h"
#include "frame/forms/frmpassword.h"
#include "frame/forms/frmunits.h"
#include "offers/frmprint.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::forms::Form;
using platform::forms::SharedForm;

namespace {

std::string testo(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// What a user would miss: the window beyond the screen's free area, a
// command out of sight (hidden by its window's edge, its panel's, or a
// scrolling area).
std::string fuoriVista(Form& f, const std::vector<QWidget*>& comandi)
{
    QApplication::processEvents();
    std::string errori;
    const QRect libero = f.screen()->availableGeometry();
    if (!libero.contains(f.frameGeometry()))
        errori += f.name() + " " + testo(f.frameGeometry()) + " beyond " + testo(libero) + "\n";
    if (f.findChild<QScrollArea*>("scrollForm"))
        errori += f.name() + " scrolls\n";
    for (QWidget* c : comandi) {
        bool inVista = c->isVisible();
        for (QWidget* w = c; inVista && w != &f; w = w->parentWidget())
            inVista = w->parentWidget()->rect().contains(w->geometry());
        if (!inVista)
            errori += f.name() + " " + c->objectName().toStdString() + " " +
                      std::to_string(platform::forms::controlIndex(c)) + " " + testo(c->geometry()) + " out of sight\n";
    }
    return errori;
}

// A window not in the middle of the screen's free area, its frame
// included (to within the frame, which the window system may add after
// the window was placed).
std::string fuoriCentro(Form& f)
{
    QApplication::processEvents();
    const QRect libero = f.screen()->availableGeometry();
    const QRect finestra = f.frameGeometry();
    const QPoint scarto = finestra.center() - libero.center();
    const int marginiX = finestra.width() - f.width(), marginiY = finestra.height() - f.height();
    if (std::abs(scarto.x()) <= marginiX / 2 + 1 && std::abs(scarto.y()) <= marginiY / 2 + 1)
        return "";
    return f.name() + " " + testo(finestra) + " not centred in " + testo(libero) + "\n";
}

// One line per shown picture that its label cuts: drawn at its own size,
// which is larger than the label.
std::string immaginiTagliate(Form& f)
{
    std::string errori;
    for (const QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&f) || l->pixmap().isNull() || l->hasScaledContents())
            continue;
        const QSize immagine = l->pixmap().deviceIndependentSize().toSize();
        if (immagine.width() > l->contentsRect().width() || immagine.height() > l->contentsRect().height())
            errori += f.name() + " " + l->objectName().toStdString() + " picture " + std::to_string(immagine.width()) +
                      "x" + std::to_string(immagine.height()) + " in " + testo(l->contentsRect()) + "\n";
    }
    return errori;
}

struct Schermo : ::testing::Test {
    CartellaProgramma cartella;
    TestUiScope ui;

    void SetUp() override
    {
        Form::setModalRunner([](Form&) {});
    }
    void TearDown() override
    {
        Form::setModalRunner(nullptr);
        SharedForm<frame::frmPrincipaleAGE>::unload();
        SharedForm<frame::FrmFiltro>::unload();
        SharedForm<frame::frmUnits>::unload();
        SharedForm<frame::frmPassword>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame::liveUpdate.reset();
        frame::utilitaUM.reset();
    }
};

} // namespace

TEST_F(Schermo, EveryWindowFitsTheScreenWithItsCommandsInSight)
{
    frame::Main();
    auto& menu = frame::frmPrincipaleAGE::instance();
    ASSERT_TRUE(menu.isVisible());
    const QScreen* schermo = menu.screen();
    SCOPED_TRACE("screen " + testo(schermo->geometry()) + " free " + testo(schermo->availableGeometry()) + " at " +
                 std::to_string(schermo->devicePixelRatio()));
    std::vector<QWidget*> voci;
    for (auto& [i, l] : menu.lbScelta.items())
        if (!l->isHidden())
            voci.push_back(l);
    voci.push_back(menu.lbUM);
    voci.push_back(menu.cmbLingue);
    EXPECT_EQ(fuoriVista(menu, voci), "");

    auto standard = [](bool aria, bool acqua, bool acquaRef) {
        auto f = std::make_unique<aircond::frmCondizionatori>();
        f->BelvantaAria = aria;
        f->BelvantaAcqua = acqua;
        f->BelvantaAcquaRef = acquaRef;
        return std::unique_ptr<aircond::frmCondizionatoriBase>(std::move(f));
    };
    auto varianti = [](bool df, bool fc, bool dc) {
        auto f = std::make_unique<aircond::frmCondizionatori_Lumidar>();
        f->DualFluid = df;
        f->FreeCooling = fc;
        f->DualCoils = dc;
        return std::unique_ptr<aircond::frmCondizionatoriBase>(std::move(f));
    };
    const std::vector<std::function<std::unique_ptr<aircond::frmCondizionatoriBase>()>> forme = {
        [&] { return standard(true, false, false); },
        [&] { return standard(false, true, false); },
        [&] { return standard(false, false, true); },
        [&] { return varianti(true, false, false); },
        [&] { return varianti(false, true, false); },
        [&] { return varianti(false, false, true); },
        [] { return std::unique_ptr<aircond::frmCondizionatoriBase>(std::make_unique<aircond::frmCondizionatori_M>()); },
    };
    for (const auto& crea : forme) {
        auto f = crea();
        f->load();
        f->show();
        SCOPED_TRACE(f->name() + " " + f->lblCodSerie->caption());
        EXPECT_EQ(fuoriVista(*f, {f->cmdSeleziona, f->cmdSalvaOfferta, f->cmdStampa, f->Command1, f->cmdCopia,
                                  f->CmdDiagramma, f->cmbOfferte, f->cmbPosizioni, f->flxResa}),
                  "");
    }

    aircond::frmgrafico grafico;
    grafico.load();
    grafico.show();
    EXPECT_EQ(fuoriVista(grafico, {grafico.cmdAdatta, grafico.cmdSalvaImmagine}), "");
}

// The menu and the windows it opens over it show in the middle of the
// screen, as large as they are shown, in both languages; the menu's
// pictures show whole.
TEST_F(Schermo, TheMenuAndItsSmallWindowsOpenCentredWithTheirPicturesWhole)
{
    frame::Main();
    auto& menu = frame::frmPrincipaleAGE::instance();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(fuoriCentro(menu), "");
    EXPECT_EQ(immaginiTagliate(menu), "");
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE("language " + std::to_string(lingua));
        frame::linguaCorrente = lingua;
        auto apri = [](Form& f) -> Form& {
            f.load(); // as showModal does, before the window shows
            f.show();
            return f;
        };
        EXPECT_EQ(fuoriCentro(apri(frame::FrmFiltro::instance())), "");
        EXPECT_EQ(fuoriCentro(apri(frame::frmUnits::instance())), "");
        EXPECT_EQ(fuoriCentro(apri(frame::frmPassword::instance())), "");
        SharedForm<frame::FrmFiltro>::unload();
        SharedForm<frame::frmUnits>::unload();
        SharedForm<frame::frmPassword>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The preview of a data sheet opens showing the page's whole width: at its
// paper size where the screen has room for it, else as large as that width
// allows.
TEST_F(Schermo, ThePreviewOpensShowingThePagesWholeWidth)
{
    offers::frmPrint anteprima;
    platform::report::RenderedDocument scheda; // A4
    scheda.pages.resize(2);
    anteprima.crViewer1->setDocument(scheda);
    anteprima.setWindowState(Qt::WindowMaximized); // as the print command shows it
    anteprima.show();
    QApplication::processEvents();
    const auto* v = anteprima.crViewer1;
    const QScrollArea* area = v->findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    SCOPED_TRACE("viewer " + testo(v->geometry()) + " at " + std::to_string(v->zoom()));
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the page's width runs past the window";
    EXPECT_LE(v->pageSizePixels().width(), area->viewport()->width());
    const bool spazio = v->sizeShowingPage(1.0).width() <= v->width();
    if (spazio)
        EXPECT_DOUBLE_EQ(v->zoom(), 1.0);
    else // no smaller than the width needs
        EXPECT_GE(v->sizeShowingPage(v->zoom() + 0.01).width(), v->width());
}
