#pragma once
#include <string>
#include <vector>

// The text a PDF file written by the report layer shows, read back through
// the fonts' Unicode maps in the order the pages draw it, ligatures and other
// compatibility forms spelled out ("m³" reads "m3"). Qt places words by
// moving, not by space glyphs, so every blank is left out: compare with
// noBlanks(). Enough for the documents Qt writes; not a general PDF reader.
std::string pdfText(const std::string& file);

// `s` without its blanks (spaces, tabs, line ends).
std::string noBlanks(const std::string& s);

// The width, in points on the page, of every stroke that the content
// streams of a PDF file written by the report layer draw: each line width
// set ("w") scaled by the transformation in force where the stroke is drawn.
std::vector<double> pdfLineWidths(const std::string& file);
