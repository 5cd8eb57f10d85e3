// The chiller forms driven headless over a copy of the shipped program
// folder: their state after loading, the series code and input mask their
// options give, the defaults the option handlers write, the checks of the
// select command, and the offer panel's commands around the result grid;
// the condensing-unit form where it differs.
#include "chillers/frmmotocond.h"
#include "chillers/frmrefrigeratoriage.h"

#include "engine/risultati.h"
#include "engine/selezionerefrigeratori.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "offers/frmprint.h"
#include "offers/modofferte.h"
#include "platform/dao/database.h"
#include "platform/report/reportviewer.h"
#include "support/pdftext.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using chillers::frmMotocond;
using chillers::frmRefrigeratoriAGE;
using chillers::frmRefrigeratoriBase;

namespace {

struct UiProva : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int beeps = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::defaultAnswer(m.code);
    }
    void beep() override { ++beeps; }
};

struct DialoghiProva : platform::report::ReportDialogs {
    std::string pdf;
    std::string pdfFileName(QWidget*, const std::string&) override { return pdf; }
    bool setupPrinter(QWidget*, QPrinter&) override { return false; }
    void showError(QWidget*, const std::string& t) override { ADD_FAILURE() << t; }
};

class FrmRefrigeratoriAGE : public ::testing::Test {
protected:
    void SetUp() override
    {
        copiaProgramma(dir.path());
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        programma.emplace(dir.path().string());
    }
    void TearDown() override
    {
        form.reset();
        frame::linguaCorrente = 0;
        frame::livelloUtente = "AGENTE";
        offers::chiudiOfferte(true);
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }
    frmRefrigeratoriAGE& apri()
    {
        form = std::make_unique<frmRefrigeratoriAGE>();
        form->load();
        return *form;
    }
    std::vector<std::string> visibili() const
    {
        std::vector<std::string> v;
        for (int i = 0; i < 28; ++i)
            if (!form->txtCondizioni(i)->isHidden())
                v.push_back(std::to_string(i));
        return v;
    }
    std::string box(int i) const { return platform::forms::ss(form->txtCondizioni(i)->text()); }
    void scrivi(int i, const char* t) { form->txtCondizioni(i)->setText(t); }
    // The messages shown, by their text.
    bool mostrato(const std::string& parte) const
    {
        for (const auto& m : ui->messaggi)
            if (m.prompt.find(parte) != std::string::npos)
                return true;
        return false;
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmRefrigeratoriAGE> form;
};

class FrmMotocond : public FrmRefrigeratoriAGE {
protected:
    void TearDown() override
    {
        mc.reset();
        FrmRefrigeratoriAGE::TearDown();
    }
    frmMotocond& apriMc()
    {
        mc = std::make_unique<frmMotocond>();
        mc->load();
        return *mc;
    }
    std::unique_ptr<frmMotocond> mc;
};

} // namespace

TEST_F(FrmRefrigeratoriAGE, LoadsAsDesignedForTheAgent)
{
    engine::percResa = 30;
    auto& f = apri();
    EXPECT_EQ(f.lblCodSerie->caption(), "0030101");
    EXPECT_EQ(f.caption(), "Selezione refrigeratori e pompe di calore");
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(f.optTip(i)->isHidden(), i != 0 && i != 4 && i != 9) << i;
    EXPECT_TRUE(f.optVers(0)->value());
    EXPECT_TRUE(f.optVers(3)->isHidden());
    EXPECT_TRUE(f.optVers(4)->isHidden());
    EXPECT_TRUE(f.optCond(1)->isHidden());
    EXPECT_TRUE(f.optVent(2)->isHidden());
    EXPECT_TRUE(f.picTecnico->isHidden());
    EXPECT_EQ(engine::percResa, 10);
    EXPECT_TRUE(f.optResa(0)->value());
    EXPECT_EQ(f.txtFSporcEvap->text(), "0.000022");
    EXPECT_EQ(f.txtFSporcCond->text(), "0.000044");
    EXPECT_TRUE(f.txtFSporcCond->isHidden());
    EXPECT_EQ(f.lstModelli->listCount(), 0);
    EXPECT_EQ(f.lstSerie->listIndex(), -1);
    ASSERT_EQ(f.lstSerie->listCount(), 1);
    EXPECT_EQ(f.lstSerie->listText(0), "ORA");
    // An air-cooled chiller asks for the user water and the outdoor air.
    EXPECT_EQ(visibili(), (std::vector<std::string>{"0", "1", "18"}));
    EXPECT_TRUE(f.lbBarra->isHidden());
    EXPECT_EQ(f.cmbFluidi->listIndex(), 0);
    EXPECT_EQ(f.flxResa->grid().rows(), 0);
    EXPECT_TRUE(ui->messaggi.empty());
}

