// ServerProtocol's match progress messages: the lineup change, inning
// check, inning and game snapshots, side value and match kind that the
// 77xx, 78xx and 79xx families send with their own opcodes while a kept
// match runs, the shared writers of those snapshots, and the readers and
// skip readers of the match start and resume blocks.
//
// A snapshot never writes a count that disagrees with the entries after
// it: at most 255 item states, tallies or slot records go per block, and
// once the session has taken the packet only what went out leaves the side
// logs and the slot-record mark moves past the records sent; the rest goes
// with the next snapshot. A snapshot the session refused clears nothing.
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kProgressListMax = ServerProtocol::kByteCountMax;
constexpr int32_t kProgressInnings = 12;
constexpr int32_t kProgressNoProgressRecord = 1001;

// How many entries of each side-log list a snapshot wrote.
struct ProgressSent
{
    int32_t homeEarlier = 0;
    int32_t awayEarlier = 0;
    int32_t homeLater = 0;
    int32_t awayLater = 0;
    int32_t tallies = 0;
    int32_t slotRecords = 0;
};

int32_t ProgressCapped(int32_t count)
{
    return count < kProgressListMax ? count : kProgressListMax;
}

// A log's counter changes as item states: (player id, counter, value).
ScriptingListOf<MatchItemState*>* ProgressStatesOf(ScriptingListOf<StatChange*>* changes)
{
    const int32_t count = ProgressCapped(changes != nullptr ? ScriptListCount(changes) : 0);
    ScriptingListOf<MatchItemState*>* states = ScriptListNew<MatchItemState*>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        StatChange* change = ScriptNotNull(ScriptListGet(changes, i));
        ScriptListAdd(states, MatchNew<MatchItemState>(change->m_PlayerId, change->m_Counter, change->m_Value));
    }
    return states;
}

// A log's streak changes as tallies: (player id, streak, current, best).
ScriptingListOf<PlayerTally*>* ProgressTalliesOf(ScriptingListOf<StreakChange*>* changes)
{
    const int32_t count = ProgressCapped(changes != nullptr ? ScriptListCount(changes) : 0);
    ScriptingListOf<PlayerTally*>* tallies = ScriptListNew<PlayerTally*>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        StreakChange* change = ScriptNotNull(ScriptListGet(changes, i));
        ScriptListAdd(tallies, MatchNew<PlayerTally>(change->m_PlayerId, change->m_Streak, change->m_Value.get_Current(), change->m_Value.get_Best()));
    }
    return tallies;
}

