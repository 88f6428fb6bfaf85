#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/Season/LeagueFinishReply.h"
#include "Game/Net/Season/testing/SeasonTestBytes.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/GameServer.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/TeamStanding.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using SeasonTesting::S16;
using SeasonTesting::S32;
using SeasonTesting::S32s;
using SeasonTesting::S16s;
using SeasonTesting::SB;
using SeasonTesting::SeasonBytes;
using SeasonTesting::SeasonCat;
using SeasonTesting::SeasonOk;

namespace
{
// An options store that keeps what is set.
class LeagueTestOptions : public Game::IGameOptionsStore
{
public:
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        const auto found = m_Values.find(option);
        if (found == m_Values.end())
            return false;
        value = found->second;
        return true;
    }
    void SetInt(int32_t option, int32_t value) override { m_Values[option] = value; }
    std::map<int32_t, int32_t> m_Values;
};

constexpr int32_t kLeagueOwnTeam = 401;
constexpr int32_t kLeagueOtherTeam = 402;
constexpr int32_t kLeagueThirdTeam = 403;

class ServerProtocolLeagueTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        m_Tables.AddCompletePlayer({.id = 1, .position = 6});
        m_Tables.AddCompletePlayer({.id = 2, .position = 1});
        m_Tables.Load();
        Game::TeamTable::get_Instance()->Unload();
        for (int32_t team : {kLeagueOwnTeam, kLeagueOtherTeam, kLeagueThirdTeam})
            TeamRowsTesting::AddTeam(team, team, 0);
        Game::SetGameOptionsStore(&m_Options);
    }
    void TearDown() override
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::SetGameOptionsStore(nullptr);
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    std::vector<std::pair<uint16_t, SeasonBytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, SeasonBytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Game::PacketReader* Reader(uint16_t opcode, const SeasonBytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    static Game::LeagueModeState* League() { return Game::LeagueModeState::get_Instance(); }
    static Game::SeasonState* Season() { return League()->get_Season(); }
    static Game::SeasonClub* Club(int32_t teamId) { return Season()->m_Clubs->FindById(teamId); }
    static SeasonBytes Info(int32_t phase)
    {
        return SeasonCat({SeasonOk(), SB(5), SB(6), SB(phase), S32(kLeagueOwnTeam), S32(0), S32(0), SB(7), SB(0), SB(0), S32(0), SB(1), SB(1), SB(3), SB(0)});
    }
    static SeasonBytes Team(int32_t id, int32_t wins, int32_t draws, int32_t losses) { return SeasonCat({S32(id), SB(9), SB(wins), SB(draws), SB(losses)}); }
    // The teams reply: the teams, the second-group players (team, player,
    // X, Y), their values (team, player, P, Q), the ignored list.
    static SeasonBytes Teams(const SeasonBytes& teams, const SeasonBytes& players, const SeasonBytes& values)
    {
        return SeasonCat({SeasonOk(), teams, players, values, S16(1), SB(1), SB(2), S16(3), S16(4), S32(5), S32(6)});
    }
    void LoadTeams()
    {
        League()->get_Setup()->Set(5, 6, kLeagueOwnTeam);
        ASSERT_TRUE(ServerProtocol::ParseLeagueTeamsReply(
                        Reader(7804, Teams(SeasonCat({SB(2), Team(kLeagueOwnTeam, 3, 1, 2), Team(kLeagueOtherTeam, 0, 0, 0)}),
                                           SeasonCat({S16(1), S32(kLeagueOtherTeam), S32(2), SB(4), SB(10)}), SB(0))))
                        .IsSuccess());
    }

    Game::RecordingGameUi m_Ui;
    PlayerRecordTesting::PlayerRecordTables m_Tables;
    LeagueTestOptions m_Options;
};

