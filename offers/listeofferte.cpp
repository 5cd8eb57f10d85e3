/*
 * Fills the two name lists from the offer store, opening it anew on each call and closing the path
 * to the user with a message when a read throws. Both fillers empty the list first, then trim the
 * stored names and merge those that become equal: caricaOfferte does this in memory,
 * caricaPosizioni inside the query.
 */
#include "listeofferte.h"

#include "modofferte.h"

#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"

#include <QString>

#include <algorithm>
#include <vector>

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
        std::vector<platform::dao::Value> nomi;
        for (; !rs.eof(); rs.moveNext())
            nomi.emplace_back(QString::fromStdString(frame::leggiCampoTesto(rs, "Offerta")).trimmed().toStdString());
        // Each name once, in the order of the key, compared as the key compares.
        auto prima = [](const platform::dao::Value& a, const platform::dao::Value& b) {
            return platform::dao::compareKeys(a, b) < 0;
        };
        // Trimming can break the key order the rows came in, and unique drops only neighbours, so
        // the sort has to come first. Being stable, it leaves the first stored spelling in front
        // among names that compare equal, and that one is kept.
        std::stable_sort(nomi.begin(), nomi.end(), prima);
        nomi.erase(std::unique(nomi.begin(), nomi.end(),
                               [](const auto& a, const auto& b) { return platform::dao::compareKeys(a, b) == 0; }),
                   nomi.end());
        for (const auto& nome : nomi)
            lista.addItem(nome.text());
    } catch (const std::exception& e) {
        erroreLettura(e);
    }
}

void caricaPosizioni(platform::FillableList& lista, const std::string& offerta)
{
    lista.clear();
    try {
        const auto db = frame::apriDatabase("Offerte.mdb");
        // ?1 is the set of blanks trimmed from the stored names, ?2 the offer name trimmed here.
        // Positions "1" and "1 " form one group, as do "a" and "A"; NOCASE folds ASCII letters
        // only.
        auto rs = db.openQuery("SELECT trim(Posizione, ?1) AS Nome FROM Posizioni"
                               " WHERE trim(Offerta, ?1) = ?2 COLLATE NOCASE"
                               " GROUP BY Nome COLLATE NOCASE ORDER BY Nome COLLATE NOCASE",
                               {bianchiAttorno(), QString::fromStdString(offerta).trimmed().toStdString()});
        for (; !rs.eof(); rs.moveNext())
            lista.addItem(frame::leggiCampoTesto(rs, "Nome"));
    } catch (const std::exception& e) {
        erroreLettura(e);
    }
}

} // namespace offers
