#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Net/Match/testing/MatchWireBytes.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using MatchWireTesting::Bytes;
using NetTesting::Raised;

namespace MatchProgressTest
{
std::string& Notes()
{
    static std::string s_Notes;
    return s_Notes;
}

class ProgressTeam : public Game::MatchTeam
{
public:
    bool m_Accept;
    int32_t m_Label;  // 0 away, 1 home
    bool Substitute(int32_t outgoing, int32_t incoming) override
    {
        Notes() += "sub" + std::to_string(m_Label) + "(" + std::to_string(outgoing) + "," + std::to_string(incoming) + ")";
        return m_Accept;
    }
    void SortLogFirst() override { Notes() += "fielding" + std::to_string(m_Label) + ";"; }
    void SortLogSecond() override { Notes() += "batting" + std::to_string(m_Label) + ";"; }
};

class ProgressDefense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_Bases[3];
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override
    {
        return position >= 11 && position <= 13 ? m_Bases[position - 11] : nullptr;
    }
    void PlaceRunner(int32_t position, int32_t playerId) override { Notes() += "place(" + std::to_string(position) + "," + std::to_string(playerId) + ")"; }
};

class ProgressRunning : public Game::BaseRunningLogic
{
public:
    void RemoveRunner(int32_t) override {}
};

class ProgressMode : public Game::PlayState
{
public:
    int32_t m_Kind;
    int32_t GetKind() override { return m_Kind; }
};
}  // namespace MatchProgressTest

using namespace MatchProgressTest;

namespace
{
Game::MatchPlayer* ProgressPlayer(int32_t id, int32_t pitchCount, int32_t fatigue, int32_t condition)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_PlayerId = id;
    player->m_PitchCount = pitchCount;
    player->m_Fatigue = fatigue;
    if (condition >= 0)
    {
        player->m_Record = ScriptNew<Game::PlayerRecord>();
        player->m_Record->m_Condition = condition;
    }
    return player;
}

// A running match with its progress record: the away team's staff 111
// (pitching, 40 pitches) and 112, the home team's 211 (55 pitches) and 212;
// the home side is the user's. Innings to 9, top of the first.
class MatchProgressFixture : public NetTesting::SessionFixture
{
protected:
    Game::MatchController* m_Controller = nullptr;
    ProgressTeam* m_Away = nullptr;
    ProgressTeam* m_Home = nullptr;
    ProgressDefense* m_Defense = nullptr;
    ProgressMode* m_Mode = nullptr;
    Game::ModeSideRecords* m_Progress = nullptr;
    Game::Scoreboard* m_Board = nullptr;
    Game::RecordingGameUi m_Ui;

    ProgressTeam* MakeTeam(int32_t side, int32_t base)
    {
        ProgressTeam* team = Game::MatchNew<ProgressTeam>(m_Controller);
        team->m_Label = side;
        team->m_Accept = true;
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
        Game::MatchPlayer* pitcher = ProgressPlayer(base + 11, base == 100 ? 40 : 55, 3, 2);
        (*team->m_PitchingStaff)[0] = pitcher;
        (*team->m_PitchingStaff)[2] = ProgressPlayer(base + 12, 0, 0, -1);
        team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
        team->m_Positions->Set(1, pitcher);
        team->m_Info = ScriptNew<Game::TeamInfo>();
        team->m_Info->m_IsUser = side == 1;
        return team;
    }

    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        Notes().clear();
        m_Controller = ScriptNew<Game::MatchController>();
        Game::MatchController* c = m_Controller;
        c->m_State = ScriptNew<Game::MatchState>();
        m_Board = ScriptNew<Game::Scoreboard>();
        m_Board->Init(1, 9);
        c->m_State->m_Scoreboard = m_Board;
        c->m_ModeSlot = Game::MatchNew<Game::PlayModeSlot>(c);
        m_Mode = ScriptNew<ProgressMode>();
        m_Mode->m_Kind = 12;
        c->m_ModeSlot->m_Mode = m_Mode;
        m_Away = MakeTeam(0, 100);
        m_Home = MakeTeam(1, 200);
        c->m_AwayTeam = m_Away;
        c->m_HomeTeam = m_Home;
        m_Defense = Game::MatchNew<ProgressDefense>(c);
        c->m_Defense = m_Defense;
        c->m_Running = ScriptNew<ProgressRunning>();
        c->m_Decisions = Game::MatchNew<Game::PitchingDecisions>(c);
        c->m_Plays = ScriptNew<Game::PlayLog>();
        m_Progress = Game::MatchNew<Game::ModeSideRecords>(c);
        c->m_ModeRecords = m_Progress;
        Game::MatchContext::s_Controller = c;
    }
    void TearDown() override
    {
        Game::MatchContext::s_Controller = nullptr;
        Game::PitchingDecisions::s_Controller = nullptr;
        Game::ModeSideRecords::ReportPending = false;
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }

    // A runner on a base (1 to 3) with the pitcher responsible for him.
    void PutRunner(int32_t base, int32_t id, int32_t pitcherId)
    {
        Game::MatchPlayer* runner = ProgressPlayer(id, 0, 0, -1);
        runner->m_Stats = ScriptNew<Game::PlayerMatchStats>();
        if (pitcherId != 0)
        {
            runner->m_Stats->m_Faced = ScriptNew<Game::PlayerMatchStats>();
            runner->m_Stats->m_Faced->m_PlayerId = pitcherId;
        }
        m_Defense->m_Bases[base - 1] = runner;
    }
    void AddPlays(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            Game::PlayLogEvent* event = ScriptNew<Game::PlayLogEvent>();
            event->m_Player = 1000 + i;
            event->m_Inning = 1 + i % 9;
            event->m_Half = i & 1;
            event->m_Type = 7;
            event->m_PlayerValueA = 1;
            event->m_PlayerValueB = 2;
            event->m_FixedValue = 99;
            event->m_Value = i & 0xFF;
            m_Controller->m_Plays->Add(event);
        }
    }
    Game::PacketReader* Reader(const std::vector<uint8_t>& bytes, uint16_t opcode = 7000)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    struct Sent
    {
        uint16_t opcode;
        std::vector<uint8_t> payload;
    };
    std::vector<Sent> TakeSent()
    {
        std::vector<Sent> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, std::vector<uint8_t>(item->m_Payload->Begin(), item->m_Payload->Begin() + item->m_Payload->Length())});
        return sent;
    }
    // The one packet sent since the last look.
    Sent TakeOne()
    {
        std::vector<Sent> sent = TakeSent();
        EXPECT_EQ(1u, sent.size());
        return sent.empty() ? Sent{0, {}} : sent[0];
    }
    // What a writer appends to an empty packet.
    std::vector<uint8_t> Written(const std::function<void(Game::PacketWriter*)>& write)
    {
        Game::PacketWriter* writer = ServerProtocol::CreatePacket(7999);
        write(writer);
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::SendPacket(writer, 1));
        return TakeOne().payload;
    }
    size_t LogCount(Game::SideReportRecord* record)
    {
        return static_cast<size_t>(ScriptListCount(record->m_ListA) + ScriptListCount(record->m_ListB) + ScriptListCount(record->m_ListC) +
                                   ScriptListCount(record->m_ListD));
    }
};

