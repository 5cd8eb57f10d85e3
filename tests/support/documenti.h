#pragma once
#include <map>
#include <string>
#include <vector>

// Readers of the exported documents, written apart from the writers: the
// plain text of a Rich Text file, and the parts of a workbook (.xlsx, a zip
// archive) with its shared strings and the cells of each sheet.

// The text of an RTF file, one line per paragraph, tabs kept, a page or
// section break as "\f" (page headers and footers where they are written);
// pictures, shapes and the header groups (fonts, colours, information) left
// out.
std::string testoRtf(const std::string& rtf);
// How many pictures the RTF file holds.
int immaginiRtf(const std::string& rtf);

class CartellaXlsx {
public:
    // Reads every entry of the archive; throws std::runtime_error when the
    // file is no zip archive.
    explicit CartellaXlsx(const std::string& file);

    const std::map<std::string, std::string>& parti() const { return parti_; }
    std::vector<std::string> stringheCondivise() const;
    // The names of the sheets, in the workbook's order.
    std::vector<std::string> fogli() const;
    // The cells of sheet n (from 1): reference ("B3") -> value, shared
    // strings resolved; numbers as written in the file.
    std::map<std::string, std::string> celle(int n) const;
    // The raw XML of sheet n.
    const std::string& foglio(int n) const;
    // The pictures in xl/media.
    int immagini() const;

private:
    std::map<std::string, std::string> parti_;
};