// On screen every title strip reads whole: a caption wider than its strip
// takes a smaller font, one that fits keeps the strip's own size.
TEST_F(FrmRefrigeratoriAGE, TitleStripsShowTheirWholeCaption)
{
    auto& f = apri();
    f.show();
    QApplication::processEvents();
    QApplication::processEvents();
    const QFont base = f.findChild<QLabel*>("lbTitoloCompressori")->font();
    int ridotte = 0;
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->objectName().startsWith("lbTitolo") || !l->isVisible())
            continue;
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width() - l->indent());
        if (l->font().pointSizeF() < base.pointSizeF())
            ++ridotte;
    }
    EXPECT_EQ(ridotte, 1); // "CONDENSAZIONE (fluido primario)" only
}

TEST_F(FrmMotocond, BothFormsSpeakTheCurrentLanguage)
{
    frame::linguaCorrente = 1;
    auto& f = apri();
    auto& m = apriMc();
    const struct {
        platform::forms::Form& form;
        const char *titolo, *tipo1;
        QWidget* tipo1Widget;
    } casi[] = {
        {f, "Chiller and heat pump selection", "Chillers", f.optTip(0)},
        {m, "Condensing unit selection", "Condensing units", m.optTip(3)},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(c.form.caption(), c.titolo);
        EXPECT_EQ(platform::forms::caption(c.tipo1Widget), c.tipo1);
    }
    EXPECT_EQ(f.cmdSeleziona->text(), "SELECT");
    EXPECT_EQ(f.nomeBox(1), "Evaporator - SUMMER OUT");
    EXPECT_EQ(f.nomeBox(27), "Outdoor air [°C] - WINTER OUT");
}

TEST_F(FrmRefrigeratoriAGE, TheTechnicalPanelFollowsTheUserLevel)
{
    for (const char* livello : {"INTERNO", "INTERNO1"}) {
        frame::livelloUtente = livello;
        EXPECT_FALSE(apri().picTecnico->isHidden()) << livello;
    }
}

TEST_F(FrmRefrigeratoriAGE, FreeCoolingAndBackWriteTheirDefaults)
{
    auto& f = apri();
    f.optTip(4)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "0430101");
    EXPECT_EQ(box(0), "15");
    EXPECT_EQ(box(1), "10");
    EXPECT_EQ(box(3), "45");
    EXPECT_EQ(f.cmbFluidi->listIndex(), 6);
    for (QWidget* w : {static_cast<QWidget*>(f.Titoli(4)), static_cast<QWidget*>(f.Titolo(10)),
                       static_cast<QWidget*>(f.Titolo(11))})
        EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(f.optVers(3)->isHidden());
    ASSERT_EQ(f.lstSerie->listCount(), 1);
    EXPECT_EQ(f.lstSerie->listText(0), "ORF");
    EXPECT_EQ(visibili(), (std::vector<std::string>{"0", "1", "4", "5", "18"}));

    f.optTip(0)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "0030101");
    EXPECT_EQ(box(0), "12");
    EXPECT_EQ(box(1), "7");
    EXPECT_EQ(f.cmbFluidi->listIndex(), 0);
    EXPECT_TRUE(f.Titolo(10)->isHidden());
    EXPECT_TRUE(f.optVers(3)->isHidden()); // no chiller series is "ZU"

    // The second line's chillers never offer "ZU".
    f.optTip(9)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "0930101");
    EXPECT_TRUE(f.optVers(3)->isHidden());
    EXPECT_EQ(box(0), "12");
    EXPECT_EQ(box(1), "7");
    EXPECT_EQ(box(3), "45");
}

TEST_F(FrmRefrigeratoriAGE, VersionsAndTankAndPumpExcludeEachOther)
{
    auto& f = apri();
    f.chkvers(0)->setValue(1);
    f.chkvers(1)->setValue(1);
    EXPECT_EQ(f.chkvers(0)->value(), 0);
    EXPECT_EQ(f.chkvers(1)->value(), 1);

    // "ZU", checked from code (no chiller series is "ZU", so no click offers
    // it), takes away tank and pump.
    f.optTip(4)->setValue(true);
    f.optTip(0)->setValue(true);
    f.optVers(3)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "0030131");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.chkvers(i)->isHidden());
        EXPECT_EQ(f.chkvers(i)->value(), 0);
    }
    f.optTip(4)->setValue(true);
    EXPECT_TRUE(f.optVers(0)->value());
    EXPECT_TRUE(f.optVers(3)->isHidden());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(f.chkvers(i)->isHidden());
    EXPECT_EQ(f.lblCodSerie->caption().substr(5), "01");

    // The margin options set the run's margin.
    for (int i : {1, 2, 0}) {
        f.optResa(i)->setValue(true);
        EXPECT_EQ(engine::percResa, (i + 1) * 10);
        EXPECT_FLOAT_EQ(f.getpercresa(), (i + 1) * 0.1f);
    }
}

