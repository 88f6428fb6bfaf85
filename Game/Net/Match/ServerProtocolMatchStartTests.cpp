// The match start (10006) of the live ranked match and the group feature.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Game/Data/ClubTable.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Net/Match/RankedMatchSetup.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/MatchConnectionReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::MatchInfo;
using Game::ServerProtocol;
using NetTesting::MatchStartDesc;
using MatchStartWire = std::vector<uint8_t>;

// The user is 700; teams 501 (club 5, look 7) and 502 (club 6, look 8);
// match-kind rows: kind 0 range 1-3, kind 1 range 1-5, kind 2 range 1-7,
// kind 3 range 1-9.
class MatchStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearTables();
        m_Players = std::make_unique<PlayerRecordTesting::PlayerRecordTables>();
        for (int32_t id : {1001, 1002})
        {
            PlayerRecordTesting::PlayerRowDesc desc;
            desc.id = id;
            m_Players->AddCompletePlayer(desc);
        }
        m_Players->Load();
        TeamRowsTesting::AddClub(5, 4005);
        TeamRowsTesting::AddClub(6, 4006);
        TeamRowsTesting::AddTeam(501, 5, 7);
        TeamRowsTesting::AddTeam(502, 6, 8);
        for (int32_t kind = 0; kind < 4; ++kind)
        {
            Game::ValueRangeRow* row = ScriptNew<Game::ValueRangeRow>();
            row->m_Kind = kind;
            row->m_Min = 1;
            row->m_Max = 3 + 2 * kind;
            ScriptListAdd(Game::ValueRangeTable::get_Instance()->m_List, row);
        }
        Game::DataHub::get_Instance()->set_MatchStore(ScriptNew<Game::MatchStore>());
        Game::UserInfo::get_Instance()->set_MyTeamId(700);
        Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
        Game::TournamentHub::Live()->m_Match = Game::MatchNew<MatchInfo>(4, 30);
    }
    void TearDown() override
    {
        Game::DataHub::get_Instance()->set_MatchStore(nullptr);
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
        ClearTables();
        m_Players.reset();
    }
    static void ClearTables()
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::ClubTable::get_Instance()->Unload();
        Game::TeamLookTable::get_Instance()->Unload();
        ScriptListClear(Game::ValueRangeTable::get_Instance()->m_List);
        PlayerRecordTesting::UnloadPlayerTables();
    }
    static Game::PacketReader* Reader(const MatchStartWire& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = 10006;
        reader->m_Slot = 2;
        return reader;
    }
    static Game::MatchStore* Store() { return Game::DataHub::get_Instance()->get_MatchStore(); }
    static MatchInfo* LiveInfo() { return static_cast<MatchInfo*>(Store()->m_MatchInfo); }
    static MatchInfo* GroupInfo() { return ScriptAs<MatchInfo>(Game::TournamentHub::Live()->m_Match); }

    std::unique_ptr<PlayerRecordTesting::PlayerRecordTables> m_Players;
};

TEST_F(MatchStartTest, TheLiveStartSetsUpTheStoreMatchAndTheLivePairing)
{
    Store()->get_LiveEntry()->m_Grade->m_Value = 6;
    Store()->m_RankedValue = 17;
    ASSERT_EQ(Game::ResultCode::Ok(), ServerProtocol::ParseLiveMatchStart(Reader(NetTesting::MatchStartBytes({}, false))));
    MatchInfo* info = LiveInfo();
    ASSERT_NE(nullptr, info);
    ASSERT_NE(nullptr, info->m_Entry) << "the set-up was accepted";
    EXPECT_EQ(4, info->m_KindValue);
    EXPECT_EQ(1, info->m_Entry->GetNumberedValue(1));
    EXPECT_EQ(7, info->m_Entry->GetNumberedValue(4));
    EXPECT_EQ(700, info->m_Entry->m_HomeSide->m_UserId);
    EXPECT_EQ(502, info->m_Entry->m_AwaySide->m_TeamKey);
    EXPECT_EQ(61, info->m_Rules->m_FirstValue);
    EXPECT_EQ(9, info->m_Rules->m_InningCount) << "mode code 0 selects the row of kind 3";
    EXPECT_EQ(9, Store()->m_LiveExtraValue);
    // The first block is side 0, the user's own.
    EXPECT_EQ(501, info->m_Teams->GetSideTeamId(0));
    EXPECT_EQ(502, info->m_Teams->GetSideTeamId(1));
    auto* setup = static_cast<Game::RankedMatchSetup*>(Store()->m_LastSetup);
    EXPECT_EQ(17, setup->m_RankedValue);
    EXPECT_EQ(7, setup->m_Home->m_LookValue) << "a look of 0 takes the team row's";
    EXPECT_EQ(44, setup->m_Away->m_LookValue);
    EXPECT_EQ(40, setup->m_Home->m_LeadValue);
    EXPECT_EQ(1, ScriptListCount(setup->m_FirstPairings));
    EXPECT_EQ(0, ScriptListCount(setup->m_SecondPairings));
    Game::LeagueGroupMatch* pairing = Store()->get_LiveEntry()->m_Pairing;
    ASSERT_NE(nullptr, pairing);
    EXPECT_EQ(3, pairing->m_Kind);
    EXPECT_EQ(61, pairing->m_VenueId);
    EXPECT_EQ(700, pairing->m_Home->m_Value);
    EXPECT_EQ(800, pairing->m_Away->m_Value);
    EXPECT_EQ(1, pairing->m_Home->m_Flag);
    EXPECT_EQ(21, pairing->m_Home->m_IconId);
    EXPECT_EQ(1500, pairing->m_Home->m_Tier->m_Score);
    EXPECT_EQ(900, pairing->m_Away->m_Tier->m_Score);
}

