/*
 * Answers look-ups by code in the price list and the catalogue. The price functions seek one row,
 * add its columns with somma and round with arrotonda; the current functions find their row with
 * rigaAccessorio and turn its text into a number with comeNumero. A missing key gives a default,
 * while a price beyond 32 bits or a current that is not a number throws. getPathDisegno alone
 * works on a shared recordset.
 */
#include "listini.h"
#include "platform/basic/asciinames.h"
#include "platform/basic/filenames.h"

#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/vberror.h"
#include "platform/basic/vbnum.h"

#include <algorithm>
#include <filesystem>

namespace offers {

using platform::dao::Database;
using platform::dao::Recordset;
namespace vb = platform::vb;

namespace {

// Sum of price columns in double precision (a missing column counts 0).
double somma(const Recordset& rs, std::initializer_list<const char*> colonne)
{
    double s = 0;
    for (const char* c : colonne)
        s += frame::leggiCampoNumero(rs, c);
    return s;
}

// Whole price, half to even; beyond 32 bits an Overflow error.
double arrotonda(double v) { return static_cast<double>(vb::CLng(v)); }

// The first row of an accessory table for a code and a power. The power is
// matched as the decimal its single value shows (7 significant digits), so a
// stored 7.1 matches 7.1 whatever precision either side was kept in.
Recordset rigaAccessorio(const Database& db, const std::string& tabella, const std::string& campoCodice,
                         const std::string& codice, float potenza, const std::string* umidif)
{
    // campoCodice becomes part of the SQL text, so it must be a column name fixed in the code; the
    // values themselves are bound as parameters.
    std::string where = campoCodice + " = ?";
    std::vector<platform::dao::Value> params{codice};
    if (umidif) {
        where += " AND Umidif = ?";
        params.emplace_back(*umidif);
    }
    auto rs = db.openDynaset(tabella, where, params, "rowid");
    // A single 7.1 widened to double is about 7.0999999, unequal to a stored double 7.1; as text
    // both read "7.1". The null test in the loop keeps a row without a power from matching.
    const std::string cercata = vb::generalText(potenza, '.');
    for (; !rs.eof(); rs.moveNext())
        if (vb::generalText(vb::CSng(rs.value("AssElet").toDouble()), '.') == cercata && !rs.value("AssElet").isNull())
            return rs;
    // The callers recognise "no such row" by isOpen() being false on this empty recordset.
    return {};
}

// Reads the text by the current regional settings, so the decimal separator they set applies. Text
// that does not parse raises TypeMismatch instead of passing as a current of 0.
float comeNumero(const std::string& testo)
{
    const auto v = platform::Regional::current().parse(testo);
    if (!v)
        throw platform::VbError(platform::VbError::TypeMismatch, "current \"" + testo + "\" is not a number");
    return vb::CSng(*v);
}

} // namespace

std::string getValutaListino()
{
    const Database db = frame::apriDatabase("Listino.mdb");
    // The table is looked for by name first, so a list without it answers "" and never reaches
    // openTable.
    const auto tabelle = db.tableNames();
    const auto valuta = [](const std::string& t) { return platform::sameName(t, "Valuta"); };
    if (std::none_of(tabelle.begin(), tabelle.end(), valuta))
        return {};
    const auto rs = db.openTable("Valuta");
    return rs.eof() ? std::string() : frame::leggiCampoTesto(rs, "Valuta");
}

double getPrezzoListinoCdz(const std::string& codice)
{
    const Database db = frame::apriDatabase("Listino.mdb");
    auto rs = db.openTable("ListinoCdz");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {codice});
    if (rs.noMatch())
        return 0;
    // The columns are added unrounded and the total rounded once: 100.4 + 100.4 gives 201, where
    // rounding each would give 200.
    return arrotonda(somma(rs, {"Versione_RR", "Versione_H", "Z", "Cond_VJQ", "Cond_VJQSL", "Cond_VJQSSL",
                                "RegGiriVent", "W_DC", "ALNOSTD", "Versione R"}));
}

