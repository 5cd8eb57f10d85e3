// Test main for form tests: the program's own application object, headless.
#include "platform/forms/application.h"
#include "support/processoinvariato.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    platform::forms::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    controllaProcessoInvariato();
    return RUN_ALL_TESTS();
}
