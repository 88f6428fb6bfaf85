#include <gtest/gtest.h>
#include <thread>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace SingletonTest
{
int32_t g_Constructions = 0;

class Ledger : public Game::Singleton<Ledger>
{
public:
    int32_t m_Serial;
    void Construct()
    {
        Singleton<Ledger>::Construct();
        m_Serial = ++g_Constructions;
    }
};

class Roster : public Game::Singleton<Roster>
{
public:
    int32_t m_Size;
    void Construct()
    {
        Singleton<Roster>::Construct();
        m_Size = 25;
    }
};
}  // namespace SingletonTest

NUVEX_GAME_SINGLETON(SingletonTest::Ledger);
NUVEX_SCRIPT_CLASS(SingletonTest::Ledger, Game::Singleton<SingletonTest::Ledger>, NUVEX_GAME_ASSEMBLY, "SingletonTest", "Ledger");
NUVEX_GAME_SINGLETON(SingletonTest::Roster);
NUVEX_SCRIPT_CLASS(SingletonTest::Roster, Game::Singleton<SingletonTest::Roster>, NUVEX_GAME_ASSEMBLY, "SingletonTest", "Roster");

namespace
{
using SingletonTest::Ledger;
using SingletonTest::Roster;

TEST(Singleton, FirstReadConstructsOnceAndLaterReadsAnswerTheSameObject)
{
    const int32_t before = SingletonTest::g_Constructions;
    Ledger* first = Game::Singleton<Ledger>::get_Instance();
    Ledger* second = Game::Singleton<Ledger>::get_Instance();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, second);
    EXPECT_LE(SingletonTest::g_Constructions - before, 1) << "at most the first read of this process constructs";
    EXPECT_EQ(first, Ledger::get_Instance()) << "the derived class reaches the same slot";
}

TEST(Singleton, EachTypeHasItsOwnSlot)
{
    Roster* roster = Roster::get_Instance();
    EXPECT_EQ(25, roster->m_Size);
    EXPECT_NE(static_cast<ScriptingObject*>(roster), static_cast<ScriptingObject*>(Ledger::get_Instance()));
}

TEST(Singleton, ConstructingTheClassDirectlyLeavesTheSlotAlone)
{
    Ledger* instance = Ledger::get_Instance();
    const int32_t before = SingletonTest::g_Constructions;
    Ledger* other = ScriptNew<Ledger>();
    EXPECT_EQ(before + 1, SingletonTest::g_Constructions);
    EXPECT_NE(instance, other);
    EXPECT_EQ(instance, Ledger::get_Instance());
}

TEST(Singleton, TheInstanceLivesThroughCollections)
{
    int32_t serial = 0;
    // Read first on another thread, so that only the static slot keeps it.
    std::thread([&serial] {
        ScriptingThreadAttachIfNeeded();
        serial = Ledger::get_Instance()->m_Serial;
    }).join();
    ScriptingCollectGarbage();
    Ledger* filler = nullptr;
    for (int i = 0; i < 1000; ++i)
        filler = ScriptNew<Ledger>();
    (void)filler;
    EXPECT_EQ(serial, Ledger::get_Instance()->m_Serial);
}

TEST(Singleton, InstancesAreRegisteredOverTheirTypeWithTheInstanceProperty)
{
    ScriptingClassPtr klass = ScriptingClassOf<Game::Singleton<Ledger>>();
    ASSERT_NE(nullptr, klass);
    EXPECT_STREQ("Singleton`1", ScriptingClassGetName(klass));
    EXPECT_EQ(ScriptingClassOf<Game::SingletonDefinition>(), ScriptingClassGetGenericDefinition(klass));
    EXPECT_EQ(ScriptingClassOf<Ledger>(), ScriptingClassFromType(ScriptingClassGetGenericArgument(klass, 0)));
    ScriptingMethodPtr instance = ScriptingFindMethod(klass, "get_Instance", 0);
    ASSERT_NE(nullptr, instance);
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(static_cast<ScriptingObject*>(Ledger::get_Instance()), ScriptingInvokeMethod(instance, nullptr, nullptr, &exception));
    EXPECT_EQ(ScriptingClassOf<Game::Singleton<Ledger>>(), ScriptingClassGetParent(ScriptingClassOf<Ledger>()));
}
}  // namespace
