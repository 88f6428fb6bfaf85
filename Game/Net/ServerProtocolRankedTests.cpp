#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/LeagueTierTable.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

using Game::LeagueGroupData;
using Game::MatchStoreEntry;
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;

namespace RankedTesting
{
// A stand-in for the match model's stat sheet: its keys and its lines.
class RankedTestSheet : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_Team;
    ScriptingListOf<ScriptingObject*>* m_Batters;
    ScriptingListOf<ScriptingObject*>* m_Pitchers;

    void Construct()
    {
        ScriptingObject::Construct();
        m_Key = 0;
        m_Team = 0;
        m_Batters = ScriptListNew<ScriptingObject*>(4);
        m_Pitchers = ScriptListNew<ScriptingObject*>(4);
    }
};
}  // namespace RankedTesting

NUVEX_SCRIPT_CLASS(RankedTesting::RankedTestSheet, ScriptingObject, NUVEX_GAME_ASSEMBLY, "RankedTesting", "RankedTestSheet");
NUVEX_SCRIPT_FIELD(RankedTesting::RankedTestSheet, m_Key);
NUVEX_SCRIPT_FIELD(RankedTesting::RankedTestSheet, m_Team);
NUVEX_SCRIPT_FIELD(RankedTesting::RankedTestSheet, m_Batters);
NUVEX_SCRIPT_FIELD(RankedTesting::RankedTestSheet, m_Pitchers);

namespace
{
using RankedBytes = std::vector<uint8_t>;
using RankedTesting::RankedTestSheet;

RankedTestSheet* RankedSheet(ScriptingObject*& sheet, int32_t instanceId, int32_t teamId)
{
    if (sheet == nullptr)
    {
        RankedTestSheet* made = ScriptNew<RankedTestSheet>();
        made->m_Key = instanceId;
        made->m_Team = teamId;
        sheet = made;
    }
    return static_cast<RankedTestSheet*>(sheet);
}

template<class Line>
Line* RankedFindOrAdd(ScriptingListOf<ScriptingObject*>* lines, int32_t instanceId, int32_t playerId, int32_t teamId)
{
    for (int32_t i = 0; i < ScriptListCount(lines); ++i)
    {
        Line* line = static_cast<Line*>(ScriptListGet(lines, i));
        if (line->m_InstanceId == instanceId && line->m_PlayerId == playerId)
            return line;
    }
    Line* line = Line::New(instanceId, playerId, teamId);
    ScriptListAdd<ScriptingObject*>(lines, line);
    return line;
}

const Game::LeagueSheetAccess kRankedTestSheets{
    [](ScriptingObject*& sheet, int32_t instanceId, int32_t playerId, int32_t teamId) {
        return RankedFindOrAdd<Game::BatterStatLine>(RankedSheet(sheet, instanceId, teamId)->m_Batters, instanceId, playerId, teamId);
    },
    [](ScriptingObject*& sheet, int32_t instanceId, int32_t playerId, int32_t teamId) {
        return RankedFindOrAdd<Game::PitcherStatLine>(RankedSheet(sheet, instanceId, teamId)->m_Pitchers, instanceId, playerId, teamId);
    },
    [](ScriptingObject* sheet) {
        ScriptListClear(static_cast<RankedTestSheet*>(sheet)->m_Batters);
        ScriptListClear(static_cast<RankedTestSheet*>(sheet)->m_Pitchers);
    }};

// Little-endian payload pieces.
RankedBytes RankedCat(std::initializer_list<RankedBytes> parts)
{
    RankedBytes all;
    for (const RankedBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
RankedBytes RB(int32_t value) { return {static_cast<uint8_t>(value)}; }
RankedBytes R16(int32_t value) { return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)}; }
RankedBytes R32(int32_t value)
{
    RankedBytes bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>((static_cast<uint32_t>(value) >> shift) & 0xFF));
    return bytes;
}
RankedBytes R64(int64_t value)
{
    RankedBytes bytes;
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<uint8_t>((static_cast<uint64_t>(value) >> shift) & 0xFF));
    return bytes;
}
RankedBytes RDouble(double value)
{
    RankedBytes bytes(8);
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}
RankedBytes RText(const std::string& ascii)
{
    RankedBytes bytes = R16(static_cast<int32_t>(ascii.size() * 2));  // the byte length
    for (char c : ascii)
        bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
    return bytes;
}
// A stat entry: the instance id and eighteen counters base+0 .. base+17.
RankedBytes RStats(int32_t instanceId, int32_t base, bool wide)
{
    RankedBytes bytes = R32(instanceId);
    for (int32_t i = 0; i < 18; ++i)
        bytes = RankedCat({bytes, wide ? R32(base + i) : R16(base + i)});
    return bytes;
}
RankedBytes RGame(int32_t userId, double time, bool isNew = false)
{
    return RankedCat({RB(isNew ? 1 : 0), R32(0), R32(userId), R32(userId + 1000), RText("op"), R16(5), R16(3), RB(1), R32(7), RDouble(time)});
}
RankedBytes RSlot(int32_t slot, int32_t value)
{
    return RankedCat({R32(slot), RB(value), R32(300), R16(11), R16(22)});
}

