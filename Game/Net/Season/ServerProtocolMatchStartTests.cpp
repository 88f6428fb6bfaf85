#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/testing/ItemTableTestSupport.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Data/testing/EveryoneBoostTables.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/Season/testing/SeasonTestBytes.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonBonuses.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeams.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;

namespace
{
using SeasonTesting::S16;
using SeasonTesting::S32;
using SeasonTesting::SB;
using SeasonTesting::SeasonBytes;
using SeasonTesting::SeasonCat;
using SeasonTesting::SeasonOk;

constexpr int32_t kStartUserTeam = 401;
constexpr int32_t kStartOtherTeam = 402;
constexpr int32_t kStartOutsideTeam = 403;
constexpr int32_t kStartSeasonType = 4;
constexpr int32_t kStartUserId = 777;
constexpr int32_t kStartItem = 950;

// A card as the season reply lists it (full) or the league's (base):
// instance, player, value, bytes 1-8 (stamina 50, condition 2, form 3, 0,
// the pitcher position, pitching slot, batter position 4 and order 1),
// then for a full card 21 growth bytes (g + 1) and three gear ids.
SeasonBytes StartCard(int32_t instanceId, int32_t playerId, bool full, int32_t pitcherPosition, int32_t pitcherSlot)
{
    SeasonBytes bytes = SeasonCat({S32(instanceId), S32(playerId), S32(instanceId + 5), SB(50), SB(2), SB(3), SB(0), SB(pitcherPosition), SB(pitcherSlot), SB(4), SB(1)});
    if (!full)
        return bytes;
    for (int32_t g = 0; g < 21; ++g)
        bytes.push_back(static_cast<uint8_t>(g + 1));
    return SeasonCat({bytes, S32(0), S32(0), S32(0)});
}

// One side's cards: the starter (player 1, pitcher 1 in slot 0), a batter.
SeasonBytes StartCards(int32_t base, bool full)
{
    return SeasonCat({SB(2), StartCard(base + 1, 2, full, 1, 0), StartCard(base + 2, 1, full, 255, 255)});
}

// A lead value block holding one kind-0 entry.
SeasonBytes StartLead(int32_t value)
{
    return SeasonCat({SB(1), SB(0), S32(value), SB(0)});
}

struct StartDesc
{
    int32_t kindCode = 1;
    int32_t playersSide = 0;
    int32_t bonusA = 0;
    int32_t bonusB = 0;
    int32_t itemId = 0;
    int32_t itemCount = 0;
    int32_t firstTeam = kStartUserTeam;
    int32_t secondTeam = kStartOtherTeam;
    int32_t firstLead = 0;
    int32_t secondLead = 0;
};

SeasonBytes SeasonStartBytes(const StartDesc& d)
{
    return SeasonCat({SeasonOk(), SB(d.kindCode), SB(d.playersSide), S32(21), S32(22), SB(23), S32(0), S32(d.bonusA), S32(99), S32(d.bonusB), S32(d.itemId), S32(d.itemCount),
                      S32(d.firstTeam), S32(d.secondTeam), SB(31), SB(32), StartCards(100, true), StartCards(200, true), StartLead(d.firstLead), StartLead(d.secondLead)});
}

SeasonBytes LeagueStartBytes(const StartDesc& d)
{
    return SeasonCat({SeasonOk(), SB(d.kindCode), SB(d.playersSide), S32(21), S32(22), SB(23), S32(0), S32(d.itemId), S32(d.itemCount), S32(d.firstTeam), S32(d.secondTeam), SB(31),
                      SB(32), StartCards(100, false), StartCards(200, false)});
}

// A resume reply: the recorded moment (half, inning, outs, each side's
// runs in one line-score entry) with V = 1, kind codes 1 and 2, stadium
// 88, then the season's or the league's blocks, empty but for one tally
// of the player's side.
struct ResumeDesc
{
    int32_t playersSide = 0;
    int32_t half = 0;
    int32_t inning = 5;
    int32_t outs = 1;
    int32_t firstRuns = 0;
    int32_t secondRuns = 0;
    int32_t firstTeam = kStartUserTeam;
    int32_t secondTeam = kStartOtherTeam;
};

SeasonBytes ResumeBytes(const ResumeDesc& d, bool season)
{
    SeasonBytes head = SeasonCat({SeasonOk(), SB(1), SB(1), SB(2), S32(88), S32(21), S32(22), SB(23), SB(d.playersSide)});
    if (season)
        head = SeasonCat({head, S32(0), S32(0), S32(99), S32(0)});
    head = SeasonCat({head, S32(d.firstTeam), S32(d.secondTeam), S32(41), S32(42), SB(31), SB(32), SB(43), SB(44), SB(45), SB(46), SB(d.half), SB(d.inning), SB(d.outs), SB(2), SB(3),
                      StartCards(100, season), StartCards(200, season)});
    if (season)
        head = SeasonCat({head, StartLead(0), StartLead(0)});
    SeasonBytes blocks = SeasonCat({S16(2), SB(1), SB(0), S16(d.firstRuns), SB(1), SB(1), S16(d.secondRuns), SB(0), SB(0), SB(0), SB(0), SB(0), SB(0)});
    // One tally (player 101, value 1, tallies 2 and 3) of the player's side.
    blocks = SeasonCat({blocks, SB(1), S32(101), SB(1), S16(2), S16(3)});
    for (int32_t i = 0; i < 6; ++i)
        blocks = SeasonCat({blocks, S32(i == 0 ? 101 : 0)});
    return SeasonCat({head, blocks, S32(7), S32(8), S32(9), SB(0), SB(0), SB(0)});
}

// The user (team id 777, icon 33) plays team 401 against 402 in a season
// of type 4 and in a league; 403 has rows but is in neither. Teams have
// club rows; ability bonus rows 40 (+1) and 41 (+10); the first value-range
// row's range 2 to 7.
class ServerProtocolMatchStartTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        m_Tables.AddCompletePlayer({.id = 1, .position = 6});
        m_Tables.AddCompletePlayer({.id = 2, .position = 1});
        m_Tables.Load();
        ClearTables();
        for (int32_t team : {kStartUserTeam, kStartOtherTeam, kStartOutsideTeam})
        {
            TeamRowsTesting::AddClub(team, 5000 + team);
            TeamRowsTesting::AddTeam(team, team, 0);
        }
        Game::TeamTable::GetRow(kStartOtherTeam)->m_StadiumId = 66;
        int32_t add = 1;
        for (int32_t id = 40; id <= 41; ++id, add *= 10)
        {
            Game::AbilityBonusRow* row = ScriptNew<Game::AbilityBonusRow>();
            row->m_Id = id;
            for (int32_t g = 0; g < 21; ++g)
                row->m_Values->Set(g, add);
            ScriptListAdd(Game::AbilityBonusTable::get_Instance()->m_Rows, row);
        }
        // Each of them a team bonus (event boost) and a bonus effect (item
        // boost) for every card.
        ASSERT_TRUE(BoostTesting::LoadEveryoneBoosts({40, 41}));
        Game::ValueRangeRow* range = ScriptNew<Game::ValueRangeRow>();
        range->m_Min = 2;
        range->m_Max = 7;
        ScriptListAdd(Game::ValueRangeTable::get_Instance()->m_List, range);
        Game::UserInfo::get_Instance()->set_MyTeamId(kStartUserId);
        Game::UserInfo::get_Instance()->set_ProfileIconId(33);
        Game::Inventory::s_HasItemRow = [](int32_t itemId) { return itemId == kStartItem; };
        ItemTableTesting::ClearItemRows();
        ItemTableTesting::AddItemRows(kStartItem, kStartItem);

