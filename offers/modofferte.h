#pragma once
#include "formofferta.h"

#include "platform/dao/database.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The offer store "Offerte.mdb": table Offerte (one header row per offer, key
// Offerta) and table Posizioni (one row per filed unit, key Offerta,
// Posizione), and the saving of a selected result row as a position. The
// boxes take names without the blanks around them; earlier builds stored
// them as typed, blanks included, and those stored names stay as they are:
// a stored name is found by the name without its blanks (and, as the keys
// compare, without regard to letter case).
namespace offers {

// The store's handles, opened afresh by every save and print command (both
// recordsets on index "PrimaryKey"). A save closes all three; a print leaves
// dbOfferte open for the report step.
extern platform::dao::Database dbOfferte;
extern platform::dao::Recordset rsOfferte;
extern platform::dao::Recordset rsPosizioni;

// Messages of a save that cannot be made (the file name follows), and of a
// quantity that is not a positive whole number (the text typed follows).
constexpr std::int16_t msgOfferteSolaLettura = 6201;
constexpr std::int16_t msgOfferteDanneggiate = 6202;
constexpr std::int16_t msgQuantitaNonValida = 6203;

// True when nothing of an offer or position name shows: it holds only white
// space of any kind (blanks, tabs, no-break and other Unicode spaces),
// format characters (zero-width spaces and joiners, direction marks, BOM),
// control characters (NUL included), combining marks with no letter and the
// fillers drawn as nothing (Hangul fillers, the blank Braille cell).
bool nomeInBianco(const std::string& nome);

// The longest offer or position name, in characters as shown (a letter with
// its accents is one): the longest text that a field of the old stores held.
constexpr int lunghezzaMassimaNome = 255;
constexpr std::int16_t msgOffertaTroppoLunga = 6411;
constexpr std::int16_t msgPosizioneTroppoLunga = 6412;
// False, after the message naming the box, when the offer or the position
// name is longer than lunghezzaMassimaNome.
bool nomiEntroLimite(const std::string& offerta, const std::string& posizione);

// The number of units typed in a quantity box: a blank box is one unit;
// otherwise a whole number from 1 to 32767, nullopt when it is not one.
std::optional<int> quantitaDigitata(const std::string& testo);

// The characters that the boxes take off the ends of a name (white space),
// as one text for SQL's trim(name, characters).
const std::string& bianchiAttorno();

// The keys under which the store holds the position named `offerta` and
// `posizione`, with or without blanks around either stored name. Of several
// rows so named (an earlier build could file "X" beside "X ") the one stored
// without blanks comes first. A position not stored keeps the name given,
// under the stored offer so named (again the one without blanks first; a
// header that went missing is found through its positions), else under the
// offer's name given.
struct ChiaviPosizione {
    std::string offerta;
    std::string posizione;
    bool trovata = false;
};
ChiaviPosizione chiaviPosizione(const platform::dao::Database& db, const std::string& offerta,
                                const std::string& posizione);

// Opens the three handles, replacing any earlier ones.
void apriOfferte();
// Closes rsPosizioni and rsOfferte (and dbOfferte too with `tutto`).
void chiudiOfferte(bool tutto);

// What the two families of selection forms do differently when they save.
struct SalvataggioFamiglia {
    std::function<void()> nomeMancante;                               // a name is blank
    std::function<void(platform::dao::Recordset&)> scriviPosizione;   // the record writer
    // An overwrite gives Offerta and Posizione the letter case passed (the
    // blanks stored around them stay).
    bool chiaviInSovrascrittura = false;
    bool linguaInSovrascrittura = false; // an overwrite sets Lingua to the print language
    std::string report;                  // Offerte.Report
    std::function<std::string()> testoQuantita; // the quantity box, checked before anything is written
};

// Saves the row selected in the form's grid (its RowSel) as position
// `posizione` of offer `offerta`: creates the offer and the position, or
// overwrites a stored position when the user does not answer No to message
// 18, then rewrites the offer header. An offer or position stored with
// blanks around its name is the one named (chiaviPosizione): the position
// goes under its stored header and a stored position keeps its keys. The whole save is one transaction,
// which also decides whether the position is new. A read-only or damaged
// store is told before any question (messages 6201, 6202); any other
// database or writer error shows message 2401 with its description and
// leaves the store as it was. A quantity that is not a positive whole number
// is refused first (message 6203). The grid's selection is restored
// afterwards and the pointer and handles are released however the save
// ends. The offer header names the price list's currency, one for every
// kind of unit. True when the position was written.
bool salvaPosizione(const std::string& offerta, const std::string& posizione, FormOfferta& frm,
                    const SalvataggioFamiglia& famiglia);

// The save of the three air-conditioner forms (blank name: message 19).
bool salvaPosizioneCondizionatore(const std::string& offerta, const std::string& posizione,
                                  FormCondizionatoreOfferta& frm);

// The save of the two chiller forms (blank name: a beep and message 204; a
// grid without rows: a beep, nothing written). A
// new or overwritten position gets the print language; the offer header gets
// the report "SchedaTecnica". The form's save command
// calls flxResa_Click afterwards.
bool salvaPosizioneRefrigeratore(const std::string& offerta, const std::string& posizione,
                                 FormRefrigeratoreOfferta& frm);

} // namespace offers
