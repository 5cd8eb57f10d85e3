#include "documenti.h"

#include <QString>
#include <QXmlStreamReader>

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

// ---- RTF

bool gruppoSaltato(const std::string& rtf, size_t i)
{
    for (const char* p : {"{\\fonttbl", "{\\colortbl", "{\\info", "{\\pict", "{\\*"})
        if (rtf.compare(i, std::char_traits<char>::length(p), p) == 0)
            return true;
    return false;
}

size_t fineGruppo(const std::string& rtf, size_t i)
{
    int livello = 0;
    for (; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++livello;
        else if (rtf[i] == '}' && --livello == 0)
            return i;
    }
    return rtf.size();
}

// The character of a Windows-1252 byte.
char16_t daCp1252(unsigned char b)
{
    static const char16_t alti[32] = {0x20ac, 0xfffd, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                      0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0xfffd, 0x017d, 0xfffd,
                                      0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                      0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0xfffd, 0x017e, 0x0178};
    return b >= 0x80 && b < 0xa0 ? alti[b - 0x80] : static_cast<char16_t>(b);
}

template <typename Fai>
void percorriRtf(const std::string& rtf, Fai&& parola, std::u16string* testo)
{
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            if (gruppoSaltato(rtf, i)) {
                parola(rtf.substr(i + 2, rtf.find_first_of(" \\{}\n", i + 2) - i - 2));
                i = fineGruppo(rtf, i);
            }
            continue;
        }
        if (c == '}' || c == '\n' || c == '\r')
            continue;
        if (c != '\\') {
            if (testo)
                *testo += static_cast<char16_t>(static_cast<unsigned char>(c));
            continue;
        }
        const char d = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (d == '\'' && i + 3 < rtf.size()) { // a Windows-1252 byte
            if (testo)
                *testo += daCp1252(static_cast<unsigned char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
            i += 3;
            continue;
        }
        if (d == '\\' || d == '{' || d == '}') {
            if (testo)
                *testo += static_cast<char16_t>(d);
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const std::string nome = rtf.substr(i + 1, j - i - 1);
        size_t k = j;
        if (k < rtf.size() && rtf[k] == '-')
            ++k;
        while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
            ++k;
        const std::string numero = rtf.substr(j, k - j);
        if (k < rtf.size() && rtf[k] == ' ')
            ++k;
        i = k - 1;
        parola(nome);
        if (!testo)
            continue;
        if (nome == "par")
            *testo += u'\n';
        else if (nome == "tab")
            *testo += u'\t';
        else if (nome == "page" || nome == "sect")
            *testo += u'\f';
        else if (nome == "u") {
            *testo += static_cast<char16_t>(static_cast<int16_t>(std::stoi(numero)));
            // The one fallback character (\uc1): "?" or a byte \'xx.
            if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                ++i;
            else if (rtf.compare(i + 1, 2, "\\'") == 0)
                i += 4;
        }
    }
}

// ---- zip

std::uint32_t le(const std::string& s, size_t at, int bytes)
{
    if (at + static_cast<size_t>(bytes) > s.size())
        throw std::runtime_error("zip archive cut short");
    std::uint32_t v = 0;
    for (int b = bytes - 1; b >= 0; --b)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(b)]);
    return v;
}

std::string inflateRaw(const std::string& dati, size_t dimensione)
{
    std::string out(dimensione, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        throw std::runtime_error("inflate");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
    z.avail_in = static_cast<uInt>(dati.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (r != Z_STREAM_END)
        throw std::runtime_error("zip entry does not inflate");
    return out;
}

std::string testoXml(QXmlStreamReader& x)
{
    return x.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
}

} // namespace

std::string testoRtf(const std::string& rtf)
{
    std::u16string testo;
    percorriRtf(rtf, [](const std::string&) {}, &testo);
    return QString::fromStdU16String(testo).toStdString();
}

int immaginiRtf(const std::string& rtf)
{
    // Pictures stand as groups of their own or inside shapes.
    int n = 0;
    for (size_t i = rtf.find("{\\pict"); i != std::string::npos; i = rtf.find("{\\pict", i + 1))
        n += i == 0 || rtf[i - 1] != '\\';
    return n;
}

CartellaXlsx::CartellaXlsx(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string zip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t eocd = zip.rfind(std::string("PK\x05\x06", 4));
    if (zip.size() < 22 || eocd == std::string::npos)
        throw std::runtime_error(file + " is no zip archive");
    const std::uint32_t voci = le(zip, eocd + 10, 2);
    size_t at = le(zip, eocd + 16, 4);
    for (std::uint32_t v = 0; v < voci; ++v) {
        if (le(zip, at, 4) != 0x02014b50)
            throw std::runtime_error("zip central directory damaged");
        const std::uint32_t metodo = le(zip, at + 10, 2);
        const std::uint32_t compressa = le(zip, at + 20, 4);
        const std::uint32_t piena = le(zip, at + 24, 4);
        const std::uint32_t lNome = le(zip, at + 28, 2);
        const std::uint32_t lExtra = le(zip, at + 30, 2);
        const std::uint32_t lNota = le(zip, at + 32, 2);
        const std::uint32_t locale = le(zip, at + 42, 4);
        const std::string nome = zip.substr(at + 46, lNome);
        const size_t dati = locale + 30 + le(zip, locale + 26, 2) + le(zip, locale + 28, 2);
        const std::string grezzi = zip.substr(dati, compressa);
        parti_[nome] = metodo == 0 ? grezzi : inflateRaw(grezzi, piena);
        at += 46 + lNome + lExtra + lNota;
    }
}

std::vector<std::string> CartellaXlsx::stringheCondivise() const
{
    std::vector<std::string> out;
    const auto it = parti_.find("xl/sharedStrings.xml");
    if (it == parti_.end())
        return out;
    QXmlStreamReader x(QByteArray::fromStdString(it->second));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("si"))
            out.push_back(testoXml(x));
    }
    return out;
}

std::vector<std::string> CartellaXlsx::fogli() const
{
    std::vector<std::string> out;
    QXmlStreamReader x(QByteArray::fromStdString(parti_.at("xl/workbook.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("sheet"))
            out.push_back(x.attributes().value("name").toString().toStdString());
    }
    return out;
}

const std::string& CartellaXlsx::foglio(int n) const
{
    return parti_.at("xl/worksheets/sheet" + std::to_string(n) + ".xml");
}

std::map<std::string, std::string> CartellaXlsx::celle(int n) const
{
    const auto condivise = stringheCondivise();
    std::map<std::string, std::string> out;
    QXmlStreamReader x(QByteArray::fromStdString(foglio(n)));
    std::string ref, tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("c")) {
            ref = x.attributes().value("r").toString().toStdString();
            tipo = x.attributes().value("t").toString().toStdString();
        } else if (x.name() == QLatin1String("v")) {
            const std::string v = testoXml(x);
            out[ref] = tipo == "s" ? condivise.at(std::stoul(v)) : v;
        }
    }
    return out;
}

int CartellaXlsx::immagini() const
{
    int n = 0;
    for (const auto& [nome, dati] : parti_)
        n += nome.rfind("xl/media/", 0) == 0;
    return n;
}