struct RankedStatusParts
{
    int32_t mode = 3;
    RankedBytes pitchers = RB(0);
    RankedBytes batters = RB(0);
    RankedBytes games = RB(0);
    RankedBytes slots = RB(0);
};

RankedBytes RStatus(const RankedStatusParts& parts, uint16_t code = 0)
{
    return RankedCat({R16(code), RB(1), RB(1), R32(77), RB(parts.mode), R32(9), R32(1500), R32(-1), R32(-1), R32(6), R32(3), R32(1),
                      R32(-1), R32(-1), R32(-1), R32(-1), R32(-1), parts.pitchers, parts.batters, parts.games, parts.slots});
}

class ServerProtocolRankedTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        m_Hub = Game::DataHub::get_Instance();
        m_Hub->set_MatchStore(ScriptNew<Game::MatchStore>());
        m_Hub->set_MatchSides(ScriptNew<Game::MatchSides>());
        Game::PairedSlotStore* slots = ScriptNew<Game::PairedSlotStore>();
        slots->m_First = SlotArray(3);
        slots->m_Second = SlotArray(2);
        m_Hub->set_PairedSlots(slots);
        m_Hub->set_Players(ScriptNew<Game::PlayerStore>());
        m_Hub->m_TeamId = 55;
        AddPlayer(101, 9001, 1);
        AddPlayer(201, 9002, 8);
        LeagueGroupData::s_Sheets = kRankedTestSheets;
        Game::LeagueTierTable::get_Instance()->Clear();
    }
    void TearDown() override
    {
        LeagueGroupData::s_Sheets = Game::LeagueSheetAccess{};
        Game::LeagueTierTable::get_Instance()->Clear();
        m_Hub->set_MatchStore(nullptr);
        m_Hub->set_PairedSlots(nullptr);
        m_Hub->set_Players(nullptr);
        m_Hub->set_MatchSides(nullptr);
        m_Hub->m_TeamId = 0;
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static ScriptingArrayOf<Game::PairedSlot*>* SlotArray(int32_t length)
    {
        ScriptingArrayOf<Game::PairedSlot*>* slots = ScriptNewArray<Game::PairedSlot*>(length);
        for (int32_t i = 0; i < length; ++i)
            (*slots)[i] = ScriptNew<Game::PairedSlot>();
        return slots;
    }
    void AddPlayer(int32_t instanceId, int32_t playerId, int32_t position)
    {
        Game::PlayerRow* row = ScriptNew<Game::PlayerRow>();
        row->m_Id = playerId;
        row->m_Position = position;
        // The row is the player's own (no player table is loaded here).
        Game::PlayerRecord* player = Game::PlayerRecord::NewWithRow(instanceId, row);
        player->m_Row = row;
        m_Hub->get_Players()->AddPlayer(Game::PlayerStore::kMainGroup, player);
    }
    static Game::PacketReader* Reply(uint16_t opcode, const RankedBytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    ResultCode Status(const RankedBytes& bytes)
    {
        return ServerProtocol::ParseRankedStatusReply(Reply(7701, bytes), m_Mode, m_MoreFollows, m_Notice);
    }
    std::vector<std::pair<uint16_t, RankedBytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, RankedBytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    MatchStoreEntry* Live() { return m_Hub->get_MatchStore()->get_LiveEntry(); }
    MatchStoreEntry* Async() { return m_Hub->get_MatchStore()->get_AsyncEntry(); }
    static RankedTestSheet* SheetOf(ScriptingObject* sheet) { return static_cast<RankedTestSheet*>(sheet); }
    static std::vector<int32_t> Ids(ScriptingListOf<int32_t>* ids)
    {
        std::vector<int32_t> all;
        for (int32_t i = 0; i < ScriptListCount(ids); ++i)
            all.push_back(ScriptListGet(ids, i));
        return all;
    }
    // The recent games' user ids in slot order (0 for an empty slot).
    static std::vector<int32_t> Games(LeagueGroupData* detail)
    {
        std::vector<int32_t> users;
        for (int32_t i = 0; i < ScriptListCount(detail->m_Slots); ++i)
        {
            Game::StandingRow* row = ScriptListGet(detail->m_Slots, i)->m_Row;
            users.push_back(row != nullptr ? row->m_Team->m_Value : 0);
        }
        return users;
    }

    Game::RecordingGameUi m_Ui;
    Game::DataHub* m_Hub = nullptr;
    uint8_t m_Mode = 0;
    bool m_MoreFollows = false;
    bool m_Notice = false;
};
}  // namespace

