#include "listeofferte.h"

#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"

namespace offers {

namespace {
// A list that cannot be read is told, by its cause and the file that failed,
// never shown empty as if the store were.
void erroreLettura(const std::exception& e)
{
    frame::mostraMessaggio(msgElencoOfferteIlleggibile, frame::descriviGuasto(e, frame::percorsoApp + "Offerte.mdb"));
}
} // namespace

void caricaOfferte(platform::FillableList& lista)
{
    lista.clear();
    try {
        const auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openTable("Offerte");
        rs.setIndex("PrimaryKey");
        std::string ultima;
        for (; !rs.eof(); rs.moveNext()) {
            const std::string offerta = frame::leggiCampoTesto(rs, "Offerta");
            if (offerta != ultima) {
                lista.addItem(offerta);
                ultima = offerta;
            }
        }
    } catch (const std::exception& e) {
        erroreLettura(e);
    }
}

void caricaPosizioni(platform::FillableList& lista, const std::string& offerta)
{
    lista.clear();
    try {
        const auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openQuery("select * from Posizioni where Offerta = ? order by Posizione", {offerta});
        for (; !rs.eof(); rs.moveNext())
            lista.addItem(frame::leggiCampoTesto(rs, "Posizione"));
    } catch (const std::exception& e) {
        erroreLettura(e);
    }
}

} // namespace offers