        Game::DataHub* hub = Game::DataHub::get_Instance();
        hub->set_Players(ScriptNew<Game::PlayerStore>());
        Game::SeasonHolder* holder = ScriptNew<Game::SeasonHolder>();
        holder->Init();
        hub->set_Seasons(holder);
        for (Game::SeasonState* season : {SeasonOfHolder(), LeagueSeason()})
        {
            season->SetSeason(kStartUserTeam, kStartSeasonType, false);
            Game::SeasonTeams::AddTeam(season, kStartSeasonType, kStartUserTeam, true);
            Game::SeasonTeams::AddTeam(season, kStartSeasonType, kStartOtherTeam, false);
        }
    }
    void TearDown() override
    {
        ClearTables();
        Game::Inventory::s_HasItemRow = nullptr;
        ItemTableTesting::ClearItemRows();
        Game::UserInfo::get_Instance()->set_MyTeamId(0);
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static void ClearTables()
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::ClubTable::get_Instance()->Unload();
        Game::AbilityBonusTable::get_Instance()->Unload();
        BoostTesting::UnloadEveryoneBoosts();
        ScriptListClear(Game::ValueRangeTable::get_Instance()->m_List);
    }
    static Game::PacketReader* Reader(uint16_t opcode, const SeasonBytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    std::vector<std::pair<uint16_t, SeasonBytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, SeasonBytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Game::SeasonState* SeasonOfHolder() { return Game::DataHub::get_Instance()->get_Seasons()->get_Season(); }
    static Game::SeasonState* LeagueSeason() { return Game::LeagueModeState::get_Instance()->get_Season(); }
    static Game::Inventory* Items() { return Game::Inventory::get_Instance(); }
    static Game::TeamInfo* Side(Game::MatchInfo* info, int32_t side) { return info->m_Teams->FindSide(side); }
    // The line-up entry the set-up made of a side's roster slot.
    static Game::PlayerRecord* Roster(Game::MatchInfo* info, int32_t side, int32_t slot) { return (*Side(info, side)->m_Roster)[slot]; }

    // A value of a player's value group; 0 without the group.
    static int32_t Group(Game::PlayerRecord* player, int32_t key, int32_t index)
    {
        Game::AbilitySet* group = player->GetGroup(key);
        return group != nullptr ? group->Get(index) : 0;
    }

    Game::RecordingGameUi m_Ui;
    PlayerRecordTesting::PlayerRecordTables m_Tables;
};

