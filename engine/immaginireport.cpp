#include "immaginireport.h"
#include "platform/basic/filenames.h"

#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "platform/dao/keptbystamp.h"

namespace engine {

namespace {

platform::dao::Recordset righeImmagine(const platform::dao::Database& db, const std::string& codImage)
{
    return db.openQuery("select * from ImageReport where brandt = ? and CodImage = ? and DefaultImageGrande <> 0 order by rowid",
                        {frame::marchio, codImage});
}

std::string immagine(const platform::dao::Recordset& rs)
{
    // Only a plain file name inside Archivi/Image is taken from the catalogue.
    const std::string nome = rs.eof() ? std::string() : frame::utilita.getField(rs, "ImageGrande");
    return platform::isPlainFileName(nome) ? cartellaImmagini() + nome : "-";
}

std::string eurovent(const platform::dao::Recordset& rs)
{
    return !rs.eof() && frame::utilita.getField(rs, "Eurovent") != "0" ? "True" : "False";
}

} // namespace

std::string cartellaImmagini() { return frame::percorsoApp + "Archivi/Image/"; }

std::string getImmagineReport(const platform::dao::Database& db, const std::string& codImage)
{
    return immagine(righeImmagine(db, codImage));
}

std::string getEurovent(const platform::dao::Database& db, const std::string& codImage)
{
    return eurovent(righeImmagine(db, codImage));
}

const ImmaginiCorsa::Voce& ImmaginiCorsa::di(const platform::dao::Database& db, const std::string& codImage)
{
    // The entries of earlier runs, by brand, program folder and code.
    static platform::dao::KeptByStamp<Voce> tenute;
    if (!tabella_) {
        tabella_ = db.openTable("ImageReport").tableStamp();
        prefisso_ = frame::marchio + '\n' + cartellaImmagini() + '\n';
    }
    const std::string chiave = prefisso_ + codImage;
    if (const Voce* v = tenute.find(*tabella_, chiave))
        return *v;
    const auto rs = righeImmagine(db, codImage);
    return tenute.keep(chiave, Voce{immagine(rs), eurovent(rs)});
}

} // namespace engine
