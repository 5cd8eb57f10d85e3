// Every choice that the air-conditioner forms show leads to the catalogue:
// each form is opened as the unit-type chooser opens it, one shown and
// enabled option is checked with the other groups at their defaults, or one
// of every group in turn, and the series list of the code it builds must
// not be empty, nor the code without the input mask that shows its
// condition boxes.
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"

#include "frame/core/globals.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "support/programma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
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

    // Whether the catalogue holds the input mask of a series code.
    static bool conMaschera(const std::string& codice)
    {
        return !frame::apriDatabase("Refrigeratori.mdb")
                    .openQuery("SELECT DatiInput FROM SequenzeInput WHERE codSerie = ?", {codice})
                    .eof();
    }
    // What a choice that builds `codice` misses, "" when nothing.
    static std::string manca(const frmCondizionatoriBase& form, const std::string& codice)
    {
        if (form.lstSerie->listCount() == 0)
            return "no series";
        return conMaschera(codice) ? "" : "no input mask";
    }

    // The choices of one opening of a form that list no series or have no
    // input mask, as "group(i) caption: code: what is missing"; the form's
    // defaults first.
    template <class F>
    static std::vector<std::string> scelteVuote(const std::function<std::unique_ptr<F>()>& apri,
                                                const std::vector<Gruppo<F>>& gruppi)
    {
        std::vector<std::string> vuote;
        auto primo = apri();
        if (const std::string m = manca(*primo, primo->lblCodSerie->caption()); !m.empty())
            vuote.push_back("defaults: " + primo->lblCodSerie->caption() + ": " + m);
        for (const auto& [nome, gruppo] : gruppi) {
            std::vector<int> indici;
            for (const auto& [i, opzione] : ((*primo).*gruppo).items())
                if (opzione->isVisibleTo(primo.get()) && opzione->isEnabled())
                    indici.push_back(i);
            for (int i : indici) {
                auto form = apri();
                OptionButton* opzione = ((*form).*gruppo)(i);
                opzione->setValue(true);
                if (const std::string m = manca(*form, form->lblCodSerie->caption()); !m.empty())
                    vuote.push_back(std::string(nome) + "(" + std::to_string(i) + ") " + opzione->text().toStdString() +
                                    ": " + form->lblCodSerie->caption() + ": " + m);
            }
        }
        return vuote;
    }

    // The combinations of the choices of one opening of a form that list no
    // series or have no input mask, as "code: what is missing: group(i) ...". The groups walked are those where the
    // opening shows more than one enabled option, the unit type first (it
    // decides what the others show); a combination is made by checking one
    // option of each group in that order, and is not one the form offers
    // when an option is hidden or disabled by then. `codici` counts the
    // codes that the offered combinations build.
    template <class F>
    static std::vector<std::string> combinazioniVuote(const std::function<std::unique_ptr<F>()>& apri,
                                                      std::vector<Gruppo<F>> gruppi, std::size_t& codici)
    {
        auto form = apri();
        const auto offerta = [&form](const OptionButton* o) { return o->isVisibleTo(form.get()) && o->isEnabled(); };
        std::stable_partition(gruppi.begin(), gruppi.end(),
                              [](const Gruppo<F>& g) { return std::string(g.first) == "optTip"; });
        std::vector<std::pair<Gruppo<F>, std::vector<int>>> walk;
        for (const auto& g : gruppi) {
            std::vector<int> indici;
            for (const auto& [i, opzione] : ((*form).*g.second).items())
                if (offerta(opzione))
                    indici.push_back(i);
            if (indici.size() > 1)
                walk.push_back({g, indici});
        }
        std::set<std::string> visti;
        std::vector<std::string> vuote;
        std::vector<std::size_t> scelta(walk.size(), 0);
        for (bool ancora = !walk.empty(); ancora;) {
            std::string scelte;
            bool offerte = true;
            for (std::size_t k = 0; k < walk.size() && offerte; ++k) {
                const auto& [g, indici] = walk[k];
                OptionButton* o = ((*form).*g.second)(indici[scelta[k]]);
                offerte = offerta(o);
                o->setValue(true);
                scelte += std::string(" ") + g.first + "(" + std::to_string(indici[scelta[k]]) + ")";
            }
            const std::string codice = form->lblCodSerie->caption();
            if (offerte && visti.insert(codice).second)
                if (const std::string m = manca(*form, codice); !m.empty())
                    vuote.push_back(codice + ": " + m + ":" + scelte);
            ancora = false;
            for (std::size_t k = walk.size(); k-- > 0 && !ancora;) {
                ancora = ++scelta[k] < walk[k].second.size();
                if (!ancora)
                    scelta[k] = 0;
            }
        }
        codici = visti.size();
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

// The standard form as the unit-type chooser opens it: 0 remote
// condensation, 1 water-cooled units, 2 chilled water.
std::unique_ptr<frmCondizionatori> standard(int modo)
{
    auto f = std::make_unique<frmCondizionatori>();
    f->BelvantaAria = modo == 0;
    f->BelvantaAcqua = modo == 1;
    f->BelvantaAcquaRef = modo == 2;
    f->load();
    return f;
}

// The special-variants form opened for 0 Dual Fluid, 1 Free Cooling, 2 Dual Coils.
std::unique_ptr<frmCondizionatori_Lumidar> speciale(int variante)
{
    auto f = std::make_unique<frmCondizionatori_Lumidar>();
    f->DualFluid = variante == 0;
    f->FreeCooling = variante == 1;
    f->DualCoils = variante == 2;
    f->load();
    return f;
}

} // namespace

