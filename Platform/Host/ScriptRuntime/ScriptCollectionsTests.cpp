#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <thread>
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace CollectionsTest
{
enum class Phase : int32_t
{
    None = 0,
    Warmup = 1,
    Play = 2,
    Done = 3
};

class Token : public ScriptingObject
{
public:
    int32_t m_Value;
};

// Compares phases by their value modulo 2: Warmup and Done are one key.
class ParityComparer : public ScriptingObject, public ScriptingEqualityComparer<Phase>
{
public:
    int32_t m_Calls;
    bool Equals(Phase a, Phase b) override
    {
        ++m_Calls;
        return static_cast<int32_t>(a) % 2 == static_cast<int32_t>(b) % 2;
    }
    int32_t GetHashCode(Phase key) override { return static_cast<int32_t>(key) % 2; }
};
}  // namespace CollectionsTest

NUVEX_SCRIPT_ENUM(CollectionsTest::Phase, "Assembly-CSharp.dll", "CollectionsTest", "Phase");
NUVEX_SCRIPT_CLASS(CollectionsTest::Token, ScriptingObject, "Assembly-CSharp.dll", "CollectionsTest", "Token");
NUVEX_SCRIPT_CLASS(CollectionsTest::ParityComparer, ScriptingObject, "Assembly-CSharp.dll", "CollectionsTest", "ParityComparer");
NUVEX_SCRIPT_LIST(CollectionsTest::Phase);
NUVEX_SCRIPT_LIST(CollectionsTest::Token*);
NUVEX_SCRIPT_DICTIONARY(CollectionsTest::Phase, ScriptingObject*);
NUVEX_SCRIPT_DICTIONARY(int32_t, int32_t);

namespace
{
using CollectionsTest::Phase;
using CollectionsTest::Token;
using PhaseTable = ScriptingDictionaryOf<Phase, ScriptingObject*>;

// "<exception class>: <message>" of what body raises, "" when nothing.
std::string CollectionsRaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return std::string(ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()))) + ": " + ScriptingExceptionGetMessage(e.GetException());
    }
    return "";
}

Token* CollectionsToken(int32_t value)
{
    Token* token = ScriptNew<Token>();
    token->m_Value = value;
    return token;
}

PhaseTable* CollectionsPhaseTable(int32_t capacity, ScriptingObject* comparer = nullptr)
{
    PhaseTable* table = ScriptNew<PhaseTable>();
    table->Construct(capacity, comparer);
    return table;
}

TEST(ScriptCollections, ListKeepsItsCapacityUntilItFillsThenDoubles)
{
    ScriptingListOf<Phase>* list = ScriptListNew<Phase>(2);
    EXPECT_EQ(2, ScriptListCapacity(list));
    ScriptListAdd(list, Phase::Warmup);
    ScriptListAdd(list, Phase::Play);
    EXPECT_EQ(2, ScriptListCapacity(list));
    ScriptListAdd(list, Phase::Done);
    EXPECT_EQ(4, ScriptListCapacity(list));
    EXPECT_EQ(3, ScriptListCount(list));
    EXPECT_EQ(Phase::Done, ScriptListGet(list, 2));
    EXPECT_EQ(0, ScriptListCapacity(ScriptListNew<Phase>(0)));
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection.",
              CollectionsRaised([] { ScriptListNew<Phase>(-1); }));
}

TEST(ScriptCollections, ListIndexOutsideTheCountRaisesArgumentOutOfRange)
{
    ScriptingListOf<Phase>* list = ScriptListNew<Phase>(4);
    ScriptListAdd(list, Phase::Play);
    for (int32_t index : {-1, 1, 4})
    {
        EXPECT_NE("", CollectionsRaised([&] { ScriptListGet(list, index); })) << index;
        EXPECT_NE("", CollectionsRaised([&] { ScriptListRemoveAt(list, index); })) << index;
    }
    EXPECT_EQ("NullReferenceException: ", CollectionsRaised([] { ScriptListCount<Phase>(nullptr); }));
}

TEST(ScriptCollections, ListRemoveTakesTheFirstEqualItemAndShiftsTheRest)
{
    ScriptingListOf<Phase>* list = ScriptListNew<Phase>(8);
    for (Phase p : {Phase::Warmup, Phase::Play, Phase::Warmup, Phase::Done})
        ScriptListAdd(list, p);
    const int32_t version = list->m_Version;
    EXPECT_TRUE(ScriptListRemove(list, Phase::Warmup));
    ASSERT_EQ(3, ScriptListCount(list));
    EXPECT_EQ(Phase::Play, ScriptListGet(list, 0));
    EXPECT_EQ(Phase::Warmup, ScriptListGet(list, 1));
    EXPECT_EQ(Phase::Done, ScriptListGet(list, 2));
    EXPECT_EQ(Phase::None, list->m_Items->Begin()[3]) << "the freed slot is cleared";
    EXPECT_GT(list->m_Version, version);
    EXPECT_FALSE(ScriptListRemove(list, Phase::None));
    EXPECT_EQ(2, ScriptListIndexOf(list, Phase::Done));
    ScriptListClear(list);
    EXPECT_EQ(0, ScriptListCount(list));
    EXPECT_EQ(8, ScriptListCapacity(list));
}