TEST_F(FrmRefrigeratoriAGE, ASeriesListsItsModelsUntilTheCodeChanges)
{
    auto& f = apri();
    f.lstSerie->setListIndex(0);
    EXPECT_EQ(f.serieCorrente, "ORA");
    ASSERT_EQ(f.lstModelli->listCount(), 5);
    EXPECT_EQ(f.lstModelli->listText(0), "5");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(f.lstModelli->selected(i));
    f.cmdNoModelli_Click();
    EXPECT_FALSE(f.lstModelli->selected(3));

    // The same code written again changes nothing; a version changes the
    // designations once the series is picked again.
    f.lblCodSerie->setCaption("0030101");
    EXPECT_EQ(f.lstModelli->listCount(), 5);
    f.optVers(1)->setValue(true);
    EXPECT_EQ(f.lstModelli->listCount(), 0);
    ASSERT_EQ(f.lstSerie->listCount(), 1); // the ORA units in their SL version
    f.lstSerie->setListIndex(0);
    ASSERT_EQ(f.lstModelli->listCount(), 5);
    EXPECT_EQ(f.lstModelli->listText(0), "5 SL");

    // A code without a mask hides every box and says nothing.
    f.lblCodSerie->setCaption("9999999");
    EXPECT_TRUE(visibili().empty());
    EXPECT_TRUE(ui->messaggi.empty());

    // A required capacity takes every series: the model list empties.
    f.lblCodSerie->setCaption("0030101");
    f.lstSerie->setListIndex(0);
    f.txtPfnom->setText("50");
    EXPECT_EQ(f.lstModelli->listCount(), 0);
    EXPECT_EQ(f.lstSerie->listIndex(), -1);
}

TEST_F(FrmRefrigeratoriAGE, HeatingAndCondenserWaterAreCheckedBeforeTheRun)
{
    auto& f = apri();
    const struct {
        const char *inCaldo, *outCaldo, *inCnd, *outCnd;
        const char* messaggio; // "" when the form lets the run start
    } casi[] = {
        {"40", "60", "30", "35", ""},   {"40", "60.5", "30", "35", "60 °C"}, {"44", "45", "30", "35", ""},
        {"44.5", "45", "30", "35", "60 °C"}, {"0", "", "30", "35", "60 °C"},  {"0", "45", "30", "31", ""},
        {"0", "45", "30", "30.5", "Condenser"}, {"0", "70", "30", "30", "60 °C"},
    };
    frame::linguaCorrente = 1;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.inCaldo) + "/" + c.outCaldo + " " + c.inCnd + "/" + c.outCnd);
        ui->messaggi.clear();
        scrivi(2, c.inCaldo);
        scrivi(3, c.outCaldo);
        scrivi(6, c.inCnd);
        scrivi(7, c.outCnd);
        f.cmdSeleziona_Click();
        const bool formaRifiuta = mostrato("60 °C") || mostrato("Condenser water");
        if (*c.messaggio) {
            EXPECT_EQ(ui->messaggi.size(), 1u);
            if (!ui->messaggi.empty()) {
                EXPECT_NE(ui->messaggi[0].prompt.find(c.messaggio), std::string::npos) << ui->messaggi[0].prompt;
            }
        } else {
            EXPECT_FALSE(formaRifiuta);
        }
    }
}

TEST_F(FrmRefrigeratoriAGE, ARequiredCapacityThatIsNoNumberStopsTheCommand)
{
    auto& f = apri();
    for (const char* t : {"abc", "1,5", "5 kW"}) {
        ui->messaggi.clear();
        f.txtPfnom->setText(t);
        f.cmdSeleziona_Click();
        ASSERT_EQ(ui->messaggi.size(), 1u) << t;
        EXPECT_NE(ui->messaggi[0].prompt.find("RESA RICHIESTA"), std::string::npos) << ui->messaggi[0].prompt;
    }
    f.txtPfnom->setText("");
    f.txtFSporcEvap->setText("x");
    ui->messaggi.clear();
    f.cmdSeleziona_Click();
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_NE(ui->messaggi[0].prompt.find("sporcamento"), std::string::npos);
}

// A text the capacity box refuses is no capacity: the series and the ticks
// stay, SELEZIONA refuses the text, and once it is cleared the ticked models
// are rated. A number the box accepts takes every series, as before.
TEST_F(FrmRefrigeratoriAGE, ARefusedCapacityLeavesTheSeriesAndTheTicks)
{
    const struct {
        platform::Regional regole;
        const char *rifiutato, *accettato;
        int lingua;
    } casi[] = {
        {{'.', ','}, "9,5", "9.5", 0},
        {{'.', ','}, "9,5", "9.5", 1},
        {{',', '.'}, "9.5", "9,5", 0},
        {{',', '.'}, "9.5", "9,5", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.rifiutato) + ", language " + std::to_string(c.lingua));
        platform::Regional::setCurrent(c.regole);
        frame::linguaCorrente = c.lingua;
        auto& f = apri();
        ui->messaggi.clear();
        f.lstSerie->setListIndex(0);
        f.cmdSeleziona_Click();
        ASSERT_EQ(f.flxResa->grid().rows(), 5);
        f.lstModelli->setSelected(1, false);

        f.txtPfnom->setText(c.rifiutato);
        EXPECT_EQ(f.lstSerie->listIndex(), 0);
        EXPECT_EQ(f.serieCorrente, "ORA");
        ASSERT_EQ(f.lstModelli->listCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(f.lstModelli->selected(i), i != 1) << i;
        // A series picked again lists its own models, not every series'.
        f.lstSerie->setListIndex(0);
        ASSERT_EQ(f.lstModelli->listCount(), 5);
        f.lstModelli->setSelected(1, false);

        f.cmdSeleziona_Click();
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_NE(ui->messaggi[0].prompt.find(f.lbTitoloRichieste->caption()), std::string::npos)
            << ui->messaggi[0].prompt;
        EXPECT_EQ(f.flxResa->grid().rows(), 5); // the earlier run stays
        ui->messaggi.clear();
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
        EXPECT_EQ(f.flxResa->grid().rows(), 4);

        f.txtPfnom->setText(c.accettato);
        EXPECT_EQ(f.lstSerie->listIndex(), -1);
        EXPECT_EQ(f.lstModelli->listCount(), 0);
        form.reset();
    }
}