// Reads what the snapshots share after the count: the three runner pairs
// and the three pitchers of decision.
struct ProgressBases
{
    Game::MatchEntryRunner runners[3];
    int32_t decisions[3];
};

ProgressBases ReadBases(Game::PacketReader* reader)
{
    ProgressBases bases{};
    for (Game::MatchEntryRunner& runner : bases.runners)
        ServerProtocol::ReadIntPair(reader, runner);
    for (int32_t& id : bases.decisions)
        id = reader->ReadInt32();
    return bases;
}

// The slot records as WriteSlotRecords lays them out: (player, inning, value).
std::vector<std::vector<int32_t>> ReadSlotRecords(Game::PacketReader* reader)
{
    std::vector<std::vector<int32_t>> records(reader->ReadByte());
    for (std::vector<int32_t>& record : records)
    {
        record.push_back(reader->ReadInt32());
        for (int32_t i = 0; i < 8; ++i)
            record.push_back(reader->ReadByte());
    }
    return records;
}

// The players of a team block: (player id, value, condition).
std::vector<std::vector<int32_t>> ReadTeamPlayers(Game::PacketReader* reader)
{
    std::vector<std::vector<int32_t>> players(reader->ReadByte());
    for (std::vector<int32_t>& player : players)
        player = {reader->ReadInt32(), reader->ReadByte(), reader->ReadByte()};
    return players;
}
}  // namespace