// --- The grade -----------------------------------------------------------------

TEST_F(ServerProtocolRankedTest, TheGradeTakesTheFirstMatchingRowOfTheEntrysOwnModeAndKeepsTheOldNameWithoutOne)
{
    Game::LeagueTierTable* table = Game::LeagueTierTable::get_Instance();
    table->AddRow(3, 1, ScriptingStringNew("Bronze"), 0, 999);
    table->AddRow(4, 7, ScriptingStringNew("Async gold"), 1000, 1999);
    table->AddRow(3, 2, ScriptingStringNew("Silver"), 1000, 1999);
    table->AddRow(3, 9, ScriptingStringNew("Shadowed"), 1500, 1500);

    Live()->SetGrade(4, 1500);
    EXPECT_EQ(4, Live()->m_Grade->m_Value);
    EXPECT_EQ(1500, Live()->m_Grade->m_Score);
    EXPECT_EQ(2, Live()->m_Grade->m_Level) << "the first row of mode 3 in table order";
    EXPECT_EQ("Silver", ScriptingStringToUtf8(Live()->m_Grade->m_Name));

    Live()->SetGrade(5, 5000);
    EXPECT_EQ(0, Live()->m_Grade->m_Level) << "no row: level 0";
    EXPECT_EQ("Silver", ScriptingStringToUtf8(Live()->m_Grade->m_Name)) << "no row: the old grade object stays";
    EXPECT_EQ(5000, Live()->m_Grade->m_Score);

    m_Hub->get_MatchStore()->SetGrade(4, 2, 1200);
    EXPECT_EQ(7, Async()->m_Grade->m_Level);
    m_Hub->get_MatchStore()->SetGrade(7, 3, 10);
    EXPECT_EQ(2, Async()->m_Grade->m_Value) << "the store sets modes 3 and 4 only";
}

TEST_F(ServerProtocolRankedTest, TheWinRateAndTheGamesPlayedCountTheDetailsResults)
{
    LeagueGroupData* detail = Live()->m_Detail;
    struct Case
    {
        int32_t wins, losses, draws;
        float rate;
    };
    for (const Case& c : {Case{0, 3, 1, 0.0f}, Case{3, 1, 0, 0.75f}, Case{0, 0, 0, 0.0f}, Case{2, 1, 1, 0.5f}})
    {
        detail->m_Wins = c.wins;
        detail->m_ResultB = c.losses;
        detail->m_ResultC = c.draws;
        EXPECT_FLOAT_EQ(c.rate, detail->GetWinRate());
        EXPECT_EQ(c.wins + c.losses + c.draws, Live()->GetGamesPlayed());
    }
    EXPECT_EQ(3, m_Hub->get_MatchStore()->GetEntry(3)->get_Mode());
    EXPECT_EQ(4, m_Hub->get_MatchStore()->GetEntry(9)->get_Mode()) << "any mode but 3 is the async entry";
}

// --- 7701 ------------------------------------------------------------------------

