#include "frame/core/messaggi.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/ui.h"
#include "platform/basic/vbnum.h"

namespace frame {

namespace {
// Message `numero` in the current language, else in language 0. A connection
// of its own: messages may be shown while dbTesti is closed.
platform::dao::Recordset rigaMessaggio(const platform::dao::Database& db, std::int16_t numero)
{
    auto rs = db.openTable("Messaggi");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {std::to_string(numero), linguaCorrente});
    if (rs.noMatch())
        rs.seek("=", {std::to_string(numero), 0});
    return rs;
}
} // namespace

std::string testoMessaggio(std::int16_t numero)
{
    const auto db = apriDatabase("testi.mdb");
    auto rs = rigaMessaggio(db, numero);
    return rs.noMatch() ? std::string() : leggiCampoTesto(rs, "Messaggio");
}

std::int16_t mostraMessaggio(std::int16_t numero, const std::string& testo)
{
    const auto db = apriDatabase("testi.mdb");
    auto rs = rigaMessaggio(db, numero);
    const std::string prompt = leggiCampoTesto(rs, "Messaggio") + testo;
    const double symbol = leggiCampoNumero(rs, "Symbol");
    const std::string title = leggiCampoTesto(rs, "Titolo");
    rs.close();
    int code = 0;
    try {
        code = platform::vb::CInt(symbol);
    } catch (const std::exception&) {
        code = 0;
    }
    return static_cast<std::int16_t>(platform::MsgBox(prompt, code, title));
}

std::int16_t mostraErrore(const std::string& codice, std::int16_t pulsanti)
{
    auto rs = dbTesti.openTable("Messaggi");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {codice, linguaCorrente});
    const std::string prompt = rs.noMatch() ? codice + ": Error code not found" : utilita.getField(rs, "Messaggio");
    rs.close();
    return static_cast<std::int16_t>(platform::MsgBox(prompt, pulsanti, "Orvisel: Message: " + codice));
}

} // namespace frame
