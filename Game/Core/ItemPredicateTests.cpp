#include <gtest/gtest.h>
#include "Game/Core/ItemPredicate.h"
#include "Game/Core/RecordGroupTestRecords.h"

namespace ItemPredicateTest
{
// Answers whether the record's key is at least its threshold; counts its calls.
class KeyAtLeast : public ScriptingObject
{
public:
    int32_t m_Threshold;
    int32_t m_Calls;
    bool Test(ScriptingObject* item)
    {
        ++m_Calls;
        return static_cast<RecordGroupTest::Fixture*>(item)->m_Key >= m_Threshold;
    }
};
}  // namespace ItemPredicateTest

NUVEX_SCRIPT_CLASS(ItemPredicateTest::KeyAtLeast, ScriptingObject, NUVEX_GAME_ASSEMBLY, "ItemPredicateTest", "KeyAtLeast");
NUVEX_SCRIPT_METHOD(ItemPredicateTest::KeyAtLeast, Test);

namespace ItemPredicateTest
{
using Predicate = Game::ItemPredicateOf<RecordGroupTest::Fixture*>;

Predicate* MakePredicate(int32_t threshold, KeyAtLeast** target = nullptr)
{
    KeyAtLeast* test = ScriptNew<KeyAtLeast>();
    test->m_Threshold = threshold;
    if (target != nullptr)
        *target = test;
    ScriptingMethodPtr method = ScriptingFindMethod(ScriptingClassOf<KeyAtLeast>(), "Test", 1);
    return static_cast<Predicate*>(ScriptingDelegateCreate(ScriptingClassOf<Predicate>(), test, method));
}
}  // namespace ItemPredicateTest

namespace
{
using ItemPredicateTest::MakePredicate;

TEST(ItemPredicate, AnswersItsCallbacksResult)
{
    ItemPredicateTest::Predicate* atLeast5 = MakePredicate(5);
    EXPECT_TRUE(atLeast5->Invoke(RecordGroupTest::MakeFixture(7)));
    EXPECT_FALSE(atLeast5->Invoke(RecordGroupTest::MakeFixture(2)));
}

TEST(ItemPredicate, AChainCallsEveryCallbackAndAnswersTheLast)
{
    ItemPredicateTest::KeyAtLeast* first = nullptr;
    ItemPredicateTest::Predicate* chain = static_cast<ItemPredicateTest::Predicate*>(
        ScriptingDelegateCombine(MakePredicate(1, &first), MakePredicate(10)));
    EXPECT_FALSE(chain->Invoke(RecordGroupTest::MakeFixture(5))) << "the first says yes, the last says no";
    EXPECT_EQ(1, first->m_Calls);
    chain = static_cast<ItemPredicateTest::Predicate*>(ScriptingDelegateCombine(MakePredicate(10), MakePredicate(1)));
    EXPECT_TRUE(chain->Invoke(RecordGroupTest::MakeFixture(5)));
}
}  // namespace