TEST_F(ServerProtocolRankedTest, AStatusReplyFillsTheLiveEntryInWireOrder)
{
    Game::LeagueTierTable::get_Instance()->AddRow(3, 4, ScriptingStringNew("Gold"), 1000, 2000);
    RankedStatusParts parts;
    parts.pitchers = RankedCat({RB(2), RStats(101, 1, false), RStats(555, 40, false)});
    parts.batters = RankedCat({RB(1), RStats(201, 100, false)});
    parts.games = RankedCat({RB(3), RGame(11, 1.0, true), RGame(12, 3.0), RGame(13, 2.0)});
    parts.slots = RankedCat({RB(2), RSlot(1, 6), RSlot(3, 8)});
    Live()->m_Detail->m_Stage = 5;
    ScriptListAdd(Live()->m_Detail->m_PitcherIds, 999);

    PendingRequestSet::Begin1(7700);
    ASSERT_TRUE(Status(RStatus(parts)).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7700));
    EXPECT_TRUE(m_MoreFollows);
    EXPECT_TRUE(m_Notice);
    EXPECT_EQ(3, m_Mode);

    MatchStoreEntry* entry = Live();
    LeagueGroupData* detail = entry->m_Detail;
    EXPECT_TRUE(entry->m_NoticeFlag);
    EXPECT_EQ(77, m_Hub->get_MatchStore()->m_RankedValue);
    EXPECT_EQ(9, entry->m_Grade->m_Value);
    EXPECT_EQ(1500, entry->m_Grade->m_Score);
    EXPECT_EQ(4, entry->m_Grade->m_Level);
    EXPECT_EQ(6, detail->m_Wins);
    EXPECT_EQ(3, detail->m_ResultB);
    EXPECT_EQ(1, detail->m_ResultC);
    EXPECT_EQ(1, detail->m_Stage) << "the detail was reset";
    EXPECT_EQ((std::vector<int32_t>{101, 555}), Ids(detail->m_PitcherIds)) << "every id, found or not";
    EXPECT_EQ((std::vector<int32_t>{201}), Ids(detail->m_BatterIds));

    RankedTestSheet* sheet = SheetOf(detail->m_Stats);
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ(101, sheet->m_Key) << "made with the first player stored";
    EXPECT_EQ(55, sheet->m_Team);
    ASSERT_EQ(1, ScriptListCount(sheet->m_Pitchers)) << "a player the store lacks gets no line";
    auto* pitcher = static_cast<Game::PitcherStatLine*>(ScriptListGet(sheet->m_Pitchers, 0));
    EXPECT_EQ(9001, pitcher->m_PlayerId);
    EXPECT_EQ(55, pitcher->m_TeamId);
    EXPECT_EQ(1, pitcher->GetStat(0));
    EXPECT_EQ(18, pitcher->GetStat(17)) << "a pitcher keeps all eighteen";
    EXPECT_EQ(1, pitcher->get_PositionCode());
    ASSERT_EQ(1, ScriptListCount(sheet->m_Batters));
    auto* batter = static_cast<Game::BatterStatLine*>(ScriptListGet(sheet->m_Batters, 0));
    EXPECT_EQ(114, batter->GetStat(14));
    EXPECT_EQ(0, batter->GetStat(15)) << "values 16 to 18 are read and dropped";
    EXPECT_EQ(0, batter->GetStat(17));
    EXPECT_EQ(8, batter->get_PositionCode());

    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 12, 13, 11}), Games(detail)) << "empty slots lead, then the latest game";
    Game::StandingRow* newest = ScriptListGet(detail->m_Slots, 9)->m_Row;
    EXPECT_TRUE(newest->m_IsUser);
    EXPECT_EQ(1011, newest->m_Team->m_TeamId);
    EXPECT_EQ("op", ScriptingStringToUtf8(newest->m_Team->m_Name));
    EXPECT_EQ(0, newest->m_Value1);
    EXPECT_EQ(1, newest->m_Value2);  // result
    EXPECT_EQ(5, newest->m_Value3);  // score
    EXPECT_EQ(3, newest->m_Value4);  // opponent's score
    EXPECT_EQ(7, newest->m_Team->m_Extra);

    Game::PairedSlotStore* slots = m_Hub->get_PairedSlots();
    EXPECT_EQ(1, (*slots->m_First)[0]->m_First);
    EXPECT_EQ(6, (*slots->m_First)[0]->m_Second);
    EXPECT_EQ(22, (*slots->m_First)[0]->m_SecondValue);
    EXPECT_EQ(11, (*slots->m_First)[0]->m_FirstValue);
    EXPECT_EQ(300, (*slots->m_First)[0]->m_Amount);
    EXPECT_EQ(-1, (*slots->m_First)[1]->m_Second) << "slot 2 untouched";
    EXPECT_EQ(8, (*slots->m_First)[2]->m_Second);
    EXPECT_EQ(-1, (*slots->m_Second)[0]->m_Second) << "the async slots untouched";
    EXPECT_EQ(0, Async()->m_Detail->m_Wins) << "mode 3 never touches the async entry";
}

TEST_F(ServerProtocolRankedTest, AnEmptyStatusOfAnyOtherModeStillResetsAndFillsTheAsyncEntry)
{
    RankedStatusParts parts;
    parts.mode = 5;
    ScriptListAdd(Async()->m_Detail->m_BatterIds, 3);
    ASSERT_TRUE(Status(RStatus(parts)).IsSuccess());
    EXPECT_EQ(5, m_Mode);
    EXPECT_EQ(6, Async()->m_Detail->m_Wins);
    EXPECT_EQ(9, Async()->m_Grade->m_Value);
    EXPECT_TRUE(Ids(Async()->m_Detail->m_BatterIds).empty());
    EXPECT_EQ(0, Live()->m_Detail->m_Wins);
    EXPECT_EQ(0, Live()->m_Grade->m_Value);
}

