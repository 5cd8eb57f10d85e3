// The paragraph table of the data sheets built from the paragraph sequences.
#include "frmcondizionatori.h"

#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/ui.h"

#include <cstdio>

namespace aircond {

// Turns each sequence record, with its columns Par01 to Par15, into one row per paragraph. Pairs
// already in Paragrafi_2015 are left as they are.
void frmCondizionatori::generaParagrafi()
{
    const auto db = frame::apriDatabase("testi.mdb");
    auto sequenze = db.openQuery("select * from SequenzaParagrafi");
    for (; !sequenze.eof(); sequenze.moveNext()) {
        const std::string codice = frame::leggiCampoTesto(sequenze, "CodDescr");
        // Restarts for each record and advances only on an insert: with Par01 and Par03 new and
        // Par02 empty, they get 1 and 2.
        int ordinamento = 0;
        for (int i = 1; i <= 15; ++i) {
            char campo[8];
            std::snprintf(campo, sizeof campo, "Par%02d", i);
            const std::string paragrafo = frame::leggiCampoTesto(sequenze, campo);
            if (paragrafo.empty())
                continue;
            // Asked afresh for each column, so a paragraph repeated within the same record is also
            // caught.
            auto esiste = db.openQuery("select Codice from Paragrafi_2015 where Codice = ? and CodParagrafi = ?",
                                       {codice, paragrafo});
            if (!esiste.eof()) {
                platform::Beep();
                continue;
            }
            db.execute("insert into Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) values (?, ?, ?)",
                       {codice, paragrafo, static_cast<long long>(++ordinamento)});
        }
    }
}

} // namespace aircond