TEST_F(ServerProtocolLeagueTest, TheInfoStoresTheSetUpAndSetsStageAndLoadStepByPhase)
{
    struct Case
    {
        int32_t phase;
        uint16_t detail;
        int32_t stage;
        int32_t step;
    };
    for (const Case& c : {Case{0, ServerProtocol::kSeasonFailure1, 0, 6}, Case{1, 0, 2, 1}, Case{8, 0, 4, 5}})
    {
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        const ResultCode result = ServerProtocol::ParseLeagueInfoReply(Reader(7802, Info(c.phase)));
        EXPECT_EQ(c.detail, result.m_Detail) << "phase " << c.phase;
        EXPECT_EQ(c.step, League()->get_LoadStep()) << "phase " << c.phase;
        EXPECT_EQ(c.stage, Season()->m_Settings->m_ProgressStep) << "phase " << c.phase;
        if (c.detail != 0)
        {
            EXPECT_EQ(0, League()->get_Setup()->m_TeamId) << "nothing stored";
            continue;
        }
        EXPECT_EQ(5, League()->get_Setup()->m_Option);
        EXPECT_EQ(6, League()->get_Setup()->m_SeasonTypeId);
        EXPECT_EQ(kLeagueOwnTeam, League()->get_Setup()->m_TeamId);
        EXPECT_EQ(kLeagueOwnTeam, Season()->get_UserTeamId());
        EXPECT_EQ(c.phase, Season()->get_Phase());
        EXPECT_EQ(7, Season()->get_CurrentDay());
        EXPECT_EQ(3, Season()->m_Settings->m_RequestValueA);
        EXPECT_TRUE(Season()->m_Settings->m_ExtraFlag);
    }
    EXPECT_FALSE(ServerProtocol::ParseLeagueInfoReply(Reader(7802, S16(10001))).IsSuccess());
    EXPECT_EQ(6, League()->get_LoadStep()) << "a failure leaves the busy step";
}

TEST_F(ServerProtocolLeagueTest, TheTeamsReplyBuildsTheClubsAndTheirSecondGroups)
{
    LoadTeams();
    EXPECT_EQ(2, League()->get_LoadStep());
    Game::SeasonClub* own = Club(kLeagueOwnTeam);
    ASSERT_NE(nullptr, own);
    EXPECT_TRUE(own->m_UserTeam) << "the set-up's team is the player's";
    EXPECT_EQ(3, own->m_Standing->m_Wins);
    EXPECT_EQ(2, own->m_Standing->m_Losses);
    EXPECT_EQ(1, own->m_Standing->m_Draws);
    EXPECT_FLOAT_EQ(0.6f, own->m_Standing->m_WinPct);
    EXPECT_EQ(6, own->m_StageGames);
    EXPECT_NE(nullptr, own->m_AttachmentA) << "a league club starts with its totals";
    Game::SeasonClub* other = Club(kLeagueOtherTeam);
    ASSERT_NE(nullptr, other);
    EXPECT_FALSE(other->m_UserTeam);
    Game::PlayerRecord* player = other->m_Roster->FindInGroup(2, Game::PlayerStore::kSecondGroup);
    ASSERT_NE(nullptr, player) << "the player id is the instance id";
    EXPECT_EQ(4, player->get_AssignedOrder());

    // The values list; a player of another team and an unknown team are skipped.
    ASSERT_TRUE(ServerProtocol::ParseLeagueTeamsReply(
                    Reader(7804, Teams(SeasonCat({SB(1), Team(kLeagueOtherTeam, 0, 0, 0)}),
                                       SeasonCat({S16(2), S32(kLeagueOtherTeam), S32(2), SB(1), SB(10), S32(999), S32(1), SB(1), SB(1)}),
                                       SeasonCat({SB(2), S32(kLeagueOtherTeam), S32(2), SB(5), SB(8), S32(999), S32(2), SB(1), SB(1)}))))
                    .IsSuccess());
    player = Club(kLeagueOtherTeam)->m_Roster->FindInGroup(2, Game::PlayerStore::kSecondGroup);
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(5, player->get_Condition());
    EXPECT_EQ(8, player->get_Stamina());

    const ResultCode result = ServerProtocol::ParseLeagueTeamsReply(
        Reader(7804, Teams(SeasonCat({SB(2), Team(kLeagueOtherTeam, 0, 0, 0), Team(999, 0, 0, 0)}), S16(0), SB(0))));
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, result.m_Detail);
    EXPECT_EQ(1, Season()->m_Clubs->Count()) << "the teams before stay";
}