TEST_F(ServerProtocolRankedTest, MalformedStatusEntriesStopTheReadWithAClientErrorAndKeepWhatCameBefore)
{
    // More games than the ten slots: the reply is refused whole, before the
    // ladder's data is cleared, so the store keeps what it had.
    for (int32_t count : {11, 12, 255})
    {
        Live()->m_Detail->m_Wins = 2;
        ScriptListAdd(Live()->m_Detail->m_BatterIds, 44);
        RankedStatusParts parts;
        RankedBytes games = RB(static_cast<uint8_t>(count));
        for (int32_t i = 0; i < 11; ++i)
            games = RankedCat({games, RGame(20 + i, i)});
        parts.games = games;
        parts.slots = RankedCat({RB(1), RSlot(1, 6)});
        const ResultCode result = Status(RStatus(parts));
        EXPECT_FALSE(result.IsSuccess()) << count;
        EXPECT_EQ(ServerProtocol::kRankedTooManyGames, result.get_Kind()) << count;
        EXPECT_EQ(2, Live()->m_Detail->m_Wins) << count << ": nothing applied";
        EXPECT_EQ(std::vector<int32_t>{44}, Ids(Live()->m_Detail->m_BatterIds)) << count << ": the data not cleared";
        EXPECT_EQ(-1, (*m_Hub->get_PairedSlots()->m_First)[0]->m_Second) << count << ": no slot record";
        ScriptListClear(Live()->m_Detail->m_BatterIds);
    }
    struct Case
    {
        const char* name;
        int32_t mode;
        int32_t badSlot;
    };
    for (const Case& c : {Case{"slot 0", 3, 0}, Case{"past the live array", 3, 4}, Case{"past the async array", 4, 3}, Case{"negative", 4, -1}})
    {
        RankedStatusParts parts;
        parts.mode = c.mode;
        parts.slots = RankedCat({RB(3), RSlot(1, 9), RSlot(c.badSlot, 7), RSlot(2, 5)});
        const ResultCode result = Status(RStatus(parts));
        EXPECT_EQ(ServerProtocol::kRankedSlotOutside, result.get_Kind()) << c.name;
        ScriptingArrayOf<Game::PairedSlot*>* slots = m_Hub->get_PairedSlots()->GetSlots(c.mode);
        EXPECT_EQ(9, (*slots)[0]->m_Second) << c.name << ": the slot before stays";
        EXPECT_EQ(-1, (*slots)[1]->m_Second) << c.name << ": the slot after is dropped";
        (*slots)[0] = ScriptNew<Game::PairedSlot>();
    }
}

// Every cut of a status reply raises the reader's error and leaves the
// store as it was.
TEST_F(ServerProtocolRankedTest, AStatusReplyCutShortChangesNothing)
{
    RankedStatusParts parts;
    parts.pitchers = RankedCat({RB(1), RStats(101, 1, false)});
    parts.batters = RankedCat({RB(1), RStats(201, 100, false)});
    parts.games = RankedCat({RB(1), RGame(11, 1.0)});
    parts.slots = RankedCat({RB(1), RSlot(1, 6)});
    const RankedBytes whole = RStatus(parts);
    ScriptListAdd(Live()->m_Detail->m_PitcherIds, 42);
    for (size_t cut = 2; cut < whole.size(); ++cut)
    {
        const std::string raised = NetTesting::Raised([&] { Status(RankedBytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut))); });
        EXPECT_EQ("EndOfStreamException", raised) << "cut at " << cut;
        EXPECT_EQ(0, Live()->m_Detail->m_Wins) << "cut at " << cut;
        EXPECT_EQ((std::vector<int32_t>{42}), Ids(Live()->m_Detail->m_PitcherIds)) << "cut at " << cut;
        EXPECT_EQ(nullptr, Live()->m_Detail->m_Stats) << "cut at " << cut;
        EXPECT_EQ(0, m_Hub->get_MatchStore()->m_RankedValue) << "cut at " << cut;
        EXPECT_EQ(-1, (*m_Hub->get_PairedSlots()->m_First)[0]->m_Second) << "cut at " << cut;
    }
}

TEST_F(ServerProtocolRankedTest, AFailedReplyEndsTheMarkAndFillsNothing)
{
    m_Ui.ResetWaitCount();
    PendingRequestSet::Begin1(7700);
    const ResultCode result = Status(R16(10000));
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7700));
    EXPECT_EQ(-1, m_Ui.WaitCount());
    EXPECT_EQ(0, Live()->m_Detail->m_Wins);
    uint8_t mode = 0;
    EXPECT_FALSE(ServerProtocol::ParseRankedHistoryReply(Reply(7704, R16(10000)), mode).IsSuccess());
    EXPECT_FALSE(ServerProtocol::ParseRankedRecordReply(Reply(7710, R16(10000)), mode).IsSuccess());
    EXPECT_FALSE(ServerProtocol::ParseReportSlotMatchReply(Reply(7750, R16(10000))).IsSuccess());
    EXPECT_TRUE(ServerProtocol::Parse7705Reply(Reply(7706, R16(0))).IsSuccess());
    EXPECT_TRUE(ServerProtocol::Parse7707Reply(Reply(7708, R16(0))).IsSuccess());
}

