#include "tipicdz.h"

namespace engine {

namespace {

// The digit at `posizione` (from 1) read as a number, as Val reads one
// character: anything but a digit gives 0. Nothing beyond the end.
std::optional<int> cifra(const std::string& codice, std::size_t posizione)
{
    if (posizione < 1 || posizione > codice.size())
        return std::nullopt;
    const char c = codice[posizione - 1];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

bool vale(const std::string& codice, std::size_t posizione, int valore)
{
    const auto d = cifra(codice, posizione);
    return d && *d == valore;
}

bool minore(const std::string& codice, std::size_t posizione, int valore)
{
    const auto d = cifra(codice, posizione);
    return d && *d < valore;
}

} // namespace

bool isCondensazioneRemota(const std::string& c) { return vale(c, 1, 3) || vale(c, 7, 7); }

bool isTipoEspansioneDiretta(const std::string& c)
{
    return minore(c, 2, 3) || vale(c, 2, 4) || vale(c, 7, 7) || vale(c, 7, 8);
}

bool isCondensazioneAria(const std::string& c)
{
    return minore(c, 1, 3) || vale(c, 1, 5) || vale(c, 1, 6) || vale(c, 7, 7);
}

bool isTipoPompaCalore(const std::string& c) { return vale(c, 2, 1); }

bool isTipoAcquaRefrigerata(const std::string& c) { return vale(c, 2, 3) || vale(c, 2, 5) || vale(c, 7, 9); }

bool isTipoDual(const std::string& c) { return vale(c, 2, 4); }

std::optional<RatingCDZ> scegliRatingCDZ(const std::string& c)
{
    if (isCondensazioneRemota(c))
        return RatingCDZ::CondRemota;
    if (isTipoEspansioneDiretta(c))
        return isCondensazioneAria(c) ? RatingCDZ::CondAria : RatingCDZ::CondAcqua;
    if (isTipoPompaCalore(c))
        return RatingCDZ::PompaCalore;
    if (isTipoAcquaRefrigerata(c))
        return RatingCDZ::AcquaRefrigerata;
    if (isTipoDual(c))
        return RatingCDZ::Dual;
    return std::nullopt;
}

} // namespace engine
