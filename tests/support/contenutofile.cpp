#include "contenutofile.h"

#include <fstream>
#include <sstream>

std::string leggiFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void scriviFile(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string byteCasuali(std::size_t n, unsigned seme)
{
    std::string s(n, '\0');
    for (char& c : s) {
        seme = seme * 1103515245u + 12345u;
        c = static_cast<char>(seme >> 16);
    }
    return s;
}
