#pragma once
#include "platform/report/report.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace printer {

// The report printer's use of the report layer: the data sheet of one
// position of "Archivi/selezioni.mdb" in the viewer window Form1. The layout
// keeps the database location stored in it (a relative one is taken from the
// program folder) and receives only the report printer's password.
class clsReport_11 {
public:
    // Used by SetReport and esportaReport; the program itself never sets it.
    std::shared_ptr<platform::report::Report> Report;
    std::string gl_ReportFormula; // the ID condition
    std::string gl_ReportName;    // full path of the layout
    std::int16_t Export = 0;      // output kind of esportaReport
    std::string ExportFileName;

    // Shows layout `TipoRep` of the program folder for the position `vID` and
    // returns when the viewer has been closed. An ID that is not a whole
    // number, a position no longer in the database, and every error of the
    // layout or of its database, is told in a message box; the result says
    // whether the report was shown.
    bool Stampa(const std::string& vID, const std::string& TipoRep, QWidget* FrmPadre);

    // Deletes every row of the selection `ID` from the fourteen tables of a
    // selection, all or none (one transaction). Errors reach the caller.
    void deleteOfferta(std::int32_t ID) const;

    int SetReportSource(const platform::report::Report&) const { return 0; }

    // Selects the IDs in `Report` (joined by or, and the stored formula
    // unless `Tiporeport` is "Prova") and points its tables, and those of
    // the reports embedded in its sections, at the program folder's
    // "Archivi" (or "Quarbeno/Archivi" for a table stored under "Quarbeno\").
    void SetReport(const std::vector<std::int32_t>& vID, const std::string& Tiporeport);

    // `Report` by `Export`: 0 a viewer window over `owner`, 1 a PDF document
    // at ExportFileName, 2 a Word document (Rich Text) there, 3 the printer
    // after its set-up dialog, 4 a workbook there (A4 paper, every page, one
    // sheet a page). An error ends it, told in a message box.
    void esportaReport(QWidget* owner);

private:
    // `id` names the position in the message when it is gone.
    bool mostraReport(QWidget* owner, const std::string& id);
};

// The record selection condition of one ID: {Posizioni.ID} = <ID>.
std::string condizioneId(std::int32_t id);

} // namespace printer
