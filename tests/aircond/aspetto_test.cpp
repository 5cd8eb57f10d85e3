// The air-conditioner forms as a user sees them, in Italian and in English,
// when they open and after a selection with a row picked: every caption,
// grid heading and grid cell whole, every control within its window,
// nothing drawn on top of another caption or run into a list, and no
// heading over nothing. The suite runs at the screen's scale, at 150 %, and
// on small notebooks' screens at 150 % and 125 %.
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"
#include "didascalie.h"

#include "engine/risultati.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "support/primariga.h"
#include "support/programma.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using aircond::frmCondizionatori;
using aircond::frmCondizionatori_Lumidar;
using aircond::frmCondizionatori_M;
using aircond::frmCondizionatoriBase;
using platform::forms::ComboBox;
using platform::forms::Label;

namespace {

// Message boxes answered at once, beeps silent.
struct UiProva : platform::UiService {
    int msgBox(const platform::MessageRequest& m) override { return platform::defaultAnswer(m.code); }
    void beep() override {}
};

enum class Modo { Aria, Acqua, AcquaRef };
enum class Variante { DualFluid, FreeCooling, DualCoils };

class AspettoCondizionatori : public ::testing::Test {
protected:
    void SetUp() override
    {
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        programma.emplace(ORVISEL_APP_DIR);
    }
    void TearDown() override
    {
        form.reset();
        frame::linguaCorrente = 0;
        frame::livelloUtente = "AGENTE";
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    frmCondizionatori& standard(Modo m)
    {
        auto* f = new frmCondizionatori;
        form.reset(f);
        f->BelvantaAria = m == Modo::Aria;
        f->BelvantaAcqua = m == Modo::Acqua;
        f->BelvantaAcquaRef = m == Modo::AcquaRef;
        f->load();
        return *f;
    }
    frmCondizionatori_Lumidar& varianti(Variante v)
    {
        auto* f = new frmCondizionatori_Lumidar;
        form.reset(f);
        f->DualFluid = v == Variante::DualFluid;
        f->FreeCooling = v == Variante::FreeCooling;
        f->DualCoils = v == Variante::DualCoils;
        f->load();
        return *f;
    }
    frmCondizionatori_M& monoblocco()
    {
        auto* f = new frmCondizionatori_M;
        form.reset(f);
        f->load();
        return *f;
    }
    // One form of each family: the standard, the monoblock and a special variant.
    struct FormaConGriglia {
        const char* nome;
        std::function<frmCondizionatoriBase&()> apri;
    };
    std::vector<FormaConGriglia> formeConGriglia()
    {
        return {
            {"air-cooled", [this]() -> frmCondizionatoriBase& { return standard(Modo::Aria); }},
            {"monoblock", [this]() -> frmCondizionatoriBase& { return monoblocco(); }},
            {"Dual Fluid", [this]() -> frmCondizionatoriBase& { return varianti(Variante::DualFluid); }},
        };
    }
    // A selection that gives rows, the first row picked: the version with
    // the most accessories that the catalogue has series for, its first
    // series that gives rows, every model rated. False when none does.
    static bool selezionaEScegli(frmCondizionatoriBase& f)
    {
        for (const int versione : {2, 3, 1, 0}) {
            if (!f.optVers.has(versione) || f.optVers(versione)->isHidden())
                continue;
            f.optVers(versione)->setValue(true);
            if (selezionaPrimaRiga(f))
                return true;
        }
        return false;
    }

    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmCondizionatoriBase> form;
};

} // namespace

// Each form and mode, on opening and after a selection; the air-cooled
// form also with a centrifugal fan and a scroll compressor, whose units go
// with the maker's remote condensers.
TEST_F(AspettoCondizionatori, EveryFormReadsWholeInBothLanguagesBeforeAndAfterASelection)
{
    auto condensatoreRemoto = [](frmCondizionatori& f) -> frmCondizionatoriBase& {
        f.OptTipoFan(0)->setValue(true);
        f.optCompr(0)->setValue(true);
        return f;
    };
    // The catalogue's water-cooled units are R407C units.
    auto r407C = [](frmCondizionatori& f) -> frmCondizionatoriBase& {
        f.optRefr(2)->setValue(true);
        return f;
    };
    const struct {
        const char* nome;
        std::function<frmCondizionatoriBase&()> apri;
    } casi[] = {
        {"air-cooled", [&]() -> frmCondizionatoriBase& { return standard(Modo::Aria); }},
        {"remote condenser", [&]() -> frmCondizionatoriBase& { return condensatoreRemoto(standard(Modo::Aria)); }},
        {"water-cooled", [&]() -> frmCondizionatoriBase& { return r407C(standard(Modo::Acqua)); }},
        {"chilled water", [&]() -> frmCondizionatoriBase& { return standard(Modo::AcquaRef); }},
        {"monoblock", [&]() -> frmCondizionatoriBase& { return monoblocco(); }},
        {"Dual Fluid", [&]() -> frmCondizionatoriBase& { return varianti(Variante::DualFluid); }},
        {"Free Cooling", [&]() -> frmCondizionatoriBase& { return varianti(Variante::FreeCooling); }},
        {"Dual Coils", [&]() -> frmCondizionatoriBase& { return varianti(Variante::DualCoils); }},
    };
    for (const int lingua : {0, 1})
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + ", language " + std::to_string(lingua));
            frame::linguaCorrente = lingua;
            auto& f = c.apri();
            f.show();
            EXPECT_EQ(difettiVisti(f), "") << "on opening";
            EXPECT_EQ(difettiOgniVersione(f), "");
            if (!selezionaEScegli(f)) {
                ADD_FAILURE() << "no selection gives rows";
                continue;
            }
            EXPECT_EQ(difettiVisti(f), "") << "after the selection";
        }
}

