#include "allineamento.h"

#include "nominali.h"
#include "exchangers/evaporatori.h"
#include "exchangers/newcoils.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/datarun.h"
#include "platform/dao/guasto.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <map>

namespace engine {

bool modoAllineamento = false;

namespace {

using platform::dao::Recordset;
using platform::dao::Value;
using Valutatore = ValutazioneNominale (*)(const platform::dao::Database&, const Recordset&, Recordset&);

constexpr std::int16_t msgNonAllineati = 6700;
constexpr std::int16_t msgAllineamentoAnnullato = 6701;
constexpr std::int16_t msgSensibileIrraggiungibile = 6702;
constexpr std::int16_t msgSensibileOltreTotale = 6703;

bool inCorso = false;

// A failure of the catalogue itself (opening it, writing the factors) names
// the catalogue file and its cause.
void sulCatalogo(const std::function<void()>& f)
{
    platform::dao::suFile(frame::percorsoApp + "Refrigeratori.mdb", f);
}

// Whether `e` is a failure of the catalogue file itself, of a known cause.
bool guastoDelCatalogo(const std::exception& e)
{
    const std::string catalogo = frame::percorsoApp + "Refrigeratori.mdb";
    const std::string file = frame::fileDelGuasto(e, catalogo);
    std::error_code ec;
    return !file.empty() && std::filesystem::equivalent(file, platform::dao::fileDatabase(catalogo), ec) &&
           frame::causaDelGuasto(e, catalogo) != platform::dao::CausaGuasto::Altro;
}

struct Tabella {
    const char* nome;
    // Factors that the ratings apply: set to 1 before the model is rated.
    std::vector<const char*> applicati;
    // Factors of coils rated without them: kept until a new value replaces them.
    std::vector<const char*> conservati;
    Valutatore valuta;
    const char* chiusura;
};

class MisceleAperte {
public:
    MisceleAperte() { properties::apriPropMiscele(); }
    ~MisceleAperte() { properties::chiudiPropMiscele(); }
    MisceleAperte(const MisceleAperte&) = delete;
    MisceleAperte& operator=(const MisceleAperte&) = delete;
};

// A catalogue sensible capacity that no coil gives: its field, then message
// `messaggio` with the figure and the bound it passes, in the user's numbers.
std::string sensibileIrraggiungibile(std::int16_t messaggio, const GrandezzaNominale& g, double figura, double limite)
{
    std::string testo = frame::testoMessaggio(messaggio);
    for (const auto& [segnaposto, valore] : {std::pair{"%1", figura}, std::pair{"%2", limite}})
        if (const auto p = testo.find(segnaposto); p != std::string::npos)
            testo.replace(p, 2, platform::Regional::current().fixed(valore, 2));
    return std::string(g.catalogo) + " " + testo;
}

// Rates the current row and writes its new factors; false when the model
// kept its old factors because it, or one of its quantities, could not be
// rated, or a catalogue figure is one that no coil gives (told in `nota`).
bool allineaRiga(const Tabella& t, const platform::dao::Database& db, Recordset& righe, Recordset& tabSerie,
                 std::string& nota)
{
    std::map<std::string, Value> vecchi;
    for (const auto* lista : {&t.applicati, &t.conservati})
        for (const char* f : *lista)
            vecchi[f] = righe.value(f);
    std::map<std::string, Value> nuovi = vecchi;

    // The ratings read the factors from this same row.
    sulCatalogo([&] {
        righe.edit();
        for (const char* f : t.applicati) {
            righe.set(f, 1.0);
            nuovi[f] = 1.0;
        }
        righe.update();
    });

    const ValutazioneNominale v = t.valuta(db, righe, tabSerie);
    bool allineato = v.valutata;
    if (allineato) {
        for (const auto& g : v.grandezze) {
            const double figura = frame::leggiCampoNumero(righe, g.catalogo);
            // A sensible capacity above the total it is listed beside is no
            // coil's: its ratio would pass for a dry coil's, with nothing to match.
            const double totale = g.catalogoTotale ? frame::leggiCampoNumero(righe, g.catalogoTotale) : 0;
            if (totale > 0 && figura > totale) {
                nota += (nota.empty() ? "" : "; ") +
                        sensibileIrraggiungibile(msgSensibileOltreTotale, g, figura, totale);
                allineato = false;
                continue;
            }
            const auto [catalogo, calcolata] = daAllineare(g, righe);
            if (catalogo <= 0)
                continue; // nothing to match: the factor stays as it was set above
            if (const double minima = sensibileRaggiungibile(g, righe); figura < minima) {
                nota += (nota.empty() ? "" : "; ") +
                        sensibileIrraggiungibile(msgSensibileIrraggiungibile, g, figura, minima);
                allineato = false;
            } else if (calcolata > 0) {
                nuovi[g.fattore] = g.singola ? Value(platform::vb::CSng(catalogo / platform::vb::CSng(calcolata)))
                                             : Value(catalogo / calcolata);
            } else {
                allineato = false;
            }
        }
    }
    if (!allineato)
        nuovi = vecchi;
    sulCatalogo([&] {
        righe.edit();
        for (const auto& [f, valore] : nuovi)
            righe.set(f, valore);
        righe.update();
    });
    return allineato;
}

std::string elenco(const std::vector<std::string>& nomi)
{
    std::string s;
    for (const auto& n : nomi)
        s += "\n" + n;
    return s;
}

EsitoAllineamento allinea(const Tabella& t)
{
    EsitoAllineamento esito;
    if (inCorso)
        return esito;
    inCorso = true;
    struct Fine {
        ~Fine() { inCorso = false; }
    } fine;
    const platform::dao::DataRun letture; // each file looked at once for another program's write
    const exchangers::BatterieTenute batterie; // the coil database opened once for the whole run
    const SecondeBatterieTenute seconde;

    try {
        properties::caricaFluido(0);
        platform::dao::Database db;
        Recordset righe, tabSerie;
        sulCatalogo([&] {
            db = frame::apriDatabase("Refrigeratori.mdb");
            righe = db.openTable(t.nome);
            tabSerie = db.openTable("Serie");
        });
        tabSerie.setIndex("PrimaryKey");
        if (!righe.eof()) {
            platform::Hourglass clessidra;
            MisceleAperte miscele;
            sulCatalogo([&] { db.beginTrans(); });
            try {
                for (; !righe.eof(); righe.moveNext()) {
                    exchangers::portataFuoriLimiti = false;
                    std::string nota;
                    if (!allineaRiga(t, db, righe, tabSerie, nota))
                        esito.nonAllineati.push_back(frame::leggiCampoTesto(righe, "Serie") + " " +
                                                     frame::leggiCampoTesto(righe, "Modello") +
                                                     (nota.empty() ? "" : ": " + nota));
                    ++esito.modelli;
                    platform::ui().doEvents();
                }
                sulCatalogo([&] { db.commitTrans(); });
            } catch (...) {
                // A full disk or an I/O error has SQLite undo the transaction
                // itself: the rollback then fails, and its error must not
                // hide the real one.
                try {
                    db.rollback();
                } catch (const std::exception&) {
                }
                throw;
            }
        }
    } catch (const std::exception& e) {
        esito.errore = frame::descriviGuasto(e);
        esito.catalogoInutilizzabile = guastoDelCatalogo(e);
    }

    if (!esito.errore.empty()) {
        esito.nonAllineati.clear();
        frame::mostraMessaggio(msgAllineamentoAnnullato, "\n" + esito.errore);
        return esito;
    }
    platform::MsgBox(t.chiusura, platform::vbInformation, "Orvisel");
    if (!esito.nonAllineati.empty())
        frame::mostraMessaggio(msgNonAllineati, elenco(esito.nonAllineati));
    return esito;
}

} // namespace

EsitoAllineamento allineaRefrigeratori()
{
    static const Tabella t{"Refrigeratori",
                           {"kCorrPf", "kCorrPa", "kCorrPfc", "kCorrPt", "kCorrPat"},
                           {},
                           valutaRefrigeratore,
                           "CHILLER: Dati aggiornati."};
    return allinea(t);
}

EsitoAllineamento allineaCondizionatori()
{
    static const Tabella t{"Condizionatori",
                           {"kCorrPf", "kCorrPs", "kCorrPa", "kCorrPt", "kCorrPat"},
                           {"kCorrPfDual", "kCorrPsDual", "kCorrPtAgg"},
                           valutaCondizionatore,
                           "CONDIZIONATORI: Dati aggiornati."};
    return allinea(t);
}

void allineaCatalogo()
{
    if (!allineaRefrigeratori().catalogoInutilizzabile)
        allineaCondizionatori();
}

} // namespace engine