// Both families' start replies by the same table: which parser, which
// season, which bytes.
struct StartFamily
{
    std::string name;
    uint16_t opcode;
    std::function<ResultCode(Game::PacketReader*)> parse;
    std::function<Game::SeasonState*()> season;
    std::function<SeasonBytes(const StartDesc&)> bytes;
};

std::vector<StartFamily> StartFamilies()
{
    return {
        {"season 7915", 7915, ServerProtocol::ParseSeasonGameStartReply, [] { return Game::DataHub::get_Instance()->get_Seasons()->get_Season(); }, SeasonStartBytes},
        {"season 7936", 7936, ServerProtocol::ParseSeasonPostseasonGameStartReply, [] { return Game::DataHub::get_Instance()->get_Seasons()->get_Season(); }, SeasonStartBytes},
        {"league 7821", 7822, ServerProtocol::ParseLeagueGameStartReply, [] { return Game::LeagueModeState::get_Instance()->get_Season(); }, LeagueStartBytes},
        {"league 7864", 7865, ServerProtocol::ParseLeaguePostseasonGameStartReply, [] { return Game::LeagueModeState::get_Instance()->get_Season(); }, LeagueStartBytes},
    };
}

TEST_F(ServerProtocolMatchStartTest, TheLeagueStartRequestsSendKindKeyItemAndTeamsAndAreRefusedWhilePending)
{
    struct Case
    {
        uint16_t opcode;
        std::function<ResultCode()> send;
        SeasonBytes payload;
    };
    const std::vector<Case> cases = {
        {7821, [] { return ServerProtocol::RequestLeagueGameStart(3, 12, 950); }, SeasonCat({SB(2), S32(12), S32(950)})},
        {7864, [] { return ServerProtocol::RequestLeaguePostseasonGameStart(2, 13, 401, 402, 0); }, SeasonCat({SB(1), S32(13), S32(0), S32(402), S32(401)})},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(c.send().IsSuccess()) << c.opcode;
        EXPECT_FALSE(c.send().IsSuccess()) << c.opcode << " refused while pending";
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << c.opcode;
        EXPECT_EQ(c.opcode, sent[0].first);
        EXPECT_EQ(c.payload, sent[0].second) << c.opcode;
    }
}

TEST_F(ServerProtocolMatchStartTest, AStartSetsUpTheNextMatchFromTheCardsByTheRankedMapping)
{
    for (const StartFamily& family : StartFamilies())
    {
        StartDesc desc;
        desc.playersSide = 1;
        const ResultCode result = family.parse(Reader(family.opcode, family.bytes(desc)));
        ASSERT_TRUE(result.IsSuccess()) << family.name << " " << result.m_Detail;
        Game::MatchInfo* info = family.season()->m_NextMatch;
        ASSERT_NE(nullptr, info) << family.name;
        EXPECT_EQ(2, info->m_EntryKey) << family.name << ": kind code 1 received as kind 2";
        EXPECT_EQ(2, info->m_MatchType) << family.name;
        EXPECT_EQ(21, info->m_Rules->m_SecondValue) << family.name;
        EXPECT_EQ(22, info->m_Rules->m_CountRule) << family.name;
        EXPECT_EQ(23, info->m_Rules->m_ThirdValue) << family.name;
        EXPECT_EQ(66, info->m_Rules->m_StadiumId) << family.name << ": the second team's stadium";
        EXPECT_EQ(2, info->m_Rules->m_StartInning) << family.name;
        EXPECT_EQ(7, info->m_Rules->m_InningCount) << family.name;
        ASSERT_NE(nullptr, info->m_Entry) << family.name;
        EXPECT_EQ(2, info->m_Entry->m_RangeValue) << family.name;

        Game::TeamInfo* first = Side(info, 0);
        Game::TeamInfo* second = Side(info, 1);
        ASSERT_NE(nullptr, first) << family.name;
        ASSERT_NE(nullptr, second) << family.name;
        EXPECT_EQ(kStartUserTeam, first->m_TeamId);
        EXPECT_FALSE(first->m_IsUser) << family.name << ": S = 1 names the second side";
        EXPECT_EQ(kStartUserTeam, first->m_OwnerKey);
        EXPECT_TRUE(second->m_IsUser) << family.name;
        EXPECT_EQ(kStartUserId, second->m_OwnerKey) << family.name;
        EXPECT_EQ(31, first->m_LineupValue);
        EXPECT_EQ(32, second->m_LineupValue);
        // The cards through the ranked set-up's mapping: starter slot 0.
        EXPECT_EQ(101, first->GetStartingPitcherInstanceId()) << family.name;
        EXPECT_EQ(201, second->GetStartingPitcherInstanceId()) << family.name;
        Game::PlayerRecord* batter = Roster(info, 1, 1);
        ASSERT_NE(nullptr, batter) << family.name;
        EXPECT_EQ(202, batter->get_InstanceId());
    }
}

