#include <gtest/gtest.h>
#include "Game/Data/Tournament/TournamentClubRef.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include "Game/Data/Tournament/TournamentTableRows.h"
#include "Game/Data/TournamentRewardTable.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
using Game::TournamentEntry;
using Game::TournamentModel;
using Game::TournamentPairing;

int64_t TournamentModelTestClock() { return 638000000000000000LL; }

// Schedule 30: 30 minutes, windows 10 and 20.
Game::TournamentScheduleRow* TournamentModelTestSchedule(int32_t id)
{
    if (id != 30)
        return nullptr;
    auto* row = ScriptNew<Game::TournamentScheduleRow>();
    row->Id = id;
    row->TotalMinutes = 30;
    row->FirstOffsetMinutes = 10;
    row->SecondOffsetMinutes = 20;
    return row;
}

class TournamentModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptingSetLocalClock(&TournamentModelTestClock);
        Game::TournamentTables::s_Schedule = &TournamentModelTestSchedule;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::UserInfo::get_Instance()->set_MyTeamId(7);
        m_Model = ScriptNew<TournamentModel>();
        m_Model->Init();
    }
    void TearDown() override
    {
        Game::TournamentTables::s_Schedule = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        ScriptingSetLocalClock(nullptr);
    }
    static TournamentEntry* Entry(int32_t teamId, int32_t slot = 0)
    {
        TournamentEntry* entry = ScriptNew<TournamentEntry>();
        entry->m_TeamId = teamId;
        entry->m_Slot = slot;
        return entry;
    }
    static TournamentPairing* Pairing(int32_t key, int32_t id)
    {
        TournamentPairing* pairing = ScriptNew<TournamentPairing>();
        pairing->m_GroupKey = key;
        pairing->m_PairingId = id;
        return pairing;
    }

    TournamentModel* m_Model = nullptr;
};

TEST_F(TournamentModelTest, InitMakesEveryOwnedObjectAndTheHubKeepsOneInitialisedModel)
{
    EXPECT_NE(nullptr, m_Model->m_Current);
    EXPECT_NE(nullptr, m_Model->m_ClubRef);
    EXPECT_NE(nullptr, m_Model->m_InfoList);
    EXPECT_NE(nullptr, m_Model->m_Entries);
    EXPECT_NE(nullptr, m_Model->m_TaggedEntries);
    EXPECT_NE(nullptr, m_Model->m_Groups);
    EXPECT_EQ(nullptr, m_Model->m_OwnEntry);
    Game::TournamentInfo* current = m_Model->m_Current;
    m_Model->Release();
    EXPECT_EQ(current, m_Model->m_Current) << "the current tournament stays";
    EXPECT_EQ(nullptr, m_Model->m_Entries);
    EXPECT_EQ(nullptr, m_Model->m_Groups);

    Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
    TournamentModel* live = Game::TournamentHub::Live();
    ASSERT_NE(nullptr, live);
    EXPECT_EQ(live, Game::TournamentHub::get_Instance()->get_FirstModel());
    EXPECT_NE(nullptr, live->m_Entries);
    Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
}

TEST_F(TournamentModelTest, JoiningStoresTheIdAndJoinsOnlyAbove0)
{
    const std::pair<int32_t, bool> cases[] = {{5, true}, {0, false}, {-3, false}};
    for (const auto& [id, joined] : cases)
    {
        EXPECT_EQ(joined, m_Model->SetJoinValue(id)) << id;
        EXPECT_EQ(id, m_Model->get_JoinedId()) << id;
        EXPECT_EQ(joined, m_Model->m_IsJoined) << id;
    }
    m_Model->SetJoinState(9, 4);
    EXPECT_EQ(9, m_Model->get_JoinedId());
    EXPECT_EQ(4, m_Model->m_JoinCode);
}

