#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include "Game/Core/RecordGroupTestRecords.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(RecordGroupTest::Fixture, ScriptingObject, NUVEX_GAME_ASSEMBLY, "RecordGroupTest", "Fixture");
NUVEX_SCRIPT_LIST(RecordGroupTest::Fixture*);
NUVEX_GAME_RECORD_GROUP(RecordGroupTest::Fixture);

namespace
{
using RecordGroupTest::Fixture;
using RecordGroupTest::MakeFixture;
using Group = Game::RecordGroup<Fixture>;

Group* RecordGroupMake(int32_t first = 7, int32_t second = 9)
{
    Group* group = ScriptNew<Group>();
    group->Construct(first, second, nullptr);
    return group;
}

TEST(RecordGroup, StartsEmptyWithAListOfCapacityTen)
{
    Fixture* owner = MakeFixture(0);
    Group* group = ScriptNew<Group>();
    group->Construct(3, 4, owner);
    EXPECT_EQ(3, group->get_FirstValue());
    EXPECT_EQ(4, group->get_SecondValue());
    EXPECT_EQ(static_cast<ScriptingObject*>(owner), group->get_Owner());
    EXPECT_EQ(10, ScriptListCapacity(group->get_Entries()));
    EXPECT_EQ(nullptr, group->First());
    EXPECT_EQ(nullptr, group->GetAt(0));
    EXPECT_EQ(nullptr, group->FindByKey(1));
}

TEST(RecordGroup, AddIgnoresNullAndRecordsTheKeyFlagAndTheSecondValue)
{
    Group* group = RecordGroupMake();
    group->Add(nullptr, 1, 1);
    EXPECT_EQ(0, ScriptListCount(group->entries));
    group->Add(MakeFixture(5), 2, 5);
    group->set_SecondValue(11);
    group->Add(MakeFixture(6), 1, 5);
    ASSERT_EQ(2, ScriptListCount(group->entries));
    EXPECT_TRUE(group->GetAt(0)->get_IsGivenKey());
    EXPECT_EQ(9, group->GetAt(0)->get_GroupValue());
    EXPECT_EQ(2, group->GetAt(0)->get_Count());
    EXPECT_FALSE(group->GetAt(1)->get_IsGivenKey());
    EXPECT_EQ(11, group->GetAt(1)->get_GroupValue());
    EXPECT_EQ(nullptr, group->GetAt(2)) << "the index equal to the count";
    group->Clear();
    EXPECT_EQ(nullptr, group->First());
}

// FindByKey over the entries (key, count) listed, in order.
struct RecordGroupFindCase
{
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> entries;
    int32_t key;
    int32_t expectedIndex;
};

TEST(RecordGroup, FindByKeyFollowsItsSearchOrder)
{
    const RecordGroupFindCase cases[] = {
        {"a key of 0 gives the first entry", {{4, 1}, {0, 1}}, 0, 0},
        {"a negative key gives the first entry", {{4, 1}, {5, 1}}, -3, 0},
        {"the first entry's own key", {{4, 1}, {4, 1}}, 4, 0},
        {"a later entry with the key", {{4, 1}, {5, 1}, {6, 1}}, 6, 2},
        {"a count above 1 ends the search first", {{4, 1}, {5, 2}, {6, 1}}, 6, 0},
        {"the count is tested before the key", {{4, 1}, {6, 2}}, 6, 0},
        {"the first entry's count does not end the search", {{4, 3}, {6, 1}}, 6, 1},
        {"no entry with the key gives the first, not null", {{4, 1}, {5, 1}}, 8, 0},
    };
    for (const RecordGroupFindCase& c : cases)
    {
        Group* group = RecordGroupMake();
        for (const auto& [key, count] : c.entries)
            group->Add(MakeFixture(key), count, 0);
        EXPECT_EQ(group->GetAt(c.expectedIndex), group->FindByKey(c.key)) << c.what;
    }
}

TEST(RecordGroup, SortUsesTheRecordsOrderThroughOneKeptComparison)
{
    Group* group = RecordGroupMake();
    for (int32_t rank : {3, 1, 2})
        group->Add(MakeFixture(rank, rank), 1, 0);
    group->Sort();
    Game::RecordGroupComparison<Fixture>* comparison = Group::s_Comparison;
    ASSERT_NE(nullptr, comparison);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(i + 1, group->GetAt(i)->item->m_Rank);
    RecordGroupMake()->Sort();
    EXPECT_EQ(comparison, Group::s_Comparison) << "made once, then kept";
}

TEST(RecordGroup, NegativeIndexIsTheListsError)
{
    Group* group = RecordGroupMake();
    group->Add(MakeFixture(1), 1, 1);
    EXPECT_THROW(group->GetAt(-1), ScriptingManagedException);
}

TEST(RecordGroup, InstancesAreRegisteredOverTheRecordType)
{
    ScriptingClassPtr klass = ScriptingClassOf<Group>();
    ASSERT_NE(nullptr, klass);
    EXPECT_STREQ("RecordGroup`1", ScriptingClassGetName(klass));
    EXPECT_EQ(ScriptingClassOf<Fixture>(), ScriptingClassFromType(ScriptingClassGetGenericArgument(klass, 0)));
    EXPECT_NE(nullptr, ScriptingClassGetField(klass, "entries"));
}
}  // namespace
