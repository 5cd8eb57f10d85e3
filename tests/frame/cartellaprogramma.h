#pragma once
#include "support/tempfolder.h"

#include <string>

// A program folder of its own for a test: the databases of the build copied
// into a temporary folder, which becomes the program folder (percorsoApp).
// The frame's globals start as at program start and are closed at the end.
class CartellaProgramma {
public:
    CartellaProgramma();
    ~CartellaProgramma();
    std::string file(const std::string& nome) const { return tmp_.file(nome); }
    std::string write(const std::string& nome, const std::string& testo) const { return tmp_.write(nome, testo); }
    // Runs SQL (with "C" numbers) on a database of the folder.
    void sql(const std::string& db, const std::string& script) const;

private:
    TempFolder tmp_;
    std::string cartellaPrima_;
};