TEST_F(TournamentModelTest, EntriesTagsTheOwnOneAndTheParticipantCountFollowsTheJoin)
{
    m_Model->AddEntry(nullptr);
    TournamentEntry* first = Entry(7);
    m_Model->AddEntry(Entry(8));
    m_Model->AddEntry(first);
    EXPECT_EQ(first, m_Model->m_OwnEntry);
    TournamentEntry* again = Entry(7);
    m_Model->AddTaggedEntry(again);
    EXPECT_EQ(again, m_Model->m_OwnEntry) << "a later own entry replaces the held one";
    EXPECT_EQ(1, again->m_ListTag);
    EXPECT_EQ(0, first->m_ListTag);
    EXPECT_EQ(2, m_Model->m_Entries->Count());

    m_Model->m_Current->m_ParticipantCount = 16;
    EXPECT_EQ(16, m_Model->get_ParticipantCount()) << "not joined: the count sent with the tournament";
    m_Model->SetJoinValue(3);
    EXPECT_EQ(2, m_Model->get_ParticipantCount());
    EXPECT_EQ(0, m_Model->get_RewardTotal()) << "no reward row";
    EXPECT_EQ(-1, m_Model->get_RuleValue()) << "no rule row";
}

TEST_F(TournamentModelTest, PairingsAreFiledUnderTheirRoundAndTheOwnFlagNeedsAnOwnEntry)
{
    m_Model->AddPairing(nullptr);
    TournamentPairing* a = Pairing(1, 1);
    a->m_SlotB = 4;
    m_Model->AddPairing(a);
    m_Model->AddPairing(Pairing(1, 2));
    m_Model->AddPairing(Pairing(2, 1));
    ASSERT_EQ(2, m_Model->m_Groups->Count());
    EXPECT_EQ(2, m_Model->m_Groups->Find(1)->Count());
    EXPECT_FALSE(m_Model->OwnsPairing(a)) << "no own entry: in no pairing";
    m_Model->AddEntry(Entry(7, 4));
    EXPECT_TRUE(m_Model->OwnsPairing(a));
    EXPECT_FALSE(m_Model->OwnsPairing(m_Model->m_Groups->Find(2)->GetAt(0)));
}

TEST_F(TournamentModelTest, ThePhaseIsHandedOutOnlyWhileRunningAndOncePerChange)
{
    m_Model->AddPairing(Pairing(1, 1));
    auto* title = ScriptNew<Game::TournamentTitle>();
    title->ScheduleId = 30;
    m_Model->m_Current->SetTitle(title);
    m_Model->m_Current->StartEndTimer(900);  // phase 1
    for (int32_t state : {1, 4})
    {
        m_Model->m_Current->m_State = state;
        EXPECT_FALSE(m_Model->RefreshPhase()) << state;
        EXPECT_EQ(0, m_Model->m_LastPhase) << state;
    }
    m_Model->m_Current->m_State = 2;
    EXPECT_TRUE(m_Model->RefreshPhase());
    EXPECT_EQ(1, m_Model->m_Groups->Find(1)->GetAt(0)->m_Phase);
    EXPECT_FALSE(m_Model->RefreshPhase()) << "the same phase again";
    m_Model->m_Current->StartEndTimer(300);
    EXPECT_TRUE(m_Model->RefreshPhase());
    EXPECT_EQ(2, m_Model->m_LastPhase);
}

TEST_F(TournamentModelTest, ClearEmptiesTheListsAndKeepsTheObjects)
{
    m_Model->SetJoinValue(5);
    m_Model->m_MatchKey = 9;
    m_Model->AddEntry(Entry(7));
    m_Model->AddPairing(Pairing(1, 1));
    m_Model->m_ClubRef->m_ClubId = 3;
    m_Model->m_InfoList->Add(ScriptNew<Game::TournamentInfo>());
    Game::TournamentEntryList* entries = m_Model->m_Entries;
    m_Model->Clear();
    EXPECT_EQ(0, m_Model->m_MatchKey);
    EXPECT_FALSE(m_Model->m_IsJoined);
    EXPECT_EQ(entries, m_Model->m_Entries);
    EXPECT_EQ(0, entries->Count());
    EXPECT_EQ(0, m_Model->m_Groups->Count());
    EXPECT_EQ(0, m_Model->m_InfoList->get_Count());
    EXPECT_EQ(0, m_Model->m_ClubRef->m_ClubId);
}
}  // namespace
