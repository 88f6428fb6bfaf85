#include <gtest/gtest.h>
#include <set>
#include <string>
#include "Game/Data/Tournament/TournamentExtra.h"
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
#include "Runtime/Scripting/ScriptingApi.h"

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
        m_Model = nullptr;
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

    // In a static slot: the collector scans statics, not the fixture.
    static inline TournamentModel* m_Model = nullptr;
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

// The integer draw of the script API as the tests play it: every value of
// the requested range in turn, the bounds kept.
int32_t g_TournamentDemoLow = 0;
int32_t g_TournamentDemoHigh = 0;
int32_t g_TournamentDemoNext = 0;
int32_t TournamentDemoRange(int32_t low, int32_t high)
{
    g_TournamentDemoLow = low;
    g_TournamentDemoHigh = high;
    const int32_t value = low + g_TournamentDemoNext % (high - low);
    ++g_TournamentDemoNext;
    return value;
}

ScriptingObject* TournamentModelTestMatch(int32_t mode, int32_t subMode)
{
    // A stand-in description: its mode and sub mode as the two ids of a
    // pairing (the match model sits above this library).
    TournamentPairing* made = ScriptNew<TournamentPairing>();
    made->m_GroupKey = mode;
    made->m_PairingId = subMode;
    return made;
}

TEST_F(TournamentModelTest, BothModelsMakeTheirMatchDescriptionAndReleaseKeepsIt)
{
    Game::TournamentModelBase::s_MakeMatch = &TournamentModelTestMatch;
    Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
    Game::TournamentHub* hub = Game::TournamentHub::get_Instance();
    Game::TournamentModelBase::s_MakeMatch = nullptr;
    auto* live = static_cast<TournamentPairing*>(hub->get_FirstModel()->m_Match);
    auto* demo = static_cast<TournamentPairing*>(hub->get_SecondModel()->m_Match);
    ASSERT_NE(nullptr, live);
    ASSERT_NE(nullptr, demo);
    EXPECT_EQ(4, live->m_GroupKey);
    EXPECT_EQ(30, live->m_PairingId);
    EXPECT_EQ(31, demo->m_PairingId);
    hub->get_FirstModel()->Release();
    EXPECT_EQ(live, hub->get_FirstModel()->m_Match);
    Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
}

TEST_F(TournamentModelTest, TheDemoModelHoldsTenTournamentsAWeekApartAndNothingElse)
{
    Game::TournamentDemoModel* demo = ScriptNew<Game::TournamentDemoModel>();
    demo->Init();
    ASSERT_EQ(10, demo->m_InfoList->get_Count());
    for (int32_t i = 0; i < 10; ++i)
    {
        Game::TournamentInfo* info = demo->m_InfoList->GetAt(i);
        EXPECT_EQ(i == 0 ? 3 : 1, info->m_State) << i;
        EXPECT_EQ(0, info->m_KindValue) << i;
        EXPECT_EQ((i + 1) * 604800, info->get_EndRemainingSeconds()) << i;
        EXPECT_EQ("Demo Cup " + std::to_string(i), ScriptingStringToUtf8(info->get_Name())) << i;
    }
    EXPECT_EQ(0, demo->m_Entries->Count());
    EXPECT_EQ(0, demo->m_TaggedEntries->Count());
    EXPECT_EQ(0, demo->m_Groups->Count());
    EXPECT_EQ(nullptr, demo->m_OwnEntry);
}

TEST_F(TournamentModelTest, TheDemoTextsTakeTheirNumbersAndAreEmptyWithoutTheirRecords)
{
    AddInternalCall("NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)", reinterpret_cast<const void*>(&TournamentDemoRange));
    Game::TournamentDemoModel* demo = ScriptNew<Game::TournamentDemoModel>();
    demo->Init();
    std::set<std::string> shown;
    g_TournamentDemoNext = 0;
    for (int32_t i = 0; i < 48; ++i)
    {
        const std::string text = ScriptingStringToUtf8(i % 2 == 0 ? demo->GetDemoCountText1() : demo->GetDemoCountText2());
        EXPECT_EQ(16, g_TournamentDemoLow);
        EXPECT_EQ(64, g_TournamentDemoHigh) << "64 excluded";
        shown.insert(text.substr(0, text.find(' ')));
    }
    EXPECT_EQ(48u, shown.size()) << "every number from 16 to 63, drawn anew on each call";
    EXPECT_EQ(1u, shown.count("16"));
    EXPECT_EQ(1u, shown.count("63"));
    EXPECT_EQ(0u, shown.count("64"));

    EXPECT_EQ("", ScriptingStringToUtf8(demo->GetDemoExtraText(nullptr)));
    Game::TournamentInfo* info = ScriptNew<Game::TournamentInfo>();
    info->m_Extra->m_Value2 = 5;
    info->m_Extra->m_Value3 = 6;
    const std::string extra = ScriptingStringToUtf8(demo->GetDemoExtraText(info));
    EXPECT_NE(std::string::npos, extra.find('5'));
    EXPECT_NE(std::string::npos, extra.find('6'));
    info->m_Extra = nullptr;
    EXPECT_EQ("", ScriptingStringToUtf8(demo->GetDemoExtraText(info)));

    EXPECT_EQ("", ScriptingStringToUtf8(demo->GetDemoOwnText(nullptr)));
    EXPECT_EQ("", ScriptingStringToUtf8(demo->GetDemoOwnText3()));
    demo->m_OwnEntry = Entry(7);
    EXPECT_EQ("", ScriptingStringToUtf8(demo->GetDemoOwnText2(nullptr))) << "an own entry without attachment";
    demo->m_OwnEntry->m_Attachment = Game::TournamentValues::Create(11, 12, 13);
    demo->m_OwnEntry->m_Attachment->m_Value4 = 14;
    const std::string own = ScriptingStringToUtf8(demo->GetDemoOwnText(nullptr));
    for (const char* value : {"11", "12", "13"})
        EXPECT_NE(std::string::npos, own.find(value)) << own;
    EXPECT_NE(std::string::npos, ScriptingStringToUtf8(demo->GetDemoOwnText2(nullptr)).find("14"));
    EXPECT_NE(std::string::npos, ScriptingStringToUtf8(demo->GetDemoOwnText3()).find("14"));
    for (ScriptingStringPtr fixed : {demo->GetDemoText1(), demo->GetDemoText2(), demo->GetDemoText5(nullptr), demo->GetDemoText6(nullptr)})
        EXPECT_FALSE(ScriptingStringToUtf8(fixed).empty());
}
}  // namespace
