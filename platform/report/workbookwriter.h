#pragma once
#include "renderer.h"

#include <string>

namespace platform::report {

// Writes the laid-out pages as a spreadsheet workbook (.xlsx), one sheet per
// page on the document's paper, printing one page across: each line of
// texts a row, each text in the column of its place on the page (columns as
// wide as the page's gaps), a figure (a text from a number field that reads
// as a plain number in the regional rules, alone or followed by its unit) as
// a number cell with its decimals and its unit in the number format, every
// other text (names, however they read) as text, a filled box under a line (a heading's bar) as
// the cells' fill, and the pictures and drawings as pictures where they
// stand, sized by themselves. Texts go in as valid text, the file format's
// escapes kept literal, one too long for a cell cut with an ellipsis.
// Sheet n is named "<pageName> n": the word for a page in the interface
// language. The document's title is the workbook's.
// Written whole or not at all: throws ReportError when the file cannot be
// written, leaving an earlier file of that name as it was.
void writeWorkbook(const RenderedDocument& d, const std::string& path, const std::string& pageName = "Page");

} // namespace platform::report
