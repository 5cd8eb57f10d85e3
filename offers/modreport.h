#pragma once
#include "platform/report/report.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The report step of the print commands: open a layout of the program folder,
// point its tables at the program folder's databases, put the caller's record
// selection formula in place, then preview or export.
namespace offers {

// What a print gives its document beyond the layout and the stored data.
struct DatiDocumento {
    // The document's title (PDF, Word, printer job); the layout's name when empty.
    std::string titolo;
    // Values that stand in for the stored ones of these fields.
    std::vector<std::pair<platform::report::FieldRef, platform::dao::Value>> valori;
};

// modo 0: preview in frmPrint (returns when the user has closed it);
// 2: Word document "Archivi/Reportword_report.doc" (Rich Text), then opened;
// 3: PDF document "Archivi/Reportpdf_report.pdf", then opened;
// any other: the report is prepared, nothing is shown or written.
// Errors of the report (layout, tables, formula, export) are shown in a
// message box; the result tells whether the report was shown or written (a
// document written whose folder's entry the disk did not confirm is told so,
// and opened).
// `nomeFile` is the name that the preview proposes for a document it saves
// (the report's name when it is empty).
bool stampaReport(int modo, const std::string& nomeReport, const std::string& formula,
                  const std::string& nomeFile = {}, const DatiDocumento& dati = {});

// The preview's document was not saved (the cause follows).
constexpr std::int16_t msgDocumentoNonSalvato = 2403;
// The printer chosen cannot be used.
constexpr std::int16_t msgStampanteNonUsabile = 2405;

// What made a print, or the saving of its document, fail, in the program's
// words: a document not written, a printer that cannot be used, a data file
// that cannot be read (the cause and the file); else the failure's own text.
std::string descriviErroreStampa(const std::exception& e);

// Opens a document in the application the desktop associates with it.
void apriDocumento(const std::string& percorso);
// Tests replace the opener (nullptr puts the desktop's back).
void setApriDocumento(std::function<void(const std::string&)> opener);

// The plain file name kept from a table's stored "Database Name": the text
// after the last folder separator. Throws ReportError when nothing usable is
// left (empty, "." or "..").
std::string nomeFileTabella(const std::string& databaseName);

// Points every table of `r`, and of the reports embedded in its sections, at
// the file of the same name in the program folder, with the database password.
void ripuntaTabelle(platform::report::Report& r);

// Where the Word and PDF exports are written: both by one rule, the folder
// text "Archivi/Report" and the file name joined as they always were, so
// both documents lie in Archivi itself under the names earlier versions
// gave them ("Reportword_report.doc", "Reportpdf_report.pdf"), and no
// folder "Report" is made.
std::string percorsoEsportazioneWord();
std::string percorsoEsportazionePdf();

} // namespace offers