TEST_F(SceltaSerie, EveryChoiceOfTheStandardFormListsASeries)
{
    for (int modo = 0; modo < 3; ++modo) {
        const auto apri = [modo] { return standard(modo); };
        const auto vuote = scelteVuote<frmCondizionatori>(apri, gruppiStandard<frmCondizionatori>());
        EXPECT_TRUE(vuote.empty()) << "mode " << modo << elenco(vuote);
    }
}

TEST_F(SceltaSerie, EveryChoiceOfTheSpecialVariantsFormListsASeries)
{
    for (int variante = 0; variante < 3; ++variante) {
        const auto apri = [variante] { return speciale(variante); };
        auto gruppi = gruppiStandard<frmCondizionatori_Lumidar>();
        gruppi.push_back({"optBatt", &frmCondizionatori_Lumidar::optBatt});
        const auto vuote = scelteVuote<frmCondizionatori_Lumidar>(apri, gruppi);
        EXPECT_TRUE(vuote.empty()) << "variant " << variante << elenco(vuote);
    }
}

// Every combination of the options the forms offer lists a series too: the
// standard form opened for remote condensation (6 condensers, 6 discharge,
// fan and compressor choices, 4 versions), for water-cooled units and for
// chilled water, and the special-variants form for each of its variants.
TEST_F(SceltaSerie, EveryCombinationOfTheAirConditionerFormsListsASeries)
{
    const struct {
        const char* nome;
        std::function<std::unique_ptr<frmCondizionatori>()> apri;
        std::size_t codici;
    } casi[] = {
        {"remote", [] { return standard(0); }, 144},
        {"water", [] { return standard(1); }, 48},
        {"chilled water", [] { return standard(2); }, 32},
        {"Dual Fluid", []() -> std::unique_ptr<frmCondizionatori> { return speciale(0); }, 144},
        {"Free Cooling", []() -> std::unique_ptr<frmCondizionatori> { return speciale(1); }, 32},
        {"Dual Coils", []() -> std::unique_ptr<frmCondizionatori> { return speciale(2); }, 16},
    };
    for (const auto& c : casi) {
        std::size_t codici = 0;
        const auto vuote = combinazioniVuote<frmCondizionatori>(c.apri, gruppiStandard<frmCondizionatori>(), codici);
        EXPECT_TRUE(vuote.empty()) << c.nome << elenco(vuote);
        EXPECT_EQ(codici, c.codici) << c.nome;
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
