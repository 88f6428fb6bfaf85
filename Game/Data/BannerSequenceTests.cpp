#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/QMSDKBridge.h"
#include "Game/Data/BannerSequence.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::BannerSequence;
using Game::QMSDKBridgeCall;

std::vector<std::string> g_BannerSequenceLogs;
std::vector<std::string> g_BannerSequenceShown;

void BannerSequenceObserve(QMSDKBridgeCall call, ScriptingStringPtr text)
{
    (call == QMSDKBridgeCall::PushLog ? g_BannerSequenceLogs : g_BannerSequenceShown).push_back(ScriptingStringToUtf8(text));
}

ScriptingListOf<ScriptingStringPtr>* BannerSequenceNames(const std::vector<const char*>& names)
{
    ScriptingListOf<ScriptingStringPtr>* list = ScriptListNew<ScriptingStringPtr>(0);
    for (const char* name : names)
        ScriptListAdd(list, ScriptingStringNew(name));
    return list;
}

class BannerSequenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BannerSequence::Reset();
        g_BannerSequenceLogs.clear();
        g_BannerSequenceShown.clear();
        Game::SetQMSDKBridgeObserver(&BannerSequenceObserve);
    }
    void TearDown() override
    {
        Game::SetQMSDKBridgeObserver(nullptr);
        BannerSequence::Reset();
    }
};

TEST_F(BannerSequenceTest, ShowsEachBannerOnceInOrderThenEndsSilently)
{
    ScriptingListOf<ScriptingStringPtr>* names = BannerSequenceNames({"lobby_top", "shop_sale"});
    BannerSequence::Start(names);
    ASSERT_EQ(1u, g_BannerSequenceLogs.size());
    EXPECT_NE(std::string::npos, g_BannerSequenceLogs[0].find("lobby_top, shop_sale"));

    ScriptListAdd(names, ScriptingStringNew("added_later"));  // the sequence works on a copy
    for (int i = 0; i < 4; ++i)
        BannerSequence::ShowNext();
    EXPECT_EQ((std::vector<std::string>{"lobby_top", "shop_sale"}), g_BannerSequenceShown);
    ASSERT_EQ(3u, g_BannerSequenceLogs.size());
    EXPECT_NE(std::string::npos, g_BannerSequenceLogs[1].find("1 / 2 : lobby_top"));
    EXPECT_NE(std::string::npos, g_BannerSequenceLogs[2].find("2 / 2 : shop_sale"));
    EXPECT_EQ(2, BannerSequence::NextIndex);
}

TEST_F(BannerSequenceTest, NothingHappensBeforeStartOrForANullList)
{
    BannerSequence::ShowNext();
    BannerSequence::Start(nullptr);
    BannerSequence::ShowNext();
    EXPECT_TRUE(g_BannerSequenceLogs.empty());
    EXPECT_TRUE(g_BannerSequenceShown.empty());
}

TEST_F(BannerSequenceTest, StartRestartsAtTheFirstName)
{
    BannerSequence::Start(BannerSequenceNames({"a", "b"}));
    BannerSequence::ShowNext();
    BannerSequence::ShowNext();
    BannerSequence::Start(BannerSequenceNames({"c"}));
    EXPECT_EQ(0, BannerSequence::NextIndex);
    BannerSequence::ShowNext();
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), g_BannerSequenceShown);

    BannerSequence::Reset();
    EXPECT_EQ(0, BannerSequence::NextIndex);
    ASSERT_NE(nullptr, BannerSequence::Names);
    EXPECT_EQ(0, BannerSequence::Names->m_Size);
}
}  // namespace
