#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace MatchTeamTest
{
inline std::string& Log()
{
    static std::string log;
    return log;
}
inline void Note(const std::string& text)
{
    Log() += text + " ";
}

// A player that notes ShowModel.
class Player : public Game::MatchPlayer
{
public:
    void ShowModel(bool show) override { Note("show" + std::to_string(m_PlayerId) + (show ? "(1)" : "(0)")); }
};

// Statistics that note the two hand-overs with the players' ids.
class Stats : public Game::PlayerMatchStats
{
public:
    void TakeLineupFrom(Game::PlayerMatchStats* outgoing) override
    {
        Note("lineup(" + std::to_string(m_PlayerId) + "<" + std::to_string(outgoing->m_PlayerId) + ")");
    }
    void FollowPitcher(Game::PlayerMatchStats* outgoing) override
    {
        Note("pitcher(" + std::to_string(m_PlayerId) + "<" + std::to_string(outgoing->m_PlayerId) + ")");
    }
};

class Abilities : public Game::PlayerAbilities
{
public:
    int32_t m_Owner;
    void Refresh() override { Note("refresh(" + std::to_string(m_Owner) + ")"); }
};

class View : public Game::PlayerView
{
public:
    int32_t m_Owner;
    void Pause() override { Note("pause(" + std::to_string(m_Owner) + ")"); }
    void Resume() override { Note("resume(" + std::to_string(m_Owner) + ")"); }
};

// A roster record: player id (its row's), batting-order index, batter field
// position, pitcher slot, pitcher role, and an overall rating (every batter
// and pitcher ability sum equals it).
struct Lineup
{
    int32_t id;
    int32_t order = -1;
    int32_t field = 13;
    int32_t slot = -1;
    int32_t role = 13;
    int32_t overall = 50;
};

inline Game::PlayerRecord* MakeRecord(const Lineup& lineup)
{
    Game::PlayerRecord* record = ScriptNew<Game::PlayerRecord>();
    Game::PlayerRow* row = ScriptNew<Game::PlayerRow>();
    row->m_Id = lineup.id;
    row->m_Position = 2;
    record->m_Row = row;
    record->m_BattingOrder = lineup.order;
    record->m_BatterPosition = lineup.field;
    record->m_PitcherOrder = lineup.slot;
    record->m_PitcherPosition = lineup.role;
    record->m_Abilities = Game::PlayerAbilitySet::New(lineup.id);
    Game::AbilitySet* group = Game::AbilitySet::Create();
    record->m_Abilities->m_Groups->Add(Game::PlayerAbilitySet::kBaseGroupKey, group);
    record->m_Abilities->Ensure(Game::PlayerAbilitySet::kBaseGroupKey, true);
    for (int32_t i = 0; i < 4; ++i)
    {
        (*group->m_Groups)[i] = lineup.overall;
        (*group->m_Groups)[6 + i] = lineup.overall;
    }
    return record;
}

// A team on a controller in mode kind 1 (offline); side 0, key 7, away look
// 3 and home look 4, starting pitcher slot 0.
class Fixture : public ControlTesting::ControlFixture
{
protected:
    Game::MatchTeam* m_Team = nullptr;
    Game::TeamInfo* m_Info = nullptr;

    void SetUp() override
    {
        MakeMatch(1);
        Install(1, 1);
        m_Info = MatchTesting::MakeSide(0, 7);
        m_Info->set_AwayLook(3);
        m_Info->set_HomeLook(4);
        m_Info->set_StartingPitcherSlot(0);
        m_Team = Game::MatchNew<Game::MatchTeam>(m_Controller);
        Log().clear();
    }
    void TearDown() override
    {
        ControlTesting::RemoveOptions();
        Game::MatchRandom::StrikeZone = Game::MatchRandom::kDefaultStrikeZone;
        ControlFixture::TearDown();
    }

    void SetRoster(const std::vector<Lineup>& players)
    {
        m_Info->m_Roster = ScriptNewArray<Game::PlayerRecord*>(static_cast<int32_t>(players.size()));
        for (size_t i = 0; i < players.size(); ++i)
            (*m_Info->m_Roster)[static_cast<int32_t>(i)] = MakeRecord(players[i]);
    }

    // Sets the team up without players, then adds noting players with
    // pending statistics, noting abilities and views.
    void Build(const std::vector<Lineup>& players)
    {
        SetRoster({});
        ASSERT_TRUE(m_Team->Setup(m_Info));
        for (const Lineup& lineup : players)
        {
            Player* player = Game::MatchNew<Player>(MakeRecord(lineup), false);
            Abilities* abilities = ScriptNew<Abilities>();
            abilities->m_Owner = lineup.id;
            player->m_Abilities = abilities;
            Stats* stats = ScriptNew<Stats>();
            stats->m_PlayerId = lineup.id;
            player->m_Stats = stats;
            ASSERT_TRUE(m_Team->AddPlayer(player));
        }
    }

    Game::MatchPlayer* At(int32_t position)
    {
        Game::MatchPlayer* player = nullptr;
        m_Team->m_Positions->TryGetValue(position, player);
        return player;
    }
    int32_t IdAt(int32_t position)
    {
        Game::MatchPlayer* player = At(position);
        return player != nullptr ? player->get_PlayerId() : -1;
    }
    int32_t IdInOrder(int32_t order)
    {
        Game::MatchPlayer* player = (*m_Team->m_BattingOrder)[order];
        return player != nullptr ? player->get_PlayerId() : -1;
    }
    std::string LogKinds()
    {
        std::string kinds;
        for (int32_t i = 0; i < m_Team->m_SubstitutionLog->m_Size; ++i)
        {
            Game::SubstitutionRecord* entry = ScriptListGet(m_Team->m_SubstitutionLog, i);
            kinds += std::to_string(entry->m_PlayerIn->get_PlayerId()) + "<" + std::to_string(entry->m_PlayerOut->get_PlayerId()) + ":" +
                     std::to_string(entry->m_Kind) + " ";
        }
        return kinds;
    }

    // A starting lineup: batters 1 to 9 at order 0 to 8 and field 1 to 9
    // (player 1 bats and is at position 1 as well), a bench batter 20
    // (order 9), the starting pitcher 30 (slot 0, role 1), an active
    // pitcher 31 (slot 1, role 10) and relievers 35 (slot 5, role 11) and
    // 36 (slot 6, role 12).
    void BuildLineup()
    {
        std::vector<Lineup> players;
        for (int32_t i = 1; i <= 9; ++i)
            players.push_back({i, i - 1, i});
        players.push_back({20, 9, 13});
        players.push_back({30, -1, 13, 0, 1});
        players.push_back({31, -1, 13, 1, 10});
        players.push_back({35, -1, 13, 5, 11});
        players.push_back({36, -1, 13, 6, 12});
        Build(players);
        Log().clear();
    }
};
}  // namespace MatchTeamTest

