#pragma once
#include "formofferta.h"

#include "platform/dao/database.h"

#include <functional>
#include <optional>
#include <string>

// The offer store "Offerte.mdb": table Offerte (one header row per offer, key
// Offerta) and table Posizioni (one row per filed unit, key Offerta,
// Posizione), and the saving of a selected result row as a position. Names
// are stored as the user typed them; only the blank test trims them.
namespace offers {

// The store's handles, opened afresh by every save and print command (both
// recordsets on index "PrimaryKey"). A save closes all three; a print leaves
// dbOfferte open for the report step.
extern platform::dao::Database dbOfferte;
extern platform::dao::Recordset rsOfferte;
extern platform::dao::Recordset rsPosizioni;

// True when an offer or position name holds nothing but blanks.
bool nomeInBianco(const std::string& nome);

// Opens the three handles, replacing any earlier ones.
void apriOfferte();
// Closes rsPosizioni and rsOfferte (and dbOfferte too with `tutto`).
void chiudiOfferte(bool tutto);

// What the two families of selection forms do differently when they save.
struct SalvataggioFamiglia {
    std::function<void()> nomeMancante;                               // a name is blank
    std::function<void(platform::dao::Recordset&)> scriviPosizione;   // the record writer
    bool chiaviInSovrascrittura = false; // an overwrite rewrites Offerta and Posizione as passed
    bool linguaInSovrascrittura = false; // an overwrite sets Lingua to the print language
    std::string report;                  // Offerte.Report
    std::optional<std::string> valuta;   // Offerte.Valuta, when the family sets it
};

// Saves the row selected in the form's grid (its RowSel) as position
// `posizione` of offer `offerta`: creates the offer and the position, or
// overwrites a stored position when the user does not answer No to message
// 18, then rewrites the offer header. The whole save is one transaction: a
// database or writer error shows message 2401 with its description and
// leaves the store as it was. The grid's selection is restored afterwards
// and the pointer and handles are released however the save ends. True when
// the position was written.
bool salvaPosizione(const std::string& offerta, const std::string& posizione, FormOfferta& frm,
                    const SalvataggioFamiglia& famiglia);

// The save of the three air-conditioner forms (blank name: message 19).
bool salvaPosizioneCondizionatore(const std::string& offerta, const std::string& posizione,
                                  FormCondizionatoreOfferta& frm);

} // namespace offers