// Typed key by key, "9,5" is first "9", a capacity that clears the series
// and ticks; the text the box then refuses brings them back, on both forms.
TEST_F(FrmMotocond, TypingOnIntoARefusedNumberBringsBackTheChoices)
{
    const struct {
        platform::Regional regole;
        const char* digitato;
    } casi[] = {{{'.', ','}, "9,5"}, {{',', '.'}, "9.5"}, {{'.', ','}, "12a"}};
    for (const bool motocondensante : {false, true})
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(motocondensante ? "frmMotocond " : "frmRefrigeratoriAGE ") + c.digitato);
            platform::Regional::setCurrent(c.regole);
            frmRefrigeratoriBase& f = motocondensante ? static_cast<frmRefrigeratoriBase&>(apriMc()) : apri();
            f.show();
            f.lstSerie->setListIndex(0);
            const std::string serie = f.serieCorrente;
            const int modelli = f.lstModelli->listCount();
            ASSERT_GT(modelli, 1);
            f.lstModelli->setSelected(1, false);

            f.txtPfnom->setFocus();
            QTest::keyClicks(f.txtPfnom, c.digitato);
            EXPECT_EQ(f.txtPfnom->text().toStdString(), c.digitato);
            EXPECT_EQ(f.lstSerie->listIndex(), 0);
            EXPECT_EQ(f.serieCorrente, serie);
            ASSERT_EQ(f.lstModelli->listCount(), modelli);
            for (int i = 0; i < modelli; ++i)
                EXPECT_EQ(f.lstModelli->selected(i), i != 1) << i;

            // A number the box takes still clears them, as a capacity does.
            f.txtPfnom->clear();
            QTest::keyClicks(f.txtPfnom, "8");
            EXPECT_EQ(f.lstSerie->listIndex(), -1);
            EXPECT_EQ(f.lstModelli->listCount(), 0);
            form.reset();
            mc.reset();
        }
}

// No capacity and no model ticked: nothing to rate, said as the
// air-conditioner forms say it, in the current language, with no run.
TEST_F(FrmMotocond, NothingToRateIsSaidAsOnTheAirConditionerForms)
{
    for (const int lingua : {0, 1}) {
        frame::linguaCorrente = lingua;
        for (bool motocondensante : {false, true}) {
            SCOPED_TRACE(std::string(motocondensante ? "frmMotocond" : "frmRefrigeratoriAGE") + ", language " +
                         std::to_string(lingua));
            chillers::frmRefrigeratoriBase& f = motocondensante
                                                    ? static_cast<chillers::frmRefrigeratoriBase&>(apriMc())
                                                    : apri();
            // No series picked; then a series with every model unticked.
            for (bool serie : {false, true}) {
                if (serie) {
                    f.lstSerie->setListIndex(0);
                    ASSERT_GT(f.lstModelli->listCount(), 0);
                    f.cmdNoModelli_Click();
                }
                ui->messaggi.clear();
                ui->beeps = 0;
                f.cmdSeleziona_Click();
                ASSERT_EQ(ui->messaggi.size(), 1u) << serie;
                EXPECT_EQ(ui->messaggi[0].prompt, frame::testoMessaggio(2350));
                EXPECT_EQ(f.flxResa->grid().rows(), 0);
            }
        }
    }
}

TEST_F(FrmRefrigeratoriAGE, TheAntifreezeIsRaisedForColdWaterAndNeverLowered)
{
    auto& f = apri();
    f.cmdSeleziona_Click();
    EXPECT_EQ(f.cmbFluidi->listIndex(), 0); // 12 / 7: water
    scrivi(0, "2");
    scrivi(1, "-4");
    f.cmdSeleziona_Click();
    const int glicole = f.cmbFluidi->listIndex();
    EXPECT_GT(glicole, 0);
    f.cmbFluidi->setListIndex(9);
    f.cmdSeleziona_Click();
    EXPECT_EQ(f.cmbFluidi->listIndex(), 9);
}

TEST_F(FrmRefrigeratoriAGE, SaveAndCopyOnAnEmptyGridOnlyBeep)
{
    auto& f = apri();
    f.cmbOfferte->setEditText("OFF1");
    f.cmbPosizioni->setEditText("P1");
    f.cmdSalvaOfferta_Click();
    f.cmdCopia_Click();
    EXPECT_EQ(ui->beeps, 2);
    EXPECT_TRUE(ui->messaggi.empty());
    f.loadItem("OFF1");
    EXPECT_EQ(f.cmbPosizioni->count(), 0);
}