TEST_F(MatchProgressFixture, TheInningSnapshotGoesInFieldOrderReadsBackAndEmptiesTheLogsOnceHandedOver)
{
    m_Board->SetInning(3);
    m_Board->SetHalf(1);  // bottom: the home team bats, the away team fields
    m_Board->SetInningRuns(3, 1, 2);
    m_Controller->m_State->m_Outs = 2;
    m_Controller->m_State->m_Strikes = 1;
    m_Controller->m_State->m_Balls = 3;
    m_Away->m_BatterIndex = 6;
    m_Progress->m_HomeRecord->AddA(1, 5, 2, 1);
    m_Progress->m_AwayRecord->AddA(1, 6, 3, 4);
    m_Progress->m_HomeRecord->AddB(1, 211, 9, 12);
    m_Progress->m_HomeRecord->AddC(7, 3, 4 | (9 << 16));
    m_Progress->m_HomeRecord->AddD(1, 1);
    PutRunner(1, 31, 111);
    PutRunner(3, 33, 0);  // a runner without a responsible pitcher: both 0, logged
    Game::PlayerMatchStats* winner = ScriptNew<Game::PlayerMatchStats>();
    winner->m_PlayerId = 211;
    m_Controller->m_Decisions->m_WinningCandidate = winner;
    m_Controller->m_ValueRows = ScriptNew<Game::MatchValueRowHolder>();
    m_Controller->m_ValueRows->AddRow(true, false, nullptr, nullptr);
    m_Controller->m_ValueRows->SetCells(0, 4, 5, 6);
    AddPlays(3);
    m_Progress->m_PlayMark = 1;

    GameLogTesting::Recorder log;
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::SendLeagueInningSnapshot());
    EXPECT_EQ(0, PendingRequestSet::GetCount(1)) << "no mark";
    EXPECT_EQ(0, m_Ui.WaitCount()) << "no indicator";
    const Sent sent = TakeOne();
    EXPECT_EQ(7827, sent.opcode);
    Game::PacketReader* reader = Reader(sent.payload);
    EXPECT_EQ(3, reader->ReadByte());
    EXPECT_EQ(1, reader->ReadByte());
    EXPECT_EQ(2, reader->ReadInt16());
    EXPECT_EQ(0, reader->ReadByte());
    EXPECT_EQ(0, reader->ReadByte());
    ScriptingListOf<Game::MatchItemState*>* blocks[4] = {};
    for (auto*& block : blocks)
        ServerProtocol::ReadItemStates(reader, block);
    ASSERT_EQ(1, ScriptListCount(blocks[0]));
    EXPECT_EQ(5, ScriptListGet(blocks[0], 0)->m_Id) << "home earlier";
    EXPECT_EQ(2, ScriptListGet(blocks[0], 0)->m_Value1);
    EXPECT_EQ(6, ScriptListGet(blocks[1], 0)->m_Id) << "away earlier";
    EXPECT_EQ(211, ScriptListGet(blocks[2], 0)->m_Id) << "home later";
    EXPECT_EQ(12, ScriptListGet(blocks[2], 0)->m_Value2);
    EXPECT_EQ(0, ScriptListCount(blocks[3])) << "away later";
    ScriptingListOf<Game::PlayerTally*>* tallies = nullptr;
    ServerProtocol::ReadPlayerTallies(reader, tallies);
    ASSERT_EQ(1, ScriptListCount(tallies)) << "the user's (home) side";
    EXPECT_EQ(7, ScriptListGet(tallies, 0)->m_PlayerId);
    EXPECT_EQ(3, ScriptListGet(tallies, 0)->m_Value);
    EXPECT_EQ(4, ScriptListGet(tallies, 0)->m_TallyA);
    EXPECT_EQ(9, ScriptListGet(tallies, 0)->m_TallyB);
    EXPECT_EQ(55, reader->ReadInt32()) << "the batting (home) team's pitcher";
    EXPECT_EQ(6, reader->ReadByte()) << "the fielding (away) team's batting-order index";
    EXPECT_EQ(2, reader->ReadByte());
    EXPECT_EQ(1, reader->ReadByte());
    EXPECT_EQ(3, reader->ReadByte());
    const ProgressBases bases = ReadBases(reader);
    EXPECT_EQ(31, bases.runners[0].m_RunnerId);
    EXPECT_EQ(111, bases.runners[0].m_PitcherId);
    EXPECT_EQ(0, bases.runners[1].m_RunnerId);
    EXPECT_EQ(0, bases.runners[2].m_RunnerId);
    EXPECT_EQ(0, bases.runners[2].m_PitcherId);
    EXPECT_EQ(211, bases.decisions[0]);
    EXPECT_EQ(0, bases.decisions[1]);
    Game::MatchValueRowHolder* rows = nullptr;
    ServerProtocol::ReadValueRows(reader, rows);
    ASSERT_EQ(1, rows->get_Count());
    EXPECT_TRUE(rows->GetRow(0)->m_Flag1);
    EXPECT_EQ(6, rows->GetRow(0)->m_Cells->Begin()[2]);
    const std::vector<std::vector<int32_t>> records = ReadSlotRecords(reader);
    ASSERT_EQ(2u, records.size()) << "the records from the mark on";
    EXPECT_EQ((std::vector<int32_t>{1001, 2, 1, 7, 0, 1, 2, 99, 1}), records[0]);
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{211, 3, 2}, {212, 0, 0}}), ReadTeamPlayers(reader)) << "home first";
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{111, 3, 2}, {112, 0, 0}}), ReadTeamPlayers(reader));
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_FALSE(log.Entries().empty()) << "the runner without an entry is logged";

    EXPECT_EQ(0u, LogCount(m_Progress->m_HomeRecord));
    EXPECT_EQ(0u, LogCount(m_Progress->m_AwayRecord));
    EXPECT_EQ(3, m_Progress->m_PlayMark);

    // Right after: empty blocks, no tallies, no slot records.
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendSeasonInningSnapshot());
    const Sent again = TakeOne();
    EXPECT_EQ(7920, again.opcode);
    reader = Reader(again.payload);
    for (int32_t i = 0; i < 6; ++i)  // inning, half, int16 runs, two zero bytes
        reader->ReadByte();
    for (int32_t block = 0; block < 5; ++block)
        EXPECT_EQ(0, reader->ReadByte()) << block;
}

