#pragma once
#include <cstddef>
#include <string>

// A file's bytes, read and written whole, for the tests that spoil files.
std::string leggiFile(const std::string& file);
void scriviFile(const std::string& file, const std::string& bytes);

// `n` bytes that look random and are the same on every run for one `seme`.
std::string byteCasuali(std::size_t n, unsigned seme);