TEST_F(ServerProtocolLeagueTest, TheStatisticsReplyNamesEachListsFailure)
{
    struct Case
    {
        const char* name;
        int32_t list;
        int32_t id;
        bool dropTotals;
        uint16_t detail;
    };
    const Case cases[] = {
        {"pitching of an unknown team", 0, 999, false, 1001}, {"pitching of a club without totals", 0, kLeagueOtherTeam, true, 1002},
        {"batting of an unknown team", 1, 999, false, 1003},  {"batting of a club without totals", 1, kLeagueOtherTeam, true, 1004},
        {"a pitcher nobody holds", 2, 77, false, 1006},       {"a batter nobody holds", 3, 77, false, 1008},
        {"everything found", 2, 2, false, 0},
    };
    for (const Case& c : cases)
    {
        LoadTeams();
        if (c.dropTotals)
            Club(kLeagueOtherTeam)->m_AttachmentA = nullptr;
        SeasonBytes lists[4] = {SB(0), SB(0), SB(0), SB(0)};
        lists[c.list] = c.list < 2 ? SeasonCat({SB(1), S32(c.id), S32s(18, [](int32_t i) { return i - 1; })})
                                   : SeasonCat({SB(1), S32(c.id), S16s(18, [](int32_t i) { return i; })});
        const ResultCode result = ServerProtocol::ParseLeagueStatsReply(Reader(7806, SeasonCat({SeasonOk(), lists[0], lists[1], lists[2], lists[3]})));
        EXPECT_EQ(c.detail, result.m_Detail) << c.name;
        EXPECT_EQ(c.detail == 0 ? 3 : 6, League()->get_LoadStep()) << c.name;
    }
    Game::SeasonTeamStatSheet* sheet = Club(kLeagueOtherTeam)->m_SeasonStats;
    ASSERT_EQ(1, ScriptListCount(sheet->m_Pitchers));
    EXPECT_EQ(kLeagueOtherTeam, ScriptListGet(sheet->m_Pitchers, 0)->m_TeamId);
    EXPECT_EQ(17, ScriptListGet(sheet->m_Pitchers, 0)->GetStat(17));
}

TEST_F(ServerProtocolLeagueTest, CreatingSendsEveryTeamsPlayersAndRefusesCountsOverAByte)
{
    LoadTeams();
    Game::SeasonClub* own = Club(kLeagueOwnTeam);
    own->m_Roster->AddMain(11, 1, 0, 6);
    own->m_Roster->AddMain(12, 2, 1, 1);
    own->m_Roster->AddSecond(13, 1);
    ScriptingListOf<Game::SeasonClub*>* teams = Season()->m_Clubs->m_List;
    ASSERT_TRUE(ServerProtocol::RequestLeagueCreate(5, 6, kLeagueOwnTeam, teams).IsSuccess());
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7807, sent[0].first);
    Game::PlayerRecord* first = own->m_Roster->FindPlayer(11);
    Game::PlayerRecord* second = own->m_Roster->FindPlayer(12);
    EXPECT_EQ(SeasonCat({SB(5), SB(6), S32(kLeagueOwnTeam), SB(2), S32(kLeagueOwnTeam), S32(kLeagueOtherTeam),
                         SB(2), S32(kLeagueOwnTeam), S32(1), SB(first->get_AssignedOrder()), SB(first->get_AssignedPosition()),
                         S32(kLeagueOwnTeam), S32(2), SB(second->get_AssignedOrder()), SB(second->get_AssignedPosition()),
                         SB(2), S32(kLeagueOwnTeam), S32(1), S32(kLeagueOtherTeam), S32(2)}),
              sent[0].second);
    ASSERT_TRUE(ServerProtocol::ParseLeagueCreateReply(Reader(7808, SeasonOk())).IsSuccess());
    EXPECT_EQ(1, League()->get_Mode());
    EXPECT_EQ(0, League()->get_LoadStep());
    EXPECT_EQ(1, Game::GameOptions::GetInt(Game::LeagueModeState::kLeagueOption));

    // 256 second-group players would wrap their count byte.
    PendingRequestSet::Clear1();
    for (int32_t i = 0; i < 255; ++i)
        own->m_Roster->AddSecond(1000 + i, 1);
    EXPECT_EQ(ResultCode::SendFailed().m_Detail, ServerProtocol::RequestLeagueCreate(5, 6, kLeagueOwnTeam, teams).m_Detail);
    EXPECT_FALSE(PendingRequestSet::IsPending1(7807));
    EXPECT_TRUE(TakeSent().empty());

    ASSERT_TRUE(ServerProtocol::ParseLeagueAbandonReply(Reader(7810, SeasonOk())).IsSuccess());
    EXPECT_EQ(0, League()->get_Mode());
    EXPECT_EQ(0, League()->get_Setup()->m_TeamId);
    EXPECT_EQ(0, Season()->m_Clubs->Count()) << "the season is reset";
}