NUVEX_SCRIPT_CLASS(MatchTeamTest::Player, Game::MatchPlayer, NUVEX_GAME_ASSEMBLY, "MatchTeamTest", "Player");
NUVEX_SCRIPT_CLASS(MatchTeamTest::Stats, Game::PlayerMatchStats, NUVEX_GAME_ASSEMBLY, "MatchTeamTest", "Stats");
NUVEX_SCRIPT_CLASS(MatchTeamTest::Abilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "MatchTeamTest", "Abilities");
NUVEX_SCRIPT_CLASS(MatchTeamTest::View, Game::PlayerView, NUVEX_GAME_ASSEMBLY, "MatchTeamTest", "View");

namespace MatchTeamTest
{
using MatchTeamFixture = Fixture;

TEST_F(MatchTeamFixture, SetupCopiesTheDescriptionAndStartsEmptyTallies)
{
    m_Info->m_IsUser = true;
    SetRoster({{1, 0, 2}});
    m_Team->m_AutoPlay = 1;
    ASSERT_TRUE(m_Team->Setup(m_Info));
    EXPECT_EQ(m_Info, m_Team->get_Info());
    EXPECT_EQ(7, m_Team->get_TeamKey());
    EXPECT_TRUE(m_Team->get_IsUser());
    EXPECT_EQ(0, m_Team->get_AutoPlay());
    EXPECT_EQ(1, m_Team->get_StateValue());
    EXPECT_EQ(0, m_Team->get_BatterIndex());
    EXPECT_EQ(15, m_Team->get_BattingOrder()->Length());
    EXPECT_EQ(11, m_Team->get_PitchingStaff()->Length());
    ASSERT_EQ(25, m_Team->get_ZoneCounts()->Length());
    ASSERT_EQ(8, m_Team->get_SlotCounts()->Length());
    for (int32_t i = 0; i < 25; ++i)
        EXPECT_EQ(0, (*m_Team->get_ZoneCounts())[i]);
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(0, (*m_Team->get_SlotCounts())[i]);
    EXPECT_EQ(0, m_Team->get_SubstitutionLog()->m_Size);
    EXPECT_EQ(0, m_Team->get_Order()->get_First());
    EXPECT_EQ(0, m_Team->get_Order()->get_Second());
    EXPECT_EQ(nullptr, m_Team->get_PitchZones()) << "built on first use";
    Game::MatchPlayer* player = (*m_Team->get_BattingOrder())[0];
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(1, player->get_PlayerId());
    EXPECT_NE(nullptr, player->get_Abilities()) << "a full player";
    EXPECT_EQ(player, At(2));
}

TEST_F(MatchTeamFixture, SetupSkipsEmptyRosterEntriesAndAMissingDescriptionChangesNothing)
{
    SetRoster({{1, 0, 2}, {2, 1, 3}});
    (*m_Info->m_Roster)[0] = nullptr;
    ASSERT_TRUE(m_Team->Setup(m_Info));
    EXPECT_EQ(nullptr, (*m_Team->m_BattingOrder)[0]);
    EXPECT_EQ(2, IdInOrder(1));

    Game::MatchTeam* other = Game::MatchNew<Game::MatchTeam>(m_Controller);
    EXPECT_FALSE(other->Setup(nullptr));
    EXPECT_EQ(nullptr, other->m_Info);
    EXPECT_EQ(nullptr, other->m_BattingOrder);
}

TEST_F(MatchTeamFixture, AddPlayerSetsTheSideFlagAndTheLookOfTheSide)
{
    for (int32_t side : {0, 1})
    {
        m_Info->m_Side = side;
        SetRoster({{1, 0, 2}});
        ASSERT_TRUE(m_Team->Setup(m_Info));
        Game::MatchPlayer* player = (*m_Team->m_BattingOrder)[0];
        EXPECT_EQ(side, player->get_Side());
        EXPECT_EQ(side == 1 ? 4 : 3, player->m_LookValue);
        EXPECT_EQ(side, m_Team->get_Side());
    }
    EXPECT_FALSE(m_Team->AddPlayer(nullptr));
}

TEST_F(MatchTeamFixture, AddPlayerStoresByTheRecordsLineupValues)
{
    struct Case
    {
        Lineup lineup;
        int32_t inOrder;     // the order slot holding the player, -1 none
        int32_t inStaff;     // the staff slot holding the player, -1 none
        int32_t atPosition;  // the map key holding the player, -99 none
    };
    const Case cases[] = {
        {{1, 0, 2}, 0, -1, 2},
        {{2, 14, 12}, 14, -1, 12},
        {{3, 8, 13}, 8, -1, -99},   // on the bench: not in the map
        {{4, 3, -1}, 3, -1, -1},    // a negative code is entered
        {{5, 15, 4}, -1, -1, -99},  // past the order, no slot: nowhere
        {{6, -1, 4}, -1, -1, -99},
        {{7, -1, 13, 10, 11}, -1, 10, -99},
        {{8, -1, 13, 11, 11}, -1, -1, -99},
        {{9, -1, 13, 0, 1}, -1, 0, 1},  // the starting pitcher's slot
    };
    for (const Case& c : cases)
    {
        SetRoster({c.lineup});
        ASSERT_TRUE(m_Team->Setup(m_Info)) << c.lineup.id;
        for (int32_t i = 0; i < 15; ++i)
            EXPECT_EQ(i == c.inOrder, (*m_Team->m_BattingOrder)[i] != nullptr) << c.lineup.id << " order " << i;
        for (int32_t i = 0; i < 11; ++i)
            EXPECT_EQ(i == c.inStaff, (*m_Team->m_PitchingStaff)[i] != nullptr) << c.lineup.id << " slot " << i;
        EXPECT_EQ(c.atPosition == -99 ? 0 : 1, m_Team->m_Positions->get_Count()) << c.lineup.id;
        if (c.atPosition != -99)
        {
            EXPECT_EQ(c.lineup.id, IdAt(c.atPosition)) << c.lineup.id;
        }
    }
}

TEST_F(MatchTeamFixture, TheStartingPitcherWinsPositionOneAfterItsBattingEntry)
{
    // Player 2 bats at position 1 before the starter; the starter also bats
    // (order 4, field 1) and comes later: it holds position 1.
    SetRoster({{2, 0, 1}, {3, 4, 1, 0, 1}, {4, 1, 1}});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    EXPECT_EQ(4, IdAt(1)) << "a later batter entry replaces it";
    SetRoster({{2, 0, 1}, {3, 4, 5, 0, 1}});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    EXPECT_EQ(3, IdAt(1));
    EXPECT_EQ(3, IdAt(5));
    EXPECT_EQ(3, m_Team->GetPitcher()->get_PlayerId());
}

TEST_F(MatchTeamFixture, BindInfoRebindsTheDescriptionAndKeepsThePlayers)
{
    BuildLineup();
    m_Team->m_StateValue = 5;
    Game::TeamInfo* user = MatchTesting::MakeSide(0, 9);
    user->m_IsUser = true;
    EXPECT_TRUE(m_Team->BindInfo(user));
    EXPECT_EQ(0, m_Team->get_AutoPlay());
    EXPECT_EQ(1, m_Team->get_StateValue());
    EXPECT_EQ(9, m_Team->get_TeamKey());
    EXPECT_TRUE(m_Team->get_IsUser());
    EXPECT_EQ(1, IdInOrder(0)) << "the players stay";
    user->m_IsUser = false;
    m_Team->BindInfo(user);
    EXPECT_EQ(1, m_Team->get_AutoPlay());
    EXPECT_FALSE(m_Team->get_IsUser());
}

TEST_F(MatchTeamFixture, TheBattingOrderRunsRoundTheNineAndKeepsOnlyLineupIndexes)
{
    BuildLineup();
    std::string order;
    for (int32_t i = 0; i < 10; ++i)
    {
        order += std::to_string(m_Team->GetCurrentBatter()->get_PlayerId()) + " ";
        m_Team->NextBatter();
    }
    EXPECT_EQ("1 2 3 4 5 6 7 8 9 1 ", order);
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {8, 8}, {9, 0}, {-1, 0}, {-20, 0}};
    for (const auto& [given, stored] : cases)
    {
        m_Team->SetBatterIndex(given);
        EXPECT_EQ(stored, m_Team->get_BatterIndex()) << given;
    }
    m_Team->SetBatterIndex(4);
    m_Team->set_BatterIndexRaw(-1);
    EXPECT_EQ(-1, m_Team->get_BatterIndex()) << "raw stays raw";
    EXPECT_THROW(m_Team->GetCurrentBatter(), ScriptingManagedException);
}