std::int32_t getPrezzoListinoRefrigeratore(const std::string& codice, const std::string& versione)
{
    const Database db = frame::apriDatabase("Listino.mdb");
    auto rs = db.openTable("Listino");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {codice});
    if (rs.noMatch())
        return 0;
    // Rounding here and again after the version column can change the result: 1000.5 becomes 1000,
    // plus 200.5 becomes 1200, while a single rounding would give 1201.
    double prezzo = arrotonda(somma(rs, {"Base", "HR", "HRT-P", "HRT-S", "SL", "SSL", "Z"}));
    static const std::pair<const char*, const char*> versioni[] = {
        {" SI", "SP"}, {" PS", "PU"}, {" SI+PS", "SPU"}, {" SP", "SP"}, {" PU", "PU"}, {" SPU", "SPU"},
    };
    // versione must equal an entry entirely, leading blank included. The entries all differ, so at
    // most one column is added; another version keeps the base price.
    for (const auto& [finale, colonna] : versioni)
        if (versione == finale)
            prezzo = arrotonda(prezzo + frame::leggiCampoNumero(rs, colonna));
    // arrotonda has already refused values beyond 32 bits, so the cast loses nothing.
    return static_cast<std::int32_t>(prezzo);
}

std::string getPathDisegno(const std::string& codice, const std::string& modo)
{
    // The recordset is shared and must already be open with its index chosen; the seek moves its
    // current row for its other users too.
    auto& rs = frame::rsUnitDisegni;
    rs.seek("=", {codice});
    if (rs.noMatch())
        return "-";
    const std::string nome = frame::utilita.getField(rs, modo == "STD" ? "FileDisegno" : "FileDisegno2");
    // Only a plain file name inside Archivi/Disegni is accepted.
    if (!platform::isPlainFileName(nome))
        return "-";
    return (std::filesystem::path(frame::percorsoApp) / "Archivi" / "Disegni" / nome).string();
}

std::string getCorrenteBattElTesto(const std::string& codice, float potenza)
{
    const Database db = frame::apriDatabase("Refrigeratori.mdb");
    const auto rs = rigaAccessorio(db, "BatteriaEL", "CodBattEL", codice, potenza, nullptr);
    if (!rs.isOpen())
        return "0";
    return frame::utilita.getField(rs, "AssCorr");
}

float getCorrenteBattEl(const std::string& codice, float potenza)
{
    // A missing heater arrives here as "0" and so becomes 0 without a separate test.
    return comeNumero(getCorrenteBattElTesto(codice, potenza));
}

float getCorrenteUmidificatore(const std::string& codice, const std::string& umidificazione, float potenza)
{
    const Database db = frame::apriDatabase("Refrigeratori.mdb");
    // Unlike a heater, a humidifier is also matched on its Umidif value, so rows with the same
    // code and power stay apart.
    const auto rs = rigaAccessorio(db, "Umidificazione", "CodUmidificatore", codice, potenza, &umidificazione);
    if (!rs.isOpen())
        return 0;
    return comeNumero(frame::utilita.getField(rs, "AssCorr"));
}

double getPrevalenzaPompa(float portata, const std::string& codicePompa)
{
    const Database db = frame::apriDatabase("Refrigeratori.mdb");
    auto rs = db.openTable("CurvePompe");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {codicePompa});
    if (rs.noMatch())
        return 0;
    const double b = frame::leggiCampoNumero(rs, "b");
    const double c = frame::leggiCampoNumero(rs, "c");
    const double d = frame::leggiCampoNumero(rs, "d");
    const double a = frame::leggiCampoNumero(rs, "a");
    const double q = portata;
    // With a = 0, b = -2, c = 1, d = 50 and a flow of 3 the head is -18 + 3 + 50 = 35. The result
    // is not limited: a flow far along a falling curve gives a negative head.
    return a * (q * q * q) + b * (q * q) + c * q + d;
}

} // namespace offers