TEST_F(ServerProtocolMatchStartTest, ATeamOutsideTheSeasonOrAStrangeItemCountFailsWithItsLocalNumber)
{
    struct Case
    {
        std::string name;
        int32_t firstTeam, secondTeam;
        int32_t itemId;
        int32_t itemCount;  // the reply's count; the inventory holds 2 (1 after the season's unit)
        uint16_t seasonDetail, leagueDetail;
    };
    const Case cases[] = {
        {"first side outside", kStartOutsideTeam, kStartOtherTeam, 0, 0, 1001, 1001},
        {"second side outside", kStartUserTeam, kStartOutsideTeam, 0, 0, 1002, 1002},
        // The season takes a unit first and then checks the count left.
        {"count after the unit", kStartUserTeam, kStartOtherTeam, kStartItem, 1, 0, 1002},
        {"count before the unit", kStartUserTeam, kStartOtherTeam, kStartItem, 2, 1002, 0},
        // The season only takes the unit without a count to check.
        {"no count", kStartUserTeam, kStartOtherTeam, kStartItem, 0, 0, 1002},
    };
    for (const StartFamily& family : StartFamilies())
    {
        const bool season = family.opcode > 7900;
        for (const Case& c : cases)
        {
            Game::Singleton<Game::Inventory>::s_Instance = nullptr;
            Items()->AddOrUpdate(5, kStartItem, 2, 0, 0, 0);
            family.season()->m_NextMatch = nullptr;
            StartDesc desc;
            desc.firstTeam = c.firstTeam;
            desc.secondTeam = c.secondTeam;
            desc.itemId = c.itemId;
            desc.itemCount = c.itemCount;
            const ResultCode result = family.parse(Reader(family.opcode, family.bytes(desc)));
            const uint16_t expected = season ? c.seasonDetail : c.leagueDetail;
            EXPECT_EQ(expected, result.m_Detail) << family.name << ": " << c.name;
            EXPECT_EQ(expected == 0, result.IsSuccess()) << family.name << ": " << c.name;
            EXPECT_EQ(season && c.itemId > 0 ? 1 : 2, Items()->GetSlot(5)->get_Count()) << family.name << ": " << c.name << ": only the season takes a unit";
            Game::MatchInfo* info = family.season()->m_NextMatch;
            if (expected == 0)
                EXPECT_NE(nullptr, info->m_Entry) << family.name << ": " << c.name;
            else if (info != nullptr)
                EXPECT_EQ(nullptr, info->m_Entry) << family.name << ": " << c.name << ": no entry after a failure";
        }
    }
}

TEST_F(ServerProtocolMatchStartTest, AMissingItemFailsWith1001AndItemIdZeroChecksNothing)
{
    for (const StartFamily& family : StartFamilies())
    {
        StartDesc desc;
        desc.itemId = kStartItem;
        desc.itemCount = 1;
        EXPECT_EQ(1001, family.parse(Reader(family.opcode, family.bytes(desc))).m_Detail) << family.name;
        desc.itemId = 0;
        desc.itemCount = 0;
        EXPECT_TRUE(family.parse(Reader(family.opcode, family.bytes(desc))).IsSuccess()) << family.name;
    }
}

TEST_F(ServerProtocolMatchStartTest, ARefusedSetUpFailsWith1004)
{
    // A side without its starter: the second side's cards have no pitcher
    // in slot 0, so the set-up refuses it.
    for (const StartFamily& family : StartFamilies())
    {
        StartDesc desc;
        SeasonBytes bytes = family.bytes(desc);
        const bool full = family.opcode > 7900;
        const SeasonBytes starter = StartCard(201, 2, full, 1, 0);
        const SeasonBytes moved = StartCard(201, 2, full, 1, 3);
        auto at = std::search(bytes.begin(), bytes.end(), starter.begin(), starter.end());
        ASSERT_NE(bytes.end(), at) << family.name;
        std::copy(moved.begin(), moved.end(), at);
        EXPECT_EQ(1004, family.parse(Reader(family.opcode, bytes)).m_Detail) << family.name;
    }
}

