#pragma once

// Qt's own texts (the file and print dialogs, the buttons of its boxes) in
// the program's language.
namespace frame {

// Puts Qt's own texts in `lingua` (a number of table Lingue): its
// translation file from Qt's translations folder, or none for English, the
// texts Qt is written in. True when the texts are in that language.
bool usaLinguaQt(int lingua);

} // namespace frame