TEST_F(MatchProgressFixture, ASnapshotTheSessionRefusesClearsNothing)
{
    m_Progress->m_AwayRecord->AddB(1, 111, 1, 1);
    AddPlays(2);
    m_Session->CloseAll();
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::SendRankedInningSnapshot());
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::SendRankedGameSnapshot());
    EXPECT_EQ(1u, LogCount(m_Progress->m_AwayRecord));
    EXPECT_EQ(0, m_Progress->m_PlayMark);
    m_Session->Init();
    Game::MatchContext::s_Controller = nullptr;
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::SendLeagueGameSnapshot()) << "no running match";
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MatchProgressFixture, ThePitchingOnlyKindsAndAMatchWithoutRowsSendTwoZeroBytesForTheRows)
{
    m_Controller->m_ValueRows = ScriptNew<Game::MatchValueRowHolder>();
    m_Controller->m_ValueRows->AddRow(true, true, nullptr, nullptr);
    for (int32_t kind : {3, 6, 12})
    {
        m_Mode->m_Kind = kind;
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendInningSnapshot(7728));
        Game::PacketReader* reader = Reader(TakeOne().payload);
        for (int32_t i = 0; i < 6 + 5; ++i)  // the head, the five empty blocks
            reader->ReadByte();
        reader->ReadInt32();
        for (int32_t i = 0; i < 4; ++i)
            reader->ReadByte();
        ReadBases(reader);
        Game::MatchValueRowHolder* rows = nullptr;
        ServerProtocol::ReadValueRows(reader, rows);
        EXPECT_EQ(kind == 12 ? 1 : 0, rows->get_Count()) << kind;
    }
    EXPECT_EQ((std::vector<uint8_t>{0, 0}), Written([](Game::PacketWriter* w) { ServerProtocol::WriteValueRows(w, nullptr); }));
    EXPECT_EQ((std::vector<uint8_t>{0}), Written([](Game::PacketWriter* w) { ServerProtocol::WriteTeamPlayers(w, nullptr); }));
}

TEST_F(MatchProgressFixture, TheGameSnapshotSendsTwelveInningsPerSideWithZeroOutsideTheMaximum)
{
    m_Board->SetInningRuns(1, 0, 2);
    m_Board->SetInningRuns(9, 1, 4);
    m_Board->SetInning(9);
    m_Board->SetHalf(1);
    m_Home->m_BatterIndex = 4;
    m_Away->m_BatterIndex = 8;
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendGameSnapshot(7923));
    const Sent sent = TakeOne();
    EXPECT_EQ(7923, sent.opcode);
    Game::PacketReader* reader = Reader(sent.payload);
    std::vector<int32_t> away;
    std::vector<int32_t> home;
    for (int32_t i = 0; i < 12; ++i)
        away.push_back(reader->ReadInt16());
    for (int32_t i = 0; i < 12; ++i)
        home.push_back(reader->ReadInt16());
    EXPECT_EQ((std::vector<int32_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), away);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0}), home);
    EXPECT_EQ(0, reader->ReadByte());
    EXPECT_EQ(0, reader->ReadByte());
    for (int32_t block = 0; block < 5; ++block)
        EXPECT_EQ(0, reader->ReadByte());
    EXPECT_EQ(9, reader->ReadByte());
    EXPECT_EQ(1, reader->ReadByte());
    EXPECT_EQ(4, reader->ReadInt16());
    EXPECT_EQ(55, reader->ReadInt32()) << "home pitcher";
    EXPECT_EQ(40, reader->ReadInt32()) << "away pitcher";
    EXPECT_EQ(4, reader->ReadByte());
    EXPECT_EQ(8, reader->ReadByte());
    for (int32_t i = 0; i < 3; ++i)
        reader->ReadByte();
    ReadBases(reader);
    Game::MatchValueRowHolder* rows = nullptr;
    ServerProtocol::ReadValueRows(reader, rows);
    EXPECT_TRUE(ReadSlotRecords(reader).empty());
    EXPECT_EQ(2u, ReadTeamPlayers(reader).size());
    EXPECT_EQ(2u, ReadTeamPlayers(reader).size());
    EXPECT_TRUE(reader->get_IsAtEnd());
}

