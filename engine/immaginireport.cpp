#include "immaginireport.h"

#include "frame/clsutilities.h"
#include "frame/globals.h"

namespace engine {

namespace {

platform::dao::Recordset righeImmagine(const platform::dao::Database& db, const std::string& codImage)
{
    return db.openQuery("select * from ImageReport where brandt = ? and CodImage = ? and DefaultImageGrande <> 0 order by rowid",
                        {frame::marchio, codImage});
}

} // namespace

std::string cartellaImmagini() { return frame::percorsoApp + "Archivi/Image/"; }

std::string getImmagineReport(const platform::dao::Database& db, const std::string& codImage)
{
    auto rs = righeImmagine(db, codImage);
    const std::string r = rs.eof() ? "-" : cartellaImmagini() + frame::utilita.getField(rs, "ImageGrande");
    rs.close();
    return r;
}

std::string getEurovent(const platform::dao::Database& db, const std::string& codImage)
{
    auto rs = righeImmagine(db, codImage);
    const bool eurovent = !rs.eof() && frame::utilita.getField(rs, "Eurovent") != "0";
    rs.close();
    return eurovent ? "True" : "False";
}

} // namespace engine
