#pragma once
#include "renderer.h"

#include <string>

namespace platform::report {

// Writes the laid-out pages as a word-processor document in Rich Text
// Format, which every word processor opens (also under a ".doc" name):
// page by page, the texts line by line in reading order with tab stops where
// they stand on the page, their size, weight and colour kept, and the
// pictures and drawings as PNG pictures between the lines. Throws
// ReportError when the file cannot be written.
void writeRtf(const RenderedDocument& d, const std::string& path);

} // namespace platform::report