TEST_F(MatchStartTest, TheModeCodeSelectsTheMatchKindRowOrNone)
{
    struct Case
    {
        int32_t modeCode;
        int32_t innings;  // the set-up's default without a row
    };
    const int32_t defaultInnings = ScriptNew<Game::RankedMatchSetup>()->m_InningCount;
    for (const Case& c : {Case{0, 9}, Case{1, 3}, Case{4, 5}, Case{9, 7}, Case{2, defaultInnings}, Case{3, defaultInnings}})
    {
        MatchStartDesc desc;
        desc.modeCode = c.modeCode;
        ServerProtocol::ParseGroupMatchStart(Reader(NetTesting::MatchStartBytes(desc, true)));
        EXPECT_EQ(c.innings, GroupInfo()->m_Rules->m_InningCount) << "mode code " << c.modeCode;
        EXPECT_EQ(c.modeCode == 0, GroupInfo()->m_Rules->m_RuleFlag3) << "mode code " << c.modeCode;
    }
}

TEST_F(MatchStartTest, TheGroupStartSetsUpTheTournamentMatchAndLeavesTheStoreAlone)
{
    Game::LeagueGroupMatch* pairingBefore = Store()->get_LiveEntry()->m_Pairing;
    ASSERT_EQ(Game::ResultCode::Ok(), ServerProtocol::ParseGroupMatchStart(Reader(NetTesting::MatchStartBytes({}, true))));
    MatchInfo* info = GroupInfo();
    ASSERT_NE(nullptr, info->m_Entry);
    EXPECT_EQ(9, info->m_Entry->GetNumberedValue(3));
    EXPECT_EQ(7, info->m_Entry->GetNumberedValue(4));
    EXPECT_EQ(800, info->m_Entry->m_AwaySide->m_UserId);
    EXPECT_EQ(4, info->m_KindValue);
    EXPECT_EQ(nullptr, Store()->m_MatchInfo);
    EXPECT_EQ(pairingBefore, Store()->get_LiveEntry()->m_Pairing);
}

