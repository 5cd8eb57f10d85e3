// The file names that saving proposes, made of an offer and a position.
#include "platform/basic/filenames.h"

#include <QString>
#include <gtest/gtest.h>

#include <set>

TEST(DocumentFileName, OfferAndPositionMadeAValidName)
{
    struct Caso {
        std::vector<std::string> parti;
        std::string atteso;
    };
    const std::vector<Caso> casi{
        {{"ROSSI '24", "POS 1"}, "ROSSI '24 - POS 1"},
        {{"A/B\\C", "1:2*3?"}, "A_B_C - 1_2_3_"},
        {{"\"x\" <y> |z|", "\t1\n"}, "_x_ _y_ _z_ - _1_"},
        {{"  .Offerta.  ", "   "}, "Offerta"},
        {{"", "P1"}, "P1"},
        {{"..", "."}, ""},
        {{"Più", "caffè"}, "Più - caffè"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(platform::documentFileName(c.parti), c.atteso) << c.parti[0];

    // Cut to its bytes on a whole character, so an ending still fits.
    const std::string lungo = std::string(199, 'a') + "è" + std::string(100, 'b');
    EXPECT_EQ(platform::documentFileName({lungo}), std::string(199, 'a'));
    EXPECT_EQ(platform::documentFileName({std::string(300, 'x')}).size(), 200u);
}

// A name too long keeps both its parts, each cut on a whole character: the
// positions of an offer with a long name propose names of their own.
TEST(DocumentFileName, ALongOfferKeepsThePosition)
{
    const std::string offerta200(200, 'R'), offerta255 = std::string(127, 'O') + "è" + std::string(126, 'F');
    const std::string accenti = [] {
        std::string s;
        for (int i = 0; i < 120; ++i)
            s += "à";
        return s;
    }();
    struct Caso {
        std::string offerta, posizione;
    };
    const std::vector<Caso> casi{
        {offerta200, "1"},       {offerta200, "POS 12"},  {offerta255, "2"},
        {offerta255, accenti},   {accenti, offerta255},   {accenti + "x", accenti},
        {std::string(197, 'a'), "1"},
    };
    for (const Caso& c : casi) {
        const std::string nome = platform::documentFileName({c.offerta, c.posizione});
        SCOPED_TRACE(nome);
        EXPECT_LE(nome.size(), 200u);
        EXPECT_GE(nome.size(), 190u);
        EXPECT_TRUE(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())).toUtf8().toStdString() == nome);
        const auto trattino = nome.find(" - ");
        ASSERT_NE(trattino, std::string::npos);
        // Each part is the start of its own, the shorter one whole.
        const std::string primo = nome.substr(0, trattino), secondo = nome.substr(trattino + 3);
        EXPECT_EQ(c.offerta.compare(0, primo.size(), primo), 0);
        EXPECT_EQ(c.posizione.compare(0, secondo.size(), secondo), 0);
        if (std::min(c.offerta.size(), c.posizione.size()) < 90)
            EXPECT_TRUE(primo == c.offerta || secondo == c.posizione);
    }
    // Every position of one long offer a name of its own.
    std::set<std::string> nomi;
    for (int p = 1; p <= 20; ++p)
        nomi.insert(platform::documentFileName({offerta255, std::to_string(p)}));
    EXPECT_EQ(nomi.size(), 20u);
}
