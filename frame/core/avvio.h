#pragma once
#include "frame/core/cls_utilitiesum.h"

#include <memory>

// The state that start-up opens and the main menu's closing releases.
namespace frame {

// The units helper; created at start-up and again whenever the main menu
// opens without one, so conversions never lose it.
extern std::shared_ptr<cls_UtilitiesUM> utilitaUM;

// A new shared helper object and the texts database into dbTesti.
void apriTesti();
// Closes dbTesti and releases the helper objects.
void chiudiTesti();
// Reads the current language from "lingua.txt" of the program folder (the
// last number counts), or creates the file with "1" when it is missing.
void leggiLingua();
// Writes the current language into "lingua.txt" when the file exists.
void salvaLingua();
// The catalogue into dbRefrigeratori with the five table recordsets that the
// ratings keep open (coils and water exchangers), each on "PrimaryKey".
void apriCatalogo();
void chiudiCatalogo();

} // namespace frame