TEST_F(FrmRefrigeratoriAGE, CopyTakesTheWholeGridAndKeepsTheCurrentRow)
{
    auto& f = apri();
    auto& g = f.flxResa->grid();
    g.setRows(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            g.setTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
    g.setRow(1);
    f.cmdCopia_Click();
    const QStringList righe = QApplication::clipboard()->text().split('\r');
    ASSERT_EQ(righe.size(), 3);
    EXPECT_FALSE(QApplication::clipboard()->text().contains('\n'));
    EXPECT_EQ(righe[2].split('\t').size(), 9);
    EXPECT_EQ(righe[2].split('\t')[8], "2.8");
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.rowSel(), 1);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.colSel(), 8);
}

TEST_F(FrmRefrigeratoriAGE, OfferNamesAreTypedInCapitals)
{
    auto& f = apri();
    QTest::keyClicks(f.cmbOfferte->lineEdit(), "off-1a");
    QTest::keyClicks(f.cmbPosizioni->lineEdit(), "pos b");
    EXPECT_EQ(f.cmbOfferte->currentText(), "OFF-1A");
    EXPECT_EQ(f.cmbPosizioni->currentText(), "POS B");
}

// The sales agent's road: series, required capacity, select, the grid, the
// unit filed as a position (the second save asks before overwriting), and
// its data sheet printed to PDF.
TEST_F(FrmRefrigeratoriAGE, AChillerIsSelectedFiledAndPrinted)
{
    auto& f = apri();
    f.lstSerie->setListIndex(0);
    ASSERT_EQ(f.serieCorrente, "ORA");
    f.txtPfnom->setText("22");
    f.cmdSeleziona_Click();
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    auto& g = f.flxResa->grid();
    ASSERT_EQ(g.rows(), 1);
    EXPECT_EQ(g.textMatrix(0, 0), "ORA");
    EXPECT_EQ(g.textMatrix(0, 1), "22");
    const double pf = std::stod(g.textMatrix(0, 2));
    EXPECT_NEAR(pf, 22, 2.2);
    EXPECT_EQ(g.textMatrix(0, 4), "-");
    EXPECT_EQ(g.rowSel(), 0);
    EXPECT_EQ(g.colSel(), 8);
    EXPECT_FALSE(f.lbRis(0)->caption().empty()); // written, though only staff see it
    // Without a capacity the ticked models are rated, each in its row.
    f.txtPfnom->setText("");
    f.lstSerie->setListIndex(0);
    f.lstModelli->setSelected(0, false);
    f.cmdSeleziona_Click();
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.textMatrix(0, 1), "11");
    EXPECT_EQ(g.textMatrix(3, 8), "-");
    g.setRow(1);
    g.click();
    EXPECT_EQ(g.rowSel(), 1);

    f.cmbOfferte->setEditText("ROSSI");
    f.cmbPosizioni->setEditText("P1");
    f.cmdSalvaOfferta_Click();
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    f.cmdSalvaOfferta_Click();
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_NE(ui->messaggi[0].prompt.find("esiste"), std::string::npos) << ui->messaggi[0].prompt;
    EXPECT_EQ(g.rowSel(), 1);
    std::string modello, listino;
    {
        const auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openQuery("select * from Posizioni where Offerta = ?", {std::string("ROSSI")});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value("Cod").toString(), engine::vCodRisultati[1]);
        modello = rs.value("Modello").toString();
        listino = platform::forms::ss(QString::number(rs.value("Listino").toDouble(), 'f', 0));
        rs.moveNext();
        EXPECT_TRUE(rs.eof());
    }
    EXPECT_EQ(modello, "22");
    f.loadItem("ROSSI");
    EXPECT_EQ(f.cmbPosizioni->count(), 1);

    auto dialoghi = std::make_shared<DialoghiProva>();
    dialoghi->pdf = dir.file("scheda.pdf");
    platform::report::setReportDialogs(dialoghi);
    offers::frmPrint::setModalRunner([](offers::frmPrint& p) { EXPECT_TRUE(p.crViewer1->savePdf()); });
    f.cmbOfferte->setEditText("ROSSI");
    f.cmbPosizioni->setEditText("P1");
    f.cmdStampa_Click();
    offers::frmPrint::setModalRunner(nullptr);
    platform::report::setReportDialogs(nullptr);
    // Model, conditions, performances and price as the position holds them.
    const std::string testo = pdfText(dialoghi->pdf);
    for (const std::string& atteso : {"ORA " + modello, std::string("12.0 / 7.0 [°C]"), std::string("35.0 [°C]"),
                                      g.textMatrix(1, 2) + " [kW]", listino + " EUR"})
        EXPECT_NE(testo.find(noBlanks(atteso)), std::string::npos) << atteso;
}

