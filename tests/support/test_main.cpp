// Test main for tests without forms.
#include "support/processoinvariato.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    controllaProcessoInvariato();
    return RUN_ALL_TESTS();
}