TEST_F(ServerProtocolMatchStartTest, TheSeasonLaysLeadValuesOnEachSideAndTheBonusEffectsOnThePlayersSideOnly)
{
    StartDesc desc;
    desc.playersSide = 0;
    desc.bonusA = 40;
    desc.bonusB = 41;
    desc.firstLead = 0;
    desc.secondLead = 40;
    ASSERT_TRUE(ServerProtocol::ParseSeasonGameStartReply(Reader(7915, SeasonStartBytes(desc))).IsSuccess());
    Game::MatchInfo* info = SeasonOfHolder()->m_NextMatch;
    // Growth g + 1 of the wire; the player's side + 1 + 10, the other + 1.
    Game::PlayerRecord* own = Roster(info, 0, 0);
    Game::PlayerRecord* other = Roster(info, 1, 0);
    ASSERT_NE(nullptr, own);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(1 + 11, Group(own, 3, 0));
    EXPECT_EQ(21 + 11, Group(own, 3, 20));
    EXPECT_EQ(1 + 1, Group(other, 3, 0));
}

TEST_F(ServerProtocolMatchStartTest, SeasonCardBonusesSumTheRecordsBonusesAndAddTheClassSet)
{
    Game::SeasonBonuses* bonuses = SeasonOfHolder()->m_Bonuses;
    const int32_t five[] = {5, 5, 5};
    const int32_t seven[] = {7};
    const int32_t classValues[] = {9, 8};
    bonuses->SetBonusValues(1, five, 3);
    bonuses->SetBonusValues(2, seven, 1);
    const int32_t both[] = {1, 2, 3};  // 3 has no values: adds nothing
    bonuses->SetPlayerBonuses(kStartSeasonType, kStartOtherTeam, 2, both, 3);
    const int32_t playerClass = Game::PlayerTable::GetRow(2)->m_GroupCode;
    bonuses->SetClass(playerClass, 6, classValues, 2);
    // Player 1 has a record of another season type only.
    bonuses->SetPlayerBonuses(kStartSeasonType + 1, kStartOtherTeam, 1, both, 1);

    ScriptingListOf<Game::MatchPlayerCard*>* cards = ScriptListNew<Game::MatchPlayerCard*>(3);
    for (int32_t player : {2, 1, 99})
    {
        Game::MatchPlayerCard* card = ScriptNew<Game::MatchPlayerCard>();
        card->m_PlayerId = player;
        ScriptListAdd(cards, card);
    }
    // Player 99's record exists but he has no table row: set 4 only.
    bonuses->SetPlayerBonuses(kStartSeasonType, kStartOtherTeam, 99, both, 1);
    ServerProtocol::ApplySeasonCardBonuses(kStartOtherTeam, cards);

    Game::MatchPlayerCard* bonused = ScriptListGet(cards, 0);
    EXPECT_EQ(12, bonused->GetSetValue(4, 0));
    EXPECT_EQ(5, bonused->GetSetValue(4, 2));
    EXPECT_EQ(0, bonused->GetSetValue(4, 3));
    EXPECT_EQ(9, bonused->GetSetValue(3, 0));
    EXPECT_EQ(8, bonused->GetSetValue(3, 1));
    EXPECT_EQ(6, bonused->m_ClassValue);
    Game::MatchPlayerCard* untouched = ScriptListGet(cards, 1);
    EXPECT_EQ(nullptr, untouched->m_ValueSet4) << "no record of this season type";
    EXPECT_EQ(nullptr, untouched->m_ValueSet3);
    Game::MatchPlayerCard* rowless = ScriptListGet(cards, 2);
    EXPECT_EQ(5, rowless->GetSetValue(4, 0));
    EXPECT_EQ(nullptr, rowless->m_ValueSet3) << "no table row: set 4 only";
    EXPECT_EQ(0, rowless->m_ClassValue);
}

TEST_F(ServerProtocolMatchStartTest, TheOtherSidesCardsCarryTheirSeasonBonusesIntoTheLineup)
{
    const int32_t values[] = {4, 4};
    const int32_t ids[] = {1};
    SeasonOfHolder()->m_Bonuses->SetBonusValues(1, values, 2);
    SeasonOfHolder()->m_Bonuses->SetPlayerBonuses(kStartSeasonType, kStartOtherTeam, 2, ids, 1);
    SeasonOfHolder()->m_Bonuses->SetPlayerBonuses(kStartSeasonType, kStartUserTeam, 2, ids, 1);
    StartDesc desc;
    desc.playersSide = 0;
    ASSERT_TRUE(ServerProtocol::ParseSeasonGameStartReply(Reader(7915, SeasonStartBytes(desc))).IsSuccess());
    Game::MatchInfo* info = SeasonOfHolder()->m_NextMatch;
    EXPECT_EQ(4, Group(Roster(info, 1, 0), 4, 1)) << "the other side's starter";
    EXPECT_EQ(0, Group(Roster(info, 0, 0), 4, 1)) << "the player's own side gets no season bonus";
}

