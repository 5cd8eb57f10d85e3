// Every choice that the air-conditioner forms show leads to the catalogue:
// each form is opened as the unit-type chooser opens it, one shown and
// enabled option is checked with the other groups at their defaults, and
// the series list of the code it builds must not be empty.
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"

#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "support/programma.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using aircond::frmCondizionatori;
using aircond::frmCondizionatori_Lumidar;
using aircond::frmCondizionatori_M;
using aircond::frmCondizionatoriBase;
using platform::forms::ControlArray;
using platform::forms::OptionButton;

namespace {

struct UiMuta : platform::UiService {
    int msgBox(const platform::MessageRequest& m) override { return platform::defaultAnswer(m.code); }
};

class SceltaSerie : public ::testing::Test {
protected:
    void SetUp() override
    {
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        platform::setUi(std::make_shared<UiMuta>());
        programma.emplace(ORVISEL_APP_DIR);
    }
    void TearDown() override
    {
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    // An option group of the form: its name for the report and how to reach it.
    template <class F>
    using Gruppo = std::pair<const char*, ControlArray<OptionButton> F::*>;

    // The choices of one opening of a form that list no series, as
    // "group(i) caption: code"; the form's defaults first.
    template <class F>
    static std::vector<std::string> scelteVuote(const std::function<std::unique_ptr<F>()>& apri,
                                                const std::vector<Gruppo<F>>& gruppi)
    {
        std::vector<std::string> vuote;
        auto primo = apri();
        if (primo->lstSerie->listCount() == 0)
            vuote.push_back("defaults: " + primo->lblCodSerie->caption());
        for (const auto& [nome, gruppo] : gruppi) {
            std::vector<int> indici;
            for (const auto& [i, opzione] : ((*primo).*gruppo).items())
                if (opzione->isVisibleTo(primo.get()) && opzione->isEnabled())
                    indici.push_back(i);
            for (int i : indici) {
                auto form = apri();
                OptionButton* opzione = ((*form).*gruppo)(i);
                opzione->setValue(true);
                if (form->lstSerie->listCount() == 0)
                    vuote.push_back(std::string(nome) + "(" + std::to_string(i) + ") " + opzione->text().toStdString() +
                                    ": " + form->lblCodSerie->caption());
            }
        }
        return vuote;
    }

    static std::string elenco(const std::vector<std::string>& v)
    {
        std::string s;
        for (const auto& x : v)
            s += "\n  " + x;
        return s;
    }

    platform::Regional regionale;
    std::optional<ProgrammaAperto> programma;
};

template <class F>
std::vector<std::pair<const char*, ControlArray<OptionButton> F::*>> gruppiStandard()
{
    return {{"optCondensazione", &F::optCondensazione}, {"optTip", &F::optTip},   {"optRefr", &F::optRefr},
            {"optVent", &F::optVent},                   {"OptTipoFan", &F::OptTipoFan}, {"optVers", &F::optVers},
            {"optCompr", &F::optCompr}};
}

} // namespace

TEST_F(SceltaSerie, EveryChoiceOfTheStandardFormListsASeries)
{
    for (int modo = 0; modo < 3; ++modo) {
        const auto apri = [modo] {
            auto f = std::make_unique<frmCondizionatori>();
            f->BelvantaAria = modo == 0;
            f->BelvantaAcqua = modo == 1;
            f->BelvantaAcquaRef = modo == 2;
            f->load();
            return f;
        };
        const auto vuote = scelteVuote<frmCondizionatori>(apri, gruppiStandard<frmCondizionatori>());
        EXPECT_TRUE(vuote.empty()) << "mode " << modo << elenco(vuote);
    }
}

TEST_F(SceltaSerie, EveryChoiceOfTheSpecialVariantsFormListsASeries)
{
    for (int variante = 0; variante < 3; ++variante) {
        const auto apri = [variante] {
            auto f = std::make_unique<frmCondizionatori_Lumidar>();
            f->DualFluid = variante == 0;
            f->FreeCooling = variante == 1;
            f->DualCoils = variante == 2;
            f->load();
            return f;
        };
        auto gruppi = gruppiStandard<frmCondizionatori_Lumidar>();
        gruppi.push_back({"optBatt", &frmCondizionatori_Lumidar::optBatt});
        const auto vuote = scelteVuote<frmCondizionatori_Lumidar>(apri, gruppi);
        EXPECT_TRUE(vuote.empty()) << "variant " << variante << elenco(vuote);
    }
}

TEST_F(SceltaSerie, EveryChoiceOfTheMonoblockFormListsASeries)
{
    const auto apri = [] {
        auto f = std::make_unique<frmCondizionatori_M>();
        f->load();
        return f;
    };
    using F = frmCondizionatori_M;
    const auto vuote = scelteVuote<F>(apri, {{"optCondensazione", &F::optCondensazione},
                                             {"optTip", &F::optTip},
                                             {"optRefr", &F::optRefr},
                                             {"optVent", &F::optVent},
                                             {"optVers", &F::optVers}});
    EXPECT_TRUE(vuote.empty()) << elenco(vuote);
}