// Conditions the run refuses, each with one message naming the box; the grid
// of an earlier selection is emptied and nothing can be filed from it.
TEST_F(FrmRefrigeratoriAGE, BadConditionsNameTheirBoxAndLeaveNothingToFile)
{
    const struct {
        int box;
        const char *testo, *nome;
    } casi[] = {
        {1, "abc", "Evaporatore - ESTATE OUT"}, {1, "", "Evaporatore - ESTATE OUT"},
        {18, "7,5", "T. aria est. [°C] - ESTATE IN"}, {1, "13", "Salto termico"},
        {18, "60", "aria esterna"}, {1, "-30", "uscita"},
    };
    auto& f = apri();
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.testo);
        f.lstSerie->setListIndex(0);
        f.cmdSeleziona_Click();
        ASSERT_EQ(f.flxResa->grid().rows(), 5);
        const std::string prima = box(c.box);
        scrivi(c.box, c.testo);
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        ASSERT_FALSE(ui->messaggi.empty());
        EXPECT_NE(ui->messaggi[0].prompt.find(c.nome), std::string::npos) << ui->messaggi[0].prompt;
        EXPECT_EQ(f.flxResa->grid().rows(), 0);
        f.cmbOfferte->setEditText("ROSSI");
        f.cmbPosizioni->setEditText("P1");
        const int beeps = ui->beeps;
        f.cmdSalvaOfferta_Click();
        EXPECT_EQ(ui->beeps, beeps + 1);
        scrivi(c.box, prima.c_str());
    }
    // A required capacity no model meets leaves no result to file either.
    f.txtPfnom->setText("1000");
    f.cmdSeleziona_Click();
    const int beeps = ui->beeps;
    f.cmdSalvaOfferta_Click();
    EXPECT_EQ(ui->beeps, beeps + 1);
    f.loadItem("ROSSI");
    EXPECT_EQ(f.cmbPosizioni->count(), 0);
}

TEST_F(FrmMotocond, LoadsWithItsOwnOptionsAndDesignValues)
{
    auto& f = apriMc();
    EXPECT_EQ(f.lblCodSerie->caption(), "0330100");
    EXPECT_EQ(f.caption(), "Selezione motocondensanti");
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(f.optTip(i)->isHidden(), i != 3 && i != 6) << i;
    EXPECT_FALSE(f.optTip.has(8));
    EXPECT_FALSE(f.optVers(3)->isHidden());
    EXPECT_FALSE(f.optVers.has(4));
    EXPECT_FALSE(f.optCond(1)->isHidden());
    EXPECT_TRUE(f.picTecnico->isHidden());
    EXPECT_TRUE(f.cmbFluidi->isHidden());
    ASSERT_EQ(f.lstSerie->listCount(), 1); // the R410A condensing units
    EXPECT_EQ(f.lstSerie->listText(0), "OKA");
    // A condensing unit asks for the outdoor air and the evaporating temperature.
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(f.txtCondizioni(i)->isHidden(), i != 18 && i != 21) << i;
    EXPECT_EQ(f.txtCondizioni(24)->text(), "47.7");
    EXPECT_DOUBLE_EQ(f.get_TcPDC(), 40);
}

TEST_F(FrmMotocond, RefrigerantsWriteTheGivenTemperatures)
{
    auto& f = apriMc();
    platform::Regional::setCurrent({',', '.'});
    f.optRefr(2)->setValue(true);
    EXPECT_EQ(f.txtCondizioni(24)->text(), "47,7");
    EXPECT_EQ(f.txtCondizioni(21)->text(), "4");
    EXPECT_EQ(f.lblCodSerie->caption(), "0320100");
    EXPECT_EQ(f.lstSerie->listText(0), "OCA");
    f.txtCondizioni(24)->setText("50");
    f.optRefr(3)->setValue(true);
    EXPECT_EQ(f.txtCondizioni(21)->text(), "5");
    EXPECT_EQ(f.txtCondizioni(24)->text(), "50");
    EXPECT_TRUE(f.optVers(0)->value());
    // Reversible units and water condensation.
    f.optRefr(2)->setValue(true);
    f.optTip(6)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "0620100");
    EXPECT_EQ(f.lstSerie->listText(0), "OCR");
    f.optCond(1)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "1620000");
    EXPECT_FALSE(f.cmbFluidiPrimario->isHidden());
}

TEST_F(FrmMotocond, ChecksOnlyTheCondenserWaterAndRefusesARiseOfOneKelvin)
{
    auto& f = apriMc();
    frame::linguaCorrente = 1;
    const struct {
        const char *inCnd, *outCnd;
        bool rifiutata;
    } casi[] = {{"30", "31", true}, {"30", "30.5", true}, {"30", "31.5", false}};
    f.txtCondizioni(3)->setText("");
    for (const auto& c : casi) {
        ui->messaggi.clear();
        f.txtCondizioni(6)->setText(c.inCnd);
        f.txtCondizioni(7)->setText(c.outCnd);
        f.cmdSeleziona_Click();
        EXPECT_EQ(mostrato("Condenser water"), c.rifiutata) << c.inCnd << "/" << c.outCnd;
        EXPECT_FALSE(mostrato("60 °C"));
    }
}

