#include <gtest/gtest.h>
#include "Game/Core/ArrayUtil.h"

namespace ArrayUtilTest
{
class Tagged : public ScriptingObject, public Game::IValueMatch
{
public:
    int32_t m_Tag;
    bool MatchesValue(int32_t value) override { return m_Tag == value; }
};
// Matches like Tagged but is another class.
class OtherTagged : public Tagged
{
};
class Untagged : public ScriptingObject
{
};
class Shelf : public ScriptingObject, public Game::IMatchArrayOwner
{
public:
    ScriptingArrayOf<ScriptingObject*>* m_Items;
    ScriptingArrayOf<ScriptingObject*>* GetMatchArray() override { return m_Items; }
};
}  // namespace ArrayUtilTest

NUVEX_SCRIPT_CLASS(ArrayUtilTest::Tagged, ScriptingObject, NUVEX_GAME_ASSEMBLY, "ArrayUtilTest", "Tagged");
NUVEX_SCRIPT_IMPLEMENTS(ArrayUtilTest::Tagged, Game::IValueMatch);
NUVEX_SCRIPT_CLASS(ArrayUtilTest::OtherTagged, ArrayUtilTest::Tagged, NUVEX_GAME_ASSEMBLY, "ArrayUtilTest", "OtherTagged");
NUVEX_SCRIPT_CLASS(ArrayUtilTest::Untagged, ScriptingObject, NUVEX_GAME_ASSEMBLY, "ArrayUtilTest", "Untagged");
NUVEX_SCRIPT_CLASS(ArrayUtilTest::Shelf, ScriptingObject, NUVEX_GAME_ASSEMBLY, "ArrayUtilTest", "Shelf");
NUVEX_SCRIPT_IMPLEMENTS(ArrayUtilTest::Shelf, Game::IMatchArrayOwner);

namespace
{
using ArrayUtilTest::Tagged;

template<class T>
T* ArrayUtilTagged(int32_t tag)
{
    T* item = ScriptNew<T>();
    item->m_Tag = tag;
    return item;
}

TEST(ArrayUtil, HasItemIsFalseForNullArrayAnyIndexOutsideOrNullElement)
{
    auto* array = ScriptNewArray<ScriptingObject*>(3);
    (*array)[0] = ScriptNew<ArrayUtilTest::Untagged>();
    (*array)[2] = ScriptNew<ArrayUtilTest::Untagged>();
    EXPECT_FALSE(Game::ArrayUtil::HasItem<ScriptingObject*>(nullptr, 0));
    EXPECT_FALSE(Game::ArrayUtil::HasItem(array, -1)) << "a negative index answers false rather than raising";
    EXPECT_FALSE(Game::ArrayUtil::HasItem(array, 3));
    EXPECT_FALSE(Game::ArrayUtil::HasItem(array, 1));
    EXPECT_TRUE(Game::ArrayUtil::HasItem(array, 0));
    EXPECT_TRUE(Game::ArrayUtil::HasItem(ScriptNewArray<int32_t>(1), 0));
}

TEST(ArrayUtil, FindFirstAnswersTheFirstMatchingElementAsTheType)
{
    auto* shelf = ScriptNew<ArrayUtilTest::Shelf>();
    EXPECT_EQ(nullptr, Game::ArrayUtil::FindFirst<Tagged>(shelf, 1)) << "no array";
    EXPECT_EQ(nullptr, Game::ArrayUtil::FindFirst<Tagged>(nullptr, 1));
    shelf->m_Items = ScriptNewArray<ScriptingObject*>(5);
    Tagged* firstTwo = ArrayUtilTagged<Tagged>(2);
    (*shelf->m_Items)[0] = ScriptNew<ArrayUtilTest::Untagged>();
    (*shelf->m_Items)[2] = ArrayUtilTagged<ArrayUtilTest::OtherTagged>(3);
    (*shelf->m_Items)[3] = firstTwo;
    (*shelf->m_Items)[4] = ArrayUtilTagged<Tagged>(2);
    EXPECT_EQ(firstTwo, Game::ArrayUtil::FindFirst<Tagged>(shelf, 2));
    EXPECT_EQ(nullptr, Game::ArrayUtil::FindFirst<Tagged>(shelf, 9));
    EXPECT_NE(nullptr, Game::ArrayUtil::FindFirst<Tagged>(shelf, 3)) << "a subclass is a Tagged";
    EXPECT_EQ(nullptr, Game::ArrayUtil::FindFirst<ArrayUtilTest::OtherTagged>(shelf, 2)) << "the match is no OtherTagged";
}

TEST(ArrayUtil, SwapExchangesValuesAndReferences)
{
    int32_t a = 1;
    int32_t b = 2;
    Game::ArrayUtil::Swap(a, b);
    EXPECT_EQ(2, a);
    EXPECT_EQ(1, b);
    Tagged* x = ArrayUtilTagged<Tagged>(1);
    Tagged* y = ArrayUtilTagged<Tagged>(2);
    Game::ArrayUtil::Swap(x, y);
    EXPECT_EQ(2, x->m_Tag);
    EXPECT_EQ(1, y->m_Tag);
}
}  // namespace
