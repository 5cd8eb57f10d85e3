#include "processoinvariato.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class CartellaDiLavoro : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        std::error_code ec;
        prima_ = std::filesystem::current_path(ec);
    }
    // Called before the result is printed, so a failure added here is the
    // test's own.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::error_code ec;
        const auto adesso = std::filesystem::current_path(ec);
        if (!ec && adesso == prima_)
            return;
        ADD_FAILURE() << "the test left the working directory in " << (ec ? "a folder that no longer exists" : adesso.string())
                      << "; it began in " << prima_.string();
        std::filesystem::current_path(prima_, ec);
    }
    std::filesystem::path prima_;
};

} // namespace

void controllaProcessoInvariato()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CartellaDiLavoro);
}
