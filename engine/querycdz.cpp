/*
 * Turns the state of the air conditioner form into two texts: the catalogue query that finds the
 * candidate models, and the designation of a model once it is rated. Both only read the form and
 * keep no state, so they can be called in any order. In each, the first option found set within a
 * group decides and the others of that group are ignored, except for the series, which add up.
 */
#include "querycdz.h"

#include "frame/core/readers.h"
#include "platform/basic/quoting.h"

namespace engine {

namespace {

// A text literal of the query: quoted, each single quote doubled.
std::string letterale(const std::string& s) { return platform::quotedText(s, '\''); }

} // namespace

std::string getSQLCondizionatori(const FormCondizionatori& frm)
{
    // An empty or unreadable capacity counts as 0, so the selected series decide.
    const bool tutte = frame::valoreDigitato(frm.txtPfnom()).value_or(0) > 0;
    std::string alternative;
    for (int i = 0; i < frm.serieCount(); ++i) {
        if (!tutte && !frm.serieSelezionata(i))
            continue;
        if (!alternative.empty())
            alternative += " or ";
        alternative += "Serie = " + letterale(frm.serie(i));
    }
    if (alternative.empty())
        return "";
    // The parentheses are needed because "and" binds tighter than "or": without them the second
    // series would match under any series code.
    return "select * from condizionatori where codSerie = " + letterale(frm.codiceSerie()) + " and (" +
           alternative + ") order by Serie, TipoCompr, Indice";
}

std::string getDescrizioneCDZ(const FormCondizionatori& frm, const std::string& serie, const std::string& modello,
                              const std::string& siglaCondRemoto)
{
    std::string d = serie + " " + modello;
    static const char* const refrigeranti[] = {" -", " Y", " Z"};
    for (int i = 0; i < 3; ++i)
        if (frm.optRefr(i)) {
            d += refrigeranti[i];
            break;
        }
    static const char* const versioni[] = {" C", " E", " D", " U"};
    for (int i = 0; i < 4; ++i)
        if (frm.optVers(i)) {
            d += versioni[i];
            break;
        }
    for (int i = 0; i <= 6; ++i) {
        if (!frm.optCondensazione(i))
            continue;
        // Options 3 and 4 add nothing about the condenser.
        if (i == 3 || i == 4)
            return d;
        // A model without a condenser code of its own names the condenser
        // family alone, with no blank left hanging.
        d += " +" + frm.captionCondensazione(i);
        return siglaCondRemoto.empty() ? d : d + " " + siglaCondRemoto;
    }
    return d;
}

} // namespace engine