// --- 7702, 7745, 7751 -------------------------------------------------------------

TEST_F(ServerProtocolRankedTest, ARewardNoticeSetsItsModesGradeEvenWithoutAPopup)
{
    Game::LeagueTierTable::get_Instance()->AddRow(4, 3, ScriptingStringNew("Async"), 0, 5000);
    RankedBytes values;
    for (int32_t v : {0, 1200, 8, 4, 5, 6, 7, 8, 9, 10, 11})
        values = RankedCat({values, R32(v)});
    PendingRequestSet::Begin1(7700);
    Game::RankedRewardNotice* notice = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseRankedRewardNotice(Reply(7702, RankedCat({RB(4), RB(2), R32(3), R64(10000000000LL), R32(5), R64(2), values})),
                                                        notice)
                    .IsSuccess());
    EXPECT_TRUE(PendingRequestSet::IsPending1(7700)) << "a notice ends no request";
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(4, notice->m_Mode);
    EXPECT_EQ(0, notice->GetValue(1));
    EXPECT_EQ(11, notice->GetValue(11));
    ASSERT_EQ(2, ScriptListCount(notice->m_Rewards));
    EXPECT_EQ(3, ScriptListGet(notice->m_Rewards, 0)->m_ItemId);
    EXPECT_EQ(10000000000LL, ScriptListGet(notice->m_Rewards, 0)->m_Amount);
    EXPECT_EQ(8, Async()->m_Grade->m_Value) << "the third value is the rank";
    EXPECT_EQ(1200, Async()->m_Grade->m_Score) << "the second the points";
    EXPECT_EQ(3, Async()->m_Grade->m_Level);
    EXPECT_EQ(0, Live()->m_Grade->m_Score);
}

TEST_F(ServerProtocolRankedTest, GradeNoticesOpenTheGradeNoticeScreenWithModeAndPoints)
{
    for (uint16_t opcode : {7745, 7751})
    {
        m_Ui.Calls().clear();
        ASSERT_TRUE(ServerProtocol::ParseGradeChangeNotice(Reply(opcode, RankedCat({RB(4), R32(1234), R32(9)}))).IsSuccess());
        EXPECT_EQ((std::vector<std::string>{"GradeNotice 48 920 4 1234"}), m_Ui.Calls()) << opcode;
    }
    m_Ui.Calls().clear();
    EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ParseGradeChangeNotice(Reply(7745, RankedCat({RB(4), R32(1234)}))); }));
    EXPECT_TRUE(m_Ui.Calls().empty()) << "a cut notice opens nothing";
}

// --- 7704, 7710, 7741 ---------------------------------------------------------------

TEST_F(ServerProtocolRankedTest, AHistoryReplyReplacesAndSortsTheHistoryAndSetsTheFlagForCode101)
{
    uint8_t mode = 0;
    const RankedBytes body = RankedCat({RB(4), R32(6), RB(3), RGame(1, 1.0), RGame(2, 9.0), RGame(3, 5.0)});
    ASSERT_TRUE(ServerProtocol::ParseRankedHistoryReply(Reply(7704, RankedCat({R16(101), body})), mode).IsSuccess());
    LeagueGroupData* detail = Async()->m_Detail;
    EXPECT_EQ(4, mode);
    EXPECT_EQ(6, detail->m_Stage);
    EXPECT_TRUE(detail->m_Closed);
    ASSERT_EQ(3, ScriptListCount(detail->m_Standings));
    EXPECT_EQ(2, ScriptListGet(detail->m_Standings, 0)->m_Row->m_Team->m_Value) << "the latest first";
    EXPECT_EQ(1, ScriptListGet(detail->m_Standings, 2)->m_Row->m_Team->m_Value);

    ASSERT_TRUE(ServerProtocol::ParseRankedHistoryReply(Reply(7704, RankedCat({R16(0), RB(4), R32(2), RB(1), RGame(8, 1.0)})), mode).IsSuccess());
    EXPECT_FALSE(detail->m_Closed) << "code 0 clears the flag";
    EXPECT_EQ(1, ScriptListCount(detail->m_Standings)) << "replaced, not appended";
}

