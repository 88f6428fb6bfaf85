#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"

namespace
{
using Game::AbilitySet;
using Game::FlagSet32;
using Game::PlayerAbilitySet;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;

class PlayerAbilitySetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlayerRowDesc desc;
        desc.id = 7;
        m_Tables.AddCompletePlayer(desc);
        m_Tables.SetFloor(-50.0f);
        m_Tables.Load();
    }
    PlayerRecordTables m_Tables;
};

TEST_F(PlayerAbilitySetTest, StartsEmptyAndDirtyWithTheSpecialKeys)
{
    PlayerAbilitySet* set = PlayerAbilitySet::New(7);
    EXPECT_EQ(7, set->get_PlayerId());
    EXPECT_TRUE(set->get_Dirty());
    EXPECT_FALSE(set->get_ActiveMask().get_Any());
    EXPECT_FALSE(set->get_PresentMask().get_Any());
    EXPECT_EQ(0, set->get_Groups()->get_Count());
    EXPECT_EQ(30, PlayerAbilitySet::s_BaseGroupKey);
    EXPECT_EQ(31, PlayerAbilitySet::s_MatchGroupKey);
}

TEST_F(PlayerAbilitySetTest, EnsureAddsAGroupOnceWithTheSlotsOfThePlayer)
{
    PlayerAbilitySet* set = PlayerAbilitySet::New(7);
    set->Recalculate(FlagSet32());
    set->Ensure(31, false);
    AbilitySet* group = set->TryGet(31);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(101, (*group->m_Slots)[0]->get_Id());
    EXPECT_TRUE(set->get_Dirty());
    EXPECT_TRUE(set->get_PresentMask().IsSet(31));
    EXPECT_FALSE(set->get_ActiveMask().IsSet(31));
    set->Ensure(31, true);
    EXPECT_EQ(group, set->TryGet(31));
    EXPECT_TRUE(set->get_ActiveMask().IsSet(31));

    set->Recalculate(set->get_ActiveMask());
    EXPECT_FALSE(set->get_Dirty());
    group->Set(0, 5);
    EXPECT_TRUE(set->get_Dirty()) << "the group's change callback";

    set->Deactivate(31);
    EXPECT_FALSE(set->get_ActiveMask().IsSet(31));
    EXPECT_TRUE(set->get_PresentMask().IsSet(31));
    EXPECT_EQ(group, set->TryGet(31));
}

TEST_F(PlayerAbilitySetTest, APlayerWithoutTableRowsGetsNoGroup)
{
    PlayerAbilitySet* set = PlayerAbilitySet::New(999);
    set->Ensure(0, true);
    EXPECT_EQ(nullptr, set->TryGet(0));
    EXPECT_TRUE(set->get_ActiveMask().IsSet(0));
    EXPECT_EQ(0, set->SumAbility(0, set->get_ActiveMask()));
}

TEST_F(PlayerAbilitySetTest, SumsCountTheGroupsOfTheMask)
{
    PlayerAbilitySet* set = PlayerAbilitySet::New(7);
    set->Ensure(0, true);
    set->Ensure(1, true);
    set->TryGet(0)->Set(4, 10);
    set->TryGet(1)->Set(4, 20);
    EXPECT_EQ(30, set->SumDetail(4, FlagSet32(3)));
    EXPECT_EQ(20, set->SumDetail(4, FlagSet32(2)));
    EXPECT_EQ(20, set->SumDetail(4, FlagSet32(2 + (1 << 5)))) << "a key without group adds nothing";
    EXPECT_EQ(20, set->SumDetail(4, FlagSet32(static_cast<int32_t>(1u << 1)))) << "keys modulo 32";
    EXPECT_EQ(15, set->SumAbility(2, FlagSet32(3)));
    EXPECT_EQ(-2, set->SumAbility(10, FlagSet32(3)));
    EXPECT_EQ(-2, set->SumSkillValue(8, FlagSet32(3)));
    EXPECT_EQ(0, set->SumSkillPart(8, 1, FlagSet32(3)));
}

TEST_F(PlayerAbilitySetTest, FloorIsTheTruncatedTuningConstant)
{
    EXPECT_EQ(-50, PlayerAbilitySet::Floor(-51));
    EXPECT_EQ(-49, PlayerAbilitySet::Floor(-49));
    m_Tables.SetFloor(12.75f);
    m_Tables.Load();
    EXPECT_EQ(12, PlayerAbilitySet::Floor(3));
    EXPECT_EQ(13, PlayerAbilitySet::Floor(13));
}

TEST_F(PlayerAbilitySetTest, OverallsRoundTheQuarterHalfAwayFromZero)
{
    struct Case
    {
        std::vector<int> abilities;  // four sums
        int expected;
    };
    const Case cases[] = {{{70, 71, 72, 73}, 72}, {{70, 70, 70, 71}, 70}, {{1, 0, 0, 1}, 1}, {{-1, 0, 0, -1}, -1}, {{-3, 0, 0, 0}, -1}};
    for (const Case& c : cases)
    {
        PlayerAbilitySet* set = PlayerAbilitySet::New(7);
        set->Ensure(0, true);
        AbilitySet* group = set->TryGet(0);
        for (int i = 0; i < 4; ++i)
        {
            group->Set(2 * i, c.abilities[i]);
            group->Set(2 * i + 1, c.abilities[i]);
            group->Set(2 * (i + 6), c.abilities[i]);
            group->Set(2 * (i + 6) + 1, c.abilities[i]);
        }
        EXPECT_EQ(c.expected, set->BatterOverall(set->get_ActiveMask())) << c.abilities[0];
        EXPECT_EQ(c.expected, set->PitcherOverall(set->get_ActiveMask())) << c.abilities[0];
        EXPECT_EQ(c.expected, set->m_BatterOverall);
    }
}

TEST_F(PlayerAbilitySetTest, ClearEmptiesAndReleaseDropsTheGroups)
{
    PlayerAbilitySet* set = PlayerAbilitySet::New(7);
    set->Ensure(2, true);
    set->Clear();
    EXPECT_EQ(nullptr, set->TryGet(2));
    EXPECT_TRUE(set->get_PresentMask().IsSet(2));
    set->Release();
    EXPECT_EQ(nullptr, set->get_Groups());
}
}  // namespace