TEST_F(ServerProtocolMatchStartTest, AReplyCutAtAnyLengthRaisesAndLeavesItemAndNextMatchAlone)
{
    for (const StartFamily& family : StartFamilies())
    {
        StartDesc desc;
        desc.itemId = kStartItem;
        desc.itemCount = 0;
        const SeasonBytes whole = family.bytes(desc);
        for (size_t length = 2; length < whole.size(); ++length)
        {
            Game::Singleton<Game::Inventory>::s_Instance = nullptr;
            Items()->AddOrUpdate(5, kStartItem, 2, 0, 0, 0);
            family.season()->m_NextMatch = nullptr;
            const SeasonBytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_NE("nothing raised", NetTesting::Raised([&] { family.parse(Reader(family.opcode, cut)); })) << family.name << " cut at " << length;
            EXPECT_EQ(2, Items()->GetSlot(5)->get_Count()) << family.name << " cut at " << length;
            EXPECT_EQ(nullptr, family.season()->m_NextMatch) << family.name << " cut at " << length;
        }
    }
}
TEST_F(ServerProtocolMatchStartTest, TheSeasonStartListsEachTeamsDecidedGamesOfTheFiveDaysBeforeToday)
{
    Game::SeasonState* season = SeasonOfHolder();
    season->m_Settings->m_Phase = 1;
    season->m_Settings->m_Day = 7;
    Game::GameSchedule* schedule = Game::MatchNew<Game::GameSchedule>(8);
    season->m_LeagueStage->m_Schedule = schedule;
    struct PlayedGame
    {
        int32_t day, away, home, awayScore, homeScore;
        bool played;
    };
    // Day 1 is six days back; day 4 is not played; day 7 is today.
    const PlayedGame games[] = {
        {1, kStartUserTeam, kStartOtherTeam, 9, 0, true},  {2, kStartUserTeam, kStartOtherTeam, 3, 1, true}, {3, kStartOtherTeam, kStartUserTeam, 3, 1, true},
        {4, kStartUserTeam, kStartOtherTeam, 0, 0, false}, {5, kStartOtherTeam, kStartUserTeam, 2, 2, true}, {7, kStartUserTeam, kStartOtherTeam, 5, 5, true},
    };
    int32_t number = 1;
    for (const PlayedGame& g : games)
    {
        Game::ScheduledGame* scheduled = Game::MatchNew<Game::ScheduledGame>(g.day, number++, g.away, g.home, false, 0, 0, 0);
        scheduled->m_AwayScore = g.awayScore;
        scheduled->m_HomeScore = g.homeScore;
        scheduled->m_IsPlayed = g.played;
        schedule->Add(scheduled);
    }
    ASSERT_TRUE(ServerProtocol::ParseSeasonGameStartReply(Reader(7915, SeasonStartBytes(StartDesc{}))).IsSuccess());
    Game::MatchInfo* info = season->m_NextMatch;
    // Days 2, 3 and 5, oldest first: outcome for the user's team 401.
    ASSERT_EQ(3, ScriptListCount(info->m_Side0Results));
    struct Expected
    {
        int32_t teamA, scoreA, scoreB, outcome;
    };
    const Expected expected[] = {{kStartUserTeam, 3, 1, 0}, {kStartOtherTeam, 3, 1, 1}, {kStartOtherTeam, 2, 2, 2}};
    // The match keeps them in its fixed order; find each by its scores.
    for (const Expected& e : expected)
    {
        bool found = false;
        for (int32_t i = 0; i < ScriptListCount(info->m_Side0Results); ++i)
        {
            Game::RecentGameResult* r = ScriptListGet(info->m_Side0Results, i);
            if (r->m_TeamIdA == e.teamA && r->m_ScoreA == e.scoreA && r->m_ScoreB == e.scoreB)
            {
                found = true;
                EXPECT_EQ(e.outcome, r->m_Outcome) << e.teamA << " " << e.scoreA << "-" << e.scoreB;
            }
        }
        EXPECT_TRUE(found) << e.teamA << " " << e.scoreA << "-" << e.scoreB;
    }
    EXPECT_EQ(3, ScriptListCount(info->m_Side1Results)) << "the second team played the same games";
    // The league's start lists none.
    ASSERT_TRUE(ServerProtocol::ParseLeagueGameStartReply(Reader(7821, LeagueStartBytes(StartDesc{}))).IsSuccess());
    EXPECT_EQ(0, ScriptListCount(LeagueSeason()->m_NextMatch->m_Side0Results));
}

