// The file names that saving proposes, made of an offer and a position.
#include "platform/basic/filenames.h"

#include <gtest/gtest.h>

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
