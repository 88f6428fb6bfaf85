#include <gtest/gtest.h>
#include "Game/Core/ResultCode.h"

TEST(ResultCode, ServerCodesUpTo9999WithoutDetailAreSuccesses)
{
    struct Case
    {
        Game::ResultCode result;
        bool success;
    };
    const Case cases[] = {
        {Game::ResultCode::Ok(), true},
        {{1, 0}, true},
        {{9999, 0}, true},
        {{10000, 0}, false},
        {{0xFFFF, 0}, false},   // a negative wire code read as its 16-bit pattern
        {Game::ResultCode::SendFailed(), false},
        {Game::ResultCode::AlreadyPending(), false},
        {{5, 3}, false},        // a client check turns a success into a failure
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.success, c.result.IsSuccess()) << c.result.m_Code << "/" << c.result.m_Detail;
}