TEST_F(ServerProtocolRankedTest, ARecordReplyFillsTheSummaryEntriesAndTheTotalSheetFromInt32Counters)
{
    RankedBytes summary = RankedCat({R32(5), R32(4), R32(3), R32(2)});
    for (int32_t i = 0; i < 36; ++i)
        summary = RankedCat({summary, R32(70000 + i)});
    RankedBytes entry = RankedCat({R32(31), R32(1), R32(2), R32(3), R32(4)});
    for (int32_t i = 0; i < 36; ++i)
        entry = RankedCat({entry, R32(i)});
    const RankedBytes reply = RankedCat({R16(0), RB(3), summary, RB(1), entry, RB(2), RStats(101, 40000, true), RStats(777, 1, true), RB(1),
                                         RStats(201, 50000, true)});
    uint8_t mode = 0;
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(ServerProtocol::ParseRankedRecordReply(Reply(7710, reply), mode).IsSuccess());
    LeagueGroupData* detail = Live()->m_Detail;
    EXPECT_EQ(3, mode);
    EXPECT_EQ(5, detail->m_Summary->m_Wins);
    EXPECT_EQ(2, detail->m_Summary->m_Value);
    EXPECT_EQ(70000, detail->m_Summary->m_Pitching->GetStat(0));
    EXPECT_EQ(70017, detail->m_Summary->m_Pitching->GetStat(17));
    EXPECT_EQ(70035, detail->m_Summary->m_Batting->GetStat(17)) << "the summary's batter line keeps all eighteen";
    ASSERT_EQ(1, ScriptListCount(detail->m_Members)) << "the entries replaced, not appended";
    EXPECT_EQ(31, ScriptListGet(detail->m_Members, 0)->m_Id);
    EXPECT_EQ(4, ScriptListGet(detail->m_Members, 0)->m_Value);
    RankedTestSheet* sheet = SheetOf(detail->m_SummaryStats);
    ASSERT_NE(nullptr, sheet);
    ASSERT_EQ(1, ScriptListCount(sheet->m_Pitchers));
    EXPECT_EQ(40017, static_cast<Game::PitcherStatLine*>(ScriptListGet(sheet->m_Pitchers, 0))->GetStat(17));
    ASSERT_EQ(1, ScriptListCount(sheet->m_Batters));
    EXPECT_EQ(50014, static_cast<Game::BatterStatLine*>(ScriptListGet(sheet->m_Batters, 0))->GetStat(14));
    EXPECT_EQ(0, static_cast<Game::BatterStatLine*>(ScriptListGet(sheet->m_Batters, 0))->GetStat(15));
    EXPECT_EQ((std::vector<int32_t>{101, 777}), Ids(detail->m_SummaryPitcherIds)) << "a second reply lists its players once";
    EXPECT_EQ((std::vector<int32_t>{201}), Ids(detail->m_SummaryBatterIds));
    EXPECT_EQ(nullptr, detail->m_Stats) << "the current sheet untouched";
}

TEST_F(ServerProtocolRankedTest, PlayerStatsAlwaysHandBackTwoPairsAndFillThoseOfModes3And4)
{
    ScriptingListOf<Game::RankedStatPair*>* pairs = nullptr;
    ServerProtocol::ParsePlayerRankedStatsReply(Reply(7741, R16(10000)), pairs);
    ASSERT_EQ(2, ScriptListCount(pairs)) << "even on a failure";
    EXPECT_FALSE(ScriptListGet(pairs, 0)->m_Filled);

    ASSERT_TRUE(ServerProtocol::ParsePlayerRankedStatsReply(Reply(7741, RankedCat({R16(0), R32(0), RB(2), RB(0)})), pairs).IsSuccess());
    ASSERT_EQ(2, ScriptListCount(pairs));
    EXPECT_FALSE(ScriptListGet(pairs, 1)->m_Filled) << "no entries: two unfilled pairs";

    auto entry = [](int32_t mode, int32_t base) {
        RankedBytes bytes = RB(mode);
        for (int32_t i = 0; i < 18; ++i)
            bytes = RankedCat({bytes, R16(base + i)});
        return bytes;
    };
    for (int32_t kind : {1, 2})
    {
        const RankedBytes reply = RankedCat({R16(0), R32(0), RB(kind), RB(3), entry(4, 100), entry(5, 200), entry(3, 300)});
        ASSERT_TRUE(ServerProtocol::ParsePlayerRankedStatsReply(Reply(7741, reply), pairs).IsSuccess());
        ASSERT_EQ(2, ScriptListCount(pairs));
        Game::RankedStatPair* live = ScriptListGet(pairs, 0);
        Game::RankedStatPair* async = ScriptListGet(pairs, 1);
        EXPECT_TRUE(live->m_Filled);
        EXPECT_EQ(3, live->m_Mode);
        EXPECT_EQ(4, async->m_Mode);
        EXPECT_EQ(kind == 1, live->m_IsPitcher);
        Game::StatLineBase* filled = kind == 1 ? static_cast<Game::StatLineBase*>(live->m_PitcherLine) : live->m_BatterLine;
        Game::StatLineBase* other = kind == 1 ? static_cast<Game::StatLineBase*>(live->m_BatterLine) : live->m_PitcherLine;
        EXPECT_EQ(300, filled->GetStat(0)) << kind;
        EXPECT_EQ(317, filled->GetStat(17)) << kind << ": all eighteen counters";
        EXPECT_EQ(0, other->GetStat(0)) << kind;
    }
}