// --- Resume (7917, 7823) ------------------------------------------------------

struct ResumeFamily
{
    std::string name;
    bool season;
    int32_t mode, subType;
    std::function<ResultCode(Game::PacketReader*)> parse;
};

std::vector<ResumeFamily> ResumeFamilies()
{
    return {
        {"season 7917", true, 2, 11, ServerProtocol::ParseSeasonGameResumeReply},
        {"league 7823", false, 3, 0, ServerProtocol::ParseLeagueGameResumeReply},
    };
}

Game::SeasonState* ResumeSeason(bool season)
{
    return season ? Game::DataHub::get_Instance()->get_Seasons()->get_Season() : Game::LeagueModeState::get_Instance()->get_Season();
}

TEST_F(ServerProtocolMatchStartTest, AResumeRestoresTheRecordedMomentIntoTheNextMatch)
{
    for (const ResumeFamily& family : ResumeFamilies())
    {
        Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
        ResumeDesc desc;
        desc.playersSide = 1;
        desc.firstRuns = 2;
        desc.secondRuns = 1;
        const ResultCode result = family.parse(Reader(family.season ? 7917 : 7824, ResumeBytes(desc, family.season)));
        ASSERT_TRUE(result.IsSuccess()) << family.name << " " << result.m_Detail;
        Game::MatchInfo* info = ResumeSeason(family.season)->m_NextMatch;
        ASSERT_NE(nullptr, info) << family.name;
        EXPECT_EQ(family.mode, Game::GameModeState::get_Mode()) << family.name;
        EXPECT_EQ(family.subType, Game::GameModeState::get_SubType()) << family.name;
        EXPECT_EQ(info, Game::GameModeState::get_MatchInfo()) << family.name;
        EXPECT_EQ(2, info->m_EntryKey) << family.name;
        EXPECT_EQ(3, info->m_MatchType) << family.name;
        EXPECT_EQ(88, info->m_Rules->m_StadiumId) << family.name << ": the received stadium";
        EXPECT_TRUE(info->m_Rules->m_RuleFlag2) << family.name << ": V = 1";
        Game::MatchEntry* entry = info->m_Entry;
        ASSERT_NE(nullptr, entry) << family.name;
        EXPECT_TRUE(entry->m_ResumeAtBat) << family.name;
        EXPECT_EQ(5, entry->m_Inning);
        EXPECT_EQ(0, entry->m_Half);
        EXPECT_EQ(1, entry->m_Outs);
        EXPECT_EQ(2, entry->m_Strikes);
        EXPECT_EQ(3, entry->m_Balls);
        EXPECT_EQ(41, entry->m_AwaySide->m_SideValue) << family.name;
        EXPECT_EQ(42, entry->m_HomeSide->m_SideValue);
        EXPECT_EQ(43, entry->m_AwaySide->m_FirstByte);
        EXPECT_EQ(44, entry->m_HomeSide->m_FirstByte);
        EXPECT_EQ(45, entry->m_AwaySide->m_SecondByte);
        EXPECT_EQ(46, entry->m_HomeSide->m_SecondByte);
        EXPECT_EQ(2, entry->m_AwaySide->TotalRuns()) << family.name << ": side 0 of the line scores is the first side";
        EXPECT_EQ(1, entry->m_HomeSide->TotalRuns());
        EXPECT_EQ(nullptr, entry->m_AwaySide->m_Tallies) << family.name << ": tallies of the player's side only";
        ASSERT_NE(nullptr, entry->m_HomeSide->m_Tallies) << family.name;
        EXPECT_EQ(1, ScriptListCount(entry->m_HomeSide->m_Tallies));
        EXPECT_EQ(101, entry->m_RunnerOnFirst.m_RunnerId) << family.name;
        EXPECT_EQ(9, (*entry->m_TrailingInts)[2]) << family.name;
        EXPECT_TRUE(Side(info, 1)->m_IsUser) << family.name;
        EXPECT_EQ(201, Side(info, 1)->GetStartingPitcherInstanceId()) << family.name;
    }
    Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
}

