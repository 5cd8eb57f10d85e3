#include "frame/core/messaggi.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "frame/core/testiavvio.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/basic/vbnum.h"

namespace frame {

namespace {

struct Messaggio {
    std::string testo;
    double symbol = 0;
    std::string titolo;
    bool letto = true;
};

Messaggio leggiDaTesti(std::int16_t numero)
{
    // A message tells something, often a failure: a texts file just found
    // locked is not waited for again.
    const platform::dao::FailureTelling telling;
    // A connection of its own: messages may be shown while dbTesti is closed.
    const auto db = apriDatabase("testi.mdb");
    auto rs = db.openTable("Messaggi");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {std::to_string(numero), linguaCorrente});
    if (rs.noMatch())
        rs.seek("=", {std::to_string(numero), 0});
    Messaggio m;
    if (!rs.noMatch())
        m = {leggiCampoTesto(rs, "Messaggio"), leggiCampoNumero(rs, "Symbol"), leggiCampoTesto(rs, "Titolo")};
    rs.close();
    return m;
}

// A message whose text cannot be read (the texts file itself fails, or
// another program holds it locked) is told in the words, buttons and icon
// built into the program when it has them, else by its number, so that the
// failure it tells is still told, with the cause and file that the caller
// adds.
Messaggio leggiMessaggio(std::int16_t numero)
{
    try {
        return leggiDaTesti(numero);
    } catch (const std::exception&) {
        if (auto m = messaggioIncorporato(numero, linguaCorrente))
            return {std::move(m->testo), static_cast<double>(m->symbol), "Orvisel"};
        return {"[" + std::to_string(numero) + "]", 16, "Orvisel", false};
    }
}

} // namespace

std::string testoMessaggio(std::int16_t numero) { return leggiMessaggio(numero).testo; }

std::int16_t mostraMessaggio(std::int16_t numero, const std::string& testo)
{
    const Messaggio m = leggiMessaggio(numero);
    int code = 0;
    try {
        code = platform::vb::CInt(m.symbol);
    } catch (const std::exception&) {
        code = 0;
    }
    const int risposta = platform::MsgBox(m.letto ? m.testo + testo : m.testo + " " + testo, code, m.titolo);
    // A question that could not be read was not answered: the caller takes
    // its cautious way (No).
    return static_cast<std::int16_t>(m.letto ? risposta : platform::vbNo);
}

std::int16_t mostraNumeroNonValido(const std::string& nomeBox)
{
    constexpr std::int16_t msgNonNumero = 2301;
    constexpr std::int16_t msgFormatoNumero = 2304;
    const std::string esempio = platform::Regional::current().fixed(12.5, 1);
    return mostraMessaggio(msgNonNumero, " " + nomeBox + ". " + testoMessaggio(msgFormatoNumero) + " " + esempio);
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
