#include "modpsycro.h"

#include "clspsycro.h"
#include "frmgrafico.h"

#include "engine/risultati.h"
#include "frame/core/globals.h"
#include "exchangers/datibatteria.h"
#include "frame/core/mod_units.h"
#include "platform/basic/ui.h"
#include "platform/grid/gridmodel.h"

#include <QPointer>

#include <filesystem>

namespace aircond {

std::unique_ptr<clsPsycro> initPsycro(const std::string& nomeFoglio, frmgrafico& finestra)
{
    auto grafico = std::make_unique<clsPsycro>();
    finestra.load();
    grafico->diagramma = &finestra.dbPsycro->drawing();
    grafico->mostraStatiFreddo = [f = QPointer<frmgrafico>(&finestra)](const std::string& in, const std::string& out) {
        if (f) {
            f->LbTbsIn->setCaption(in);
            f->LbTbsOut->setCaption(out);
        }
    };
    grafico->ApriFoglioSchema(nomeFoglio, 255, 255, 255);
    grafico->diagramma->setDrawMode(1);
    grafico->drawDiagramma();
    return grafico;
}

void tracciaTrattamentoFreddo(clsPsycro& grafico, const TrattamentoFreddo& t)
{
    if (t.URPrincipale > 0) {
        grafico.addTrattamento(1, t.Tain, t.URin, t.TaPrincipale, t.URPrincipale, "Freddo");
        grafico.addTrattamento(1, t.TaPrincipale, t.URPrincipale, t.Taout, t.URout, "Freddo");
    } else {
        grafico.addTrattamento(1, t.Tain, t.URin, t.Taout, t.URout, "Freddo");
    }
}

void addTrattamentoFreddo(clsPsycro& grafico, const TrattamentoFreddo& t)
{
    grafico.clearTrattamenti("");
    tracciaTrattamentoFreddo(grafico, t);
    grafico.redraw();
}

TrattamentoFreddo trattamentoRiga(int riga)
{
    const engine::RisultatoSelezione& r = engine::vRisultati.at(static_cast<size_t>(riga));
    TrattamentoFreddo t{frame::daUnitaUtente(r.TbsInBatt, "TEMP"), r.UrInBatt,
                        frame::daUnitaUtente(r.TbsOutBatt, "TEMP"), r.UrOutBatt};
    if (r.UrOutPrincipale > 0) {
        t.TaPrincipale = frame::daUnitaUtente(r.TbsOutPrincipale, "TEMP");
        t.URPrincipale = r.UrOutPrincipale;
    }
    return t;
}

void mostraDiagramma(const platform::GridModel& flxResa, const std::string& nomeFile)
{
    if (flxResa.rows() <= 0 || flxResa.row() < 0) {
        platform::Beep();
        return;
    }
    frmgrafico::instance().setNomeFile(nomeFile);
    drawPsycro(true, 0, trattamentoRiga(flxResa.row()));
}

std::string percorsoImmagineSelezione(long numeroImmagine)
{
    return (std::filesystem::path(frame::percorsoApp) / "Archivi" / "ImmaginiSelezioni" /
            (std::to_string(numeroImmagine) + "_Dgr.bmp"))
        .string();
}

bool drawPsycro(bool mostra, long numeroImmagine, const TrattamentoFreddo& t)
{
    QPointer<frmgrafico> finestra = &frmgrafico::instance();
    std::unique_ptr<clsPsycro> grafico = initPsycro("Psycro1", *finestra);
    addTrattamentoFreddo(*grafico, t);
    grafico->redraw();
    bool fatto = true;
    if (mostra) {
        finestra->showModal();
    } else {
        const std::string percorso = percorsoImmagineSelezione(numeroImmagine);
        std::error_code ec; // a folder that cannot be made fails the saving, which tells why
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path(), ec);
        fatto = finestra->salvaImmagine(percorso);
    }
    // Closing the window may already have taken its drawing away.
    if (!finestra)
        grafico->diagramma = nullptr;
    grafico.reset();
    return fatto;
}

} // namespace aircond