TEST_F(MatchTeamFixture, LookupsSearchTheOrderThenTheStaff)
{
    BuildLineup();
    // Player 30 also bats at order 10 under a second object of the same id.
    Player* twin = Game::MatchNew<Player>(MakeRecord({30, 10, 13}), false);
    m_Team->AddPlayer(twin);
    EXPECT_EQ(twin, m_Team->FindPlayer(30));
    EXPECT_EQ(twin, m_Team->FindBatter(30));
    EXPECT_NE(twin, m_Team->FindPitcher(30));
    EXPECT_EQ(35, m_Team->FindPlayer(35)->get_PlayerId());
    EXPECT_EQ(nullptr, m_Team->FindPlayer(99));
    EXPECT_EQ(nullptr, m_Team->FindBatter(35));
    EXPECT_EQ(20, m_Team->FindByOrder(9)->get_PlayerId());
    EXPECT_EQ(nullptr, m_Team->FindByOrder(12));
    EXPECT_EQ(2, m_Team->GetCatcher()->get_PlayerId());

    // Id 0 finds the first player without a record.
    ScriptingArrayOf<Game::MatchPlayer*>* players = ScriptNewArray<Game::MatchPlayer*>(3);
    (*players)[1] = Game::MatchNew<Game::MatchPlayer>(MakeRecord({5}), true);
    Game::MatchPlayer* unrecorded = Game::MatchNew<Game::MatchPlayer>(static_cast<Game::PlayerRecord*>(nullptr), true);
    (*players)[2] = unrecorded;
    EXPECT_EQ(unrecorded, Game::MatchTeam::FindInArray(0, players));
}

