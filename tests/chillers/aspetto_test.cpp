// The chiller and condensing-unit forms as a user sees them, in Italian and
// in English, for each type they offer, when the type is chosen, after each
// version is chosen and after a selection: every caption, combo box entry,
// heading and grid cell whole, every control within the window's design
// size, no two captions on top of each other, no list run into another
// control, the lists' check squares no larger than the options' and no
// heading over nothing. The suite runs at the screen's scale, at 150 %, and
// on small notebooks' screens at 150 % and 125 %.
#include "chillers/frmmotocond.h"
#include "chillers/frmrefrigeratoriage.h"

#include "aircond/didascalie.h"
#include "frame/core/globals.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using chillers::frmMotocond;
using chillers::frmRefrigeratoriAGE;
using chillers::frmRefrigeratoriBase;

namespace {

// Message boxes answered at once, beeps silent.
struct UiProva : platform::UiService {
    int msgBox(const platform::MessageRequest& m) override { return platform::defaultAnswer(m.code); }
    void beep() override {}
};

class AspettoRefrigeratori : public ::testing::Test {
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
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }
    template <class F>
    F& apri()
    {
        auto* f = new F;
        form.reset(f);
        f->load();
        f->show();
        return *f;
    }
    // The first series that gives rows, its ticked models rated, trying
    // each refrigerant the form offers; false when none does.
    static bool seleziona(frmRefrigeratoriBase& f)
    {
        for (const auto& [r, refrigerante] : f.optRefr.items()) {
            if (refrigerante->isHidden() || !(refrigerante->isEnabled() || refrigerante->value()))
                continue;
            refrigerante->setValue(true);
            for (int s = 0; s < f.lstSerie->listCount(); ++s) {
                f.lstSerie->setListIndex(s);
                f.txtPfnom->setText("");
                f.cmdSeleziona_Click();
                if (f.flxResa->grid().rows() > 0)
                    return true;
            }
        }
        return false;
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmRefrigeratoriBase> form;
};

} // namespace

// Each type each form offers: chillers, free cooling and the second line's
// chillers; condensing units plain and reversible.
TEST_F(AspettoRefrigeratori, BothFormsReadWholeForEveryTypeInBothLanguages)
{
    for (const int lingua : {0, 1}) {
        frame::linguaCorrente = lingua;
        for (const bool motocond : {false, true})
            for (const int tipo : motocond ? std::vector<int>{3, 6} : std::vector<int>{0, 4, 9}) {
                SCOPED_TRACE((motocond ? "condensing units, type " : "chillers, type ") + std::to_string(tipo) +
                             ", language " + std::to_string(lingua));
                frmRefrigeratoriBase& f = motocond ? static_cast<frmRefrigeratoriBase&>(apri<frmMotocond>())
                                                   : apri<frmRefrigeratoriAGE>();
                f.optTip(tipo)->setValue(true);
                EXPECT_EQ(difettiVisti(f), "") << "on choosing the type";
                EXPECT_EQ(difettiOgniVersione(f), "");
                f.optVers(0)->setValue(true);
                ASSERT_TRUE(seleziona(f));
                EXPECT_EQ(difettiVisti(f), "") << "after the selection";
            }
    }
}