// Each fluid caption a form shows has its list on its row: on every form,
// for every unit type it offers, in both languages.
TEST_F(AspettoCondizionatori, EveryFluidCaptionShowsBesideItsList)
{
    const struct {
        const char* nome;
        std::function<frmCondizionatoriBase&()> apri;
    } casi[] = {
        {"standard", [&]() -> frmCondizionatoriBase& { return standard(Modo::Aria); }},
        {"monoblock", [&]() -> frmCondizionatoriBase& { return monoblocco(); }},
        {"Dual Fluid", [&]() -> frmCondizionatoriBase& { return varianti(Variante::DualFluid); }},
        {"Free Cooling", [&]() -> frmCondizionatoriBase& { return varianti(Variante::FreeCooling); }},
        {"Dual Coils", [&]() -> frmCondizionatoriBase& { return varianti(Variante::DualCoils); }},
    };
    auto senzaElenco = [](frmCondizionatoriBase& f) {
        const QWidget* terra = didascalie::suolo(f);
        auto rettangolo = [&](const QWidget* w) { return QRect(w->mapTo(terra, QPoint(0, 0)), w->size()); };
        std::vector<Label*> didascalie = {f.lbDryCooler, f.lbAcquaRefr, f.lbFluidoBAgg};
        for (int i : {3, 4})
            if (f.lbDescr.has(i))
                didascalie.push_back(f.lbDescr(i));
        std::string errori;
        for (const Label* l : didascalie) {
            if (!l->isVisibleTo(&f))
                continue;
            const QRect rl = rettangolo(l);
            bool elenco = false;
            for (const ComboBox* c : f.findChildren<ComboBox*>()) {
                const QRect rc = rettangolo(c);
                elenco = elenco || (c->isVisibleTo(&f) && rc.left() >= rl.left() && rc.top() <= rl.center().y() &&
                                    rc.bottom() >= rl.center().y());
            }
            if (!elenco)
                errori += platform::forms::ss(l->objectName()) + " \"" + l->caption() + "\" with no list beside it\n";
        }
        return errori;
    };
    for (const int lingua : {0, 1})
        for (const auto& c : casi) {
            frame::linguaCorrente = lingua;
            auto& f = c.apri();
            f.show();
            for (auto& [t, o] : f.optTip.items()) {
                if (o->isHidden() || !o->isEnabled())
                    continue;
                SCOPED_TRACE(std::string(c.nome) + ", type " + std::to_string(t) + ", language " +
                             std::to_string(lingua));
                o->setValue(true);
                EXPECT_EQ(senzaElenco(f), "");
            }
        }
}