// A count byte never disagrees with the entries after it: at most 255 go
// per block and what did not go stays for the next snapshot.
TEST_F(MatchProgressFixture, MoreThanTwoHundredFiftyFiveEntriesGoOverTwoSnapshotsUnderTrueCounts)
{
    for (int32_t i = 0; i < 300; ++i)
    {
        m_Progress->m_HomeRecord->AddA(i, 1000 + i, 1, 1);
        m_Progress->m_HomeRecord->AddC(1000 + i, 1, 1);
    }
    AddPlays(300);
    m_Progress->m_HomeRecord->AddD(1, 1);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendInningSnapshot(7728));
    Game::PacketReader* reader = Reader(TakeOne().payload);
    for (int32_t i = 0; i < 6; ++i)  // inning, half, int16 runs, two zero bytes
        reader->ReadByte();
    ScriptingListOf<Game::MatchItemState*>* states = nullptr;
    ServerProtocol::ReadItemStates(reader, states);
    EXPECT_EQ(255, ScriptListCount(states));
    EXPECT_EQ(1254, ScriptListGet(states, 254)->m_Id);
    EXPECT_EQ(45, ScriptListCount(m_Progress->m_HomeRecord->m_ListA));
    EXPECT_EQ(1255, ScriptListGet(m_Progress->m_HomeRecord->m_ListA, 0)->m_PlayerId);
    EXPECT_EQ(45, ScriptListCount(m_Progress->m_HomeRecord->m_ListC));
    EXPECT_EQ(0, ScriptListCount(m_Progress->m_HomeRecord->m_ListD));
    EXPECT_EQ(255, m_Progress->m_PlayMark);

    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendInningSnapshot(7728));
    reader = Reader(TakeOne().payload);
    for (int32_t i = 0; i < 6; ++i)  // inning, half, int16 runs, two zero bytes
        reader->ReadByte();
    ServerProtocol::ReadItemStates(reader, states);
    EXPECT_EQ(45, ScriptListCount(states));
    EXPECT_EQ(1255, ScriptListGet(states, 0)->m_Id);
    EXPECT_EQ(0, ScriptListCount(m_Progress->m_HomeRecord->m_ListA));
    EXPECT_EQ(300, m_Progress->m_PlayMark);
}

TEST_F(MatchProgressFixture, AWatermarkAboveTheRecordsSendsNoneAndMovesToTheirCount)
{
    AddPlays(2);
    m_Progress->m_PlayMark = 5;
    const std::vector<uint8_t> written = Written([this](Game::PacketWriter* w) { ServerProtocol::WriteSlotRecords(w, m_Progress); });
    EXPECT_EQ((std::vector<uint8_t>{0}), written);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendInningSnapshot(7728));
    TakeSent();
    EXPECT_EQ(2, m_Progress->m_PlayMark);
}

TEST_F(MatchProgressFixture, TheLineupChangeRefusesWhilePendingAndItsReplyMovesTheReplacedRunner)
{
    auto* pairs = ScriptListNew<ScriptingObject*>(2);
    ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(33, 88)));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestLeagueLineupChange(1, pairs));
    EXPECT_EQ(1, m_Ui.WaitCount());
    const Sent sent = TakeOne();
    EXPECT_EQ(7825, sent.opcode);
    EXPECT_EQ(Bytes().U8(1).U8(1).I32(33).I32(88).data, sent.payload);
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::RequestLeagueLineupChange(1, pairs));
    EXPECT_TRUE(TakeSent().empty());

    // Top half: the away team bats; the runner on third (33) is replaced.
    PutRunner(3, 33, 111);
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::ParseLeagueLineupChangeReply(Reader(Bytes().I16(0).U8(1).U8(1).I32(33).I32(88).data, 7826)));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7825));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ("sub0(33,88)place(13,88)batting0;", Notes());

    // The fielding (home) side: only the team changes.
    Notes().clear();
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::ParseSeasonLineupChangeReply(Reader(Bytes().I16(0).U8(0).U8(1).I32(33).I32(89).data, 7919)));
    EXPECT_EQ("sub1(33,89)fielding1;", Notes());

    // A refused substitution moves no runner; a failure code applies nothing.
    Notes().clear();
    m_Away->m_Accept = false;
    ServerProtocol::ParseLineupChangeReply(7825, Reader(Bytes().I16(0).U8(1).U8(1).I32(33).I32(90).data, 7826));
    EXPECT_EQ("sub0(33,90)batting0;", Notes());
    Notes().clear();
    EXPECT_FALSE(ServerProtocol::ParseLineupChangeReply(7825, Reader(Bytes().I16(10001).U8(1).U8(1).I32(33).I32(90).data, 7826)).IsSuccess());
    EXPECT_EQ("", Notes());
    // A reply cut short applies nothing.
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ParseLineupChangeReply(7825, Reader(Bytes().I16(0).U8(1).U8(2).I32(33).I32(90).data)); }));
    EXPECT_EQ("", Notes());

    for (int32_t i = 0; i < 255; ++i)
        ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(i, i)));
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestSeasonLineupChange(0, pairs)) << "256 pairs do not go under a byte count";
    EXPECT_FALSE(PendingRequestSet::IsPending1(7918));
}

TEST_F(MatchProgressFixture, TheInningCheckClearsTheWaitingFlagFirstAndOnlyLogsADifference)
{
    m_Board->SetInning(4);
    m_Board->SetHalf(1);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestLeagueInningCheck());
    const Sent sent = TakeOne();
    EXPECT_EQ(7828, sent.opcode);
    EXPECT_EQ((std::vector<uint8_t>{1, 4}), sent.payload);
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::RequestLeagueInningCheck());

    Game::ModeSideRecords::ReportPending = true;
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ParseLeagueInningCheckReply(Reader({0x00}, 7829)); }));
    EXPECT_FALSE(Game::ModeSideRecords::ReportPending) << "cleared before the code is read";
    EXPECT_FALSE(PendingRequestSet::IsPending1(7828));

    {
        GameLogTesting::Recorder log;
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::ParseInningCheckReply(7921, Reader({0, 0, 1, 4})));
        EXPECT_TRUE(log.Entries().empty());
    }
    {
        GameLogTesting::Recorder log;
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::ParseSeasonInningCheckReply(Reader({0, 0, 0, 5})));
        EXPECT_EQ(2u, log.Entries().size()) << "half and inning differ: logged, nothing else";
    }
    m_Controller->m_ModeRecords = nullptr;
    const ResultCode missing = ServerProtocol::ParseInningCheckReply(7921, Reader({0, 0, 1, 4}));
    EXPECT_EQ(0, missing.m_Code);
    EXPECT_EQ(1001, missing.m_Detail);
    EXPECT_FALSE(missing.IsSuccess());
}