TEST_F(ServerProtocolLeagueTest, TheDayResultsLeaveOutTheOwnTeamAndTheirReplySetsThePendingDay)
{
    League()->get_Setup()->Set(0, 0, kLeagueOwnTeam);
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, ServerProtocol::RequestLeagueDayResults().m_Detail) << "no day";
    Season()->m_Settings->m_Phase = 1;
    Game::Matchday* day = Game::MatchNew<Game::Matchday>(5);
    const std::array<int32_t, 4> games[] = {{kLeagueOwnTeam, kLeagueOtherTeam, 1, 2}, {kLeagueThirdTeam, 404, 3, 4}, {405, 406, 0, 9}, {407, 408, 2, 2}};
    int32_t number = 1;
    for (const auto& game : games)
    {
        Game::GameSlot* slot = Game::MatchNew<Game::GameSlot>(Game::MatchNew<Game::ScheduledGame>(2, number++, game[0], game[1], false, 0, 0, 0), false);
        Game::MatchResult* result = ScriptNew<Game::MatchResult>();
        Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
        board->Init(1, 9);
        board->AddRuns(game[2], false);
        board->AddRuns(game[3], true);
        result->m_Scoreboard = board;
        slot->m_Result = result;
        ScriptListAdd(day->m_Slots, slot);
    }
    Season()->m_LeagueStage->m_Today = day;
    ASSERT_TRUE(ServerProtocol::RequestLeagueDayResults().IsSuccess());
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7833, sent[0].first);
    ASSERT_GE(sent[0].second.size(), 5u);
    EXPECT_EQ(3, sent[0].second[4]) << "four games, one the player's";
    EXPECT_EQ(5u + 3u * 20u, sent[0].second.size());
    EXPECT_EQ(ServerProtocol::kModeAes, ServerProtocol::ModeFor(7833));

    Season()->m_ChangeCounter = 1;
    const SeasonBytes reply = SeasonCat({SeasonOk(), SB(4), SB(0), SB(2), SB(0), SB(5), SB(1), S32(0), S32(0), S32(0), S32(0), S32(0)});
    ASSERT_TRUE(ServerProtocol::ParseLeagueDayResultsReply(Reader(7834, reply)).IsSuccess());
    EXPECT_EQ(2, Season()->get_PendingPhase());
    EXPECT_EQ(4, Season()->get_PendingDay());
    EXPECT_EQ(2, Season()->m_ChangeCounter) << "counting";
    EXPECT_EQ(5, Season()->m_Settings->m_RequestValueA);
    EXPECT_EQ(3, Season()->m_Settings->m_DayFlag) << "day state 3";
    EXPECT_EQ(ServerProtocol::kSeasonFailure2, ServerProtocol::SendLeagueDayStats().m_Detail) << "no lines";
}

