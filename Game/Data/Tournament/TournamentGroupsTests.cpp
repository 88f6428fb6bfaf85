#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentPairing.h"

namespace
{
using Game::TournamentGroup;
using Game::TournamentGroupList;
using Game::TournamentPairing;

TournamentPairing* TournamentGroupsTestPairing(int32_t key, int32_t id, int32_t slotA, int32_t slotB)
{
    TournamentPairing* pairing = ScriptNew<TournamentPairing>();
    pairing->set_GroupKey(key);
    pairing->set_PairingId(id);
    pairing->set_SlotA(slotA);
    pairing->set_SlotB(slotB);
    return pairing;
}

std::vector<int32_t> TournamentGroupsTestIds(TournamentGroup* group)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < group->Count(); ++i)
        ids.push_back(group->GetAt(i)->get_PairingId());
    return ids;
}

TEST(TournamentGroupsTest, FindBySlotMatchesEitherSide)
{
    TournamentGroup* group = TournamentGroup::Create(1);
    TournamentPairing* first = TournamentGroupsTestPairing(1, 1, 10, 11);
    TournamentPairing* second = TournamentGroupsTestPairing(1, 2, 12, 13);
    group->AppendPairing(first);
    group->AppendPairing(nullptr);
    group->AppendPairing(second);
    ASSERT_EQ(2, group->Count());
    EXPECT_EQ(first, group->FindBySlot(10));
    EXPECT_EQ(first, group->FindBySlot(11));
    EXPECT_EQ(second, group->FindBySlot(13));
    EXPECT_EQ(nullptr, group->FindBySlot(14));
    EXPECT_EQ(second, group->FindById(2));
    EXPECT_EQ(nullptr, group->GetAt(-1));
    EXPECT_EQ(nullptr, group->Get(2));

    group->m_Pairings = nullptr;
    group->AppendPairing(first);
    EXPECT_EQ(1, group->Count()) << "a missing list is made first";
}

TEST(TournamentGroupsTest, LookupsOnAnEmptyListAnswerNull)
{
    TournamentGroupList* groups = ScriptNew<TournamentGroupList>();
    EXPECT_EQ(nullptr, groups->Find(1));
    EXPECT_EQ(nullptr, groups->FindPairingBySlot(10, 1));
    EXPECT_EQ(nullptr, groups->FindPairingById(1, 1));
    EXPECT_EQ(nullptr, groups->GetAt(0));
    EXPECT_EQ(nullptr, groups->GetAt(-1));
}

TEST(TournamentGroupsTest, ClearAllEmptiesTheGroupsAndTheirPairingLists)
{
    TournamentGroupList* groups = ScriptNew<TournamentGroupList>();
    TournamentGroup* group = TournamentGroup::Create(2);
    group->AppendPairing(TournamentGroupsTestPairing(2, 1, 1, 2));
    groups->AddGroup(group);
    EXPECT_EQ(group, groups->Find(2));
    EXPECT_NE(nullptr, groups->FindPairingBySlot(2, 2));
    groups->ClearAll();
    EXPECT_EQ(0, groups->Count());
    EXPECT_EQ(0, group->Count()) << "the removed group's pairings are emptied too";
}

TEST(TournamentGroupsTest, SortAllOrdersGroupsByKeyAndPairingsById)
{
    TournamentGroupList* groups = ScriptNew<TournamentGroupList>();
    for (int32_t key : {3, 1, 2})
    {
        TournamentGroup* group = TournamentGroup::Create(key);
        for (int32_t id : {4, 1, 3, 2})
            group->AppendPairing(TournamentGroupsTestPairing(key, id, id, id + 10));
        groups->AddGroup(group);
    }
    groups->SortAll();
    for (int32_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(i + 1, groups->GetAt(i)->get_Key());
        EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), TournamentGroupsTestIds(groups->GetAt(i)));
    }
}

TEST(TournamentGroupsTest, SortOwnFirstPutsTheOwnPairingFirstAndTheRestById)
{
    TournamentGroup* group = TournamentGroup::Create(1);
    for (int32_t id : {5, 2, 4, 1, 3})
        group->AppendPairing(TournamentGroupsTestPairing(1, id, id, id + 10));
    group->FindById(4)->set_IsOwn(true);
    group->SortOwnFirst();
    EXPECT_EQ((std::vector<int32_t>{4, 1, 2, 3, 5}), TournamentGroupsTestIds(group));
}

TEST(TournamentGroupsTest, ApplyPhaseReachesEveryPairingOfEveryGroup)
{
    TournamentGroupList* groups = ScriptNew<TournamentGroupList>();
    for (int32_t key : {1, 2})
    {
        TournamentGroup* group = TournamentGroup::Create(key);
        group->AppendPairing(TournamentGroupsTestPairing(key, 1, 1, 2));
        group->AppendPairing(TournamentGroupsTestPairing(key, 2, 3, 4));
        groups->AddGroup(group);
    }
    groups->ApplyPhase(2);
    for (int32_t g = 0; g < 2; ++g)
        for (int32_t p = 0; p < 2; ++p)
            EXPECT_EQ(2, groups->GetAt(g)->GetAt(p)->get_Phase()) << g << " " << p;
}
}  // namespace
