#include <gtest/gtest.h>
#include <initializer_list>
#include "Game/Data/Players/FlagSet32.h"

namespace
{
using Game::FlagSet32;

ScriptingArrayOf<int32_t>* FlagSet32Members(std::initializer_list<int32_t> members)
{
    ScriptingArrayOf<int32_t>* array = ScriptNewArray<int32_t>(static_cast<int>(members.size()));
    int32_t i = 0;
    for (int32_t m : members)
        (*array)[i++] = m;
    return array;
}

TEST(FlagSet32, NewSetIsEmpty)
{
    FlagSet32 set;
    EXPECT_FALSE(set.get_Any());
    EXPECT_TRUE(set.Equals(0));
    for (int32_t n = 0; n < 32; ++n)
        EXPECT_FALSE(set.IsSet(n)) << n;
}

TEST(FlagSet32, MembersAreTakenModulo32)
{
    struct Case
    {
        int32_t set;
        int32_t member;
        int32_t bits;
    };
    const Case cases[] = {
        {0, 0, 1},
        {1, 1, 2},
        {33, 1, 2},
        {31, 31, INT32_MIN},
        {-1, 31, INT32_MIN},
        {-32, 0, 1},
        {64 + 5, 5, 32},
    };
    for (const Case& c : cases)
    {
        FlagSet32 set;
        set.Set(c.set);
        EXPECT_TRUE(set.IsSet(c.member)) << c.set;
        EXPECT_TRUE(set.IsSet(c.member + 32)) << c.set;
        EXPECT_TRUE(set.Equals(c.bits)) << c.set;
        EXPECT_TRUE(set.get_Any());
    }
}

TEST(FlagSet32, WordConstructorKeepsTheWord)
{
    FlagSet32 set(0x11);
    EXPECT_TRUE(set.IsSet(0));
    EXPECT_TRUE(set.IsSet(4));
    EXPECT_FALSE(set.IsSet(1));
    EXPECT_EQ(0x11, set.get_Bits());
}

TEST(FlagSet32, ArrayConstructorAndSetAllAddMembers)
{
    FlagSet32 set(FlagSet32Members({2, 35, 7}));
    EXPECT_TRUE(set.Equals((1 << 2) | (1 << 3) | (1 << 7)));

    set.SetAll(FlagSet32Members({9}));
    EXPECT_TRUE(set.IsSet(2)) << "SetAll keeps what was there";
    EXPECT_TRUE(set.IsSet(9));

    const int32_t before = set.get_Bits();
    set.SetAll(FlagSet32Members({}));
    EXPECT_EQ(before, set.get_Bits());
    EXPECT_FALSE(FlagSet32(FlagSet32Members({})).get_Any());
}

TEST(FlagSet32, NullArrayCountsAsEmpty)
{
    FlagSet32 empty(static_cast<ScriptingArrayOf<int32_t>*>(nullptr));
    EXPECT_FALSE(empty.get_Any());
    FlagSet32 set(6);
    set.SetAll(nullptr);
    EXPECT_EQ(6, set.get_Bits());
}

TEST(FlagSet32, ClearRemovesOnlyThatMember)
{
    FlagSet32 set(FlagSet32Members({1, 4}));
    set.Clear(3);
    EXPECT_EQ((1 << 1) | (1 << 4), set.get_Bits()) << "clearing an absent member changes nothing";
    set.Clear(33);
    EXPECT_FALSE(set.IsSet(1));
    EXPECT_TRUE(set.IsSet(4));
    set.Reset();
    EXPECT_FALSE(set.get_Any());
}

TEST(FlagSet32, IsCopiedByValue)
{
    FlagSet32 a;
    a.Set(3);
    FlagSet32 b = a;
    b.Set(4);
    EXPECT_FALSE(a.IsSet(4));
    EXPECT_TRUE(b.IsSet(3));
}
}  // namespace