TEST_F(FrmMotocond, ASeriesPickEmptiesTheCapacityAndEveryClickKeepsOneTankOrPump)
{
    auto& f = apriMc();
    f.optRefr(2)->setValue(true);
    f.txtPfnom->setText("20");
    f.lstSerie->setListIndex(0);
    EXPECT_TRUE(f.txtPfnom->text().isEmpty());
    EXPECT_GT(f.lstModelli->listCount(), 0);

    f.chkvers(0)->setValue(1);
    f.chkvers(2)->setValue(1);
    EXPECT_EQ(f.chkvers(0)->value(), 0);
    EXPECT_EQ(f.chkvers(2)->value(), 1);
    f.optResa(2)->setValue(true);
    EXPECT_EQ(engine::percResa, 30);
}

// Free cooling: the ticked models of the series, each with its free-cooling
// capacity and leaving water under the free-cooling headings.
TEST_F(FrmRefrigeratoriAGE, FreeCoolingFillsItsOwnColumns)
{
    auto& f = apri();
    f.optTip(4)->setValue(true);
    f.lstSerie->setListIndex(0);
    f.cmdSeleziona_Click();
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    auto& g = f.flxResa->grid();
    ASSERT_EQ(g.rows(), f.lstModelli->listCount());
    EXPECT_FALSE(f.Titolo(10)->isHidden());
    for (int r = 0; r < g.rows(); ++r) {
        EXPECT_EQ(g.textMatrix(r, 0), "ORF");
        EXPECT_GT(std::stod(g.textMatrix(r, 6)), 0);
        EXPECT_LT(std::stod(g.textMatrix(r, 6)), std::stod(g.textMatrix(r, 2)));
        const double tw = std::stod(g.textMatrix(r, 7));
        EXPECT_GT(tw, 10);  // the water leaves free cooling warmer than the outlet
        EXPECT_LT(tw, 15);  // and colder than it enters
        EXPECT_EQ(g.textMatrix(r, 8), "-");
    }
}

// Every choice that the two forms offer, made alone with the other groups at
// their defaults, lists at least one series of the sample catalogue: the
// chiller form's versions "SL" and "SSL" and its "Solvarin Line", the
// condensing-unit form's R410A, R134a, fans, versions and water condensation.
TEST_F(FrmMotocond, EveryChoiceOnOfferListsASeries)
{
    using chillers::frmRefrigeratoriBase;
    using Gruppo = platform::forms::ControlArray<platform::forms::OptionButton> frmRefrigeratoriBase::*;
    const std::pair<const char*, Gruppo> gruppi[] = {
        {"optTip", &frmRefrigeratoriBase::optTip},   {"optCond", &frmRefrigeratoriBase::optCond},
        {"optRefr", &frmRefrigeratoriBase::optRefr}, {"optRec", &frmRefrigeratoriBase::optRec},
        {"optVent", &frmRefrigeratoriBase::optVent}, {"optVers", &frmRefrigeratoriBase::optVers},
        {"optSc", &frmRefrigeratoriBase::optSc}};
    const std::pair<const char*, std::function<frmRefrigeratoriBase&()>> forms[] = {
        {"frmRefrigeratoriAGE", [this]() -> frmRefrigeratoriBase& { return apri(); }},
        {"frmMotocond", [this]() -> frmRefrigeratoriBase& { return apriMc(); }}};
    for (const auto& [nomeForm, apriForm] : forms) {
        int scelte = 0;
        for (const auto& [nomeGruppo, gruppo] : gruppi) {
            std::vector<int> offerti;
            auto& iniziale = apriForm();
            for (const auto& [i, b] : (iniziale.*gruppo).items())
                if (b->isVisibleTo(&iniziale))
                    offerti.push_back(i);
            for (int i : offerti) {
                auto& f = apriForm();
                (f.*gruppo)(i)->setValue(true);
                EXPECT_GT(f.lstSerie->listCount(), 0)
                    << nomeForm << " " << nomeGruppo << "(" << i << "), code " << f.lblCodSerie->caption();
                ++scelte;
            }
        }
        EXPECT_GE(scelte, 7) << nomeForm;
    }
}

