#pragma once
#include "renderer.h"

#include <string>

namespace platform::report {

// Writes the laid-out pages as a word-processor document in Rich Text
// Format, which every word processor opens (also under a ".doc" name): a
// section a page, with that page's header and footer bands as its header and
// footer, the body's texts line by line in reading order with tab stops
// where they stand on the page and each line at its height on the page (so
// a document of N pages prints on N pages), their size, weight and colour
// kept, a filled box under a line (a heading's bar) as its shading, and the
// pictures and drawings as PNG pictures placed on the page where they stand,
// beside the texts. Written whole or not at all: throws ReportError when the
// file cannot be written, leaving an earlier file of that name as it was.
void writeRtf(const RenderedDocument& d, const std::string& path);

} // namespace platform::report