template<class E>
void ProgressDropFirst(ScriptingListOf<E>* list, int32_t count)
{
    if (list == nullptr)
        return;
    if (count >= ScriptListCount(list))
    {
        ScriptListClear(list);
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        ScriptListRemoveAt(list, 0);
}

// The item-state blocks (earlier: batter changes, later: pitcher changes;
// home, away, home, away) and the tallies of the player's side.
void ProgressWriteLogs(PacketWriter* writer, ModeSideRecords* progress, ProgressSent& sent)
{
    SideReportRecord* home = ScriptNotNull(progress->m_HomeRecord);
    SideReportRecord* away = ScriptNotNull(progress->m_AwayRecord);
    sent.homeEarlier = ServerProtocol::WriteItemStates(writer, ProgressStatesOf(home->m_ListA));
    sent.awayEarlier = ServerProtocol::WriteItemStates(writer, ProgressStatesOf(away->m_ListA));
    sent.homeLater = ServerProtocol::WriteItemStates(writer, ProgressStatesOf(home->m_ListB));
    sent.awayLater = ServerProtocol::WriteItemStates(writer, ProgressStatesOf(away->m_ListB));
    sent.tallies = ServerProtocol::WritePlayerTallies(writer, ProgressTalliesOf(ScriptNotNull(progress->GetUserSideRecord())->m_ListC));
}

// Outs, strikes, balls; the runners of first to third base with the
// pitcher responsible for each; the pitchers of decision.
void ProgressWriteCountAndBases(PacketWriter* writer, ModeSideRecords* progress)
{
    writer->WriteByte(static_cast<uint8_t>(progress->GetOuts()));
    writer->WriteByte(static_cast<uint8_t>(progress->GetStrikes()));
    writer->WriteByte(static_cast<uint8_t>(progress->GetBalls()));
    for (int32_t position = 11; position <= 13; ++position)
    {
        const RunnerEntry runner = progress->GetRunnerEntry(position);
        writer->WriteInt32(runner.m_PlayerId);
        writer->WriteInt32(runner.m_Value);
    }
    writer->WriteInt32(progress->GetWinningPitcherId());
    writer->WriteInt32(progress->GetLosingPitcherId());
    writer->WriteInt32(progress->GetSavingPitcherId());
}

// Value rows (two zero bytes in the pitching-only kinds 3 and 6), the new
// slot records, the home and the away team's players.
void ProgressWriteTail(PacketWriter* writer, MatchController* controller, ModeSideRecords* progress, ProgressSent& sent)
{
    const int32_t kind = controller->GetModeKind();
    ServerProtocol::WriteValueRows(writer, kind == 3 || kind == 6 ? nullptr : controller->m_ValueRows);
    sent.slotRecords = ServerProtocol::WriteSlotRecords(writer, progress);
    ServerProtocol::WriteTeamPlayers(writer, controller->m_HomeTeam);
    ServerProtocol::WriteTeamPlayers(writer, controller->m_AwayTeam);
}

// Sends; once taken, what went out leaves the logs and the mark moves past
// the slot records sent (to the log's count when all of them went).
ResultCode ProgressSendAndClear(PacketWriter* writer, ModeSideRecords* progress, const ProgressSent& sent)
{
    const int32_t waiting = progress->CountNewPlays();
    const ResultCode result = ServerProtocol::SendPacket(writer, 1);
    if (!result.IsSuccess())
        return result;
    SideReportRecord* home = progress->m_HomeRecord;
    SideReportRecord* away = progress->m_AwayRecord;
    ProgressDropFirst(home->m_ListA, sent.homeEarlier);
    ProgressDropFirst(away->m_ListA, sent.awayEarlier);
    ProgressDropFirst(home->m_ListB, sent.homeLater);
    ProgressDropFirst(away->m_ListB, sent.awayLater);
    ProgressDropFirst(progress->GetUserSideRecord()->m_ListC, sent.tallies);
    // The lists no snapshot carries are cleared as after every report.
    ScriptListClear(progress->GetUserSideRecord() == home ? away->m_ListC : home->m_ListC);
    ScriptListClear(home->m_ListD);
    ScriptListClear(away->m_ListD);
    if (sent.slotRecords < waiting)
        progress->m_PlayMark += sent.slotRecords;
    else
        progress->MarkPlays();
    return result;
}

// The running match's controller with its progress record, or null.
ModeSideRecords* ProgressOfRunningMatch(MatchController*& controller)
{
    controller = MatchContext::get_Controller();
    return controller != nullptr ? controller->m_ModeRecords : nullptr;
}

int32_t ProgressPitchCount(MatchTeam* team)
{
    return ScriptNotNull(ScriptNotNull(team)->GetPitcher())->get_PitchCount();
}

void ProgressLogDifference(const char* what, int32_t reported, int32_t running)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    (*args)[0] = ScriptingStringNew(what);
    (*args)[1] = ScriptBox(reported);
    (*args)[2] = ScriptBox(running);
    GameLog::WarningFormat(ScriptingStringNew("Inning check: the server's {0} {1} differs from the match's {2}"), args);
}