// A version is on offer only where it lists a series: after each choice
// below, the versions the catalogue has no series of are not shown, and
// every version shown, clicked, lists one; a click on a version brings back
// none of the others.
TEST_F(FrmMotocond, EveryVersionOnOfferListsASeries)
{
    using chillers::frmRefrigeratoriBase;
    using Gruppo = platform::forms::ControlArray<platform::forms::OptionButton> frmRefrigeratoriBase::*;
    constexpr Gruppo tipo = &frmRefrigeratoriBase::optTip, refr = &frmRefrigeratoriBase::optRefr,
                     vent = &frmRefrigeratoriBase::optVent;
    const struct {
        bool mc;
        std::vector<std::pair<Gruppo, int>> scelte;
        std::vector<int> senzaSerie, conSerie;
    } casi[] = {
        {false, {}, {3}, {0, 1, 2}},
        {false, {{tipo, 0}}, {3}, {0, 1, 2}},          // "ZU" after "Refrigeratori"
        {false, {{tipo, 4}}, {1, 2, 3}, {0}},          // "Free cooling"
        {false, {{tipo, 9}}, {1, 2, 3}, {0}},          // "Solvarin Line"
        {false, {{tipo, 9}, {tipo, 0}}, {3}, {0, 1, 2}},
        {true, {}, {}, {0, 1, 2, 3}},
        {true, {{tipo, 6}}, {1, 2, 3}, {0}},           // reversible at R410A
        {true, {{refr, 2}}, {1, 2, 3}, {0}},           // R407C
        {true, {{refr, 2}, {refr, 3}}, {}, {0, 1, 2, 3}},
        {true, {{tipo, 6}, {tipo, 3}}, {}, {0, 1, 2, 3}},
        {true, {{vent, 2}}, {1, 2, 3}, {0}},           // centrifugal fans
    };
    for (const auto& c : casi) {
        const auto prova = [&]() -> frmRefrigeratoriBase& {
            if (c.mc)
                return apriMc();
            return apri();
        };
        auto& iniziale = prova();
        std::string scelte = c.mc ? "frmMotocond" : "frmRefrigeratoriAGE";
        for (const auto& [g, i] : c.scelte) {
            (iniziale.*g)(i)->setValue(true);
            scelte += " " + std::to_string(i);
        }
        SCOPED_TRACE(scelte + ", code " + iniziale.lblCodSerie->caption());
        for (int v : c.senzaSerie)
            EXPECT_TRUE(iniziale.optVers(v)->isHidden()) << v;
        for (int v : c.conSerie) {
            auto& f = prova();
            for (const auto& [g, i] : c.scelte)
                (f.*g)(i)->setValue(true);
            ASSERT_FALSE(f.optVers(v)->isHidden()) << v;
            f.optVers(v)->setValue(true);
            EXPECT_GT(f.lstSerie->listCount(), 0) << v << ", code " << f.lblCodSerie->caption();
            for (int h : c.senzaSerie)
                EXPECT_TRUE(f.optVers(h)->isHidden()) << v << " then " << h;
        }
    }
}

// The evaporating temperature given (box 21) is refused below the lowest
// limit of the listed series, naming the box and the limit, before any model
// is rated; at the limit and above the run goes on.
TEST_F(FrmMotocond, AnEvaporatingTemperatureBelowTheSeriesIsRefused)
{
    frame::linguaCorrente = 1;
    const struct {
        int refrigerante;
        const char* te;
        bool rifiutata;
    } casi[] = {{3, "-25", true}, {3, "-10.5", true}, {3, "-10", false}, {3, "5", false}, {2, "-12", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.te) + " refrigerant " + std::to_string(c.refrigerante));
        auto& f = apriMc();
        f.optRefr(c.refrigerante)->setValue(true);
        f.lstSerie->setListIndex(0);
        f.txtCondizioni(21)->setText(c.te);
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        EXPECT_EQ(mostrato("Temperature below the lowest the listed series can rate: " + f.nomeBox(21) + " (-10.0 °C)"),
                  c.rifiutata);
        if (c.rifiutata) {
            EXPECT_EQ(ui->messaggi.size(), 1u);
            EXPECT_EQ(f.flxResa->grid().rows(), 0);
        } else {
            EXPECT_GT(f.flxResa->grid().rows(), 0);
        }
    }
}

// Water-cooled condensing units: condenser water the series cannot condense
// with stops the run with a message naming the box and the range, rather
// than a broken-link box or rows of nothing.
TEST_F(FrmMotocond, CondenserWaterOutsideTheSeriesRangeIsRefused)
{
    frame::linguaCorrente = 1;
    const struct {
        const char *in, *out;
        int box; // -1: accepted
    } casi[] = {{"30", "90", 7}, {"30", "61", 7}, {"2", "20", 6}, {"30", "35", -1}, {"40", "60", -1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.in) + " -> " + c.out);
        auto& f = apriMc();
        f.optCond(1)->setValue(true);
        ASSERT_FALSE(f.txtCondizioni(7)->isHidden());
        ASSERT_GT(f.lstSerie->listCount(), 0);
        f.lstSerie->setListIndex(0);
        f.txtCondizioni(6)->setText(c.in);
        f.txtCondizioni(7)->setText(c.out);
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        if (c.box >= 0) {
            ASSERT_EQ(ui->messaggi.size(), 1u);
            EXPECT_EQ(ui->messaggi[0].prompt, "Value outside the range the unit ratings can compute: " +
                                                  f.nomeBox(c.box) + ": 5.0 ... 60.0");
            EXPECT_EQ(f.flxResa->grid().rows(), 0);
        } else {
            EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
            EXPECT_GT(f.flxResa->grid().rows(), 0);
        }
    }
}

// Escape leaves a selection form and its results as they are: the forms
// close from their close command or the window's close box only.
TEST_F(FrmMotocond, EscapeClosesNeitherForm)
{
    for (platform::forms::Form* f : {static_cast<platform::forms::Form*>(&apri()), static_cast<platform::forms::Form*>(&apriMc())}) {
        f->show();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_FALSE(f->isUnloaded()) << f->name();
        EXPECT_TRUE(f->isVisible()) << f->name();
    }
    mc->Command1->click();
    EXPECT_TRUE(mc->isUnloaded());
}
