#include "cmdstampa.h"

#include "listini.h"
#include "modofferte.h"
#include "modreport.h"

#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/filenames.h"
#include "platform/basic/ui.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/daoerror.h"
#include "platform/report/formula.h"
#include "properties/modfluidi.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

namespace offers {

using platform::report::stringLiteral;

const ValoriStampa stampaCondizionatori{16, false, "Condizionatori", "Cdz", setLinguaDisegnoCondizionatore,
                                        "Condizionatori"};
const ValoriStampa stampaCondizionatoriM{16, false, "Condizionatori", "Cdz", setLinguaDisegnoCondizionatore,
                                         "Condizionatori_A"};
const ValoriStampa stampaRefrigeratori{206, true, "SchedaTecnica", "", setLinguaDisegnoRefrigeratore,
                                       "Refrigeratori", "Refrigeratori"};

namespace {

void setLinguaDisegno(const char* tabellaCatalogo, const std::string& cod, int lingua)
{
    const auto cat = frame::apriDatabase("Refrigeratori.mdb");
    auto modello = cat.openTable(tabellaCatalogo);
    modello.setIndex("PrimaryKey");
    modello.seek("=", {cod});
    if (modello.noMatch())
        return;
    const std::string disegno = frame::leggiCampoTesto(modello, "Disegno");
    const auto dbDisegni = frame::apriDatabase("Disegni.mdb");
    if (dbDisegni.isReadOnly())
        return; // printing only reads: the drawing keeps its stored language
    auto d = dbDisegni.openTable("Disegni");
    d.setIndex("PrimaryKey");
    d.seek("=", {disegno});
    if (d.noMatch())
        return;
    d.edit();
    d.set("Lingua", lingua);
    d.update();
}

// The description paragraphs of the unit are printed in `lingua`.
void setLinguaParagrafi(const std::string& codDescr, int lingua)
{
    if (frame::dbTesti.isReadOnly())
        return;
    auto t = frame::dbTesti.openTable("SequenzaParagrafi");
    t.setIndex("PrimaryKey");
    t.seek("=", {codDescr});
    if (t.noMatch())
        return;
    t.edit();
    t.set("LinguaStampa", lingua);
    t.update();
}

// Marks the offer header for the report, adding it when it went missing,
// with the currency of the price list its prices come from.
void segnaOfferta(const std::string& offerta, const std::string& report, const std::string& valuta)
{
    rsOfferte.seek("=", {offerta});
    if (rsOfferte.noMatch()) {
        rsOfferte.addNew();
        rsOfferte.set("Offerta", offerta);
        rsOfferte.set("Moltiplicatore", 1);
        rsOfferte.set("Arrot", 1);
    } else {
        rsOfferte.edit();
    }
    rsOfferte.set("Report", report);
    rsOfferte.set("Valuta", valuta);
    rsOfferte.set("ReportRiepilogo", "Riepilogo");
    rsOfferte.set("Lingua", frame::linguaCorrente);
    rsOfferte.update();
}

// Runs the marks `segna`, which write a file that the print only reads.
// A disk that takes no more writes (full, or failing to write) skips them,
// as a store that cannot be written does, and the print goes on with what
// is stored; `annulla` undoes what they began.
void segnaSeSiPuo(const std::function<void()>& segna, const std::function<void()>& annulla = {})
{
    try {
        segna();
    } catch (const platform::dao::DaoError& e) {
        if (e.code() != platform::VbError::DiskFull && e.code() != platform::VbError::DeviceIOError)
            throw;
        if (annulla) {
            try {
                annulla();
            } catch (const std::exception&) {
                // The connection is gone; SQLite drops the open transaction with it.
            }
        }
    }
}

// Whether the position in rsPosizioni is of the family the form prints: its
// Tipo is the form's, or its model is in the form's catalogue (earlier
// builds left "Cdz" on a chiller position that replaced an air
// conditioner's).
bool posizioneDelModulo(const ValoriStampa& valori)
{
    if (frame::leggiCampoTesto(rsPosizioni, "Tipo") == valori.tipoPosizione)
        return true;
    if (!valori.tabellaModelli)
        return false;
    const auto cat = frame::apriDatabase("Refrigeratori.mdb");
    auto modello = cat.openTable(valori.tabellaModelli);
    modello.setIndex("PrimaryKey");
    modello.seek("=", {frame::leggiCampoTesto(rsPosizioni, "Cod")});
    return !modello.noMatch();
}

// The title of a position's document: its offer and position, as typed.
std::string titoloDocumento(const std::string& offerta, const std::string& posizione)
{
    return nomeInBianco(posizione) ? offerta : offerta + " - " + posizione;
}

void cartellaProgramma()
{
    std::error_code ec;
    std::filesystem::current_path(frame::percorsoApp, ec);
}

} // namespace

void setLinguaDisegnoCondizionatore(const std::string& cod, int lingua)
{
    setLinguaDisegno("Condizionatori", cod, lingua);
}

void setLinguaDisegnoRefrigeratore(const std::string& cod, int lingua)
{
    setLinguaDisegno("Refrigeratori", cod, lingua);
}

std::string formulaStampa(const std::string& offerta, const std::string& posizione)
{
    std::string f = "{Offerte.Offerta} = " + stringLiteral(offerta) + " and {Posizioni.Offerta} = " +
                    stringLiteral(offerta);
    if (!nomeInBianco(posizione))
        f += " and {Posizioni.Posizione} = " + stringLiteral(posizione);
    return f;
}

void aggiornaFluidiPosizione(const std::string& offerta, const std::string& posizione)
{
    rsPosizioni.seek("=", {offerta, posizione});
    if (rsPosizioni.noMatch())
        return;
    auto fluidi = properties::dbFluidi.openTable("Fluidi");
    fluidi.setIndex("PrimaryKey");
    auto nome = [&fluidi](const char* campoCodice) {
        const int codice = platform::vb::CInt(frame::leggiCampoNumero(rsPosizioni, campoCodice));
        fluidi.seek("=", {frame::linguaStampa, codice});
        return fluidi.noMatch() ? std::string() : frame::leggiCampoTesto(fluidi, "Fluido");
    };
    const std::string fluido1 = nome("codFluido1");
    const std::string fluido2 = nome("codFluido2");
    rsPosizioni.edit();
    rsPosizioni.set("Fluido1", fluido1);
    rsPosizioni.set("Fluido2", fluido2);
    rsPosizioni.update();
}

bool stampaPosizione(const std::string& offerta, const std::string& posizione, const ValoriStampa& valori)
{
    if (nomeInBianco(offerta)) {
        if (valori.beepOffertaMancante)
            platform::Beep();
        frame::mostraMessaggio(valori.messaggioOffertaMancante);
        return false;
    }
    if (!nomiEntroLimite(offerta, posizione))
        return false;
    std::optional<platform::Hourglass> clessidra(std::in_place);
    std::string formula;

    bool trovata = false;
    bool inTransazione = false;
    // The document is titled by the offer and the position; its prices
    // print in the list's currency, whether or not the offer's header can
    // take it.
    DatiDocumento documento{titoloDocumento(offerta, posizione), {}};
    try {
        apriOfferte();
        // The stored names, blanks around them or not, are the ones the
        // marks and the report's selection use.
        const ChiaviPosizione chiavi = chiaviPosizione(dbOfferte, offerta, posizione);
        rsPosizioni.seek("=", {chiavi.offerta, chiavi.posizione});
        trovata = !rsPosizioni.noMatch() && posizioneDelModulo(valori);
        if (trovata) {
            formula = formulaStampa(chiavi.offerta, chiavi.posizione);
            const std::string cod = frame::leggiCampoTesto(rsPosizioni, "Cod");
            const std::string codDescr = frame::leggiCampoTesto(rsPosizioni, "codDescr");
            const std::string valuta = getValutaListino();
            documento.valori.push_back({{"Offerte", "Valuta"}, valuta});

            // The marks tell the report the print language; a store that
            // cannot be written is printed as it stands, in the language
            // its position is marked with, paragraphs and drawing alike.
            int linguaFoglio = platform::vb::CInt(frame::leggiCampoNumero(rsPosizioni, "Lingua"));
            if (!dbOfferte.isReadOnly()) {
                segnaSeSiPuo(
                    [&] {
                        dbOfferte.beginTrans();
                        inTransazione = true;
                        segnaOfferta(chiavi.offerta, valori.report, valuta);
                        rsPosizioni.seek("=", {chiavi.offerta, chiavi.posizione});
                        rsPosizioni.edit();
                        rsPosizioni.set("Lingua", frame::linguaCorrente);
                        rsPosizioni.update();
                        aggiornaFluidiPosizione(chiavi.offerta, chiavi.posizione);
                        dbOfferte.commitTrans();
                        inTransazione = false;
                        linguaFoglio = frame::linguaCorrente;
                    },
                    [&] {
                        inTransazione = false;
                        dbOfferte.rollback();
                    });
            }

            segnaSeSiPuo([&] { valori.linguaDisegno(cod, linguaFoglio); });
            segnaSeSiPuo([&] { setLinguaParagrafi(codDescr, linguaFoglio); });
        }
    } catch (const std::exception& e) {
        if (inTransazione) {
            try {
                dbOfferte.rollback();
            } catch (const std::exception&) {
                // The connection is gone; SQLite drops the open transaction with it.
            }
        }
        chiudiOfferte(false);
        cartellaProgramma();
        clessidra.reset();
        frame::mostraMessaggio(2402, frame::descriviGuasto(e, frame::percorsoApp + "Offerte.mdb"));
        return false;
    }

    // The preview has the default pointer; the report step resets it too.
    clessidra.reset();
    bool mostrata = false;
    if (trovata)
        mostrata = stampaReport(0, valori.fileReport, formula, platform::documentFileName({offerta, posizione}),
                                documento);
    else
        frame::mostraMessaggio(207);
    chiudiOfferte(false);
    cartellaProgramma();
    return mostrata;
}

} // namespace offers