TEST(ScriptCollections, ListSortOrdersByTheComparisonAndSurvivesAnInconsistentOne)
{
    ScriptingListOf<Token*>* list = ScriptListNew<Token*>(0);
    const int32_t values[] = {5, 3, 9, 1, 7, 3, 8, 2, 6, 4};
    for (int32_t v : values)
        ScriptListAdd(list, CollectionsToken(v));
    ScriptListSort(list, [](Token* a, Token* b) { return a->m_Value - b->m_Value; });
    for (int32_t i = 1; i < ScriptListCount(list); ++i)
        EXPECT_LE(ScriptListGet(list, i - 1)->m_Value, ScriptListGet(list, i)->m_Value);
    // A comparison that answers "less" for everything still leaves every item in the list.
    ScriptListSort(list, [](Token*, Token*) { return -1; });
    int32_t sum = 0;
    for (int32_t i = 0; i < ScriptListCount(list); ++i)
        sum += ScriptListGet(list, i)->m_Value;
    EXPECT_EQ(48, sum);
}

TEST(ScriptCollections, ListItemsStayAliveThroughACollection)
{
    ScriptingListOf<Token*>* list = ScriptListNew<Token*>(1);
    // Made on another thread, so that no stale stack word keeps them.
    std::thread([list] {
        ScriptingThreadAttachIfNeeded();
        for (int32_t i = 0; i < 64; ++i)
            ScriptListAdd(list, CollectionsToken(i));
    }).join();
    ScriptingCollectGarbage();
    for (int32_t i = 0; i < 64; ++i)
        EXPECT_EQ(i, ScriptListGet(list, i)->m_Value);
}

TEST(ScriptCollections, DictionaryAddsFindsAndRefusesATakenKey)
{
    PhaseTable* table = CollectionsPhaseTable(10);
    EXPECT_EQ(10, table->EntryCapacity());
    Token* warmup = CollectionsToken(1);
    Token* play = CollectionsToken(2);
    table->Add(Phase::Warmup, warmup);
    table->Add(Phase::Play, play);
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              CollectionsRaised([&] { table->Add(Phase::Warmup, play); }));
    ScriptingObject* found = nullptr;
    EXPECT_TRUE(table->TryGetValue(Phase::Warmup, found));
    EXPECT_EQ(warmup, found) << "the refused Add left the entry as it was";
    EXPECT_FALSE(table->TryGetValue(Phase::Done, found));
    EXPECT_EQ(nullptr, found);
    EXPECT_EQ(2, table->get_Count());
}

TEST(ScriptCollections, DictionaryRemovesReusesAndGrows)
{
    auto* table = ScriptNew<ScriptingDictionaryOf<int32_t, int32_t>>();
    table->Construct(0, nullptr);
    for (int32_t i = 0; i < 100; ++i)
        table->Add(i * 7, i);
    EXPECT_EQ(100, table->get_Count());
    for (int32_t i = 0; i < 100; i += 2)
        EXPECT_TRUE(table->Remove(i * 7));
    EXPECT_FALSE(table->Remove(0));
    EXPECT_EQ(50, table->get_Count());
    const int32_t capacity = table->EntryCapacity();
    for (int32_t i = 0; i < 100; i += 2)
        table->Add(i * 7, -i);
    EXPECT_EQ(capacity, table->EntryCapacity()) << "freed entries are reused before growing";
    for (int32_t i = 0; i < 100; ++i)
    {
        int32_t value = 0;
        ASSERT_TRUE(table->TryGetValue(i * 7, value)) << i;
        EXPECT_EQ(i % 2 == 0 ? -i : i, value);
    }
    table->Set(7, 70);
    int32_t replaced = 0;
    table->TryGetValue(7, replaced);
    EXPECT_EQ(70, replaced);
    table->Clear();
    EXPECT_EQ(0, table->get_Count());
    EXPECT_FALSE(table->ContainsKey(14));
}

TEST(ScriptCollections, DictionaryComparesKeysWithItsComparer)
{
    auto* comparer = ScriptNew<CollectionsTest::ParityComparer>();
    PhaseTable* table = CollectionsPhaseTable(4, comparer);
    table->Add(Phase::Warmup, CollectionsToken(1));
    EXPECT_TRUE(table->ContainsKey(Phase::Done)) << "3 and 1 are one key for this comparer";
    EXPECT_GT(comparer->m_Calls, 0);
    EXPECT_NE("", CollectionsRaised([&] { table->Add(Phase::Done, nullptr); }));
    EXPECT_EQ("InvalidCastException: Specified cast is not valid.", CollectionsRaised([] { CollectionsPhaseTable(4, CollectionsToken(0)); }));
}

TEST(ScriptCollections, DictionaryValuesStayAliveThroughACollection)
{
    PhaseTable* table = CollectionsPhaseTable(0);
    std::thread([table] {
        ScriptingThreadAttachIfNeeded();
        table->Add(Phase::Play, CollectionsToken(42));
    }).join();
    ScriptingCollectGarbage();
    ScriptingObject* found = nullptr;
    ASSERT_TRUE(table->TryGetValue(Phase::Play, found));
    EXPECT_EQ(42, static_cast<Token*>(found)->m_Value);
}

TEST(ScriptCollections, InstancesAreRegisteredAsTheCoreLibrarysGenericClasses)
{
    ScriptingClassPtr dictionary = ScriptingClassOf<PhaseTable>();
    ASSERT_NE(nullptr, dictionary);
    EXPECT_TRUE(ScriptingClassIsGenericDictionary(dictionary));
    EXPECT_TRUE(ScriptingClassIsGenericList(ScriptingClassOf<ScriptingListOf<Phase>>()));
}
}  // namespace
