#include "frame/forms/frmunits.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/mod_units.h"
#include "frame/forms/testiform.h"
#include "platform/basic/ui.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace frame {

using namespace platform::forms;

namespace {
// Message shown when the chosen units cannot be stored.
constexpr std::int16_t msgUnitaNonSalvate = 5004;
} // namespace

frmUnits::frmUnits() : Form("frmUnits")
{
    setCaption("Units");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    struct Gruppo {
        const char* nome;
        Options* opt;
        const char* descr;
        std::vector<const char*> opzioni;
    };
    const std::vector<Gruppo> gruppi = {
        {"optAirFlowUM", &optAirFlowUM, "Air flow", {"CFM", "m³/h", "l/s"}},
        {"optCapUM", &optCapUM, "Capacity", {"Ton", "kW"}},
        {"optLiquidFlowUM", &optLiquidFlowUM, "Liquid flow", {"GPM", "l/s", "l/h"}},
        {"optdpAirUM", &optdpAirUM, "Air pressure drop", {"IWG", "Pa"}},
        {"optdpLiqUM", &optdpLiqUM, "Liquid pressure drop", {"FWG", "kPa"}},
        {"optTemp", &optTemp, "Temperature", {"F", "°C"}},
        {"optVel", &optVel, "Air speed", {"FPM", "m/s"}},
    };
    for (int g = 0; g < static_cast<int>(gruppi.size()); ++g) {
        auto* lb = add(new Label(this), "lbDescr", g);
        lb->setCaption(gruppi[g].descr);
        setDataField(lb, "d" + std::to_string(g));
        lbDescr.add(g, lb);
        auto* fr = add(new Frame(this), std::string("fra") + gruppi[g].nome);
        auto* row = new QHBoxLayout(fr);
        for (int i = 0; i < static_cast<int>(gruppi[g].opzioni.size()); ++i) {
            auto* o = add(new OptionButton(fr), gruppi[g].nome, i);
            o->setText(QString::fromUtf8(gruppi[g].opzioni[i]));
            row->addWidget(o);
            gruppi[g].opt->add(i, o);
        }
        row->addStretch();
        lb->setBuddy(fr);
        grid->addWidget(lb, g, 0);
        grid->addWidget(fr, g, 1);
    }
    cmdConfirm = add(new CommandButton(this), "cmdConfirm");
    cmdConfirm->setText("Confirm");
    cmdConfirm->setDefault(true);
    setTag(cmdConfirm, "d7");
    grid->addWidget(cmdConfirm, static_cast<int>(gruppi.size()), 1, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmUnits::cmdConfirm_Click);
}

frmUnits& frmUnits::instance()
{
    frmUnits& f = SharedForm<frmUnits>::get();
    f.load();
    return f;
}

std::array<std::pair<const char*, frmUnits::Options*>, 7> frmUnits::gruppi()
{
    return {{{"optAirFlowUM", &optAirFlowUM},
             {"optCapUM", &optCapUM},
             {"optLiquidFlowUM", &optLiquidFlowUM},
             {"optdpAirUM", &optdpAirUM},
             {"optdpLiqUM", &optdpLiqUM},
             {"optTemp", &optTemp},
             {"optVel", &optVel}}};
}

void frmUnits::Form_Load()
{
    caricaTestiForm(static_cast<std::int16_t>(linguaCorrente), *this);
    setUM();
    LoadDefault();
    centre();
}

void frmUnits::setUM()
{
    load();
    const auto scegli = [](Options& opt, int i) {
        if (opt(i))
            opt(i)->setValue(true);
    };
    scegli(optAirFlowUM, umPortataAria);
    scegli(optCapUM, umPotenza);
    scegli(optLiquidFlowUM, umPortataLiquido);
    scegli(optdpAirUM, umPerditaAria);
    scegli(optdpLiqUM, umPerditaLiquido);
    scegli(optTemp, umTemperatura);
    scegli(optVel, umVelocita);
}

void frmUnits::getUM()
{
    load();
    umPortataAria = static_cast<std::int16_t>(indiceOpzioneScelta(optAirFlowUM));
    umPotenza = static_cast<std::int16_t>(indiceOpzioneScelta(optCapUM));
    umPerditaAria = static_cast<std::int16_t>(indiceOpzioneScelta(optdpAirUM));
    umPerditaLiquido = static_cast<std::int16_t>(indiceOpzioneScelta(optdpLiqUM));
    umPortataLiquido = static_cast<std::int16_t>(indiceOpzioneScelta(optLiquidFlowUM));
    umTemperatura = static_cast<std::int16_t>(indiceOpzioneScelta(optTemp));
    umVelocita = static_cast<std::int16_t>(indiceOpzioneScelta(optVel));
}

void frmUnits::LoadDefault()
{
    load();
    auto rs = dbTesti.openQuery("SELECT * FROM DefaultUM");
    for (; !rs.eof(); rs.moveNext()) {
        const std::string nome = utilita.getField(rs, "Nome");
        const std::string indice = utilita.getField(rs, "Indice");
        for (QWidget* w : controls()) {
            auto* o = qobject_cast<OptionButton*>(w);
            if (o && ss(o->objectName()) == nome && std::to_string(controlIndex(o)) == indice) {
                platform::Beep();
                o->setValue(true);
            }
        }
    }
    rs.close();
}

int frmUnits::indiceOpzioneScelta(const Options& opt)
{
    for (int i = 0; i < opt.count(); ++i)
        if (opt(i) && opt(i)->value())
            return i;
    return 0;
}

bool frmUnits::salvaDefaultUM()
{
    try {
        dbTesti.beginTrans();
        try {
            dbTesti.execute("DELETE FROM DefaultUM");
            auto rs = dbTesti.openTable("DefaultUM");
            for (auto& [nome, opt] : gruppi()) {
                rs.addNew();
                rs.set("Nome", nome);
                for (const auto& [i, o] : opt->items())
                    if (o->value()) {
                        rs.set("Indice", i);
                        rs.set("Valore", true);
                        break;
                    }
                rs.update();
            }
            rs.close();
            dbTesti.commitTrans();
        } catch (...) {
            dbTesti.rollback();
            throw;
        }
        return true;
    } catch (const std::exception& e) {
        mostraMessaggio(msgUnitaNonSalvate, "\n" + descriviGuasto(e, percorsoApp + "testi.mdb"));
        return false;
    }
}

// The choice holds for this run even when it could not be stored.
void frmUnits::cmdConfirm_Click()
{
    salvaDefaultUM();
    getUM();
    unload();
}

} // namespace frame