// Each heading of the special forms' fluid strip stands over a list of its
// own, the first one under it, and a heading with no list is not shown: on
// every variant, for every unit type it offers, in both languages.
TEST_F(AspettoCondizionatori, EachFluidHeadingStandsOverItsList)
{
    auto titoliSenzaElenco = [](frmCondizionatori_Lumidar& f) {
        const QWidget* terra = didascalie::suolo(f);
        auto rettangolo = [&](const QWidget* w) { return QRect(w->mapTo(terra, QPoint(0, 0)), w->size()); };
        std::string errori;
        std::set<const ComboBox*> titolati;
        for (auto& [i, l] : f.lblrefr.items()) {
            if (!l->isVisibleTo(&f))
                continue;
            const QRect rl = rettangolo(l);
            // The nearest list below the heading that lies mostly across it.
            const ComboBox* sotto = nullptr;
            for (const ComboBox* c : f.findChildren<ComboBox*>()) {
                const QRect rc = rettangolo(c);
                const int comune = std::min(rc.right(), rl.right()) - std::max(rc.left(), rl.left());
                if (c->isVisibleTo(&f) && rc.top() >= rl.bottom() && 2 * comune >= rc.width() &&
                    (!sotto || rc.top() < rettangolo(sotto).top()))
                    sotto = c;
            }
            if (!sotto || rettangolo(sotto).top() - rl.bottom() > rl.height())
                errori += "lblrefr " + std::to_string(i) + " \"" + l->caption() + "\" over no list\n";
            else if (!titolati.insert(sotto).second)
                errori += "lblrefr " + std::to_string(i) + " \"" + l->caption() + "\" over a list titled already\n";
        }
        return errori;
    };
    for (const int lingua : {0, 1})
        for (const Variante v : {Variante::DualFluid, Variante::FreeCooling, Variante::DualCoils}) {
            frame::linguaCorrente = lingua;
            auto& f = varianti(v);
            f.show();
            SCOPED_TRACE("variant " + std::to_string(static_cast<int>(v)) + ", language " + std::to_string(lingua));
            EXPECT_EQ(titoliSenzaElenco(f), "") << "on opening";
            for (auto& [t, o] : f.optTip.items()) {
                if (o->isHidden() || !o->isEnabled())
                    continue;
                SCOPED_TRACE("type " + std::to_string(t));
                o->setValue(true);
                EXPECT_EQ(titoliSenzaElenco(f), "");
                // A hot-water coil brings the strip on every type.
                f.optVers(1)->setValue(true);
                if (f.OptAcc(1)->isEnabled()) {
                    f.OptAcc(1)->setValue(true);
                    EXPECT_EQ(titoliSenzaElenco(f), "") << "with a hot-water coil";
                }
                f.optVers(0)->setValue(true);
            }
        }
}

// The heaters' and humidifiers' grids show their headings whole, the unit
// with them, in both languages and in either capacity unit: on the
// standard form and on the Dual Fluid form, whose English heading is the
// longest.
TEST_F(AspettoCondizionatori, AccessoryHeadingsShowTheirUnitWhole)
{
    for (const int lingua : {0, 1})
        for (const int potenza : {1, 0}) // kW, tons
            for (const bool speciale : {false, true}) {
                SCOPED_TRACE((speciale ? "Dual Fluid" : "standard") + std::string(", language ") +
                             std::to_string(lingua) + ", capacity unit " + std::to_string(potenza));
                frame::linguaCorrente = lingua;
                frame::umPotenza = static_cast<std::int16_t>(potenza);
                frmCondizionatori& f = speciale ? varianti(Variante::DualFluid) : standard(Modo::Aria);
                f.show();
                f.optVers(2)->setValue(true); // heaters and humidifiers
                ASSERT_TRUE(selezionaPrimaRiga(f));
                ASSERT_TRUE(f.GridBattEL->isVisible());
                ASSERT_TRUE(f.GridUmid->isVisible());
                QApplication::processEvents(); // the rows take their heights
                EXPECT_EQ(celleTagliate(f), "");
            }
    frame::umPotenza = 1;
}

// The result grid's headings stand on its columns, edge on edge, and the
// last heading and the last column reach the grid's right edge (the last
// column the scroll bar's, when the grid shows one): on every form, after
// a selection.
TEST_F(AspettoCondizionatori, TheResultHeadingsStandOnTheirColumnsToTheGridsEdge)
{
    const auto casi = formeConGriglia();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto& f = c.apri();
        f.show();
        ASSERT_TRUE(selezionaEScegli(f));
        QApplication::processEvents();
        const QWidget* terra = didascalie::suolo(f);
        const platform::FlexGrid& g = *f.flxResa;
        auto destra = [&](const QWidget* w, int x) { return w->mapTo(terra, QPoint(x, 0)).x(); };
        int ultima = -1;
        for (int i = 0; i < g.grid().cols(); ++i) {
            if (g.isColumnHidden(i))
                continue;
            ultima = i;
            const int colonna = destra(g.viewport(), g.columnViewportPosition(i) + g.columnWidth(i));
            const int titolo = destra(f.Titolo(i), f.Titolo(i)->width());
            if (i + 1 < g.grid().cols()) {
                EXPECT_NEAR(colonna, titolo, 1) << "column " << i;
            }
        }
        ASSERT_GE(ultima, 0);
        EXPECT_NEAR(destra(f.Titolo(ultima), f.Titolo(ultima)->width()), destra(&g, g.width()), 1);
        EXPECT_NEAR(destra(g.viewport(), g.columnViewportPosition(ultima) + g.columnWidth(ultima)),
                    destra(g.viewport(), g.viewport()->width()), 1);
    }
}