TEST_F(ServerProtocolLeagueTest, RequestsMarkRefuseOrSendUnmarkedAsTheFamilyRules)
{
    enum class Style
    {
        Refuses,
        Marks,
        Unmarked
    };
    struct Case
    {
        const char* name;
        uint16_t opcode;
        std::function<ResultCode()> request;
        SeasonBytes payload;
        Style style;
    };
    std::vector<Case> cases = {
        {"info", 7801, [] { return ServerProtocol::RequestLeagueInfo(); }, {}, Style::Marks},
        {"teams", 7803, [] { return ServerProtocol::RequestLeagueTeams(); }, {}, Style::Marks},
        {"stats", 7805, [] { return ServerProtocol::RequestLeagueStats(); }, {}, Style::Marks},
        {"abandon", 7809, [] { return ServerProtocol::RequestLeagueAbandon(); }, {}, Style::Marks},
        {"advance", 7836, [] { return ServerProtocol::RequestLeagueAdvancePhase(); }, SB(0), Style::Marks},
        {"postseason", 7860, [] { return ServerProtocol::RequestLeaguePostseason(); }, {}, Style::Marks},
        {"day end", 7866, [] { return ServerProtocol::RequestLeaguePostseasonDayEnd(); }, SB(0), Style::Refuses},
        {"close", 7868, [] { return ServerProtocol::RequestLeagueClose(); }, {}, Style::Refuses},
        {"finish", 7870, [] { return ServerProtocol::RequestLeagueFinish(); }, {}, Style::Refuses},
        {"value", 7872, [] { return ServerProtocol::Request7872(9); }, SB(9), Style::Unmarked},
    };
    for (uint16_t opcode : {7811, 7815, 7817, 7819, 7838, 7840, 7842, 7844, 7846, 7848, 7850, 7852, 7854, 7856, 7858})
        cases.push_back({"empty", opcode, [opcode] { return ServerProtocol::RequestLeagueEmpty(opcode); }, {}, Style::Marks});
    for (const Case& c : cases)
    {
        PendingRequestSet::Clear1();
        ASSERT_TRUE(c.request().IsSuccess()) << c.name << " " << c.opcode;
        EXPECT_EQ(c.style != Style::Unmarked, PendingRequestSet::IsPending1(c.opcode)) << c.name << " " << c.opcode;
        const ResultCode again = c.request();
        EXPECT_EQ(c.style == Style::Refuses ? ResultCode::AlreadyPending().m_Detail : 0, again.m_Detail) << c.name << " " << c.opcode;
        auto sent = TakeSent();
        ASSERT_EQ(c.style == Style::Refuses ? 1u : 2u, sent.size()) << c.name << " " << c.opcode;
        EXPECT_EQ(c.opcode, sent[0].first);
        EXPECT_EQ(c.payload, sent[0].second) << c.name << " " << c.opcode;
        if (c.name == std::string("empty"))
        {
            EXPECT_TRUE(ServerProtocol::ParseLeagueEmptyReply(c.opcode, Reader(c.opcode + 1, SeasonOk())).IsSuccess());
            EXPECT_FALSE(PendingRequestSet::IsPending1(c.opcode));
        }
    }
    EXPECT_EQ(ResultCode::SendFailed().m_Detail, ServerProtocol::RequestLeagueEmpty(7813).m_Detail) << "not one of the fifteen";
}

TEST_F(ServerProtocolLeagueTest, ThePhaseRepliesSetThePendingPhaseAndStages)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        SeasonBytes payload;
        int32_t pendingPhase;
        int32_t pendingDay;
        int32_t counter;
        int32_t stage;
    };
    const Case cases[] = {
        {"advance", 7837, SeasonCat({SB(3), S32s(7, [](int32_t) { return 0; }), S32(0), S32(0)}), 3, 1, 1, 0},
        {"round report 8", 7863, SeasonCat({SB(8), SB(0)}), 7, 1, 1, 0},
        {"round report 5", 7863, SeasonCat({SB(5), SB(0)}), 5, 1, 1, 0},
        {"day end", 7867, SeasonCat({SB(0), SB(4), SB(2), SB(6)}), 4, 6, 2, 0},
        {"close", 7869, SeasonCat({SB(9), S32(0), S32(0)}), 9, 0, 1, 3},
    };
    for (const Case& c : cases)
    {
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        Season()->m_ChangeCounter = 1;
        Game::PacketReader* reader = Reader(c.opcode, SeasonCat({SeasonOk(), c.payload}));
        int32_t phase = 0;
        const ResultCode result = c.opcode == 7837   ? ServerProtocol::ParseLeagueAdvancePhaseReply(reader, phase)
                                  : c.opcode == 7863 ? ServerProtocol::ParseLeagueRoundReportReply(reader)
                                  : c.opcode == 7867 ? ServerProtocol::ParseLeaguePostseasonDayEndReply(reader)
                                                     : ServerProtocol::ParseLeagueCloseReply(reader);
        ASSERT_TRUE(result.IsSuccess()) << c.name;
        EXPECT_EQ(reader->get_Length(), reader->get_Position()) << c.name << ": read to the end";
        EXPECT_EQ(c.pendingPhase, Season()->get_PendingPhase()) << c.name;
        EXPECT_EQ(c.pendingDay, Season()->get_PendingDay()) << c.name;
        EXPECT_EQ(c.counter, Season()->m_ChangeCounter) << c.name;
        EXPECT_EQ(c.stage, Season()->m_Settings->m_ProgressStep) << c.name;
    }
    Game::LeagueFinishReply* reply = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseLeagueFinishReply(Reader(7871, SeasonCat({SeasonOk(), SB(1), SB(2)})), reply).IsSuccess());
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(1, reply->m_First);
    EXPECT_EQ(2, reply->m_Second);
    EXPECT_EQ(4, Season()->m_Settings->m_ProgressStep) << "stage 4";
}