TEST_F(MatchProgressFixture, SideValueMatchKindAndTheFamilyWrappersUseTheirOpcodes)
{
    struct Case
    {
        std::function<ResultCode()> send;
        uint16_t opcode;
        std::vector<uint8_t> payload;
    };
    const std::vector<Case> cases = {
        {[] { return ServerProtocol::SendRankedSideValue(0); }, 7729, Bytes().U8(0).I32(211).data},
        {[] { return ServerProtocol::SendLeagueSideValue(1); }, 7831, Bytes().U8(1).I32(111).data},
        {[] { return ServerProtocol::SendSeasonSideValue(0); }, 7924, Bytes().U8(0).I32(211).data},
        {[] { return ServerProtocol::SendLeagueMatchKind(0); }, 7832, {0}},
        {[] { return ServerProtocol::SendLeagueMatchKind(2); }, 7832, {1}},
        {[] { return ServerProtocol::SendLeagueMatchKind(3); }, 7832, {2}},
        {[] { return ServerProtocol::SendSeasonMatchKind(1); }, 7925, {0}},
        {[] { return ServerProtocol::SendSeasonMatchKind(7); }, 7925, {0}},
        {[] { return ServerProtocol::SendMatchKind(7999, 9); }, 7999, {9}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ResultCode::Ok(), c.send()) << c.opcode;
        const Sent sent = TakeOne();
        EXPECT_EQ(c.opcode, sent.opcode);
        EXPECT_EQ(c.payload, sent.payload) << c.opcode;
    }
    EXPECT_EQ(0, PendingRequestSet::GetCount(1));
    EXPECT_EQ(0, m_Ui.WaitCount());
    const std::vector<std::pair<std::function<ResultCode()>, uint16_t>> snapshots = {
        {ServerProtocol::SendRankedInningSnapshot, 7728}, {ServerProtocol::SendRankedGameSnapshot, 7727},
        {ServerProtocol::SendLeagueInningSnapshot, 7827}, {ServerProtocol::SendLeagueGameSnapshot, 7830},
        {ServerProtocol::SendSeasonInningSnapshot, 7920}, {ServerProtocol::SendSeasonGameSnapshot, 7923},
        {ServerProtocol::RequestSeasonInningCheck, 7921},
    };
    for (const auto& [send, opcode] : snapshots)
    {
        EXPECT_EQ(ResultCode::Ok(), send()) << opcode;
        EXPECT_EQ(opcode, TakeOne().opcode);
    }
}

TEST_F(MatchProgressFixture, TheWritersLayOutWhatTheReadersReadBack)
{
    auto* states = ScriptListNew<Game::MatchItemState*>(2);
    ScriptListAdd(states, Game::MatchNew<Game::MatchItemState>(70000, 1, 255));
    ScriptListAdd(states, Game::MatchNew<Game::MatchItemState>(-5, 0, 9));
    auto* tallies = ScriptListNew<Game::PlayerTally*>(1);
    ScriptListAdd(tallies, Game::MatchNew<Game::PlayerTally>(42, 7, static_cast<uint16_t>(65535), static_cast<uint16_t>(3)));
    auto* holder = ScriptNew<Game::MatchValueRowHolder>();
    ScriptingArrayOf<int32_t>* first = ScriptNewArray<int32_t>(9);
    ScriptingArrayOf<int32_t>* second = ScriptNewArray<int32_t>(9);
    for (int32_t i = 0; i < 9; ++i)
    {
        first->Begin()[i] = i * 100;
        second->Begin()[i] = -i;
    }
    holder->AddRow(false, true, first, second);
    holder->AddRow(true, false, second, first);
    holder->SetCells(1, 7, 8, -9);
    const std::vector<uint8_t> bytes = Written([&](Game::PacketWriter* w) {
        ServerProtocol::WriteItemStates(w, states);
        ServerProtocol::WritePlayerTallies(w, tallies);
        ServerProtocol::WriteValueRows(w, holder);
    });
    Game::PacketReader* reader = Reader(bytes);
    ScriptingListOf<Game::MatchItemState*>* readStates = nullptr;
    ServerProtocol::ReadItemStates(reader, readStates);
    ASSERT_EQ(2, ScriptListCount(readStates));
    EXPECT_EQ(70000, ScriptListGet(readStates, 0)->m_Id);
    EXPECT_EQ(255, ScriptListGet(readStates, 0)->m_Value2);
    EXPECT_EQ(-5, ScriptListGet(readStates, 1)->m_Id);
    ScriptingListOf<Game::PlayerTally*>* readTallies = nullptr;
    ServerProtocol::ReadPlayerTallies(reader, readTallies);
    ASSERT_EQ(1, ScriptListCount(readTallies));
    EXPECT_EQ(65535, ScriptListGet(readTallies, 0)->m_TallyA);
    EXPECT_EQ(3, ScriptListGet(readTallies, 0)->m_TallyB);
    Game::MatchValueRowHolder* readRows = nullptr;
    ServerProtocol::ReadValueRows(reader, readRows);
    ASSERT_EQ(2, readRows->get_Count());
    EXPECT_FALSE(readRows->GetRow(0)->m_Flag1);
    EXPECT_TRUE(readRows->GetRow(0)->m_Flag2);
    EXPECT_EQ(800, readRows->GetRow(0)->m_FirstValues->Begin()[8]);
    EXPECT_EQ(-8, readRows->GetRow(0)->m_SecondValues->Begin()[8]);
    EXPECT_EQ(-9, readRows->GetRow(1)->m_Cells->Begin()[2]);
    EXPECT_TRUE(reader->get_IsAtEnd());

    // Slot records leave out value 1 (the sequence).
    AddPlays(1);
    EXPECT_EQ(Bytes().U8(1).I32(1000).U8(1).U8(0).U8(7).U8(0).U8(1).U8(2).U8(99).U8(0).data,
              Written([this](Game::PacketWriter* w) { ServerProtocol::WriteSlotRecords(w, m_Progress); }));
}

