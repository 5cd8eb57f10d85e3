#include "pagekey.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace platform::dao {

namespace {

// The settings the library derives keys and seals pages with, as it reports
// them for a file keyed with them.
struct Cifratura {
    int pagina = 0;
    int iterazioni = 0;
    int iterazioniSigillo = 0;
    unsigned char mascheraSale = 0;
};

std::optional<Cifratura> cifraturaDi(const std::string& file, const std::string& key)
{
    sqlite3* db = nullptr;
    std::optional<Cifratura> c;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_key(db, key.data(), static_cast<int>(key.size())) == SQLITE_OK) {
        auto leggi = [&](const char* pragma) -> std::string {
            sqlite3_stmt* st = nullptr;
            std::string valore;
            if (sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                if (const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                    valore = t;
            sqlite3_finalize(st);
            return valore;
        };
        Cifratura letta;
        try {
            letta.pagina = std::stoi(leggi("PRAGMA cipher_page_size"));
            letta.iterazioni = std::stoi(leggi("PRAGMA kdf_iter"));
            letta.iterazioniSigillo = std::stoi(leggi("PRAGMA fast_kdf_iter"));
            const int maschera = std::stoi(leggi("PRAGMA cipher_hmac_salt_mask"), nullptr, 16);
            letta.mascheraSale = static_cast<unsigned char>(maschera);
            if (letta.pagina >= 512 && letta.iterazioni > 0 && letta.iterazioniSigillo > 0)
                c = letta;
        } catch (const std::exception&) {
            // settings the library does not report: no verdict
        }
    }
    sqlite3_close(db);
    return c;
}

} // namespace

bool keyOpensALaterPage(const std::string& file, const std::string& key)
{
    const auto c = cifraturaDi(file, key);
    if (!c)
        return false;
    // The file's layout in this library: a salt of 16 bytes before the first
    // page's content; at the end of each page its vector (16 bytes) and its
    // seal (SHA-1, 20 bytes), in a space rounded up to whole cipher blocks.
    constexpr int sale = 16, vettore = 16, sigillo = 20, riserva = 48;
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, sale> s{};
    if (!in.read(reinterpret_cast<char*>(s.data()), sale))
        return false;
    std::array<unsigned char, 32> chiave{}, chiaveSigillo{};
    std::array<unsigned char, sale> saleSigillo{};
    for (int i = 0; i < sale; ++i)
        saleSigillo[i] = s[i] ^ c->mascheraSale;
    if (PKCS5_PBKDF2_HMAC_SHA1(key.data(), static_cast<int>(key.size()), s.data(), sale, c->iterazioni,
                               static_cast<int>(chiave.size()), chiave.data()) != 1 ||
        PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(chiave.data()), static_cast<int>(chiave.size()),
                               saleSigillo.data(), sale, c->iterazioniSigillo, static_cast<int>(chiaveSigillo.size()),
                               chiaveSigillo.data()) != 1)
        return false;
    // A few pages after the first: damage seldom spares none of them.
    std::vector<unsigned char> pagina(static_cast<std::size_t>(c->pagina));
    for (std::uint32_t numero = 2; numero <= 9; ++numero) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(numero - 1) * c->pagina);
        if (!in.read(reinterpret_cast<char*>(pagina.data()), c->pagina))
            return false;
        // The seal covers the page's content and vector, then its number (low byte first).
        const std::size_t sigillato = static_cast<std::size_t>(c->pagina - riserva + vettore);
        std::vector<unsigned char> coperto(pagina.begin(), pagina.begin() + static_cast<std::ptrdiff_t>(sigillato));
        for (int b = 0; b < 4; ++b)
            coperto.push_back(static_cast<unsigned char>(numero >> (8 * b)));
        std::array<unsigned char, EVP_MAX_MD_SIZE> atteso{};
        unsigned int lunghezza = 0;
        const auto sigilloScritto = pagina.begin() + static_cast<std::ptrdiff_t>(sigillato);
        if (HMAC(EVP_sha1(), chiaveSigillo.data(), static_cast<int>(chiaveSigillo.size()), coperto.data(),
                 coperto.size(), atteso.data(), &lunghezza) &&
            lunghezza == sigillo && std::equal(atteso.begin(), atteso.begin() + sigillo, sigilloScritto))
            return true;
    }
    return false;
}

} // namespace platform::dao
