#include "printer/guastifile.h"

#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "platform/dao/guasto.h"
#include "platform/report/report.h"

namespace printer {

namespace {

using platform::dao::CausaGuasto;

const char* causa(CausaGuasto c)
{
    switch (c) {
    case CausaGuasto::Mancante: return "The file is missing:";
    case CausaGuasto::PasswordErrata: return "The password set for Lastrivo does not open the file:";
    case CausaGuasto::NonDatabase: return "The file is not a database (it is empty or a file of another kind):";
    case CausaGuasto::Danneggiato: return "The file is damaged; restore it from a backup copy:";
    case CausaGuasto::SolaLettura: return "The file is read-only:";
    case CausaGuasto::SenzaPermesso: return "You have no permission to read or write the file:";
    case CausaGuasto::CartellaSenzaPermesso: return "You have no permission to open a folder on the path of the file:";
    case CausaGuasto::PercorsoTroppoLungo: break; // told with its length below
    case CausaGuasto::CartellaSolaLettura: return "The folder of the file is read-only, so the file cannot be changed:";
    case CausaGuasto::DiscoPieno: return "The disk is full. File:";
    case CausaGuasto::ErroreDisco: return "The disk failed to read or write. File:";
    case CausaGuasto::Bloccato: return "The file is in use by another program, which kept it locked; try again when it "
                                       "has finished. File:";
    case CausaGuasto::StrutturaDiversa: return "The file lacks a table or field that Lastrivo reads:";
    case CausaGuasto::Cartella: return "A folder stands in place of the file:";
    case CausaGuasto::Sostituito: return "Another program put a new file in place of the file while it was in use; "
                                         "try again. File:";
    case CausaGuasto::InCambiamento: return "The file kept changing while it was checked before writing (another program, "
                                            "an indexer or a synchronisation tool say, kept touching it); try again. File:";
    case CausaGuasto::Altro: break;
    }
    return "The file could not be read:";
}

// The key Lastrivo reads its files with; none when the settings cannot be
// read (the failure is then told without it).
std::string chiaveLastrivo()
{
    try {
        return platform::password(platform::PasswordSetting::Printer);
    } catch (const platform::SettingsError&) {
        return {};
    }
}

} // namespace

std::string descriviGuasto(const std::exception& e, const std::string& percorso)
{
    if (const auto* s = dynamic_cast<const platform::SettingsError*>(&e))
        return std::string(s->why() == platform::SettingsError::Why::NoPermission
                               ? "You have no permission to read the settings file:"
                               : "The settings file must be a plain text file of at most " +
                                     std::to_string(platform::settingsCap / 1024) +
                                     " KB; replace it or remove it:") +
               " " + s->file();
    const auto* dao = dynamic_cast<const platform::dao::DaoError*>(&e);
    if (!dao)
        return e.what();
    const std::string& nome = dao->file().empty() ? percorso : dao->file();
    if (nome.empty())
        return e.what();
    const std::string file = platform::dao::fileDatabase(nome);
    const CausaGuasto c = platform::dao::causaGuasto(e, file, chiaveLastrivo());
    if (c == CausaGuasto::PercorsoTroppoLungo)
        return "The path of the file is too long: it may have at most " +
               std::to_string(platform::dao::longestDatabasePath()) +
               " characters (an accented letter counts as two); move the program folder to a shorter path: " + file;
    return std::string(causa(c)) + " " + file;
}

std::string descriviScrittura(const platform::WriteFailure& f)
{
    using platform::WriteFault;
    std::string s;
    switch (f.fault) {
    case WriteFault::DiskFull: s = "The disk is full; free some space and try again. File:"; break;
    case WriteFault::FileReadOnly: s = "The file is read-only:"; break;
    case WriteFault::FolderReadOnly: s = "The folder of the file is read-only, so the file cannot be written:"; break;
    case WriteFault::NoPermission: s = "You have no permission to write the file:"; break;
    case WriteFault::FolderMissing: s = "The folder of the file does not exist:"; break;
    case WriteFault::DiskError: s = "The disk failed to write. File:"; break;
    case WriteFault::DanglingLink:
        s = "The link leads to a file that is not there (its target was moved or deleted); mend the link or choose "
            "another name. Link:";
        break;
    case WriteFault::FolderClosed:
        s = "The file may be written, but its folder may not, and the new file is made there before it takes the "
            "old one's place; choose another folder or ask the computer's administrator for permission. File:";
        break;
    case WriteFault::NameTooLong: s = "The file's name is too long for its folder; choose a shorter one. File:"; break;
    case WriteFault::IsFolder: s = "A folder stands where the file should be; choose another name. Folder:"; break;
    case WriteFault::LinkLoop:
        s = "The link leads round in a loop (back to itself, or through too many links) and reaches no file; mend "
            "the link or choose another name. Link:";
        break;
    case WriteFault::FolderNotSynced:
        s = "The document was written, but the disk did not confirm that its folder records it: if the computer "
            "stops now, the earlier file may come back. Save it again to be sure. File:";
        break;
    case WriteFault::Other: s = "The file could not be written:"; break;
    }
    s += " " + f.file;
    if (f.fault == WriteFault::Other)
        s += " (" + f.reason + ")";
    return s;
}

std::string testoErroreDocumento(const std::string& titolo, const std::exception& e)
{
    const auto* d = dynamic_cast<const platform::report::DocumentNotWritten*>(&e);
    if (d && d->failure.fault == platform::WriteFault::FolderNotSynced)
        return descriviScrittura(d->failure);
    return titolo + "\n" + descriviErroreDocumento(e);
}

std::string descriviErroreDocumento(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const platform::report::DocumentNotWritten*>(&e))
        return descriviScrittura(d->failure);
    if (dynamic_cast<const platform::report::PrinterUnavailable*>(&e))
        return "The chosen printer cannot be used; check it or choose another one.";
    return descriviGuasto(e);
}

} // namespace printer