TEST_F(MatchTeamFixture, PitcherAndCatcherNeedTheirPositions)
{
    SetRoster({{1, 0, 3}});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    EXPECT_THROW(m_Team->GetPitcher(), ScriptingManagedException);
    EXPECT_THROW(m_Team->GetCatcher(), ScriptingManagedException);
}

TEST_F(MatchTeamFixture, SubstituteRefusesAndChangesNothing)
{
    BuildLineup();
    struct Case
    {
        int32_t outgoing;
        int32_t incoming;
        const char* why;
    };
    const Case cases[] = {
        {99, 20, "outgoing missing"},
        {3, 99, "incoming missing"},
        {20, 3, "a bench batter cannot go out"},
        {35, 30, "a reserve pitcher cannot go out"},
        {3, 3, "the same player twice: equal slots"},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(m_Team->Substitute(c.outgoing, c.incoming)) << c.why;
        EXPECT_EQ(0, m_Team->m_SubstitutionLog->m_Size) << c.why;
        EXPECT_EQ("", Log()) << c.why;
        EXPECT_EQ(3, IdAt(3)) << c.why;
        EXPECT_EQ(3, IdInOrder(2)) << c.why;
    }
    // Two players with equal lineup values are refused as well.
    Player* copy = Game::MatchNew<Player>(MakeRecord({40, 13, 13}), false);
    m_Team->AddPlayer(copy);
    copy->m_Lineup->m_OrderIndex = 3;
    copy->m_Lineup->m_FieldPosition = 4;
    EXPECT_FALSE(m_Team->Substitute(4, 40)) << "same order, position, slot and role";
}