TEST_F(ServerProtocolLeagueTest, LeagueRepliesCutShortChangeNothing)
{
    struct Case
    {
        uint16_t opcode;
        SeasonBytes payload;
        std::function<ResultCode(Game::PacketReader*)> parse;
    };
    const Case cases[] = {
        {7802, Info(1), ServerProtocol::ParseLeagueInfoReply},
        {7804, Teams(SeasonCat({SB(1), Team(kLeagueOtherTeam, 1, 0, 0)}), SeasonCat({S16(1), S32(kLeagueOtherTeam), S32(2), SB(1), SB(1)}), SB(0)),
         ServerProtocol::ParseLeagueTeamsReply},
        {7806, SeasonCat({SeasonOk(), SB(0), SB(0), SB(1), S32(2), S16s(18, [](int32_t) { return 1; }), SB(0)}), ServerProtocol::ParseLeagueStatsReply},
        {7834, SeasonCat({SeasonOk(), SB(4), SB(0), SB(2), SB(0), SB(5), SB(1), S32(0), S32(0), S32(0), S32(0), S32(0)}),
         ServerProtocol::ParseLeagueDayResultsReply},
        {7861, SeasonCat({SeasonOk(), SB(0), SB(0), SB(0), SB(1), S32(kLeagueOwnTeam), SB(3), SB(2), SB(0), SB(0)}), ServerProtocol::ParseLeaguePostseasonReply},
        {7867, SeasonCat({SeasonOk(), SB(0), SB(4), SB(2), SB(6)}), ServerProtocol::ParseLeaguePostseasonDayEndReply},
        {7869, SeasonCat({SeasonOk(), SB(9), S32(0), S32(0)}), ServerProtocol::ParseLeagueCloseReply},
    };
    for (const Case& c : cases)
    {
        for (size_t length = 2; length < c.payload.size(); ++length)
        {
            LoadTeams();
            Season()->m_Settings->m_Phase = 1;
            Season()->m_Settings->m_PendingPhase = 1;
            PendingRequestSet::Begin1(static_cast<uint16_t>(c.opcode - 1));
            const SeasonBytes cut(c.payload.begin(), c.payload.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_FALSE(NetTesting::Raised([&] { c.parse(Reader(c.opcode, cut)); }).empty()) << c.opcode << " cut at " << length;
            EXPECT_FALSE(PendingRequestSet::IsPending1(static_cast<uint16_t>(c.opcode - 1))) << c.opcode;
            EXPECT_EQ(1, Season()->get_Phase()) << c.opcode << " cut at " << length;
            EXPECT_EQ(1, Season()->get_PendingPhase()) << c.opcode << " cut at " << length;
            EXPECT_EQ(2, Season()->m_Clubs->Count()) << c.opcode << " cut at " << length;
            EXPECT_EQ(kLeagueOwnTeam, League()->get_Setup()->m_TeamId) << c.opcode << " cut at " << length;
            EXPECT_EQ(0, ScriptListCount(Club(kLeagueOtherTeam)->m_SeasonStats->m_Pitchers)) << c.opcode << " cut at " << length;
            EXPECT_EQ(0, Club(kLeagueOwnTeam)->m_Seed) << c.opcode << " cut at " << length;
        }
    }
}

// The load chain against the loopback server: each step's request goes out,
// its reply comes back and moves the step on, until the league is loaded
// (phase 1: step 4) or over (phase 8: step 5).
TEST_F(ServerProtocolLeagueTest, TheLoadChainRunsAgainstTheLoopbackServer)
{
    struct Case
    {
        int32_t phase;
        int32_t finalStep;
        size_t requests;
    };
    NetTesting::GameServer& server = StartServer();
    NetTesting::ServerBatch teams;
    teams.frames.push_back(NetTesting::LoginFrame(7804, Teams(SeasonCat({SB(2), Team(kLeagueOwnTeam, 1, 0, 0), Team(kLeagueOtherTeam, 0, 0, 1)}), S16(0), SB(0))));
    server.Script(7803, teams);
    NetTesting::ServerBatch stats;
    stats.frames.push_back(NetTesting::LoginFrame(7806, SeasonCat({SeasonOk(), SB(0), SB(0), SB(0), SB(0)})));
    server.Script(7805, stats);
    ASSERT_TRUE(Connected(1));
    for (const Case& c : {Case{1, 4, 3}, Case{8, 5, 1}})
    {
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        NetTesting::ServerBatch info;
        info.frames.push_back(NetTesting::LoginFrame(7802, Info(c.phase)));
        server.Script(7801, info);
        size_t requests = 0;
        for (int32_t guard = 0; guard < 8 && League()->get_LoadStep() < Game::LeagueModeState::kLoadedStep; ++guard)
        {
            const int32_t step = League()->get_LoadStep();
            ASSERT_TRUE(ServerProtocol::StepLeagueLoad().IsSuccess());
            if (League()->get_LoadStep() != step)
                continue;  // a step without request
            ++requests;
            m_Events.clear();
            ASSERT_TRUE(PollUntil([&] { return !m_Events.empty() && m_Events.back().kind == Game::NetEventKind::Message; })) << "step " << step;
            const NetTesting::SeenEvent reply = m_Events.back();
            Game::PacketReader* reader = Reader(reply.opcode, reply.payload);
            ResultCode result;
            switch (reply.opcode)
            {
            case 7802: result = ServerProtocol::ParseLeagueInfoReply(reader); break;
            case 7804: result = ServerProtocol::ParseLeagueTeamsReply(reader); break;
            case 7806: result = ServerProtocol::ParseLeagueStatsReply(reader); break;
            default: FAIL() << "unexpected reply " << reply.opcode;
            }
            ASSERT_TRUE(result.IsSuccess()) << reply.opcode;
        }
        EXPECT_EQ(c.finalStep, League()->get_LoadStep()) << "phase " << c.phase;
        EXPECT_EQ(c.requests, requests) << "phase " << c.phase;
        EXPECT_TRUE(server.Errors().empty());
        m_Events.clear();
    }
}
TEST_F(ServerProtocolLeagueTest, AMatchSideComesFromALeagueTeamWithTheUsersOwnerAndLook)
{
    Game::TeamTable::get_Instance()->Unload();
    TeamRowsTesting::AddTeam(kLeagueOwnTeam, kLeagueOwnTeam, 0);
    TeamRowsTesting::AddTeam(kLeagueOtherTeam, kLeagueOtherTeam, 7);
    LoadTeams();
    Game::UserInfo::get_Instance()->m_MyTeamId = 9001;
    struct Case
    {
        const char* name;
        int32_t teamId;
        bool playersSide;
        int32_t value;
        int32_t owner;
        int32_t look;
    };
    const Case cases[] = {
        {"the player's side with a look", kLeagueOwnTeam, true, 3, 9001, 3},
        {"the player's side without one takes the row's", kLeagueOtherTeam, true, 0, 9001, 7},
        {"the other side ignores the value", kLeagueOtherTeam, false, 3, kLeagueOtherTeam, 7},
    };
    for (const Case& c : cases)
    {
        Game::TeamLineup* side = nullptr;
        ASSERT_TRUE(ServerProtocol::ReadMatchSide(side, c.teamId, 12, c.playersSide, c.value)) << c.name;
        ASSERT_NE(nullptr, side) << c.name;
        EXPECT_EQ(c.owner, side->m_OwnerKey) << c.name;
        EXPECT_EQ(c.teamId, side->m_TeamId) << c.name;
        EXPECT_EQ(c.playersSide, side->m_IsUser) << c.name;
        EXPECT_EQ(0, side->m_ExtraValue) << c.name;
        EXPECT_EQ(12, side->m_LineupValue) << c.name;
        EXPECT_EQ(c.look, side->m_CardSkillId) << c.name;
    }
    Game::TeamLineup* kept = ScriptNew<Game::TeamLineup>();
    Game::TeamLineup* slot = kept;
    EXPECT_FALSE(ServerProtocol::ReadMatchSide(slot, kLeagueThirdTeam, 1, true, 1)) << "a team outside the league";
    EXPECT_EQ(kept, slot);
    EXPECT_EQ(0, kept->m_TeamId) << "the slot is untouched";
    ASSERT_TRUE(ServerProtocol::ReadMatchSide(slot, kLeagueOwnTeam, 1, false, 0));
    EXPECT_EQ(kept, slot) << "a present side is filled in place";
}
}  // namespace
