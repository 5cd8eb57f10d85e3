#include "frame/core/scritturafile.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"

namespace frame {

using platform::WriteFault;

std::string descriviScrittura(const platform::WriteFailure& f)
{
    std::int16_t numero = msgErroreFile;
    switch (f.fault) {
    case WriteFault::DiskFull: numero = msgDiscoPieno; break;
    case WriteFault::FileReadOnly: numero = msgFileSolaLettura; break;
    case WriteFault::FolderReadOnly: numero = msgCartellaSolaLettura; break;
    case WriteFault::NoPermission: numero = msgFileSenzaPermesso; break;
    case WriteFault::FolderMissing: numero = msgCartellaMancante; break;
    case WriteFault::DiskError: numero = msgErroreDisco; break;
    case WriteFault::DanglingLink: numero = msgCollegamentoSenzaFile; break;
    case WriteFault::FolderClosed: numero = msgCartellaChiusa; break;
    case WriteFault::NameTooLong: numero = msgNomeTroppoLungo; break;
    case WriteFault::IsFolder: numero = msgCartellaAlPostoDelDocumento; break;
    case WriteFault::LinkLoop: numero = msgCollegamentoCircolare; break;
    case WriteFault::FolderNotSynced: numero = msgCartellaNonConfermata; break;
    case WriteFault::Other: break;
    }
    std::string s = testoMessaggio(numero) + " " + f.file;
    if (f.fault == WriteFault::Other)
        s += " (" + f.reason + ")";
    return s;
}

void mostraScritturaFallita(std::int16_t numero, const platform::WriteFailure& f)
{
    if (f.fault == platform::WriteFault::FolderNotSynced)
        mostraMessaggio(msgCartellaNonConfermata, " " + f.file);
    else
        mostraMessaggio(numero, descriviScrittura(f));
}

} // namespace frame
