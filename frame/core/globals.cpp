#include "frame/core/globals.h"
#include "platform/basic/appenv.h"
#include "platform/basic/settings.h"
#include "platform/dao/daoerror.h"

namespace frame {

std::string percorsoApp = platform::programFolder() + "/";
std::string livelloUtente = "AGENTE";
int linguaCorrente = 0;
int linguaStampa = 0;
std::string marchio = "Orvisel";

bool filtroCondAria1 = false, filtroCondAcqua1 = false, filtroAcquaRef1 = false;
bool filtroCondAria2 = false, filtroCondAcqua2 = false, filtroAcquaRef2 = false;

platform::dao::Database dbTesti;
platform::dao::Database dbRefrigeratori;
platform::dao::Database dbDisegni;
platform::dao::Recordset rsEvaporatori;
platform::dao::Recordset rsBatterie;
platform::dao::Recordset rsCondensatoriFT;
platform::dao::Recordset rsCondensatoriPiastre;
platform::dao::Recordset rsEvaporatoriPiastre;
platform::dao::Recordset rsUnitDisegni;

namespace {
// The databases' password as the settings gave it for the program folder.
// A selection opens its files at every run, and reading the settings each
// time cost as much as the rest of the opening: they are read again only
// when a file does not open with it, or for another folder.
struct PasswordLetta {
    std::string cartella;
    std::string password;
    bool letta = false;
};

PasswordLetta& passwordLetta()
{
    static PasswordLetta p;
    return p;
}

const std::string& passwordDatabase()
{
    PasswordLetta& p = passwordLetta();
    if (const std::string cartella = platform::programFolder(); !p.letta || cartella != p.cartella) {
        p.password = platform::password(platform::PasswordSetting::Database);
        p.cartella = cartella;
        p.letta = true;
    }
    return p.password;
}

// Reads the setting again; true when it changed.
bool passwordCambiata()
{
    PasswordLetta& p = passwordLetta();
    const std::string prima = p.password;
    p.letta = false;
    return passwordDatabase() != prima;
}
} // namespace

platform::dao::Database apriDatabase(const std::string& nome)
{
    try {
        return platform::dao::Database::open(percorsoApp + nome, passwordDatabase());
    } catch (const platform::dao::DaoError& e) {
        if (e.code() != platform::VbError::NotValidPassword || !passwordCambiata())
            throw;
    }
    return platform::dao::Database::open(percorsoApp + nome, passwordDatabase());
}

} // namespace frame