// The result grid shows each designation whole, a remote condenser's name
// and size with it: on every form with condensers to choose, after a run
// of each series with each condenser the form offers.
TEST_F(AspettoCondizionatori, EveryDesignationShowsWholeWithItsCondenser)
{
    const auto casi = formeConGriglia();
    for (const auto& c : casi) {
        auto& f = c.apri();
        f.show();
        int conCondensatore = 0;
        for (auto& [i, o] : f.optCondensazione.items()) {
            if (o->isHidden() || !o->isEnabled())
                continue;
            o->setValue(true);
            for (int s = 0; s < f.lstSerie->listCount(); ++s) {
                SCOPED_TRACE(std::string(c.nome) + ", condenser " + platform::forms::ss(o->text()) + ", series " +
                             f.lstSerie->listText(s));
                f.lstSerie->setListIndex(s);
                f.txtPfnom->setText("");
                f.cmdSeleziona_Click();
                auto& g = f.flxResa->grid();
                if (g.rows() == 0)
                    continue;
                conCondensatore += g.textMatrix(0, 0).find('+') != std::string::npos;
                QApplication::processEvents(); // the rows take their heights once the run is done
                EXPECT_EQ(celleTagliate(f), "");
            }
        }
        EXPECT_GT(conCondensatore, 0) << c.nome << ": no designation names a condenser";
    }
}

// The staff's panel of refrigerant temperatures speaks the form's unit, and
// stays blank for a chilled-water unit, which has no refrigerant.
TEST_F(AspettoCondizionatori, TheTechnicalPanelShowsTheFormsUnitAndNothingForChilledWater)
{
    frame::livelloUtente = "INTERNO";
    frame::umTemperatura = 0; // °F
    auto& f = standard(Modo::Aria);
    f.show();
    EXPECT_NE(f.lbDescr(9)->caption().find("[°F]"), std::string::npos) << f.lbDescr(9)->caption();
    EXPECT_NE(f.lbDescr(13)->caption().find("[°F]"), std::string::npos) << f.lbDescr(13)->caption();
    ASSERT_TRUE(selezionaEScegli(f));
    const auto& v = engine::vRisultati[f.flxResa->grid().rowSel()];
    ASSERT_GT(v.Te, 0);
    EXPECT_EQ(f.lbRis(0)->caption(), platform::Regional::current().fixed(v.Te * 9 / 5 + 32, 1));
    EXPECT_EQ(f.lbRis(1)->caption(), platform::Regional::current().fixed(v.Tc * 9 / 5 + 32, 1));

    auto& r = standard(Modo::AcquaRef);
    r.show();
    ASSERT_TRUE(selezionaEScegli(r));
    EXPECT_FALSE(r.picDati->isHidden());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.lbRis(i)->caption(), "") << i;
}

// The caption check finds the letters a wrapped heading loses: "Dehum" is
// wider than a 37-pixel heading, though two lines are tall enough for it.
TEST(Didascalie, AWrappedHeadingWiderThanItsLabelIsCut)
{
    QWidget form;
    auto* l = new QLabel("Dehum [kg/h]", &form);
    l->setObjectName("Titolo");
    QFont f = l->font();
    f.setPointSizeF(8.25);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setGeometry(0, 0, 37, 30);
    ASSERT_LE(l->heightForWidth(l->contentsRect().width()), l->contentsRect().height()); // two lines fit
    EXPECT_NE(didascalieTagliate(form).find("Dehum [kg/h]\" across"), std::string::npos);
    l->setGeometry(0, 0, 60, 30);
    EXPECT_EQ(didascalieTagliate(form), "");
}

// Each kind of caption is measured where its painting draws it, in the font
// it is drawn in: whole in a control wide enough for it and its indicator,
// bevel or indent, cut in one narrower than the text.
TEST(Didascalie, EachKindOfCaptionIsMeasuredWhereItIsDrawn)
{
    const QString testo = "Riscaldamento elettrico";
    struct Caso {
        const char* nome;
        std::function<QWidget*(QWidget*)> crea;
    };
    const Caso casi[] = {
        {"QLabel", [&](QWidget* p) { return new QLabel(testo, p); }},
        {"QLabel with an indent",
         [&](QWidget* p) {
             auto* l = new QLabel(testo, p);
             l->setIndent(30);
             return l;
         }},
        {"QRadioButton", [&](QWidget* p) { return new QRadioButton(testo, p); }},
        {"QCheckBox", [&](QWidget* p) { return new QCheckBox(testo, p); }},
        {"QPushButton", [&](QWidget* p) { return new QPushButton(testo, p); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget form;
        QWidget* w = c.crea(&form);
        w->setObjectName("Prova");
        const int serve = w->fontMetrics().horizontalAdvance(testo);
        w->setGeometry(0, 0, serve + 60, w->sizeHint().height());
        EXPECT_EQ(didascalieTagliate(form), "");
        w->setGeometry(0, 0, serve - 10, w->sizeHint().height());
        EXPECT_NE(didascalieTagliate(form).find("\"Riscaldamento elettrico\" across"), std::string::npos);
    }
}
