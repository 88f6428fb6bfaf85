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

namespace
{
ScriptingStringPtr ResultCodeTestErrorText(int32_t code)
{
    if (code == 20001)
        return ScriptingStringNew("Not enough coins");
    if (code == 20002)
        return ScriptingStringNew("");  // an empty row counts as none
    return nullptr;
}

ScriptingStringPtr ResultCodeTestLocalized(int32_t id)
{
    return ScriptingStringNew(id == Game::ResultCode::kGenericTextId ? "Error" : "?");
}

class ResultCodeMessageTest : public ::testing::Test
{
protected:
    void SetUp() override { Game::SetResultTextLookups(ResultCodeTestErrorText, ResultCodeTestLocalized); }
    void TearDown() override { Game::SetResultTextLookups(nullptr, nullptr); }
};
}  // namespace

TEST(ResultCode, ServerAndLocalHalvesAndTheAccessors)
{
    Game::ResultCode result = Game::ResultCode::FromCode(402, 0);
    EXPECT_TRUE(result.IsServerOk());
    EXPECT_TRUE(result.IsLocalOk());
    EXPECT_TRUE(result.IsSuccess());
    result.set_Kind(3);
    EXPECT_TRUE(result.IsServerOk());
    EXPECT_FALSE(result.IsLocalOk());
    EXPECT_FALSE(result.IsSuccess());
    result.set_Code(10000);
    EXPECT_FALSE(result.IsServerOk());
    EXPECT_EQ(10000, result.get_CodeValue());
    EXPECT_EQ(3, result.get_Kind());
    EXPECT_EQ("code 10000 kind 3", ScriptingStringToUtf8(result.ToString()));
    EXPECT_EQ("code 0 kind 65535", ScriptingStringToUtf8(Game::ResultCode::SendFailed().ToString()));
    const Game::ResultCode named = Game::ResultCode::FromMessage(ScriptingStringNew("x"), 2);
    EXPECT_EQ(0, named.m_Code);
    EXPECT_EQ("x", ScriptingStringToUtf8(named.m_Message));
}

TEST_F(ResultCodeMessageTest, MessageOfEveryShape)
{
    struct Case
    {
        Game::ResultCode result;
        const char* message;
        const char* expected;
    };
    const Case cases[] = {
        {Game::ResultCode::FromCode(20001, 0), "Reply 7002", "Not enough coins"},
        {Game::ResultCode::FromCode(20002, 0), "Reply 7002", "Error [20002] Reply 7002"},  // empty row
        {Game::ResultCode::FromCode(30000, 0), nullptr, "Error [30000]"},                   // no row, null message
        {Game::ResultCode::AlreadyPending(), "Reply 7002", "Request still pending (65534)"},
        {Game::ResultCode::SendFailed(), nullptr, "Error [65535]"},
        {Game::ResultCode::FromCode(0, 3), "Reply 7002", "Error [3] Reply 7002"},
        {Game::ResultCode::Ok(), "Reply 7002", "Error Reply 7002"},
    };
    for (const Case& c : cases)
    {
        Game::ResultCode result = c.result;
        result.m_Message = c.message != nullptr ? ScriptingStringNew(c.message) : nullptr;
        EXPECT_EQ(c.expected, ScriptingStringToUtf8(result.GetMessage())) << c.expected;
    }
}