TEST_F(MatchTeamFixture, TwoFieldersExchangePositions)
{
    BuildLineup();
    Game::MatchPlayer* a = m_Team->FindPlayer(3);
    Game::MatchPlayer* b = m_Team->FindPlayer(6);
    a->m_Position = 3;
    b->m_Position = 6;
    ASSERT_TRUE(m_Team->Substitute(3, 6));
    EXPECT_EQ(b, At(3));
    EXPECT_EQ(a, At(6));
    EXPECT_EQ(6, a->m_Position);
    EXPECT_EQ(3, b->m_Position);
    EXPECT_EQ(6, a->m_Lineup->m_FieldPosition);
    EXPECT_EQ(3, b->m_Lineup->m_FieldPosition);
    EXPECT_EQ(2, a->m_Lineup->m_OrderIndex) << "the batting order stays";
    EXPECT_EQ(3, IdInOrder(2));
    EXPECT_EQ("6<3:2 ", LogKinds());
    EXPECT_EQ("refresh(6) ", Log()) << "no statistics hand-over in an exchange";
    EXPECT_FALSE(m_Team->get_PitcherChanged());
}

TEST_F(MatchTeamFixture, ABenchBatterReplacesAStarter)
{
    BuildLineup();
    Game::MatchPlayer* a = m_Team->FindPlayer(4);
    Game::MatchPlayer* b = m_Team->FindPlayer(20);
    a->m_Position = 4;
    b->m_Position = 0;
    ASSERT_TRUE(m_Team->Substitute(4, 20));
    EXPECT_EQ(20, IdInOrder(3));
    EXPECT_EQ(4, IdInOrder(9)) << "the outgoing player takes the bench place";
    EXPECT_EQ(b, At(4));
    EXPECT_EQ(3, b->m_Lineup->m_OrderIndex);
    EXPECT_EQ(4, b->m_Lineup->m_FieldPosition);
    EXPECT_EQ(9, a->m_Lineup->m_OrderIndex);
    EXPECT_EQ(13, a->m_Lineup->m_FieldPosition);
    EXPECT_EQ(4, b->m_Position);
    EXPECT_EQ(0, a->m_Position);
    EXPECT_EQ("20<4:1 ", LogKinds());
    EXPECT_EQ("lineup(20<4) refresh(20) ", Log()) << "no pitcher involved: one hand-over";
}

TEST_F(MatchTeamFixture, AReliefPitcherReplacesTheStarterAndMarksTheChange)
{
    BuildLineup();
    Game::MatchPlayer* a = m_Team->FindPlayer(30);
    Game::MatchPlayer* b = m_Team->FindPlayer(35);
    a->m_Position = 1;
    ASSERT_TRUE(m_Team->Substitute(30, 35));
    EXPECT_EQ(b, m_Team->GetPitcher());
    EXPECT_EQ(5, a->m_Lineup->m_PitcherSlot);
    EXPECT_EQ(0, b->m_Lineup->m_PitcherSlot);
    EXPECT_EQ(1, a->m_Lineup->m_PitcherRole) << "the roles stay";
    EXPECT_EQ(11, b->m_Lineup->m_PitcherRole);
    EXPECT_EQ(1, b->m_Position);
    EXPECT_TRUE(m_Team->get_PitcherChanged());
    EXPECT_EQ("35<30:1 ", LogKinds());
    EXPECT_EQ("lineup(35<30) pitcher(35<30) refresh(35) ", Log());
}

TEST_F(MatchTeamFixture, TheStatisticsRuleHandsOverOnceByTheIncomingRole)
{
    BuildLineup();
    m_Controller->m_State->m_RuleFlag2 = true;
    ASSERT_TRUE(m_Team->Substitute(30, 35));
    EXPECT_EQ("pitcher(35<30) refresh(35) ", Log());
    Log().clear();
    ASSERT_TRUE(m_Team->Substitute(4, 20));
    EXPECT_EQ("lineup(20<4) refresh(20) ", Log());
}

