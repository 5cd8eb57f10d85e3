#pragma once
#include <map>
#include <string>
#include <vector>

// An office suite (LibreOffice) as an independent reader of the exported
// documents: it prints them to PDF, and the poppler tools tell what the
// printed pages show (their count, the words and where they stand, the
// pixels around a word). Tests skip where these programs are missing.

// Why the suite cannot be used here ("" when it can).
std::string suiteOfficeMancante();

// Prints each of `files` to a PDF file in `cartella` (the file's name with
// ".pdf": the names must differ), with a profile of its own so parallel runs do not clash; returns
// the PDF paths. Throws std::runtime_error when a conversion fails.
std::vector<std::string> stampaInPdf(const std::vector<std::string>& files, const std::string& cartella);

// The pages of a PDF file.
int paginePdf(const std::string& pdf);
// The title a PDF file gives itself, as a reader shows it ("" for none).
std::string titoloPdf(const std::string& pdf);

struct ParolaPdf {
    int pagina = 0; // from 1
    std::string testo;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // points from the page's top left
};
// Every word the PDF's pages show, page by page.
std::vector<ParolaPdf> parolePdf(const std::string& pdf);

// The words of page `pagina` that print into a word of a line below: each
// pair that overlaps across where the lower one starts less than 4/5 of
// the upper one's box below its top (a reader's box holds a line with its
// spacing, or a little more), as "upper / lower".
std::vector<std::string> paroleSovrapposte(const std::string& pdf, int pagina);

// The words of page `pagina` that print over a word of the same line: each
// pair whose boxes overlap across by more than half a point and down by
// more than half the smaller one's height, as "left / right".
std::vector<std::string> paroleAccavallate(const std::string& pdf, int pagina);

// The thin rules across page `pagina` (a line under a header, over a
// footer): where, in points from the page's top, a dark line no thicker
// than 3 points runs across at least four fifths of the page's width.
std::vector<double> righeOrizzontali(const std::string& pdf, int pagina);

// The words that page `pagina` of both PDFs shows as often ("word", then
// "word (2)" and on for its later places, top to bottom), with how far
// (points) the second PDF puts each word's letters below the first's (read
// from the printed pages, as readers' fonts tell their boxes differently).
std::map<std::string, double> scartiVerticali(const std::string& primo, const std::string& secondo, int pagina);

// How far the word's letters stand out of the ground around them: on the
// page printed in grey, the largest distance (0 to 255) of a pixel in the
// word's box from the box's median grey. White on white gives 0.
int contrastoParola(const std::string& pdf, const ParolaPdf& parola);