MatchPlayerCard* ProgressReadBaseCard(PacketReader* reader)
{
    MatchPlayerCard* card = ScriptNew<MatchPlayerCard>();
    card->m_InstanceId = reader->ReadInt32();
    card->m_PlayerId = reader->ReadInt32();
    card->m_Value = reader->ReadInt32();
    for (int32_t n = 1; n <= MatchPlayerCard::kByteValueCount; ++n)
        card->SetByteValue(n, reader->ReadByte());
    return card;
}

void ProgressReadCards(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards, bool withGrowth)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<MatchPlayerCard*>* list = ScriptListNew<MatchPlayerCard*>(ServerProtocol::CapacityFor(reader, count, 20));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchPlayerCard* card = ProgressReadBaseCard(reader);
        if (withGrowth)
        {
            for (int32_t g = 0; g < MatchPlayerCard::kGrowthCount; ++g)
                card->SetGrowthValue(g, reader->ReadByte());
            for (int32_t slot = 0; slot < MatchPlayerCard::kGearSlots; ++slot)
                reader->ReadInt32();
        }
        ScriptListAdd(list, card);
    }
    cards = list;
}

void ProgressSkip(PacketReader* reader, int32_t int32s, int32_t bytes)
{
    for (int32_t i = 0; i < int32s; ++i)
        reader->ReadInt32();
    for (int32_t i = 0; i < bytes; ++i)
        reader->ReadByte();
}
}  // namespace

// --- Writers ---------------------------------------------------------------------

int32_t ServerProtocol::WriteItemStates(PacketWriter* writer, ScriptingListOf<MatchItemState*>* states)
{
    const int32_t count = ProgressCapped(states != nullptr ? ScriptListCount(states) : 0);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchItemState* state = ScriptNotNull(ScriptListGet(states, i));
        writer->WriteInt32(state->m_Id);
        writer->WriteByte(static_cast<uint8_t>(state->m_Value1));
        writer->WriteByte(static_cast<uint8_t>(state->m_Value2));
    }
    return count;
}

int32_t ServerProtocol::WritePlayerTallies(PacketWriter* writer, ScriptingListOf<PlayerTally*>* tallies)
{
    const int32_t count = ProgressCapped(tallies != nullptr ? ScriptListCount(tallies) : 0);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerTally* tally = ScriptNotNull(ScriptListGet(tallies, i));
        writer->WriteInt32(tally->m_PlayerId);
        writer->WriteByte(static_cast<uint8_t>(tally->m_Value));
        writer->WriteUInt16(tally->m_TallyA);
        writer->WriteUInt16(tally->m_TallyB);
    }
    return count;
}

int32_t ServerProtocol::WriteSlotRecords(PacketWriter* writer, ModeSideRecords* progress)
{
    const int32_t count = ProgressCapped(ScriptNotNull(progress)->CountNewPlays());
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        PlayLogEvent* event = ScriptNotNull(progress->GetNewPlay(i));
        writer->WriteInt32(event->m_Player);
        writer->WriteByte(static_cast<uint8_t>(event->m_Inning));
        writer->WriteByte(static_cast<uint8_t>(event->m_Half));
        writer->WriteByte(static_cast<uint8_t>(event->m_Type));
        writer->WriteByte(0);
        writer->WriteByte(static_cast<uint8_t>(event->m_PlayerValueA));
        writer->WriteByte(static_cast<uint8_t>(event->m_PlayerValueB));
        writer->WriteByte(static_cast<uint8_t>(event->m_FixedValue));
        writer->WriteByte(static_cast<uint8_t>(event->m_Value));
    }
    return count;
}

