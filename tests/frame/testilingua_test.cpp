// Every window of the program speaks the interface language: a text that a
// window shows alike in Italian and in English is one the texts file gives
// alike in both (a name such as "Dual Fluid"), or holds no word at all.
#include "cartellaprogramma.h"
#include "testui.h"
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"
#include "aircond/frmgrafico.h"
#include "chillers/frmmotocond.h"
#include "chillers/frmrefrigeratoriage.h"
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

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using platform::forms::Form;
using platform::forms::SharedForm;

namespace {

// The texts a window shows, each under its control's name and index: its
// title, and the caption and tip of each control shown.
std::map<std::string, std::string> testiMostrati(Form& f)
{
    std::map<std::string, std::string> testi{{"(title)", f.caption()}};
    for (QWidget* w : f.controls()) {
        if (!w->isVisibleTo(&f))
            continue;
        const std::string nome = w->objectName().toStdString() + " " + std::to_string(platform::forms::controlIndex(w));
        QString testo;
        if (auto* l = qobject_cast<QLabel*>(w))
            testo = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            testo = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            testo = g->title();
        testi[nome] = testo.toStdString();
        if (!w->toolTip().isEmpty())
            testi[nome + " tip"] = w->toolTip().toStdString();
    }
    return testi;
}

// A text without the units in brackets, which follow the units chosen.
std::string senzaUnita(const std::string& testo)
{
    QString t = QString::fromStdString(testo);
    t.remove(QRegularExpression("\\[[^\\]]*\\]"));
    return t.trimmed().toStdString();
}

// A text with no word in it: figures, signs, units and other symbols of up
// to three letters ("kW", "CFM").
bool senzaParole(const std::string& testo)
{
    return !QString::fromStdString(senzaUnita(testo)).contains(QRegularExpression("\\p{L}{4,}"));
}

// The texts that the texts file gives alike in Italian and in English for
// the window `form`.
std::set<std::string> testiUguali(const std::string& form)
{
    auto leggi = [&](int lingua) {
        std::map<std::string, std::string> campi;
        auto rs = frame::dbTesti.openQuery("select * from TestiVideo where Form = ? and Lingua = ?", {form, lingua});
        if (!rs.eof())
            for (int i = 0; i < rs.fieldCount(); ++i)
                if (!rs.value(i).isNull())
                    campi[rs.fieldName(i)] = rs.value(i).toString();
        return campi;
    };
    const auto italiano = leggi(0), inglese = leggi(1);
    std::set<std::string> uguali;
    for (const auto& [campo, testo] : italiano)
        if (campo.size() > 1 && campo[0] == 'd' && inglese.count(campo) && inglese.at(campo) == testo)
            uguali.insert(senzaUnita(testo));
    return uguali;
}

struct TestiLingua : ::testing::Test {
    CartellaProgramma cartella;
    TestUiScope ui;

    void SetUp() override { Form::setModalRunner([](Form&) {}); }
    void TearDown() override
    {
        Form::setModalRunner(nullptr);
        for (auto scarica : {&SharedForm<frame::frmPrincipaleAGE>::unload, &SharedForm<frame::FrmFiltro>::unload,
                             &SharedForm<frame::frmUnits>::unload, &SharedForm<frame::frmPassword>::unload})
            scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame::liveUpdate.reset();
        frame::utilitaUM.reset();
    }
};

} // namespace

// The main menu, the chooser, the units and password windows, every
// selection form of both kinds, the chart and the preview's toolbar, opened
// in each language.
TEST_F(TestiLingua, EveryWindowShowsItsTextsInTheInterfaceLanguage)
{
    frame::Main();
    ASSERT_TRUE(frame::frmPrincipaleAGE::instance().isVisible());
    auto condizionatori = [](bool aria, bool acqua, bool acquaRef) {
        auto f = std::make_unique<aircond::frmCondizionatori>();
        f->BelvantaAria = aria;
        f->BelvantaAcqua = acqua;
        f->BelvantaAcquaRef = acquaRef;
        return std::unique_ptr<Form>(std::move(f));
    };
    auto varianti = [](bool df, bool fc, bool dc) {
        auto f = std::make_unique<aircond::frmCondizionatori_Lumidar>();
        f->DualFluid = df;
        f->FreeCooling = fc;
        f->DualCoils = dc;
        return std::unique_ptr<Form>(std::move(f));
    };
    // Each window in one language, by the name its texts are filed under;
    // the shared windows are opened afresh.
    using Apri = std::function<std::map<std::string, std::string>()>;
    auto condiviso = [](auto& f, auto scarica) {
        f.load();
        auto t = testiMostrati(f);
        scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return t;
    };
    auto proprio = [](std::unique_ptr<Form> f) {
        f->load();
        return testiMostrati(*f);
    };
    const std::vector<std::pair<std::string, Apri>> finestre = {
        {"frmPrincipaleAGE",
         [] {
             auto& menu = frame::frmPrincipaleAGE::instance();
             menu.lblingua_Click(frame::linguaCorrente);
             menu.PicDownload->show(); // as when an update is ready
             return testiMostrati(menu);
         }},
        {"FrmFiltro", [&] { return condiviso(frame::FrmFiltro::instance(), &SharedForm<frame::FrmFiltro>::unload); }},
        {"frmUnits", [&] { return condiviso(frame::frmUnits::instance(), &SharedForm<frame::frmUnits>::unload); }},
        {"frmPassword",
         [&] { return condiviso(frame::frmPassword::instance(), &SharedForm<frame::frmPassword>::unload); }},
        {"frmCondizionatori", [&] { return proprio(condizionatori(true, false, false)); }},
        {"frmCondizionatori", [&] { return proprio(condizionatori(false, true, false)); }},
        {"frmCondizionatori", [&] { return proprio(condizionatori(false, false, true)); }},
        {"frmCondizionatori_Lumidar", [&] { return proprio(varianti(true, false, false)); }},
        {"frmCondizionatori_Lumidar", [&] { return proprio(varianti(false, true, false)); }},
        {"frmCondizionatori_Lumidar", [&] { return proprio(varianti(false, false, true)); }},
        {"frmCondizionatori_M", [&] { return proprio(std::make_unique<aircond::frmCondizionatori_M>()); }},
        {"frmRefrigeratoriAGE", [&] { return proprio(std::make_unique<chillers::frmRefrigeratoriAGE>()); }},
        {"frmMotocond", [&] { return proprio(std::make_unique<chillers::frmMotocond>()); }},
        {"frmgrafico", [&] { return proprio(std::make_unique<aircond::frmgrafico>()); }},
        {"frmPrint",
         [] {
             offers::frmPrint anteprima;
             std::map<std::string, std::string> testi;
             const auto parole = anteprima.crViewer1->words();
             for (size_t i = 0; i < parole.size(); ++i)
                 testi["crViewer1 " + std::to_string(i)] = parole[i].toStdString();
             return testi;
         }},
    };
    for (const auto& [nome, apri] : finestre) {
        SCOPED_TRACE(nome);
        frame::linguaCorrente = 0;
        const auto italiano = apri();
        frame::linguaCorrente = 1;
        const auto inglese = apri();
        const auto uguali = testiUguali(nome);
        std::string stessi;
        for (const auto& [controllo, testo] : italiano) {
            const auto altro = inglese.find(controllo);
            if (altro != inglese.end() && altro->second == testo && !senzaParole(testo) &&
                !uguali.count(senzaUnita(testo)))
                stessi += controllo + " \"" + testo + "\"\n";
        }
        EXPECT_EQ(stessi, "") << "shown alike in Italian and in English";
    }
}
