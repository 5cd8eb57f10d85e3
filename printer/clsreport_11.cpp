#include "printer/clsreport_11.h"
#include "printer/form1.h"
#include "printer/guastifile.h"

#include "platform/basic/appenv.h"
#include "platform/basic/filenames.h"
#include "platform/basic/savefolder.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/report/renderer.h"
#include "platform/report/reportdata.h"
#include "platform/report/reportviewer.h"
#include "platform/report/rtfwriter.h"
#include "platform/report/workbookwriter.h"

#include <QPointer>
#include <QPrinter>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace printer {

using namespace platform::report;
using platform::PasswordSetting;

namespace {

const char* const titolo = "Lastrivo";

// The stored formula and the new condition joined by and, each kept whole.
std::string unisci(const std::string& prima, const std::string& dopo)
{
    if (prima.empty())
        return dopo;
    if (dopo.empty())
        return prima;
    return "(" + prima + ") and (" + dopo + ")";
}

std::string cartellaProgramma() { return platform::programFolder(); }

bool percorsoRelativo(const std::string& p)
{
    return !p.empty() && p[0] != '/' && p[0] != '\\' && p.find(':') == std::string::npos;
}

void ripuntaTabella(ReportTable& t)
{
    const std::string stored = t.property("Database Name");
    const std::string file = platform::lastPathPart(stored);
    if (file.empty())
        throw ReportError("table " + t.name + " stored against \"" + stored + "\": no database file name");
    const bool quarbeno =
        stored.find("Quarbeno\\") != std::string::npos || stored.find("Quarbeno/") != std::string::npos;
    t.deleteAll();
    if (quarbeno) {
        t.add("Database Name", cartellaProgramma() + "/Quarbeno/Archivi/" + file);
        t.add("Database Password", platform::password(PasswordSetting::Second));
    } else {
        t.add("Database Name", cartellaProgramma() + "/Archivi/" + file);
        t.add("Database Password", platform::password(PasswordSetting::Printer));
    }
}

// A4 paper, in the layout's orientation.
void usaA4(platform::report::Report& r)
{
    r.page.width = r.page.landscape ? 297 : 210;
    r.page.height = r.page.landscape ? 210 : 297;
}

std::string campo(const platform::report::Record& riga, const char* nome)
{
    const auto it = riga.find(nome);
    return it == riga.end() || it->second.isNull() ? std::string() : it->second.toString();
}

// The name that saving the data sheet of position `id` proposes: its offer
// and position, else the position's number.
std::string nomeDocumento(const platform::report::Record& riga, const std::string& id)
{
    const std::string nome =
        platform::documentFileName({campo(riga, "posizioni.offerta"), campo(riga, "posizioni.posizione")});
    return nome.empty() ? "Position " + id : nome;
}

// The title of a document of the positions `righe`: the offer and the
// position of each, as stored (blanks at their ends left out), each once.
// "" when none has a name.
std::string titoloDocumento(const std::vector<platform::report::Record>& righe)
{
    auto pulito = [](std::string s) {
        const auto primo = s.find_first_not_of(' ');
        return primo == std::string::npos ? std::string() : s.substr(primo, s.find_last_not_of(' ') - primo + 1);
    };
    std::vector<std::string> nomi;
    for (const auto& riga : righe) {
        const std::string o = pulito(campo(riga, "posizioni.offerta")), p = pulito(campo(riga, "posizioni.posizione"));
        const std::string nome = o.empty() || p.empty() ? o + p : o + " - " + p;
        if (!nome.empty() && std::find(nomi.begin(), nomi.end(), nome) == nomi.end())
            nomi.push_back(nome);
    }
    std::string titolo;
    for (const auto& n : nomi)
        titolo += (titolo.empty() ? "" : ", ") + n;
    return titolo;
}

// The sheets of a workbook are named in the interface language.
const char* const parolaPagina = "Page";

} // namespace

std::string condizioneId(std::int32_t id) { return "{Posizioni.ID} = " + std::to_string(id); }

bool clsReport_11::Stampa(const std::string& vID, const std::string& TipoRep, QWidget* FrmPadre)
{
    std::int32_t id = 0;
    const auto r = std::from_chars(vID.data(), vID.data() + vID.size(), id);
    if (vID.empty() || r.ec != std::errc() || r.ptr != vID.data() + vID.size()) {
        platform::MsgBox("\"" + vID + "\" is not the number of a position.", platform::vbExclamation, titolo);
        return false;
    }
    gl_ReportFormula = condizioneId(id);
    gl_ReportName = (std::filesystem::path(cartellaProgramma()) / TipoRep).string();
    return mostraReport(FrmPadre, vID);
}

