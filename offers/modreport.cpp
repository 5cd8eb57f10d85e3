/*
 * Turns a stored layout into a printed document: the layout is loaded, its tables are redirected
 * to local databases, the caller's formula and values are put in place, and only then is it
 * rendered for a preview window or a Word or PDF file. stampaReport drives these steps in that
 * order, because rendering works on the report as the earlier steps left it. Failures inside it
 * travel as exceptions to its handlers, which turn them into message 2402 and a false result.
 * Exported documents are handed to apriDocumento, whose target is a replaceable function shared by
 * the whole process.
 */
#include "modreport.h"
#include "platform/basic/filenames.h"

#include "frmprint.h"
#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/scritturafile.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/report/renderer.h"
#include "platform/report/rtfwriter.h"

#include <QDesktopServices>
#include <QUrl>

#include <filesystem>

namespace offers {

using namespace platform::report;

namespace {

std::function<void(const std::string&)>& opener()
{
    // Built on the first call and empty until setApriDocumento fills it; empty means that the
    // desktop opens the document.
    static std::function<void(const std::string&)> o;
    return o;
}

void ripuntaTabella(ReportTable& t)
{
    // Taken before deleteAll, which discards the property it is read from. A stored
    // "/dati/Offerte.mdb" keeps only "Offerte.mdb", which is then looked for under percorsoApp.
    const std::string file = nomeFileTabella(t.property("Database Name"));
    t.deleteAll();
    t.add("Database Name", frame::percorsoApp + file);
    t.add("Database Password", platform::password(platform::PasswordSetting::Database));
}

// The pointer goes back to the default however the procedure ends.
struct DefaultPointer {
    ~DefaultPointer() { platform::ui().setBusy(false); }
};

} // namespace

std::string nomeFileTabella(const std::string& databaseName)
{
    const std::string name = platform::lastPathPart(databaseName);
    if (name.empty())
        throw ReportError("table stored against \"" + databaseName + "\": no database file name");
    return name;
}

void ripuntaTabelle(Report& r)
{
    for (auto& t : r.tables)
        ripuntaTabella(t);
    for (const auto& s : r.sections)
        for (const auto& o : s.objects)
            if (o.kind == ObjectKind::Subreport)
                for (auto& t : r.openSubreport(o.subreport).tables)
                    ripuntaTabella(t);
}

namespace {

std::string percorsoEsportazione(const std::string& nome)
{
    return (std::filesystem::path(frame::percorsoApp) / "Archivi" / ("Report" + nome)).string();
}

} // namespace

std::string percorsoEsportazioneWord() { return percorsoEsportazione("word_report.doc"); }

std::string percorsoEsportazionePdf() { return percorsoEsportazione("pdf_report.pdf"); }

std::string descriviErroreStampa(const std::exception& e)
{
    // The pointer form of dynamic_cast gives null on another type, so a failure that is neither of
    // these two falls through to the general description.
    if (const auto* d = dynamic_cast<const DocumentNotWritten*>(&e))
        return frame::descriviScrittura(d->failure);
    if (dynamic_cast<const PrinterUnavailable*>(&e))
        return frame::testoMessaggio(msgStampanteNonUsabile);
    return frame::descriviGuasto(e);
}

bool stampaReport(int modo, const std::string& nomeReport, const std::string& formula, const std::string& nomeFile,
                  const DatiDocumento& dati)
{
    // Declared outside the try block, so it also covers the returns made by the handlers.
    DefaultPointer pointer;
    try {
        // A separator or colon could lead out of the program folder, so such a name is refused
        // before any file is opened. The throw ends in the last handler below.
        if (nomeReport.empty() || nomeReport.find_first_of("\\/:") != std::string::npos || nomeReport == "..")
            throw ReportError("report name \"" + nomeReport + "\" is not a file name");
        Report report = openReport(frame::percorsoApp + nomeReport + ".rpt");
        ripuntaTabelle(report);
        report.formulaSyntax = 0;
        report.setRecordSelectionFormula(formula);
        report.givenValues = dati.valori;
        // Rendering waits for the call, so a modo that neither shows nor exports never renders.
        auto documento = [&] {
            auto doc = renderReport(report, frame::percorsoApp);
            if (!dati.titolo.empty())
                doc.title = dati.titolo;
            return doc;
        };

        switch (modo) {
        case 0: {
            // Rendered before the form exists: a failure here reaches the handlers with no preview
            // window created.
            auto doc = documento();
            frmPrint form;
            form.crViewer1->setDocument(std::move(doc));
            form.crViewer1->setFileName(nomeFile);
            form.crViewer1->setVisible(true);
            platform::ui().doEvents();
            form.showModal();
            return true;
        }
        case 2:
        case 3: {
            const std::string path = modo == 2 ? percorsoEsportazioneWord() : percorsoEsportazionePdf();
            // A folder that already exists is no error here.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            const auto doc = documento();
            try {
                if (modo == 2)
                    writeRtf(doc, path);
                else
                    writePdf(doc, path);
            } catch (const DocumentNotWritten& e) {
                // Any other write failure is rethrown to the outer DocumentNotWritten handler, so
                // nothing is opened and the result is false.
                if (!platform::fileWritten(e.failure))
                    throw;
                // Written, its folder's entry not confirmed: told, then opened.
                frame::mostraScritturaFallita(2402, e.failure);
            }
            apriDocumento(path);
            return true;
        }
        default:
            return false;
        }
    } catch (const ReportFileMissing& e) {
        frame::mostraMessaggio(2402, frame::testoMessaggio(frame::msgFileMancante) + " " + e.path);
        return false;
    } catch (const DocumentNotWritten& e) {
        // This handler has to stand before the std::exception one, which would otherwise take the
        // failure first.
        frame::mostraScritturaFallita(2402, e.failure);
        return false;
    } catch (const std::exception& e) {
        // A layout, table or formula fault, or a data file that cannot be
        // read: the print failed, and why.
        frame::mostraMessaggio(2402, descriviErroreStampa(e));
        return false;
    }
}

void apriDocumento(const std::string& percorso)
{
    // An installed opener takes the call over entirely, with the plain path instead of a URL.
    if (opener()) {
        opener()(percorso);
        return;
    }
    // The path's own bytes, escaped: a folder whose name is not UTF-8 is named as it is.
    QDesktopServices::openUrl(QUrl::fromEncoded("file://" + QByteArray::fromStdString(percorso).toPercentEncoding("/")));
}

void setApriDocumento(std::function<void(const std::string&)> o) { opener() = std::move(o); }

} // namespace offers