TEST_F(MatchStartTest, TheGroupLeadingValueIsTheTeamsLeftAndZeroOutsideTheFormat)
{
    struct Case
    {
        int32_t rounds;
        int32_t round;
        int32_t value;
    };
    const Case cases[] = {
        {3, 1, 8}, {3, 3, 2}, {3, 4, 1}, {30, 1, 1 << 30}, {31, 1, 0}, {3, 5, 0}, {INT32_MAX, INT32_MIN, 0}, {INT32_MIN, INT32_MAX, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, ServerProtocol::GroupLeadingValue(c.rounds, c.round)) << c.rounds << " rounds, round " << c.round;
}

TEST_F(MatchStartTest, EveryCutOfEitherStartRaisesWithTheMatchesUnchanged)
{
    Game::LeagueGroupMatch* pairingBefore = Store()->get_LiveEntry()->m_Pairing;
    for (bool group : {false, true})
    {
        const MatchStartWire payload = NetTesting::MatchStartBytes({}, group);
        for (size_t n = 0; n < payload.size(); ++n)
        {
            const MatchStartWire cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE("nothing raised", NetTesting::Raised([&] {
                if (group)
                    ServerProtocol::ParseGroupMatchStart(Reader(cut));
                else
                    ServerProtocol::ParseLiveMatchStart(Reader(cut));
            })) << group << " cut at " << n;
            EXPECT_EQ(nullptr, Store()->m_MatchInfo) << n;
            EXPECT_EQ(pairingBefore, Store()->get_LiveEntry()->m_Pairing) << n;
            EXPECT_EQ(nullptr, GroupInfo()->m_Entry) << n;
            EXPECT_EQ(0, Store()->m_LiveExtraValue) << n;
        }
    }
}

// The session's match start, with a session whose sides have no players
// (no line-up rows): the first card stops the parse after the session's
// own values are set.
TEST_F(MatchStartTest, TheSessionStartSetsUpTheSessionMatchAndTakesTheOpponentFromTheOtherBlock)
{
    struct Case
    {
        const char* name;
        int32_t userId;
        int32_t opponentId;
        std::string opponentName;
    };
    const Case cases[] = {
        {"the user holds the first block", 700, 800, "away"},
        {"the user holds the second block", 800, 700, "home"},
    };
    for (const Case& c : cases)
    {
        Game::Singleton<Game::MatchSessionState>::s_Instance = nullptr;
        Game::MatchSessionState* session = Game::MatchSessionState::get_Instance();
        session->Init();
        session->m_MatchInfo->m_Rules->m_FirstValue = 4711;
        Game::UserInfo::get_Instance()->set_MyTeamId(c.userId);
        Game::UserInfo::get_Instance()->set_ProfileIconId(33);
        MatchStartDesc desc;
        desc.modeCode = 4;
        ASSERT_EQ(Game::ResultCode::Ok(), ServerProtocol::ParseSessionMatchStart(Reader(NetTesting::SessionMatchStartBytes(desc, 1, 2)))) << c.name;
        MatchInfo* info = session->GetMatchInfo();
        ASSERT_NE(nullptr, info->m_Entry) << c.name;
        EXPECT_EQ(4, info->m_KindValue) << c.name;
        EXPECT_EQ(4711, info->m_Rules->m_FirstValue) << c.name << ": the match key stays";
        EXPECT_EQ(5, info->m_Rules->m_InningCount) << c.name << ": mode code 4 selects kind 1";
        EXPECT_EQ(1, info->m_Entry->GetNumberedValue(1)) << c.name;
        EXPECT_EQ(7, info->m_Entry->GetNumberedValue(4)) << c.name;
        EXPECT_EQ(30, ScriptListGet(info->m_Entry->m_HomeSide->m_EarlierItems, 0)->m_Id) << c.name;
        EXPECT_EQ(41, ScriptListGet(info->m_Entry->m_AwaySide->m_LaterItems, 0)->m_Id) << c.name;
        EXPECT_EQ(c.opponentId, session->m_OpponentUserId) << c.name;
        EXPECT_EQ(c.opponentName, ScriptingStringToUtf8(session->m_OpponentName)) << c.name;
        EXPECT_EQ(2, session->GetMatchCode()) << c.name;
        EXPECT_EQ(1, session->FirstSideIndex()) << c.name;
        Game::SessionSide* first = session->SideByIndex(0);
        EXPECT_EQ(501, first->m_TeamId) << c.name;
        EXPECT_EQ(0, first->m_Emblem) << c.name << ": the block's look value replaces the team row's";
        EXPECT_EQ(1, first->m_SideValue) << c.name;
        EXPECT_EQ(c.userId == 700 ? 33 : 21, first->m_IconId) << c.name << ": the local block shows the profile icon";
        EXPECT_EQ(0, session->SideByIndex(1)->m_TeamId) << c.name << ": the missing player of side 0 stopped the parse";
    }
    Game::Singleton<Game::MatchSessionState>::s_Instance = nullptr;
}

TEST_F(MatchStartTest, EveryCutOfTheSessionStartRaisesWithTheSessionUnchanged)
{
    Game::Singleton<Game::MatchSessionState>::s_Instance = nullptr;
    Game::MatchSessionState* session = Game::MatchSessionState::get_Instance();
    session->Init();
    const MatchStartWire payload = NetTesting::SessionMatchStartBytes({}, 1, 2);
    for (size_t n = 0; n < payload.size(); ++n)
    {
        const MatchStartWire cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_NE("nothing raised", NetTesting::Raised([&] { ServerProtocol::ParseSessionMatchStart(Reader(cut)); })) << n;
        EXPECT_EQ(nullptr, session->GetMatchInfo()->m_Entry) << n;
        EXPECT_EQ(0, session->GetMatchCode()) << n;
        EXPECT_EQ(0, session->m_OpponentUserId) << n;
        EXPECT_EQ(0, session->SideByIndex(0)->m_TeamId) << n;
    }
    Game::Singleton<Game::MatchSessionState>::s_Instance = nullptr;
}
}  // namespace