void ServerProtocol::WriteValueRows(PacketWriter* writer, MatchValueRowHolder* holder)
{
    const int32_t rows = holder != nullptr ? ProgressCapped(holder->get_Count()) : 0;
    writer->WriteByte(static_cast<uint8_t>(rows));
    for (int32_t r = 0; r < rows; ++r)
    {
        MatchValueRow* row = holder->GetRow(r);
        writer->WriteByte(row->m_Flag1 ? 1 : 0);
        writer->WriteByte(row->m_Flag2 ? 1 : 0);
        for (int32_t v = 0; v < MatchValueRow::kValueCount; ++v)
        {
            writer->WriteInt16(static_cast<int16_t>(row->m_FirstValues->Begin()[v]));
            writer->WriteInt16(static_cast<int16_t>(row->m_SecondValues->Begin()[v]));
        }
    }
    // Every written row's cells (the reader's row index is a byte).
    writer->WriteByte(static_cast<uint8_t>(rows));
    for (int32_t r = 0; r < rows; ++r)
    {
        MatchValueRow* row = holder->GetRow(r);
        writer->WriteByte(static_cast<uint8_t>(r));
        for (int32_t c = 0; c < MatchValueRow::kCellCount; ++c)
            writer->WriteInt16(static_cast<int16_t>(row->m_Cells->Begin()[c]));
    }
}

int32_t ServerProtocol::WriteTeamPlayers(PacketWriter* writer, MatchTeam* team)
{
    ScriptingArrayOf<MatchPlayer*>* staff = team != nullptr ? team->m_PitchingStaff : nullptr;
    std::vector<MatchPlayer*> players;
    const int32_t length = staff != nullptr ? static_cast<int32_t>(staff->Length()) : 0;
    for (int32_t i = 0; i < length && static_cast<int32_t>(players.size()) < kProgressListMax; ++i)
        if (MatchPlayer* player = staff->Begin()[i])
            players.push_back(player);
    writer->WriteByte(static_cast<uint8_t>(players.size()));
    for (MatchPlayer* player : players)
    {
        PlayerRecord* record = player->get_Record();
        writer->WriteInt32(player->get_PlayerId());
        writer->WriteByte(static_cast<uint8_t>(player->get_Fatigue()));
        writer->WriteByte(static_cast<uint8_t>(record != nullptr ? record->get_Condition() : 0));
    }
    return static_cast<int32_t>(players.size());
}

// --- Progress messages ----------------------------------------------------------

ResultCode ServerProtocol::SendLineupChange(uint16_t opcode, uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs)
{
    const int32_t count = pairs != nullptr ? ScriptListCount(pairs) : 0;
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(sideFlag);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        SubstitutionPair* pair = ScriptNotNull(ScriptCast<SubstitutionPair>(ScriptListGet(pairs, i)));
        writer->WriteInt32(pair->m_PlayerOutId);
        writer->WriteInt32(pair->m_PlayerInId);
    }
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseLineupChangeReply(uint16_t opcode, PacketReader* reader)
{
    int32_t side = 0;
    return ParseLineupChangeReply(opcode, reader, side);
}

ResultCode ServerProtocol::ParseLineupChangeReply(uint16_t opcode, PacketReader* reader, int32_t& side)
{
    side = 0;
    EndReply(1, opcode, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const uint8_t sideFlag = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    ScriptingListOf<ScriptingObject*>* pairs = ScriptListNew<ScriptingObject*>(CapacityFor(reader, count, 8));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t outgoing = reader->ReadInt32();
        const int32_t incoming = reader->ReadInt32();
        ScriptListAdd(pairs, static_cast<ScriptingObject*>(MatchNew<SubstitutionPair>(outgoing, incoming)));
    }
    side = sideFlag;
    MatchController* controller = MatchContext::get_Controller();
    if (controller == nullptr)
    {
        GameLog::Warning(ScriptingStringNew("Lineup change reply without a running match"));
        return result;
    }
    // The runners' ids of first to third base (0 for an empty base).
    ScriptingListOf<int32_t>* runners = ScriptListNew<int32_t>(3);
    DefenseGroup* defense = controller->m_Defense;
    for (int32_t position = 11; position <= 13; ++position)
    {
        MatchPlayer* runner = defense != nullptr ? defense->GetPlayerAtPosition(position) : nullptr;
        ScriptListAdd(runners, runner != nullptr ? runner->get_PlayerId() : 0);
    }
    // Side flag 1 is the away team (the controller's side 0), else the home team.
    controller->ApplySubstitutions(sideFlag == 1 ? 0 : 1, pairs, runners);
    return result;
}

