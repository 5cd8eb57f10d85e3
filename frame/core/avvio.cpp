#include "frame/core/avvio.h"
#include "frame/core/campifile.h"
#include "frame/core/globals.h"
#include "platform/basic/vberror.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <utility>

namespace frame {

std::shared_ptr<cls_UtilitiesUM> utilitaUM;

namespace {
std::string fileLingua() { return percorsoApp + "lingua.txt"; }

// The catalogue tables that the ratings seek on.
const std::pair<platform::dao::Recordset*, const char*> tabelleCatalogo[] = {
    {&rsEvaporatori, "Evaporatori"},
    {&rsBatterie, "Batterie"},
    {&rsCondensatoriFT, "CondensatoriFT"},
    {&rsCondensatoriPiastre, "CondensatoriPiastre"},
    {&rsEvaporatoriPiastre, "EvaporatoriPiastre"},
};
} // namespace

void apriCatalogo()
{
    dbRefrigeratori = apriDatabase("Refrigeratori.mdb");
    for (auto [rs, tabella] : tabelleCatalogo) {
        *rs = dbRefrigeratori.openTable(tabella);
        rs->setIndex("PrimaryKey");
    }
}

void chiudiCatalogo()
{
    for (auto [rs, tabella] : tabelleCatalogo)
        rs->close();
    dbRefrigeratori.close();
}

void apriTesti()
{
    utilita = clsUtilities{};
    dbTesti = apriDatabase("testi.mdb");
}

void chiudiTesti()
{
    dbTesti.close();
    utilita = clsUtilities{};
    utilitaUM.reset();
}

void leggiLingua()
{
    const std::string file = fileLingua();
    if (utilita.EsisteFile(file)) {
        const auto campi = leggiCampiFile(file);
        if (!campi)
            throw platform::VbError(platform::VbError::FileNotFound, "Cannot read " + file);
        for (const std::string& c : *campi) {
            int n = 0;
            const auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), n);
            if (ec == std::errc() && p == c.data() + c.size() && n >= std::numeric_limits<std::int16_t>::min() &&
                n <= std::numeric_limits<std::int16_t>::max())
                linguaCorrente = n;
        }
        linguaStampa = linguaCorrente;
        return;
    }
    std::ofstream out(file, std::ios::binary);
    out << "1\r\n";
    if (!out)
        throw platform::VbError(platform::VbError::FileNotFound, "Cannot write " + file);
}

void salvaLingua()
{
    const std::string file = fileLingua();
    if (!utilita.EsisteFile(file))
        return;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << linguaCorrente << "\r\n";
    if (!out)
        throw platform::VbError(platform::VbError::FileNotFound, "Cannot write " + file);
}

} // namespace frame
