#pragma once
#include <cstdint>
#include <string>

// The print command of the selection forms: it checks the offer and position
// names, marks the offer, the unit's drawing, the description paragraphs and
// the position with the print language, writes the position's fluid names in
// that language and previews the position's data sheet.
namespace offers {

// What differs between the forms that print.
struct ValoriStampa {
    std::int16_t messaggioOffertaMancante = 16; // blank offer name
    bool beepOffertaMancante = false;
    std::string report;                         // Offerte.Report
    std::string tipoPosizione;                  // Posizioni.Tipo the form prints; "" those without one
    void (*linguaDisegno)(const std::string& cod, int lingua) = nullptr;
    std::string fileReport;                     // layout in the program folder
    // The catalogue table whose models are the form's whatever their Tipo
    // (earlier builds left "Cdz" on chiller positions); nullptr: none.
    const char* tabellaModelli = nullptr;
};

// frmCondizionatori and frmCondizionatori_Lumidar.
extern const ValoriStampa stampaCondizionatori;
// frmCondizionatori_M (the compact units' layout).
extern const ValoriStampa stampaCondizionatoriM;
// frmRefrigeratoriAGE and frmMotocond.
extern const ValoriStampa stampaRefrigeratori;

// The record selection formula of a position: the offer in both tables and,
// unless the position is blank, the position; names go in as string
// literals of the formula syntax, exactly as given.
std::string formulaStampa(const std::string& offerta, const std::string& posizione);

// The print command with the texts of cmbOfferte and cmbPosizioni; the
// position is the stored one so named, blanks around the stored names aside
// (chiaviPosizione), and the marks and the formula use its stored keys. A
// position that is missing (or of another family than the form prints)
// gives message 207 and changes nothing; a position whose offer header is
// missing gets it back. The marks in the offer store are one transaction. A
// store, drawings register or texts database that is read-only gets no
// marks and the position prints as stored, its prices in the price list's
// currency all the same; the drawing and the paragraphs, where they can be
// marked, follow the language the position is marked with. The
// document's title names the offer and the position. Leaves dbOfferte open.
// True when the data sheet was shown.
bool stampaPosizione(const std::string& offerta, const std::string& posizione, const ValoriStampa& valori);

// Marks the drawing of catalogue model `cod` (table Condizionatori or
// Refrigeratori) with `lingua`; a missing model or drawing changes nothing.
void setLinguaDisegnoCondizionatore(const std::string& cod, int lingua);
void setLinguaDisegnoRefrigeratore(const std::string& cod, int lingua);

// Writes into Fluido1 and Fluido2 of the position the names, in the print
// language, of the fluids of codFluido1 and codFluido2 ("" for a code
// without a name). Needs rsPosizioni open and dbFluidi.
void aggiornaFluidiPosizione(const std::string& offerta, const std::string& posizione);

} // namespace offers
