#pragma once
#include <string>

// Where a save box proposes to put a document of the user's (a data sheet,
// a chart picture): never the program's folders, which are the program's.
namespace platform {

// The folder the user last saved a document in during this run (while it
// is there), else the user's documents folder (the home folder where there
// is none).
std::string saveFolder();
// The file that a save box proposes: `name` (an offer and a position, a
// title: any text) made a file name with `ending`, in saveFolder(). A name
// of nothing but blanks, dots and folder marks gives way to `otherwise`, a
// name the user knows the document by; no name takes the proposal out of
// that folder.
std::string proposedSavePath(const std::string& name, const std::string& otherwise, const std::string& ending);
// Remembers the folder of `file`, a document just saved or printed to a
// file, for the next save box of any kind.
void rememberSaveFolder(const std::string& file);

} // namespace platform