TEST_F(MatchTeamFixture, ThePitcherRuleDecidesWhetherAnActivePitcherExchangesOrReplaces)
{
    BuildLineup();
    Game::MatchPlayer* starter = m_Team->FindPlayer(30);
    Game::MatchPlayer* second = m_Team->FindPlayer(31);
    m_Controller->m_State->m_RuleFlag1 = false;
    ASSERT_TRUE(m_Team->Substitute(30, 31));
    EXPECT_EQ("31<30:2 ", LogKinds()) << "without the rule an active pitcher changes places";
    EXPECT_EQ(0, starter->m_Lineup->m_PitcherSlot);
    EXPECT_EQ(1, second->m_Lineup->m_PitcherSlot);

    m_Controller->m_State->m_RuleFlag1 = true;
    Log().clear();
    ASSERT_TRUE(m_Team->Substitute(30, 31));
    EXPECT_EQ("31<30:2 31<30:1 ", LogKinds());
    EXPECT_EQ(1, starter->m_Lineup->m_PitcherSlot);
    EXPECT_EQ(0, second->m_Lineup->m_PitcherSlot);
    EXPECT_TRUE(m_Team->get_PitcherChanged());
}

TEST_F(MatchTeamFixture, ASecondHandOverFollowsWhenThePitcherIsInvolved)
{
    // A bench batter comes in for the player who stands at position 1.
    BuildLineup();
    Game::MatchPlayer* a = m_Team->FindPlayer(1);
    a->m_Position = 1;
    m_Team->m_Positions->Set(1, a);
    ASSERT_TRUE(m_Team->Substitute(1, 20));
    EXPECT_EQ("lineup(20<1) pitcher(20<1) refresh(20) ", Log()) << "the incoming player now stands at 1";
}

TEST_F(MatchTeamFixture, TransferStatsNeedsBothPlayersAndTheirStatistics)
{
    BuildLineup();
    Game::MatchPlayer* a = m_Team->FindPlayer(1);
    Game::MatchPlayer* b = m_Team->FindPlayer(2);
    m_Controller->TransferStats(b, nullptr, true);
    m_Controller->TransferStats(nullptr, a, false);
    a->m_Stats = nullptr;
    m_Controller->TransferStats(b, a, true);
    EXPECT_EQ("", Log());
    m_Controller->TransferStats(a, b, true);
    EXPECT_EQ("", Log()) << "the incoming player has no statistics";
}

TEST_F(MatchTeamFixture, AvailablePitchersAreUnusedRelieversUnlessThePitcherRuleAllowsAll)
{
    BuildLineup();
    m_Team->FindPlayer(36)->m_Stats->m_LineupPending = false;
    m_Controller->m_State->m_RuleFlag1 = false;
    auto ids = [](ScriptingListOf<Game::MatchPlayer*>* players) {
        std::string text;
        for (int32_t i = 0; i < players->m_Size; ++i)
            text += std::to_string(ScriptListGet(players, i)->get_PlayerId()) + " ";
        return text;
    };
    EXPECT_EQ("35 ", ids(m_Team->GetAvailablePitchers()));
    m_Controller->m_State->m_RuleFlag1 = true;
    EXPECT_EQ("30 31 35 ", ids(m_Team->GetAvailablePitchers()));
    m_Team->FindPlayer(31)->m_Stats = nullptr;
    EXPECT_EQ("30 35 ", ids(m_Team->GetAvailablePitchers())) << "no statistics: not offered";

    // Bench players (field 13) not yet in the match.
    EXPECT_EQ("20 ", ids(m_Team->GetAvailableBatters()));
    m_Team->FindPlayer(20)->m_Stats->m_LineupPending = false;
    EXPECT_EQ("", ids(m_Team->GetAvailableBatters()));

    Game::MatchTeam* empty = Game::MatchNew<Game::MatchTeam>(m_Controller);
    EXPECT_EQ(nullptr, empty->GetAvailablePitchers());
}

TEST_F(MatchTeamFixture, TheLogSortsStablyPitcherAndReplacementsFirstOrBatterFirst)
{
    BuildLineup();
    ASSERT_TRUE(m_Team->Substitute(3, 6));   // 6<3 exchange
    ASSERT_TRUE(m_Team->Substitute(8, 7));   // 7<8 exchange
    ASSERT_TRUE(m_Team->Substitute(4, 20));  // 20<4 replacement
    ASSERT_TRUE(m_Team->Substitute(30, 35));  // 35<30 replacement
    m_Team->SortLogFirst();
    EXPECT_EQ("20<4:1 35<30:1 6<3:2 7<8:2 ", LogKinds());
    // An exchange bringing in the pitcher joins the first group whatever
    // its kind.
    m_Team->FindPlayer(7)->set_Position(1);
    m_Team->SortLogFirst();
    EXPECT_EQ("20<4:1 35<30:1 7<8:2 6<3:2 ", LogKinds());
    // The new batter first, the others keeping their order.
    m_Team->FindPlayer(6)->set_Position(10);
    m_Team->SortLogSecond();
    EXPECT_EQ("6<3:2 20<4:1 35<30:1 7<8:2 ", LogKinds());
}