// --- 7749, 7750 and the requests ------------------------------------------------------

TEST_F(ServerProtocolRankedTest, TheRequestsWriteTheirPayloads)
{
    m_Hub->get_MatchSides()->Set(12, -3);
    m_Hub->get_MatchStore()->m_Setup->m_HomeRuns = 4;
    m_Hub->get_MatchStore()->m_Setup->m_AwayRuns = 7;
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestRankedStatus(4));
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::RequestRankedStatus(3));
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestRankedHistory(3, 1));
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::Request7705(2));
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::Request7707(5));
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestRankedRecord(3));
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestReportSlotMatch(4));
    const std::vector<std::pair<uint16_t, RankedBytes>> expected = {
        {7700, RB(4)},
        {7703, RankedCat({RB(3), R32(1)})},
        {7705, RB(2)},
        {7707, RB(5)},
        {7709, RB(3)},
        {7749, RankedCat({RB(4), R32(12), R32(-3), R16(4), R16(7)})},
    };
    EXPECT_EQ(expected, TakeSent());
    EXPECT_TRUE(PendingRequestSet::IsPending1(7749));
}

TEST_F(ServerProtocolRankedTest, ASlotReportStoresItsRecordForModes3And4Only)
{
    struct Case
    {
        int32_t mode;
        int32_t slot;
        uint16_t kind;
        bool stored;
    };
    for (const Case& c : {Case{4, 2, 0, true}, Case{3, 3, 0, true}, Case{5, 1, 0, false}, Case{3, 0, ServerProtocol::kRankedSlotOutside, false},
                          Case{4, 3, ServerProtocol::kRankedSlotOutside, false}})
    {
        m_Hub->get_PairedSlots()->m_First = SlotArray(3);
        m_Hub->get_PairedSlots()->m_Second = SlotArray(2);
        const ResultCode result = ServerProtocol::ParseReportSlotMatchReply(Reply(7750, RankedCat({R16(0), RB(c.mode), RSlot(c.slot, 4)})));
        EXPECT_EQ(c.kind, result.get_Kind()) << c.mode << "/" << c.slot;
        int32_t stored = 0;
        for (int32_t mode : {3, 4})
        {
            ScriptingArrayOf<Game::PairedSlot*>* slots = m_Hub->get_PairedSlots()->GetSlots(mode);
            for (int32_t i = 0; i < slots->Length(); ++i)
                if ((*slots)[i]->m_Second == 4)
                {
                    ++stored;
                    EXPECT_EQ(c.mode, mode);
                    EXPECT_EQ(c.slot - 1, i);
                    EXPECT_EQ(c.slot, (*slots)[i]->m_First);
                }
        }
        EXPECT_EQ(c.stored ? 1 : 0, stored) << c.mode << "/" << c.slot;
    }
}

// The game-wide dispatch hands 7741 to its parser: the mark ended, the
// indicator hidden, the failure popup only on a failure.
TEST_F(ServerProtocolRankedTest, TheDispatchReadsPlayerStatsThroughTheParser)
{
    struct Case
    {
        RankedBytes reply;
        bool popup;
    };
    for (const Case& c : {Case{RankedCat({R16(0), R32(0), RB(1), RB(1), RB(3), RankedBytes(36, 1)}), false}, Case{R16(10000), true}})
    {
        m_Ui.Calls().clear();
        m_Ui.ResetWaitCount();
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, 7740, true));
        Game::ResponseHandlers::get_Instance()->Dispatch(7741, Reply(7741, c.reply));
        EXPECT_FALSE(PendingRequestSet::IsPending1(7740));
        EXPECT_EQ(0, m_Ui.WaitCount());
        const bool popped = !m_Ui.Calls().empty() && m_Ui.Calls().back().rfind("MessagePopup 0 ", 0) == 0;
        EXPECT_EQ(c.popup, popped);
    }
}
