#pragma once
#include "platform/dao/database.h"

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

} // namespace engine
