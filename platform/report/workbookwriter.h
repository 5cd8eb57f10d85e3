#pragma once
#include "renderer.h"

#include <string>

namespace platform::report {

// Writes the laid-out pages as a spreadsheet workbook (.xlsx), one sheet per
// page on the document's paper: each line of texts a row, each text in the
// column of its place on the page (columns as wide as the page's gaps), a
// text that is a plain number in the regional rules as a number cell with
// its decimals, and the pictures and drawings as pictures where they stand.
// Throws ReportError when the file cannot be written.
void writeWorkbook(const RenderedDocument& d, const std::string& path);

} // namespace platform::report