TEST_F(MatchProgressFixture, StartAndResumeReadersTakeCardsLineScoresTalliesAndPairs)
{
    Bytes base;
    base.U8(1).I32(11).I32(101).I32(-2);
    for (int32_t n = 1; n <= 8; ++n)
        base.U8(n);
    ScriptingListOf<Game::MatchPlayerCard*>* cards = nullptr;
    Game::PacketReader* reader = Reader(Bytes().Append(base).U8(0xEE).data);
    ServerProtocol::ReadPlayerCardsBase(reader, cards);
    EXPECT_EQ(reader->get_Length() - 1, reader->get_Position());
    ASSERT_EQ(1, ScriptListCount(cards));
    EXPECT_EQ(101, ScriptListGet(cards, 0)->m_PlayerId);
    EXPECT_EQ(8, ScriptListGet(cards, 0)->GetByteValue(8));
    EXPECT_EQ(0, ScriptListGet(cards, 0)->GetGrowthValue(0));
    reader = Reader(Bytes().Append(base).U8(0xEE).data);
    ServerProtocol::ReadPlayerCardsBaseCopy(reader, cards);
    EXPECT_EQ(reader->get_Length() - 1, reader->get_Position());

    Bytes grown = base;
    for (int32_t g = 0; g < 21; ++g)
        grown.U8(g + 30);
    grown.I32(1).I32(2).I32(3).U8(0xEE);
    reader = Reader(grown.data);
    ServerProtocol::ReadPlayerCardsWithGrowth(reader, cards);
    EXPECT_EQ(reader->get_Length() - 1, reader->get_Position());
    EXPECT_EQ(50, ScriptListGet(cards, 0)->GetGrowthValue(20));
    EXPECT_EQ(0, ScriptListGet(cards, 0)->GetGearItem(0)) << "the gear ids are read and dropped";

    auto* entry = ScriptNew<Game::MatchEntry>();
    reader = Reader(Bytes().I16(3).U8(1).U8(0).I16(2).U8(2).U8(2).I16(5).U8(4).U8(1).I16(1).data);
    ServerProtocol::ReadLineScores(reader, entry);
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ(2, entry->m_AwaySide->TotalRuns());
    EXPECT_EQ(1, entry->m_HomeSide->TotalRuns());
    EXPECT_EQ(1, ScriptListCount(entry->m_HomeSide->m_PackedLineScore)) << "side 2 skipped";
    EXPECT_EQ(4, ScriptListGet(entry->m_HomeSide->m_PackedLineScore, 0) & 0xFFFF);
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ReadLineScores(Reader(Bytes().I16(-1).data), entry); }));

    Game::MatchEntryRunner pair{};
    ServerProtocol::ReadIntPair(Reader(Bytes().I32(-7).I32(8).data), pair);
    EXPECT_EQ(-7, pair.m_RunnerId);
    EXPECT_EQ(8, pair.m_PitcherId);
}

