#include "immaginireport.h"
#include "platform/basic/filenames.h"

#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"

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
    if (!voci_) {
        // The entries of earlier runs, and what they were read from.
        static std::map<std::string, Voce> tenute;
        static std::uint64_t tabella = 0;
        static std::string marchio, cartella;
        const std::uint64_t stamp = db.openTable("ImageReport").tableStamp();
        if (stamp != tabella || marchio != frame::marchio || cartella != cartellaImmagini()) {
            tenute.clear();
            tabella = stamp;
            marchio = frame::marchio;
            cartella = cartellaImmagini();
        }
        voci_ = &tenute;
    }
    if (const auto it = voci_->find(codImage); it != voci_->end())
        return it->second;
    const auto rs = righeImmagine(db, codImage);
    return voci_->emplace(codImage, Voce{immagine(rs), eurovent(rs)}).first->second;
}

} // namespace engine
