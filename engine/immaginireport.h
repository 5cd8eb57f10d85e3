#pragma once
#include "platform/dao/database.h"

#include <cstdint>
#include <optional>
#include <string>

// Look-ups of table ImageReport of the catalogue for this program's brand
// (frame::marchio): the default large picture of a picture code.
namespace engine {

// Full path of the picture in Archivi/Image of the program folder, "-" when
// the code has none.
std::string getImmagineReport(const platform::dao::Database& db, const std::string& codImage);

// The picture row's Eurovent flag as "True" or "False"; "False" when the
// code has no picture.
std::string getEurovent(const platform::dao::Database& db, const std::string& codImage);

// The picture folder of the program folder, with a trailing separator.
std::string cartellaImmagini();

// The picture and Eurovent flag of each picture code, as getImmagineReport
// and getEurovent give them, read once per code: a selection asks them for
// every model, of a few codes. What earlier runs read is kept while the
// table, the brand and the program folder stay the same; a run sees a change
// of the table made before it began.
class ImmaginiCorsa {
public:
    struct Voce {
        std::string immagine; // as getImmagineReport
        std::string eurovent; // as getEurovent
    };
    const Voce& di(const platform::dao::Database& db, const std::string& codImage);

private:
    // Taken at the run's first look-up.
    std::optional<std::uint64_t> tabella_; // the table's stamp
    std::string prefisso_;                 // brand and program folder
};

} // namespace engine