bool clsReport_11::mostraReport(QWidget* owner, const std::string& id)
{
    try {
        std::shared_ptr<platform::report::Report> report;
        RenderedDocument doc;
        bool mancante = false;
        std::string nomeFile;
        {
            platform::Hourglass busy;
            report = std::make_shared<platform::report::Report>(openReport(gl_ReportName));
            report->formulaSyntax = 0;
            if (!gl_ReportFormula.empty())
                report->setRecordSelectionFormula(unisci(report->recordSelectionFormula(), gl_ReportFormula));
            for (auto& t : report->tables) {
                const std::string stored = t.property("Database Name");
                if (percorsoRelativo(stored))
                    t.setProperty("Database Name", cartellaProgramma() + "/" + stored);
                t.setProperty("Database Password", platform::password(PasswordSetting::Printer));
            }
            usaA4(*report);
            // A position deleted since the list was read is said, not shown
            // as an empty viewer; the layout's own formula may still leave
            // out a position that is there.
            platform::report::Report soloId = *report;
            soloId.setRecordSelectionFormula(gl_ReportFormula);
            const auto righe = fetchRecords(soloId);
            mancante = righe.empty();
            if (!mancante) {
                nomeFile = nomeDocumento(righe.front(), id);
                doc = renderReport(*report, cartellaProgramma());
                if (const std::string titolo = titoloDocumento(righe); !titolo.empty())
                    doc.title = titolo;
                else
                    doc.title = "Position " + id;
            }
        }
        if (mancante) {
            platform::MsgBox("Position " + id + " is no longer in the positions database: it was deleted after the "
                             "list was read.",
                             platform::vbExclamation, titolo);
            return false;
        }
        Form1& f = Form1::instance(owner);
        f.CrystalActiveXReportViewer1->setDocument(std::move(doc));
        f.CrystalActiveXReportViewer1->setFileName(nomeFile);
        f.adattaAllaPagina();
        f.parentReport = report;
        f.showModal();
        return true;
    } catch (const std::exception& e) {
        platform::MsgBox("The data sheet cannot be shown.\n" + descriviGuasto(e), platform::vbCritical, titolo);
        return false;
    }
}

void clsReport_11::deleteOfferta(std::int32_t ID) const
{
    static const char* const tabelle[] = {
        "Accessori", "AccMobili", "Batterie",           "BatterieElettriche",   "BatterieRecupero",
        "FoglioCategorie", "Mobili", "Posizioni",       "Quote",                "RecuperatoriPiastre",
        "RecuperatoriRotativi", "Serrande", "Sezioni",  "SezioniMobile",
    };
    const auto db = platform::dao::Database::open(cartellaProgramma() + "/Archivi/Selezioni.mdb",
                                                  platform::password(PasswordSetting::Second));
    db.beginTrans();
    try {
        for (const char* t : tabelle)
            db.execute(std::string("DELETE FROM ") + t + " WHERE Id = ?", {static_cast<long long>(ID)});
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

void clsReport_11::SetReport(const std::vector<std::int32_t>& vID, const std::string& Tiporeport)
{
    std::string formulaId;
    for (const auto id : vID)
        formulaId += (formulaId.empty() ? "" : " or ") + condizioneId(id);
    for (auto& t : Report->tables)
        ripuntaTabella(t);
    for (const auto& s : Report->sections)
        for (const auto& o : s.objects)
            if (o.kind == ObjectKind::Subreport)
                for (auto& t : Report->openSubreport(o.subreport).tables)
                    ripuntaTabella(t);
    if (Tiporeport != "Prova") {
        Report->formulaSyntax = 0;
        Report->setRecordSelectionFormula(unisci(formulaId, Report->recordSelectionFormula()));
    }
    platform::ui().doEvents();
}

void clsReport_11::esportaReport(QWidget* owner)
{
    // The report's document, titled by the positions it shows.
    auto documento = [this] {
        auto doc = renderReport(*Report, cartellaProgramma());
        if (const std::string titolo = titoloDocumento(fetchRecords(*Report)); !titolo.empty())
            doc.title = titolo;
        return doc;
    };
    try {
        switch (Export) {
        case 0: {
            // A window of its own, apart from the one of the print command.
            QPointer<Form1> f = new Form1(owner);
            f->CrystalActiveXReportViewer1->setDocument(documento());
            f->adattaAllaPagina();
            f->parentReport = Report;
            f->showModal();
            if (f)
                f->deleteLater();
            break;
        }
        case 1:
            writePdf(documento(), ExportFileName);
            break;
        case 2:
            writeRtf(documento(), ExportFileName);
            break;
        case 3: {
            const auto doc = documento();
            QPrinter printer;
            proposePrintFile(printer, platform::proposedSavePath(doc.title, "report", ".pdf"));
            if (reportDialogs().setupPrinter(owner, printer))
                printDocument(doc, printer);
            break;
        }
        case 4:
            // A4 paper first, then every page.
            usaA4(*Report);
            writeWorkbook(documento(), ExportFileName, parolaPagina);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        platform::MsgBox(
            testoErroreDocumento(Export == 3 ? "The report was not printed." : "The report was not exported.", e),
            platform::vbCritical, titolo);
    }
}

} // namespace printer