ResultCode ServerProtocol::SendInningCheck(uint16_t opcode)
{
    MatchController* controller = nullptr;
    ModeSideRecords* progress = ProgressOfRunningMatch(controller);
    if (progress == nullptr)
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(progress->GetHalf()));
    writer->WriteByte(static_cast<uint8_t>(progress->GetInning()));
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseInningCheckReply(uint16_t opcode, PacketReader* reader)
{
    ModeSideRecords::ClearReportPending();
    EndReply(1, opcode, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    MatchController* controller = nullptr;
    ModeSideRecords* progress = ProgressOfRunningMatch(controller);
    if (progress == nullptr)
        return ResultCode::FromCode(0, kProgressNoProgressRecord);
    const int32_t half = reader->ReadByte();
    const int32_t inning = reader->ReadByte();
    if (half != progress->GetHalf())
        ProgressLogDifference("half", half, progress->GetHalf());
    if (inning != progress->GetInning())
        ProgressLogDifference("inning", inning, progress->GetInning());
    return result;
}

ResultCode ServerProtocol::SendInningSnapshot(uint16_t opcode)
{
    MatchController* controller = nullptr;
    ModeSideRecords* progress = ProgressOfRunningMatch(controller);
    if (progress == nullptr)
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    ProgressSent sent;
    writer->WriteByte(static_cast<uint8_t>(progress->GetInning()));
    writer->WriteByte(static_cast<uint8_t>(progress->GetHalf()));
    writer->WriteInt16(static_cast<int16_t>(progress->GetRunsThisHalf()));
    writer->WriteByte(0);
    writer->WriteByte(0);
    ProgressWriteLogs(writer, progress, sent);
    writer->WriteInt32(ProgressPitchCount(controller->GetBattingTeam()));
    writer->WriteByte(static_cast<uint8_t>(ScriptNotNull(controller->GetFieldingTeam())->get_BatterIndex()));
    ProgressWriteCountAndBases(writer, progress);
    ProgressWriteTail(writer, controller, progress, sent);
    return ProgressSendAndClear(writer, progress, sent);
}

ResultCode ServerProtocol::SendGameSnapshot(uint16_t opcode)
{
    MatchController* controller = nullptr;
    ModeSideRecords* progress = ProgressOfRunningMatch(controller);
    if (progress == nullptr)
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    ProgressSent sent;
    Scoreboard* board = ScriptNotNull(ScriptNotNull(controller->m_State)->m_Scoreboard);
    // Side 0 is the visiting (away) side, batting in the top halves; an
    // inning outside the maximum is 0.
    for (bool away : {true, false})
        for (int32_t inning = 1; inning <= kProgressInnings; ++inning)
            writer->WriteInt16(static_cast<int16_t>(board->GetInningRuns(inning, away)));
    writer->WriteByte(0);
    writer->WriteByte(0);
    ProgressWriteLogs(writer, progress, sent);
    writer->WriteByte(static_cast<uint8_t>(progress->GetInning()));
    writer->WriteByte(static_cast<uint8_t>(progress->GetHalf()));
    writer->WriteInt16(static_cast<int16_t>(progress->GetRunsThisHalf()));
    writer->WriteInt32(ProgressPitchCount(controller->m_HomeTeam));
    writer->WriteInt32(ProgressPitchCount(controller->m_AwayTeam));
    writer->WriteByte(static_cast<uint8_t>(ScriptNotNull(controller->m_HomeTeam)->get_BatterIndex()));
    writer->WriteByte(static_cast<uint8_t>(ScriptNotNull(controller->m_AwayTeam)->get_BatterIndex()));
    ProgressWriteCountAndBases(writer, progress);
    ProgressWriteTail(writer, controller, progress, sent);
    return ProgressSendAndClear(writer, progress, sent);
}

ResultCode ServerProtocol::SendSideValue(uint16_t opcode, int32_t side)
{
    MatchController* controller = MatchContext::get_Controller();
    if (controller == nullptr)
        return ResultCode::SendFailed();
    MatchTeam* team = side == 0 ? controller->m_HomeTeam : controller->m_AwayTeam;
    const int32_t pitcherId = ScriptNotNull(ScriptNotNull(team)->GetPitcher())->get_PlayerId();
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(side));
    writer->WriteInt32(pitcherId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::SendMatchKind(uint16_t opcode, uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return SendPacket(writer, 1);
}

uint8_t ServerProtocol::SendingKindCode(int32_t kind)
{
    switch (kind)
    {
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

ResultCode ServerProtocol::SendRankedInningSnapshot() { return SendInningSnapshot(7728); }
ResultCode ServerProtocol::SendRankedSideValue(int32_t side) { return SendSideValue(7729, side); }
ResultCode ServerProtocol::SendRankedGameSnapshot() { return SendGameSnapshot(7727); }
ResultCode ServerProtocol::RequestLeagueLineupChange(uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs) { return SendLineupChange(7825, sideFlag, pairs); }
ResultCode ServerProtocol::ParseLeagueLineupChangeReply(PacketReader* reader) { return ParseLineupChangeReply(7825, reader); }
ResultCode ServerProtocol::RequestLeagueInningCheck() { return SendInningCheck(7828); }
ResultCode ServerProtocol::ParseLeagueInningCheckReply(PacketReader* reader) { return ParseInningCheckReply(7828, reader); }
ResultCode ServerProtocol::SendLeagueInningSnapshot() { return SendInningSnapshot(7827); }
ResultCode ServerProtocol::SendLeagueSideValue(int32_t side) { return SendSideValue(7831, side); }
ResultCode ServerProtocol::SendLeagueGameSnapshot() { return SendGameSnapshot(7830); }
ResultCode ServerProtocol::SendLeagueMatchKind(int32_t kind) { return SendMatchKind(7832, SendingKindCode(kind)); }
ResultCode ServerProtocol::RequestSeasonLineupChange(uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs) { return SendLineupChange(7918, sideFlag, pairs); }
ResultCode ServerProtocol::ParseSeasonLineupChangeReply(PacketReader* reader) { return ParseLineupChangeReply(7918, reader); }
ResultCode ServerProtocol::RequestSeasonInningCheck() { return SendInningCheck(7921); }
ResultCode ServerProtocol::ParseSeasonInningCheckReply(PacketReader* reader) { return ParseInningCheckReply(7921, reader); }
ResultCode ServerProtocol::SendSeasonInningSnapshot() { return SendInningSnapshot(7920); }
ResultCode ServerProtocol::SendSeasonSideValue(int32_t side) { return SendSideValue(7924, side); }
ResultCode ServerProtocol::SendSeasonGameSnapshot() { return SendGameSnapshot(7923); }
ResultCode ServerProtocol::SendSeasonMatchKind(int32_t kind) { return SendMatchKind(7925, SendingKindCode(kind)); }

// --- Readers of the start and resume blocks -----------------------------------

void ServerProtocol::ReadPlayerCardsBase(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards) { ProgressReadCards(reader, cards, false); }
void ServerProtocol::ReadPlayerCardsWithGrowth(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards) { ProgressReadCards(reader, cards, true); }
void ServerProtocol::ReadPlayerCardsBaseCopy(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards) { ProgressReadCards(reader, cards, false); }

void ServerProtocol::ReadLineScores(PacketReader* reader, MatchEntry* entry)
{
    const int32_t count = ReadCount16(reader);
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t inning = reader->ReadByte();
        const int32_t side = reader->ReadByte();
        const int32_t runs = reader->ReadInt16();
        // Packed as the entry keeps them: inning low, runs high.
        const int32_t packed = static_cast<int32_t>((static_cast<uint32_t>(runs) << 16) | static_cast<uint32_t>(inning));
        if (side == 0)
            first.push_back(packed);
        else if (side == 1)
            second.push_back(packed);
    }
    ScriptNotNull(entry);
    for (int32_t value : first)
        ScriptListAdd(ScriptNotNull(entry->m_AwaySide)->m_PackedLineScore, value);
    for (int32_t value : second)
        ScriptListAdd(ScriptNotNull(entry->m_HomeSide)->m_PackedLineScore, value);
}

void ServerProtocol::ReadPlayerTallies(PacketReader* reader, ScriptingListOf<PlayerTally*>*& tallies)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<PlayerTally*>* list = ScriptListNew<PlayerTally*>(CapacityFor(reader, count, 9));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t playerId = reader->ReadInt32();
        const int32_t value = reader->ReadByte();
        const uint16_t tallyA = reader->ReadUInt16();
        const uint16_t tallyB = reader->ReadUInt16();
        ScriptListAdd(list, MatchNew<PlayerTally>(playerId, value, tallyA, tallyB));
    }
    tallies = list;
}

void ServerProtocol::ReadIntPair(PacketReader* reader, MatchEntryRunner& pair)
{
    const int32_t first = reader->ReadInt32();
    const int32_t second = reader->ReadInt32();
    pair = MatchEntryRunner{first, second};
}

ResultCode ServerProtocol::SkipByteTriples(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
        ProgressSkip(reader, 1, 2);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::SkipTeamBlock(PacketReader* reader)
{
    reader->ReadInt32();
    reader->ReadString();
    ProgressSkip(reader, 6, 2);
    reader->ReadInt64();
    ProgressSkip(reader, 6, 0);
    ScriptingListOf<MatchPairing*>* pairings = ScriptListNew<MatchPairing*>(0);
    ReadPairings(reader, pairings);
    ScriptingListOf<MatchPlayerCard*>* cards = nullptr;
    ReadPlayerCards(reader, cards);
    int32_t lead = 0;
    ReadLeadValue(reader, lead);
    MatchEntry* dropped = ScriptNew<MatchEntry>();
    ReadStatLines(reader, false, 0, cards, dropped);
    ReadStatLines(reader, true, 0, cards, dropped);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::SkipMatchTeams(PacketReader* reader)
{
    ProgressSkip(reader, 3, 1);
    SkipTeamBlock(reader);
    SkipTeamBlock(reader);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::SkipMatchRecord(PacketReader* reader)
{
    ProgressSkip(reader, 3, 2);
    reader->ReadInt16();
    ProgressSkip(reader, 0, 3);
    ProgressSkip(reader, 2, 4);
    ProgressSkip(reader, 6, 0);
    const int32_t scores = ReadCount16(reader);
    for (int32_t i = 0; i < scores; ++i)
    {
        ProgressSkip(reader, 0, 2);
        reader->ReadUInt16();
    }
    PlayLog* records = nullptr;
    ReadEntryTail(reader, records);
    SkipByteTriples(reader);
    SkipByteTriples(reader);
    for (int32_t block = 0; block < 4; ++block)
    {
        ScriptingListOf<MatchItemState*>* states = nullptr;
        ReadItemStates(reader, states);
    }
    for (int32_t block = 0; block < 2; ++block)
    {
        ScriptingListOf<MatchTriple*>* triples = nullptr;
        ReadRankedTriples(reader, triples);
    }
    ScriptingListOf<PlayerTally*>* tallies = nullptr;
    ReadPlayerTallies(reader, tallies);
    ProgressSkip(reader, 3, 0);
    MatchValueRowHolder* rows = nullptr;
    ReadValueRows(reader, rows);
    return ResultCode::Ok();
}
}  // namespace Game
