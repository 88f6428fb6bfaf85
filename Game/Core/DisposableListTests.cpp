#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/DisposableList.h"
#include "Game/Core/GameLogRecorder.h"
#include "Game/Core/MatchLog.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace DisposableListTest
{
std::vector<int> g_Disposed;

// Records its number when disposed; a failing one raises instead.
class Member : public ScriptingObject, public ScriptingIDisposable
{
public:
    int32_t m_Number;
    bool m_Fails;
    void Dispose() override
    {
        if (m_Fails)
            ScriptingRaiseArgumentException("member %d failed", m_Number);
        g_Disposed.push_back(m_Number);
    }
    static Member* New(int32_t number, bool fails = false)
    {
        Member* member = ScriptNew<Member>();
        member->m_Number = number;
        member->m_Fails = fails;
        return member;
    }
};
}  // namespace DisposableListTest

NUVEX_SCRIPT_CLASS(DisposableListTest::Member, ScriptingObject, NUVEX_GAME_ASSEMBLY, "DisposableListTest", "Member");

namespace
{
using DisposableListTest::g_Disposed;
using DisposableListTest::Member;
using Game::DisposableList;

TEST(DisposableList, DisposesInListOrderAndKeepsItsMembers)
{
    g_Disposed.clear();
    DisposableList* list = ScriptNew<DisposableList>();
    Member* second = Member::New(2);
    list->Add(Member::New(1));
    list->Add(second);
    list->Add(Member::New(3));
    EXPECT_TRUE(list->Remove(second));
    EXPECT_FALSE(list->Remove(second));
    list->Add(second);
    list->DisposeAll();
    EXPECT_EQ((std::vector<int>{1, 3, 2}), g_Disposed);
    EXPECT_EQ(3, list->get_Count());
    list->Clear();
    EXPECT_EQ(0, list->get_Count());
}

TEST(DisposableList, AFailingDisposalEndsTheRunAndPassesTheExceptionOn)
{
    g_Disposed.clear();
    DisposableList* list = ScriptNew<DisposableList>();
    list->Add(Member::New(1));
    list->Add(Member::New(2, true));
    list->Add(Member::New(3));
    std::string raised;
    try
    {
        list->DisposeAll();
    }
    catch (const ScriptingManagedException& e)
    {
        raised = ScriptingExceptionGetMessage(static_cast<ScriptingExceptionObject*>(e.GetException()));
    }
    EXPECT_EQ("member 2 failed", raised);
    EXPECT_EQ((std::vector<int>{1}), g_Disposed);
    EXPECT_EQ(3, list->get_Count());

    g_Disposed.clear();
    list->Remove(ScriptListGet(list->m_Items, 1));
    list->DisposeAll();  // a later run starts again from the first member
    EXPECT_EQ((std::vector<int>{1, 3}), g_Disposed);
}

TEST(MatchLog, ForwardsEachLevelToTheGameLog)
{
    GameLogTesting::Recorder log;
    Game::MatchLog::Info(ScriptingStringNew("info"));
    Game::MatchLog::Warning(ScriptingStringNew("warning"));
    Game::MatchLog::Error(ScriptingStringNew("error"));
    ASSERT_EQ(3u, log.Entries().size());
    const Game::GameLogKind kinds[] = {Game::GameLogKind::InfoFormat, Game::GameLogKind::WarningFormat, Game::GameLogKind::Error};
    const char* texts[] = {"info", "warning", "error"};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(kinds[i], log.Entries()[i].kind) << i;
        EXPECT_EQ(texts[i], log.Entries()[i].text) << i;
        EXPECT_TRUE(log.Entries()[i].args.empty()) << i;
    }
}
}  // namespace
