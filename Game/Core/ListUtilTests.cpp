#include <gtest/gtest.h>
#include "Game/Core/ListUtil.h"
#include "Game/Core/RecordGroupTestRecords.h"

namespace ListUtilTest
{
// Accepts records with an even key.
class EvenKey : public ScriptingObject
{
public:
    bool Test(ScriptingObject* item) { return static_cast<RecordGroupTest::Fixture*>(item)->m_Key % 2 == 0; }
};
}  // namespace ListUtilTest

NUVEX_SCRIPT_CLASS(ListUtilTest::EvenKey, ScriptingObject, NUVEX_GAME_ASSEMBLY, "ListUtilTest", "EvenKey");
NUVEX_SCRIPT_METHOD(ListUtilTest::EvenKey, Test);
NUVEX_SCRIPT_LIST(int32_t);

namespace
{
using RecordGroupTest::Fixture;
using RecordGroupTest::MakeFixture;
using FixturePredicate = Game::ItemPredicateOf<Fixture*>;

ScriptingListOf<Fixture*>* ListUtilRecords(std::initializer_list<int32_t> keys)
{
    ScriptingListOf<Fixture*>* list = ScriptListNew<Fixture*>(0);
    for (int32_t key : keys)
        ScriptListAdd(list, key < 0 ? static_cast<Fixture*>(nullptr) : MakeFixture(key));
    return list;
}

FixturePredicate* ListUtilEvenKeys()
{
    ScriptingMethodPtr method = ScriptingFindMethod(ScriptingClassOf<ListUtilTest::EvenKey>(), "Test", 1);
    return static_cast<FixturePredicate*>(
        ScriptingDelegateCreate(ScriptingClassOf<FixturePredicate>(), ScriptNew<ListUtilTest::EvenKey>(), method));
}

TEST(ListUtil, HasItemIsFalseForNullListIndexOutOfRangeOrNullItem)
{
    ScriptingListOf<Fixture*>* list = ListUtilRecords({1, -1, 3});
    EXPECT_FALSE(Game::ListUtil::HasItem<Fixture*>(nullptr, 0));
    EXPECT_FALSE(Game::ListUtil::HasItem(list, -1));
    EXPECT_FALSE(Game::ListUtil::HasItem(list, 3));
    EXPECT_FALSE(Game::ListUtil::HasItem(list, 1)) << "a null item";
    EXPECT_TRUE(Game::ListUtil::HasItem(list, 0));
    EXPECT_TRUE(Game::ListUtil::HasItem(list, 2));
    ScriptingListOf<int32_t>* numbers = ScriptListNew<int32_t>(4);
    ScriptListAdd(numbers, 0);
    EXPECT_TRUE(Game::ListUtil::HasItem(numbers, 0)) << "a value item is never null";
}

TEST(ListUtil, FilterKeepsTheAcceptedItemsInOrder)
{
    ScriptingListOf<Fixture*>* passed = Game::ListUtil::Filter(ListUtilRecords({4, 1, 2, 7, 8}), ListUtilEvenKeys());
    ASSERT_NE(nullptr, passed);
    ASSERT_EQ(3, ScriptListCount(passed));
    EXPECT_EQ(4, ScriptListGet(passed, 0)->m_Key);
    EXPECT_EQ(2, ScriptListGet(passed, 1)->m_Key);
    EXPECT_EQ(8, ScriptListGet(passed, 2)->m_Key);
}

TEST(ListUtil, FilterGivesNullNotAnEmptyListWhenNothingPasses)
{
    EXPECT_EQ(nullptr, Game::ListUtil::Filter(ListUtilRecords({1, 3}), ListUtilEvenKeys()));
    EXPECT_EQ(nullptr, Game::ListUtil::Filter(ListUtilRecords({}), ListUtilEvenKeys()));
    EXPECT_EQ(nullptr, Game::ListUtil::Filter<Fixture*>(nullptr, ListUtilEvenKeys()));
}
}  // namespace