TEST_F(MatchProgressFixture, SkipReadersConsumeExactlyTheirStructures)
{
    Bytes byteTriples = Bytes().U8(2).I32(1).U8(2).U8(3).I32(4).U8(5).U8(6);
    Bytes team;
    team.I32(1).I16(4).U8('a').U8(0).U8('b').U8(0);
    for (int32_t i = 0; i < 6; ++i)
        team.I32(i);
    team.U8(1).U8(2).I64(3);
    for (int32_t i = 0; i < 6; ++i)
        team.I32(i);
    team.U8(1).U8(0).I32(1).I32(2).I16(3).I16(4).U8(5).F64(6);  // pairings
    team.U8(1).Append(MatchWireTesting::FullCard(11, 101));     // cards
    team.U8(1).U8(0).I32(5).U8(0);                              // lead values
    team.U8(1).Append(MatchWireTesting::StatLine(11, 1, 1));    // batters
    team.U8(0);                                                 // pitchers
    Bytes teams = Bytes().I32(1).I32(2).I32(3).U8(4).Append(team).Append(team);
    Bytes record;
    record.I32(1).I32(2).I32(3).U8(4).U8(5).I16(6).U8(7).U8(8).U8(9).I32(10).I32(11).U8(1).U8(2).U8(3).U8(4);
    for (int32_t i = 0; i < 6; ++i)
        record.I32(i);
    record.I16(1).U8(1).U8(0).I16(3);                                            // line scores
    record.U8(1).I32(1).I32(2).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(9);  // slot records
    record.Append(byteTriples).Append(byteTriples);
    for (int32_t block = 0; block < 4; ++block)
        record.U8(1).I32(block).U8(1).U8(2);
    record.U8(1).I32(1).I32(2).I32(3).U8(0);        // two triple blocks
    record.U8(1).I32(5).U8(1).I16(2).I16(3);        // tallies
    record.I32(1).I32(2).I32(3);
    record.U8(1).Append(MatchWireTesting::ValueRow(1, 1, 1)).U8(1).U8(0).I16(1).I16(2).I16(3);
    const std::vector<std::pair<std::string, std::pair<Bytes, std::function<ResultCode(Game::PacketReader*)>>>> cases = {
        {"byte triples", {byteTriples, ServerProtocol::SkipByteTriples}},
        {"team block", {team, ServerProtocol::SkipTeamBlock}},
        {"match teams", {teams, ServerProtocol::SkipMatchTeams}},
        {"match record", {record, ServerProtocol::SkipMatchRecord}},
    };
    for (const auto& [name, c] : cases)
    {
        Game::PacketReader* reader = Reader(Bytes(c.first).U8(0xEE).data);
        EXPECT_EQ(ResultCode::Ok(), c.second(reader)) << name;
        EXPECT_EQ(reader->get_Length() - 1, reader->get_Position()) << name;
        EXPECT_EQ("EndOfStreamException", Raised([&] {
            std::vector<uint8_t> cut = c.first.data;
            cut.pop_back();
            c.second(Reader(cut));
        })) << name;
    }
}

// Every cut of every progress reply either completes or raises the
// reader's end-of-data error having applied nothing, and always ends the
// request's mark and hides the indicator.
TEST_F(MatchProgressFixture, EveryTruncationOfAProgressReplyRaisesOrCompletesAndAppliesNothingWhenItRaises)
{
    PutRunner(3, 33, 111);
    std::set<uint16_t> seeded;
    for (const NetTesting::ReplySeed& seed : NetTesting::MatchProgressReplySeeds())
    {
        seeded.insert(seed.opcode);
        const uint16_t request = static_cast<uint16_t>(seed.opcode - 1);
        const bool lineup = seed.opcode == 7826 || seed.opcode == 7919;
        for (size_t cut = 0; cut <= seed.payload.size(); ++cut)
        {
            Notes().clear();
            m_Ui.ResetWaitCount();
            PendingRequestSet::Begin1(request);
            const std::vector<uint8_t> part(seed.payload.begin(), seed.payload.begin() + static_cast<std::ptrdiff_t>(cut));
            const std::string raised = Raised([&] {
                if (lineup)
                    ServerProtocol::ParseLineupChangeReply(request, Reader(part, seed.opcode));
                else
                    ServerProtocol::ParseInningCheckReply(request, Reader(part, seed.opcode));
            });
            EXPECT_FALSE(PendingRequestSet::IsPending1(request)) << seed.name << " cut at " << cut;
            EXPECT_EQ(-1, m_Ui.WaitCount()) << seed.name << " cut at " << cut;
            if (raised != "nothing raised")
            {
                EXPECT_EQ("EndOfStreamException", raised) << seed.name << " cut at " << cut;
                EXPECT_EQ("", Notes()) << seed.name << " cut at " << cut;
            }
        }
    }
    EXPECT_EQ((std::set<uint16_t>{7826, 7829, 7919, 7922}), seeded);
}

NUVEX_SCRIPT_CLASS(MatchProgressTest::ProgressTeam, Game::MatchTeam, NUVEX_GAME_ASSEMBLY, "MatchProgressTest", "ProgressTeam");
NUVEX_SCRIPT_CLASS(MatchProgressTest::ProgressDefense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "MatchProgressTest", "ProgressDefense");
NUVEX_SCRIPT_CLASS(MatchProgressTest::ProgressRunning, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "MatchProgressTest", "ProgressRunning");
NUVEX_SCRIPT_CLASS(MatchProgressTest::ProgressMode, Game::PlayState, NUVEX_GAME_ASSEMBLY, "MatchProgressTest", "ProgressMode");
