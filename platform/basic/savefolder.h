#pragma once
#include <string>

// Where a save box proposes to put a document of the user's (a data sheet,
// a chart picture): never the program's folders, which are the program's.
namespace platform {

// The folder the user last saved a document in during this run (while it
// is there), else the user's documents folder (the home folder where there
// is none).
std::string saveFolder();
// `name` in saveFolder().
std::string proposedSavePath(const std::string& name);
// Remembers the folder of `file`, a document just saved, for the next save
// box of either kind.
void rememberSaveFolder(const std::string& file);

} // namespace platform