TEST_F(MatchTeamFixture, ZonesLayAFiveByFiveGridOverTheStrikeZone)
{
    SetRoster({});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    Game::MatchRandom::StrikeZone = NuvexEngine::Rect(5.0f, 0.5f, 0.6f, 0.9f);
    m_Team->BuildZones();
    ScriptingArrayOf<NuvexEngine::Rect>* zones = m_Team->get_PitchZones();
    ASSERT_NE(nullptr, zones);
    ASSERT_EQ(25, zones->Length());
    const float w = 0.2f;
    const float h = 0.3f;
    // The middle cells cover the zone, centred on x = 0.
    EXPECT_NEAR(-0.3f, (*zones)[6].get_xMin(), 1e-5f);
    EXPECT_NEAR(1.4f, (*zones)[6].get_yMax(), 1e-5f);
    EXPECT_NEAR(0.3f, (*zones)[18].get_xMax(), 1e-5f);
    EXPECT_NEAR(0.5f, (*zones)[18].get_yMin(), 1e-5f);
    EXPECT_NEAR(w, (*zones)[12].get_width(), 1e-5f);
    EXPECT_NEAR(h, (*zones)[12].get_height(), 1e-5f);
    // The outer ring is widened by 10 outward only.
    EXPECT_NEAR(-0.5f - 10.0f, (*zones)[0].get_xMin(), 1e-4f);
    EXPECT_NEAR(-0.3f, (*zones)[0].get_xMax(), 1e-5f);
    EXPECT_NEAR(1.7f + 10.0f, (*zones)[0].get_yMax(), 1e-4f);
    EXPECT_NEAR(1.4f, (*zones)[0].get_yMin(), 1e-5f);
    EXPECT_NEAR(0.5f + 10.0f, (*zones)[24].get_xMax(), 1e-4f);
    EXPECT_NEAR(0.2f - 10.0f, (*zones)[24].get_yMin(), 1e-4f);
    EXPECT_NEAR((*zones)[17].get_yMin(), (*zones)[22].get_yMax(), 1e-5f) << "the rows meet";
    EXPECT_NEAR(w + 10.0f, (*zones)[20].get_width(), 1e-4f);
    EXPECT_NEAR(w, (*zones)[22].get_width(), 1e-5f) << "an inner column of the outer row keeps its width";
    m_Team->BuildZones();
    EXPECT_EQ(zones, m_Team->get_PitchZones()) << "rebuilt in place";
}

TEST_F(MatchTeamFixture, CountPitchCountsTheFirstZoneHoldingThePoint)
{
    SetRoster({});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    m_Team->CountPitch(0, 0.0f, 1.0f);
    EXPECT_EQ(0, (*m_Team->m_ZoneCounts)[12]) << "no zones yet";
    Game::MatchRandom::StrikeZone = NuvexEngine::Rect(0.0f, 0.5f, 0.75f, 0.75f);  // cells of 0.25
    m_Team->BuildZones();
    struct Case
    {
        int32_t slot;
        float x;
        float y;
        int32_t zone;  // -1: nothing counted
    };
    const Case cases[] = {
        {0, 0.0f, 0.875f, 12},      // the centre
        {1, -0.125f, 0.75f, 12},    // left and bottom edges belong to the cell
        {2, 0.125f, 0.875f, 13},    // the right edge belongs to the next cell
        {3, 0.0f, 1.0f, 7},         // so does the top edge
        {4, 20.0f, 0.875f, -1},     // outside every zone
        {8, 0.0f, 0.875f, -1},      // no pitch slot
    };
    for (const Case& c : cases)
    {
        std::vector<int32_t> zonesBefore(m_Team->m_ZoneCounts->Begin(), m_Team->m_ZoneCounts->End());
        std::vector<int32_t> slotsBefore(m_Team->m_SlotCounts->Begin(), m_Team->m_SlotCounts->End());
        m_Team->CountPitch(c.slot, c.x, c.y);
        for (int32_t i = 0; i < 25; ++i)
            EXPECT_EQ(zonesBefore[i] + (i == c.zone ? 1 : 0), (*m_Team->m_ZoneCounts)[i]) << c.slot << " zone " << i;
        for (int32_t i = 0; i < 8; ++i)
            EXPECT_EQ(slotsBefore[i] + (i == c.slot && c.zone >= 0 ? 1 : 0), (*m_Team->m_SlotCounts)[i]) << c.slot << " slot " << i;
    }
}