TEST_F(ServerProtocolMatchStartTest, ADecidedGameIsRecordedWith1005AndDayStateTwoUnlessTheSeasonIsOver)
{
    struct Case
    {
        std::string name;
        int32_t half, inning, outs, firstRuns, secondRuns;
        bool finished;
        bool decided;
    };
    const Case cases[] = {
        {"top of the ninth, three outs, home ahead", 0, 9, 3, 1, 2, false, true},
        {"top of the ninth, two outs, home ahead", 0, 9, 2, 1, 2, false, false},
        {"top of the ninth, three outs, away ahead", 0, 9, 3, 2, 1, false, false},
        {"bottom of the ninth, home ahead", 1, 9, 0, 1, 2, false, true},
        {"bottom of the ninth, three outs, away ahead", 1, 9, 3, 2, 1, false, true},
        {"bottom of the ninth, runs level", 1, 9, 3, 1, 1, false, false},
        {"bottom of the eighth, home ahead", 1, 8, 3, 1, 2, false, false},
        {"extra innings, home ahead", 1, 11, 1, 3, 4, false, true},
        {"decided but the season is over", 0, 9, 3, 1, 2, true, false},
    };
    for (const ResumeFamily& family : ResumeFamilies())
        for (const Case& c : cases)
        {
            Game::SeasonState* season = ResumeSeason(family.season);
            season->m_NextMatch = nullptr;
            season->SetDayFlag(0);
            season->SetProgressStep(c.finished ? 4 : 2);
            ResumeDesc desc;
            desc.half = c.half;
            desc.inning = c.inning;
            desc.outs = c.outs;
            desc.firstRuns = c.firstRuns;
            desc.secondRuns = c.secondRuns;
            ResultCode result;
            const std::string raised = NetTesting::RaisedMessage([&] { result = family.parse(Reader(family.season ? 7917 : 7824, ResumeBytes(desc, family.season))); });
            ASSERT_EQ("nothing raised", raised) << family.name << ": " << c.name;
            EXPECT_EQ(c.decided ? 1005 : 0, result.m_Detail) << family.name << ": " << c.name;
            EXPECT_EQ(c.decided ? 2 : 0, season->get_DayFlag()) << family.name << ": " << c.name;
            Game::MatchInfo* info = season->m_NextMatch;
            ASSERT_NE(nullptr, info) << family.name << ": " << c.name;
            ASSERT_NE(nullptr, info->m_Entry) << family.name << ": " << c.name;
            ScriptingListOf<Game::MatchEntryPlayer*>* copied = info->m_Entry->m_AwaySide->m_Players;
            EXPECT_EQ(c.decided ? 2 : 0, copied != nullptr ? ScriptListCount(copied) : 0) << family.name << ": " << c.name << ": the cards copied";
            if (c.decided)
            {
                ASSERT_NE(nullptr, info->m_Result) << family.name << ": " << c.name;
                ASSERT_NE(nullptr, info->m_Result->m_Scoreboard) << family.name << ": " << c.name;
                EXPECT_EQ(c.secondRuns, info->m_Result->HomeRuns()) << family.name << ": " << c.name;
                EXPECT_EQ(c.firstRuns, info->m_Result->AwayRuns()) << family.name << ": " << c.name;
            }
        }
    Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
}

TEST_F(ServerProtocolMatchStartTest, AResumeOfATeamOutsideTheSeasonFailsWithItsSideNumber)
{
    for (const ResumeFamily& family : ResumeFamilies())
    {
        ResumeDesc desc;
        desc.firstTeam = kStartOutsideTeam;
        EXPECT_EQ(1001, family.parse(Reader(family.season ? 7917 : 7824, ResumeBytes(desc, family.season))).m_Detail) << family.name;
        desc.firstTeam = kStartUserTeam;
        desc.secondTeam = kStartOutsideTeam;
        EXPECT_EQ(1002, family.parse(Reader(family.season ? 7917 : 7824, ResumeBytes(desc, family.season))).m_Detail) << family.name;
    }
    Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
}

TEST_F(ServerProtocolMatchStartTest, AResumeCutAtAnyLengthRaisesWithTheNextMatchAndTheGameModeAlone)
{
    for (const ResumeFamily& family : ResumeFamilies())
    {
        const SeasonBytes whole = ResumeBytes(ResumeDesc{}, family.season);
        for (size_t length = 2; length < whole.size(); ++length)
        {
            Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
            ResumeSeason(family.season)->m_NextMatch = nullptr;
            const SeasonBytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_NE("nothing raised", NetTesting::Raised([&] { family.parse(Reader(family.season ? 7917 : 7824, cut)); })) << family.name << " cut at " << length;
            EXPECT_EQ(nullptr, ResumeSeason(family.season)->m_NextMatch) << family.name << " cut at " << length;
            EXPECT_EQ(0, Game::GameModeState::get_Mode()) << family.name << " cut at " << length;
        }
    }
}

TEST_F(ServerProtocolMatchStartTest, TheLeagueResumeRequestIsEmptyAndRefusedWhilePending)
{
    ASSERT_TRUE(ServerProtocol::RequestLeagueGameResume().IsSuccess());
    EXPECT_FALSE(ServerProtocol::RequestLeagueGameResume().IsSuccess());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7823, sent[0].first);
    EXPECT_TRUE(sent[0].second.empty());
}
}  // namespace
