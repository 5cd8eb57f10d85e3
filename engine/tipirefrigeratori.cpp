#include "tipirefrigeratori.h"

#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/quoting.h"

#include <initializer_list>
#include <vector>

namespace engine {

namespace {

bool cifraTra(const std::string& c, std::size_t posizione, std::initializer_list<int> valori)
{
    if (posizione < 1 || posizione > c.size() || c[posizione - 1] < '0' || c[posizione - 1] > '9')
        return false;
    const int d = c[posizione - 1] - '0';
    for (int v : valori)
        if (d == v)
            return true;
    return false;
}

std::string letterale(const std::string& s) { return platform::quotedText(s, '\''); }

std::string oppure(const std::vector<std::string>& prove)
{
    std::string r;
    for (const auto& p : prove)
        r += (r.empty() ? "" : " or ") + p;
    return r;
}

// The letters of each compressor check box, in the order of the boxes.
const std::vector<std::vector<const char*>> lettere = {{"S"}, {"B"}, {"V", "VV"}, {"R"}, {"T"}};

std::string query(const FormRefrigeratori& frm, const std::string& colonna, int ultimoCompr, const std::string& ordine)
{
    const bool tutte = frame::valoreDigitato(frm.txtPfnom()).value_or(0) > 0;
    std::vector<std::string> serie;
    for (int i = 0; i < frm.serieCount(); ++i)
        if (tutte || frm.serieSelezionata(i))
            serie.push_back("Serie = " + letterale(frm.serie(i)));
    if (serie.empty())
        return "";
    std::vector<std::string> compr;
    for (int i = 0; i <= ultimoCompr; ++i)
        if (frm.chkcomp(i) == 1)
            for (const char* l : lettere[i])
                compr.push_back(colonna + " = " + letterale(l));
    if (compr.empty())
        return "";
    return "select * from Refrigeratori where codSerie = " + letterale(frm.codiceSerie()) + " and (" + oppure(serie) +
           ") and (" + oppure(compr) + ") order by " + ordine;
}

} // namespace

bool isCondensazioneAriaRefr(const std::string& c) { return cifraTra(c, 1, {0}); }
bool isTipoRefrigeratore(const std::string& c) { return cifraTra(c, 2, {0, 7, 9}); }
bool isTipoPompaCaloreRefr(const std::string& c) { return cifraTra(c, 2, {1, 8}); }
bool isTipoMotoevaporante(const std::string& c) { return cifraTra(c, 2, {2}); }
bool isTipoMotocondensante(const std::string& c) { return cifraTra(c, 2, {3, 6}); }
bool isTipoFreeCooling(const std::string& c) { return cifraTra(c, 2, {4}); }
bool isTipoMotoevaporantePdc(const std::string& c) { return cifraTra(c, 2, {5}); }
bool isTipoMotocondReversibile(const std::string& c) { return cifraTra(c, 2, {6}); }

std::string getSQLRefrigeratori(const FormRefrigeratori& frm)
{
    const std::string colonna = frame::livelloUtente == "INTERNO" ? "TipoCompr" : "TipoCompr_AGE";
    return query(frm, colonna, 4, "Serie, OrdinamentoCompr, Indice");
}

std::string getSQLRefrigeratori2(const FormRefrigeratori& frm) { return query(frm, "TipoCompr", 3, "Serie, tipocompr, Indice"); }

} // namespace engine