bool MatchTeamTestAllOptionsOn(int32_t)
{
    return true;
}

TEST_F(MatchTeamFixture, UserOptionsHoldOnlyForAHandPlayedUserSide)
{
    ControlTesting::InstallOptions(&MatchTeamTestAllOptionsOn);
    m_Info->m_IsUser = true;
    SetRoster({});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    EXPECT_TRUE(m_Team->UserOption3());
    EXPECT_TRUE(m_Team->UserOption4());
    EXPECT_TRUE(m_Team->UserOption5());
    Install(4, 1);
    EXPECT_TRUE(m_Team->UserOption3());
    EXPECT_FALSE(m_Team->UserOption4()) << "an online kind";
    EXPECT_FALSE(m_Team->UserOption5());
    Install(1, 1);
    m_Team->set_AutoPlay(1);
    EXPECT_FALSE(m_Team->UserOption3());
    EXPECT_FALSE(m_Team->UserOption5());
    m_Team->set_AutoPlay(0);
    m_Team->m_IsUser = false;
    EXPECT_FALSE(m_Team->UserOption3());
    EXPECT_FALSE(m_Team->UserOption4());
    ControlTesting::RemoveOptions();
    m_Team->m_IsUser = true;
    EXPECT_FALSE(m_Team->UserOption3()) << "the option itself is off";
}

TEST_F(MatchTeamFixture, AverageRatingCountsBothArraysAndIsZeroWithoutPlayers)
{
    SetRoster({});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    const float empty = m_Team->AverageRating();
    EXPECT_FALSE(std::isnan(empty));
    EXPECT_EQ(0.0f, empty);
    // 60 bats, 70 bats and pitches (counted twice), 90 pitches: 290 / 4.
    SetRoster({{1, 0, 2, -1, 13, 60}, {2, 1, 3, 0, 1, 70}, {3, -1, 13, 1, 10, 90}});
    ASSERT_TRUE(m_Team->Setup(m_Info));
    EXPECT_FLOAT_EQ(72.5f, m_Team->AverageRating());
}

TEST_F(MatchTeamFixture, PresentationVisitsTheOrderThenTheStaff)
{
    Build({{1, 0, 2}, {2, 1, 3}, {30, -1, 13, 0, 1}});
    for (int32_t id : {2, 30})
    {
        View* view = ScriptNew<View>();
        view->m_Owner = id;
        m_Team->FindPlayer(id)->m_View = view;
    }
    Log().clear();
    m_Team->PauseAnimations();
    m_Team->ResumeAnimations();
    EXPECT_EQ("pause(2) pause(30) resume(2) resume(30) ", Log()) << "player 1 has no view";
    Log().clear();
    m_Team->HideAll();
    EXPECT_EQ("show1(0) show2(0) show30(0) ", Log());

    Log().clear();
    m_Team->GetCurrentBatter()->m_Position = 3;
    m_Team->HideCurrentBatter();
    EXPECT_EQ("", Log()) << "not at the plate";
    m_Team->GetCurrentBatter()->m_Position = 10;
    m_Team->HideCurrentBatter();
    EXPECT_EQ("show1(0) ", Log());
    m_Team->Tick();
}

TEST_F(MatchTeamFixture, UserControlAndRelayAutoPlayComeFromTheFlags)
{
    struct Case
    {
        bool isUser;
        int32_t autoPlay;
        bool allowed;
        bool userControlled;
        bool autoInRelay;
    };
    const Case cases[] = {
        {true, 0, true, true, false},
        {true, 1, true, false, true},
        {true, 1, false, false, false},
        {false, 0, true, false, false},
        {false, 1, true, false, true},
        {false, 2, true, false, false},
    };
    for (const Case& c : cases)
    {
        m_Team->m_IsUser = c.isUser;
        m_Team->set_AutoPlay(c.autoPlay);
        m_Controller->m_State->m_AutoPlayAllowed = c.allowed;
        EXPECT_EQ(c.userControlled, m_Team->IsUserControlled()) << c.isUser << " " << c.autoPlay;
        EXPECT_EQ(c.autoInRelay, m_Team->IsAutoInRelay()) << c.isUser << " " << c.autoPlay << " " << c.allowed;
    }
    m_Team->set_ControlMode(5);
    EXPECT_EQ(5, m_Team->get_ControlMode());
}
}  // namespace MatchTeamTest
