#include "frame/core/globals.h"
#include "platform/basic/appenv.h"
#include "platform/basic/settings.h"
#include "platform/dao/datarun.h"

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
// The databases' password, read from the settings once per data run (a
// selection opens its files many times); outside a run at every open.
const std::string& passwordDatabase()
{
    static std::uint64_t corsa = 0;
    static std::string password;
    const std::uint64_t ora = platform::dao::DataRun::current();
    if (ora == 0 || ora != corsa) {
        password = platform::password(platform::PasswordSetting::Database);
        corsa = ora;
    }
    return password;
}
} // namespace

platform::dao::Database apriDatabase(const std::string& nome)
{
    return platform::dao::Database::open(percorsoApp + nome, passwordDatabase());
}

} // namespace frame
