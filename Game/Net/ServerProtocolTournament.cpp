#include <string>
#include <vector>
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include <algorithm>
#include "Game/Core/GameOptions.h"
#include "Game/Core/OleDate.h"
#include "Game/Data/Tournament/TournamentMatchCard.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/Tournament/TournamentTableRows.h"
#include "Game/Data/Tournament/TournamentUtil.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
struct TournamentEntryPosition
{
    int32_t teamId;
    int32_t round;
    int32_t slot;
};

// The fixture result of 12022 with the winner's next pairing.
struct TournamentResultFields
{
    int32_t round;
    int32_t pairingId;
    int32_t winner;
    uint8_t kind;
    int16_t scoreA;
    int16_t scoreB;
    int16_t extraA;
    int16_t extraB;
    int32_t nextRound;
    int32_t nextPairingId;
    uint8_t side;
};

void TournamentReadPositions(PacketReader* reader, std::vector<TournamentEntryPosition>& positions)
{
    const int32_t count = reader->ReadByte();
    positions.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        TournamentEntryPosition p{};
        p.teamId = reader->ReadInt32();
        p.round = reader->ReadInt32();
        p.slot = reader->ReadInt32();
        positions.push_back(p);
    }
}

void TournamentApplyPositions(const std::vector<TournamentEntryPosition>& positions, TournamentEntryList* entries)
{
    for (const TournamentEntryPosition& p : positions)
    {
        if (TournamentEntry* entry = entries != nullptr ? entries->FindByTeamId(p.teamId) : nullptr)
        {
            entry->m_ReachedRound = p.round;
            entry->m_Slot = p.slot;
        }
    }
}

ScriptingListOf<TournamentPairing*>* TournamentReadPairings(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<TournamentPairing*>* read = ScriptListNew<TournamentPairing*>(ServerProtocol::CapacityFor(reader, count, 1));
    for (int32_t i = 0; i < count; ++i)
    {
        TournamentPairing* pairing = nullptr;
        ServerProtocol::ReadTournamentPairing(reader, pairing);
        ScriptListAdd(read, pairing);
    }
    return read;
}

bool TournamentOwnsPairing(TournamentPairing* pairing, TournamentEntry* ownEntry)
{
    return ownEntry != nullptr && (pairing->m_SlotA == ownEntry->m_Slot || pairing->m_SlotB == ownEntry->m_Slot);
}

void TournamentApplyPairingUpdates(ScriptingListOf<TournamentPairing*>* read, TournamentGroupList* groups, TournamentEntry* ownEntry)
{
    ScriptNotNull(groups);
    for (int32_t i = 0; i < read->m_Size; ++i)
    {
        TournamentPairing* pairing = read->m_Items->Begin()[i];
        pairing->m_IsOwn = TournamentOwnsPairing(pairing, ownEntry);
        if (TournamentPairing* held = groups->FindPairingById(pairing->m_GroupKey, pairing->m_PairingId))
        {
            held->CopyFrom(pairing);
            continue;
        }
        // As the tournament model files a new pairing: under its key, in a
        // group made when there is none.
        TournamentGroup* group = groups->Find(pairing->m_GroupKey);
        if (group == nullptr)
        {
            group = TournamentGroup::Create(pairing->m_GroupKey);
            groups->AddGroup(group);
        }
        group->AppendPairing(pairing);
    }
    groups->SortAll();
}

TournamentResultFields TournamentReadResult(PacketReader* reader)
{
    TournamentResultFields f{};
    f.round = reader->ReadInt32();
    f.pairingId = reader->ReadInt32();
    f.winner = reader->ReadInt32();
    reader->ReadInt32();
    f.kind = reader->ReadByte();
    f.scoreA = reader->ReadInt16();
    f.scoreB = reader->ReadInt16();
    f.extraA = reader->ReadInt16();
    f.extraB = reader->ReadInt16();
    f.nextRound = reader->ReadInt32();
    f.nextPairingId = reader->ReadInt32();
    f.side = reader->ReadByte();
    return f;
}

void TournamentApplyResult(const TournamentResultFields& f, TournamentGroupList* groups, TournamentEntry* ownEntry)
{
    ScriptNotNull(groups);
    if (TournamentPairing* pairing = groups->FindPairingById(f.round, f.pairingId))
    {
        pairing->SetResult(f.winner, f.scoreA, f.scoreB);
        pairing->SetResultDetail(f.kind, f.extraA, f.extraB);
    }
    // The winner advances even when the decided pairing is not known here.
    if (TournamentPairing* next = groups->FindPairingById(f.nextRound, f.nextPairingId))
    {
        if (f.side != 0)
            next->m_SlotB = f.winner;
        else
            next->m_SlotA = f.winner;
    }
    if (ownEntry != nullptr && f.winner == ownEntry->m_Slot)
        ownEntry->m_ReachedRound = f.nextRound;
}

// A date of the wire as date-time ticks; a date outside the OLE Automation
// range raises ArgumentException (before the message changes anything).
int64_t TournamentReadDateTicks(PacketReader* reader)
{
    return OleDate::ToDateTimeOrRaise(reader->ReadDouble()).ticks;
}

// The start timer's seconds of a state-1 tournament: the end seconds less
// the phase lead, held to int32.
int32_t TournamentStartSeconds(int32_t endSeconds)
{
    const int64_t lead = static_cast<int64_t>(TournamentTables::GetConstant(ServerProtocol::kPhaseLeadConstant)) * 60;
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(endSeconds) - lead, INT32_MIN, INT32_MAX));
}

// The first steps of a slot-4 request: the mark (tested unless `tested` is
// false) and the indicator when asked, then a new packet.
PacketWriter* TournamentServerBegin(uint16_t opcode, bool marked, bool indicator, ResultCode& result)
{
    result = ResultCode::Ok();
    if (marked && !ServerProtocol::BeginRequest(ServerProtocol::kGroupServerSlot, opcode, indicator))
    {
        result = ResultCode::AlreadyPending();
        return nullptr;
    }
    PacketWriter* writer = ServerProtocol::CreatePacket(opcode);
    if (writer == nullptr)
        result = ResultCode::SendFailed();
    return writer;
}

ResultCode TournamentServerEmpty(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = TournamentServerBegin(opcode, true, true, result);
    return writer != nullptr ? ServerProtocol::SendPacket(writer, ServerProtocol::kGroupServerSlot) : result;
}

bool TournamentServerUnmarked(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = TournamentServerBegin(opcode, false, false, result);
    return writer != nullptr && ServerProtocol::SendPacket(writer, ServerProtocol::kGroupServerSlot).IsSuccess();
}

ResultCode TournamentServerHead(PacketReader* reader, uint16_t requestOpcode, bool indicator)
{
    ServerProtocol::EndReply(ServerProtocol::kGroupServerSlot, requestOpcode, indicator);
    return ServerProtocol::ReadResultCode(reader);
}

ResultCode TournamentClientResult(uint16_t namedOpcode, uint16_t kind)
{
    return ResultCode::FromMessage(ScriptingStringNew(std::to_string(namedOpcode).c_str()), kind);
}

// Phase and own flag of freshly read pairings, then filed by round.
void TournamentFilePairings(TournamentModel* model, ScriptingListOf<TournamentPairing*>* read)
{
    const int32_t phase = model->m_Current->ComputePhase();
    for (int32_t i = 0; i < read->m_Size; ++i)
    {
        TournamentPairing* pairing = read->m_Items->Begin()[i];
        pairing->m_Phase = phase;
        pairing->m_IsOwn = model->OwnsPairing(pairing);
        model->AddPairing(pairing);
    }
}

void TournamentConnectMatchServer(ScriptingStringPtr host, uint16_t port, ConnectionCallback*& cached)
{
    if (cached == nullptr)
        cached = static_cast<ConnectionCallback*>(ScriptingDelegateCreate(
            ScriptingClassOf<ConnectionCallback>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<ServerProtocol>(), "OnGroupMatchServerConnected")));
    if (NetSession* session = ServerProtocol::GetNetSession())
        session->SetEndpointAndConnect(2, host, port, cached);
}

ConnectionCallback* s_TournamentMatchReplyConnected = nullptr;
ConnectionCallback* s_TournamentMatchNoticeConnected = nullptr;

// The texts of the action reply's own failure codes.
constexpr uint16_t kTournamentActionFirstCode = 60003;
constexpr const char* const kTournamentActionTexts[] = {
    "The tournament is not taking this action now.",
    "This action is not open to you in this tournament.",
    "You have already made this choice.",
};
}  // namespace

bool ServerProtocol::ReadTournamentEntry(PacketReader* reader, TournamentEntry*& entry)
{
    const int32_t teamId = reader->ReadInt32();
    const uint8_t level = reader->ReadByte();
    ScriptingStringPtr name = reader->ReadString();
    const int32_t icon = reader->ReadInt32();
    const int32_t value5 = reader->ReadInt32();
    const int64_t points = reader->ReadInt64();
    const uint8_t state = reader->ReadByte();
    const int32_t value11 = reader->ReadInt32();
    const double entered = reader->ReadDouble();
    TournamentEntry* made = ScriptNew<TournamentEntry>();
    made->Init();
    made->SetEntryTimeFromOADate(entered);  // raises for a bad date before anything is handed out
    made->m_TeamId = teamId;
    made->m_Level = level;
    made->m_TeamName = name;
    made->m_ProfileIconId = icon;
    made->m_Value5 = value5;
    made->m_Points = points;
    made->m_StateCode = state;
    made->m_Value11 = value11;
    entry = made;
    return true;
}

bool ServerProtocol::ReadTournamentBracketEntry(PacketReader* reader, TournamentEntry*& entry)
{
    TournamentEntry* made = nullptr;
    ReadTournamentEntry(reader, made);
    const int32_t slot = reader->ReadInt32();
    const int32_t round = reader->ReadInt32();
    const uint8_t done = reader->ReadByte();
    reader->ReadByte();
    made->m_Slot = slot;
    made->m_ReachedRound = round;
    made->m_StateDone = done != 0;
    entry = made;
    return true;
}

bool ServerProtocol::ReadTournamentPairing(PacketReader* reader, TournamentPairing*& pairing)
{
    const int32_t groupKey = reader->ReadInt32();
    const int32_t pairingId = reader->ReadInt32();
    const uint8_t state = reader->ReadByte();
    const uint8_t resultKind = reader->ReadByte();
    const int32_t slotA = reader->ReadInt32();
    const int32_t slotB = reader->ReadInt32();
    const int16_t scoreA = reader->ReadInt16();
    const int16_t scoreB = reader->ReadInt16();
    const int16_t extraA = reader->ReadInt16();
    const int16_t extraB = reader->ReadInt16();
    const int32_t winner = reader->ReadInt32();
    TournamentPairing* made = ScriptNew<TournamentPairing>();
    made->m_GroupKey = groupKey;
    made->m_PairingId = pairingId;
    made->m_State = state;
    made->m_ResultKind = resultKind;
    made->m_SlotA = slotA;
    made->m_SlotB = slotB;
    made->m_ScoreA = scoreA;
    made->m_ScoreB = scoreB;
    made->m_ExtraA = extraA;
    made->m_ExtraB = extraB;
    made->m_Winner = winner;
    pairing = made;
    return true;
}

void ServerProtocol::ReadTournamentInfoFields(PacketReader* reader, TournamentInfoFields& f)
{
    f = TournamentInfoFields{};
    f.tournamentId = reader->ReadInt32();
    f.kindValue = reader->ReadByte();
    f.state = reader->ReadByte();
    f.name = reader->ReadString();
    f.marked = reader->ReadByte();
    f.titleValue = reader->ReadInt32();
    f.round = reader->ReadInt32();
    f.participantCount = reader->ReadInt32();
    f.entryTeamId = reader->ReadInt32();
    f.entryLevel = reader->ReadByte();
    f.entryTeamName = reader->ReadString();
    f.entryProfileIconId = reader->ReadInt32();
    f.entryValue5 = reader->ReadInt32();
    f.entryPoints = reader->ReadInt64();
    f.scheduleId = reader->ReadInt32();
    f.ruleId = reader->ReadInt32();
    f.rewardId = reader->ReadInt32();
    f.titleValue2 = reader->ReadInt32();
    f.endSeconds = reader->ReadInt32();
}

bool ServerProtocol::ReadTournamentInfo(PacketReader* reader, TournamentInfo*& info)
{
    TournamentInfoFields f{};
    ReadTournamentInfoFields(reader, f);
    if (info == nullptr)
        info = ScriptNew<TournamentInfo>();
    info->ApplyRead(f);
    return true;
}

void ServerProtocol::ApplyTournamentEntryPositions(PacketReader* reader, TournamentEntryList* entries)
{
    std::vector<TournamentEntryPosition> positions;
    TournamentReadPositions(reader, positions);
    TournamentApplyPositions(positions, entries);
}

void ServerProtocol::ApplyTournamentPairingUpdates(PacketReader* reader, TournamentGroupList* groups, TournamentEntry* ownEntry)
{
    ScriptingListOf<TournamentPairing*>* read = TournamentReadPairings(reader);
    TournamentApplyPairingUpdates(read, groups, ownEntry);
}

ResultCode ServerProtocol::ParseTournamentEntryDone(PacketReader* reader, TournamentEntry* ownEntry)
{
    EndReply(4, 12015, true);
    ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const uint8_t done = reader->ReadByte();
    if (ownEntry != nullptr)
        ownEntry->m_StateDone = done != 0;
    return result;
}

ResultCode ServerProtocol::ApplyTournamentEntryDonePush(PacketReader* reader, TournamentEntryList* entries)
{
    const int32_t teamId = reader->ReadInt32();
    const uint8_t done = reader->ReadByte();
    TournamentEntry* entry = entries != nullptr ? entries->FindByTeamId(teamId) : nullptr;
    if (entry == nullptr)
        return ResultCode::FromMessage(ScriptingStringNew(std::to_string(reader->get_Opcode()).c_str()), kUnknownTournamentEntryKind);
    entry->m_StateDone = done != 0;
    return ResultCode::Ok();
}

void ServerProtocol::ApplyTournamentResultPush(PacketReader* reader, TournamentGroupList* groups, TournamentEntry* ownEntry)
{
    const TournamentResultFields fields = TournamentReadResult(reader);
    TournamentApplyResult(fields, groups, ownEntry);
}

// --- Requests on the tournament's own server -------------------------------

ResultCode ServerProtocol::Request12001(int32_t groupId)
{
    // One sign-in per connection: slot 4's pending test lets everything
    // through, so the sign-in tests its own list.
    if (PendingRequestSet::IsMarked4(12001))
        return ResultCode::AlreadyPending();
    ResultCode result;
    PacketWriter* writer = TournamentServerBegin(12001, true, true, result);
    if (writer == nullptr)
        return result;
    writer->WriteAsciiString(GetAccountKey(kGroupServerSlot));
    writer->WriteInt32(groupId);
    return SendPacket(writer, kGroupServerSlot);
}

ResultCode ServerProtocol::RequestGroupState()
{
    ScriptNotNull(TournamentHub::Live()->m_Current)->m_DetailsLoaded = false;
    return TournamentServerEmpty(12003);
}

ResultCode ServerProtocol::Request12007() { return TournamentServerEmpty(12007); }
ResultCode ServerProtocol::RequestMatchCard() { return TournamentServerEmpty(12013); }
ResultCode ServerProtocol::RequestMatchServer() { return TournamentServerEmpty(12019); }
ResultCode ServerProtocol::Request12026() { return TournamentServerEmpty(12026); }
bool ServerProtocol::Send12018() { return TournamentServerUnmarked(12018); }
bool ServerProtocol::Send12031() { return TournamentServerUnmarked(12031); }

ResultCode ServerProtocol::RequestSetReady(uint8_t ready)
{
    ResultCode result;
    PacketWriter* writer = TournamentServerBegin(12015, true, true, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(ready);
    return SendPacket(writer, kGroupServerSlot);
}

ResultCode ServerProtocol::Request12023(int32_t friendUserId)
{
    ResultCode result;
    PacketWriter* writer = TournamentServerBegin(12023, true, false, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(friendUserId);
    return SendPacket(writer, kGroupServerSlot);
}

ResultCode ServerProtocol::Send12029(uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = TournamentServerBegin(12029, false, false, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return SendPacket(writer, kGroupServerSlot);
}

void ServerProtocol::OnGroupServerConnected(ConnectionResult result)
{
    if (!result.m_Success)
        return;
    // Nothing sent on an earlier connection of the slot is answered on
    // this one.
    PendingRequestSet::Clear4();
    Request12001(TournamentHub::Live()->get_JoinedId());
}

void ServerProtocol::OnGroupMatchServerConnected(ConnectionResult result)
{
    if (!result.m_Success)
        return;
    if (s_SetGameMode != nullptr)
        s_SetGameMode(kTournamentGameMode, kTournamentGameSubMode);
    Request10001(GetAccountKey(2), TournamentHub::Live()->m_MatchKey);
}

ResultCode ServerProtocol::Request10001(ScriptingStringPtr accountKey, int32_t matchKey)
{
    if (!BeginRequest(2, 10001, true))
        return ResultCode::AlreadyPending();
    PacketWriter* writer = CreatePacket(10001);
    if (writer == nullptr)
        return ResultCode::SendFailed();
    writer->WriteAsciiString(accountKey != nullptr ? accountKey : ScriptingStringNew(""));
    writer->WriteInt32(matchKey);
    return SendPacket(writer, 2);
}

// --- Replies and notices of the tournament's own server ---------------------

ResultCode ServerProtocol::Parse12002Reply(PacketReader* reader)
{
    ResultCode result = TournamentServerHead(reader, 12001, true);
    if (!result.IsSuccess())
        return result;
    GameOptions::SetInt(kGroupSignInOption, 0);
    const int32_t id = reader->ReadInt32();
    TournamentHub::Live()->SetJoinValue(id);
    return result;
}

ResultCode ServerProtocol::ParseGroupStateReply(PacketReader* reader)
{
    ResultCode result = TournamentServerHead(reader, 12003, true);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    TournamentInfoFields fields{};
    ReadTournamentInfoFields(reader, fields);
    reader->ReadInt32();
    for (int32_t i = 0; i < 6; ++i)
        reader->ReadInt32();
    const int32_t entryCount = reader->ReadByte();
    ScriptingListOf<TournamentEntry*>* entries = ScriptListNew<TournamentEntry*>(CapacityFor(reader, entryCount, 1));
    for (int32_t i = 0; i < entryCount; ++i)
    {
        TournamentEntry* entry = nullptr;
        ReadTournamentBracketEntry(reader, entry);
        ScriptListAdd(entries, entry);
    }
    ScriptingListOf<TournamentPairing*>* pairings = TournamentReadPairings(reader);
    const int32_t dateCount = reader->ReadByte();
    std::vector<std::pair<int32_t, int64_t>> dates;
    for (int32_t i = 0; i < dateCount; ++i)
    {
        const int32_t round = reader->ReadInt32();
        dates.emplace_back(round, TournamentReadDateTicks(reader));
    }
    // The history block's result and reward entries: read, not kept.
    const int32_t results = reader->ReadByte();
    for (int32_t i = 0; i < results; ++i)
    {
        reader->ReadInt32();
        reader->ReadInt32();
        reader->ReadBytes(3 + 21);
        reader->ReadInt32();
        reader->ReadInt32();
        reader->ReadInt32();
    }
    const int32_t rewards = reader->ReadByte();
    for (int32_t i = 0; i < rewards; ++i)
    {
        reader->ReadByte();
        reader->ReadInt32();
        reader->ReadByte();
        reader->ReadInt32();
    }

    TournamentModel* model = TournamentHub::Live();
    TournamentInfo* current = ScriptNotNull(model->m_Current);
    current->ApplyRead(fields);
    // The entries are replaced: an own entry of the old list is no longer
    // the user's entry (the pairings below compare with the new one only).
    model->m_OwnEntry = nullptr;
    model->m_Entries->Clear();
    for (int32_t i = 0; i < entries->m_Size; ++i)
        model->AddEntry(entries->m_Items->Begin()[i]);
    model->m_Entries->SortByEntryTime();
    model->m_Groups->ClearAll();
    TournamentFilePairings(model, pairings);
    current->m_RoundDates->Clear();
    for (const auto& [round, ticks] : dates)
        current->m_RoundDates->Set(round, ticks);
    current->m_DetailsLoaded = true;
    return result;
}

ResultCode ServerProtocol::ParseMemberJoinedNotice(PacketReader* reader)
{
    TournamentEntry* entry = nullptr;
    ReadTournamentEntry(reader, entry);
    TournamentModel* model = TournamentHub::Live();
    model->AddEntry(entry);
    model->m_Entries->SortByEntryTime();
    model->m_Current->m_ParticipantCount = model->m_Entries->Count();
    return ResultCode::Ok();
}

void ServerProtocol::LeaveGroup()
{
    TournamentHub::Live()->Clear();
    NetSession* session = GetNetSession();
    if (session != nullptr && session->IsConnected(kGroupServerSlot))
        session->CloseConnection(kGroupServerSlot);
}

ResultCode ServerProtocol::ParseGroupClosedNotice(PacketReader* reader)
{
    reader->ReadByte();
    LeaveGroup();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::Parse12027Reply(PacketReader* reader)
{
    ResultCode result = TournamentServerHead(reader, 12026, true);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    reader->ReadInt32();
    LeaveGroup();
    return result;
}

ResultCode ServerProtocol::Parse12008Reply(PacketReader* reader) { return TournamentServerHead(reader, 12007, true); }

ResultCode ServerProtocol::ParseGroupTimerNotice(PacketReader* reader)
{
    const int32_t seconds = reader->ReadInt32();
    TournamentInfo* current = ScriptNotNull(TournamentHub::Live()->m_Current);
    current->StartEndTimer(seconds);
    if (current->m_State == TournamentInfo::kStateAnnounced)
        current->StartStartTimer(TournamentStartSeconds(seconds));
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseGroupRefreshNotice(PacketReader* reader)
{
    const int32_t round = reader->ReadInt32();
    const int32_t seconds = reader->ReadInt32();
    const uint8_t state = reader->ReadByte();
    const int32_t ruleId = reader->ReadInt32();
    std::vector<TournamentEntryPosition> positions;
    TournamentReadPositions(reader, positions);
    ScriptingListOf<TournamentPairing*>* pairings = TournamentReadPairings(reader);
    const int64_t roundDate = TournamentReadDateTicks(reader);

    TournamentModel* model = TournamentHub::Live();
    TournamentInfo* current = ScriptNotNull(model->m_Current);
    current->m_Round = round;
    current->StartEndTimer(seconds);
    current->m_State = state;
    const int32_t heldRuleId = current->m_RuleRow != nullptr ? current->m_RuleRow->Id : 0;
    if (ruleId != heldRuleId)
        current->SetRule(ruleId);
    TournamentApplyPositions(positions, model->m_Entries);
    model->m_Groups->ClearAll();
    TournamentFilePairings(model, pairings);
    model->m_Groups->SortAll();
    current->m_RoundDates->Set(round, roundDate);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseRoundStartNotice(PacketReader* reader)
{
    const int32_t round = reader->ReadInt32();
    const int32_t seconds = reader->ReadInt32();
    std::vector<TournamentEntryPosition> positions;
    TournamentReadPositions(reader, positions);
    ScriptingListOf<TournamentPairing*>* pairings = TournamentReadPairings(reader);
    const int64_t roundDate = TournamentReadDateTicks(reader);

    TournamentModel* model = TournamentHub::Live();
    TournamentInfo* current = ScriptNotNull(model->m_Current);
    if (round != current->m_Round)
        GameOptions::SetInt(kNewRoundOption, 1);
    current->m_Round = round;
    current->StartEndTimer(seconds);
    TournamentApplyPositions(positions, model->m_Entries);
    TournamentApplyPairingUpdates(pairings, model->m_Groups, model->m_OwnEntry);
    current->m_RoundDates->Set(round, roundDate);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::Parse12012Notice(PacketReader* reader)
{
    reader->ReadByte();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseMatchCardReply(PacketReader* reader, TournamentMatchCard*& card)
{
    card = nullptr;
    ResultCode result = TournamentServerHead(reader, 12013, true);
    if (!result.IsSuccess())
        return result;
    const int32_t round = reader->ReadInt32();
    reader->ReadInt32();  // value 2
    reader->ReadInt32();  // value 3
    for (int32_t i = 0; i < 3; ++i)
        reader->ReadInt32();
    TournamentEntry* sides[2] = {nullptr, nullptr};
    for (TournamentEntry*& side : sides)
    {
        ReadTournamentEntry(reader, side);
        reader->ReadInt32();  // A
        reader->ReadInt32();  // C
        reader->ReadInt32();  // B
    }
    TournamentInfo* current = ScriptNotNull(TournamentHub::Live()->m_Current);
    TournamentMatchCard* made = ScriptNew<TournamentMatchCard>();
    made->Reset();
    made->CardKind = 0;
    made->TournamentNo = current->m_TournamentId;
    made->TournamentName = current->get_Name();
    made->HostName = current->m_Entry != nullptr ? current->m_Entry->m_TeamName : nullptr;
    made->RoundCount = current->get_RoundCount();
    made->TeamsInRound = TournamentUtil::TeamsInRound(round, made->RoundCount);
    made->PastFirstRound = round > 1;
    TournamentMatchSide* targets[2] = {made->SideA, made->SideB};
    for (int32_t i = 0; i < 2; ++i)
    {
        targets[i]->TeamId = sides[i]->m_TeamId;
        targets[i]->TeamName = sides[i]->m_TeamName;
        targets[i]->Level = sides[i]->GetPointsLevel();
        targets[i]->PrizeItemId = kMatchCardPrizeItemId;
        targets[i]->PrizeAmount = 0;  // the prize table is not built: no prize row
    }
    card = made;
    return result;
}

ResultCode ServerProtocol::ParseSetReadyReply(PacketReader* reader)
{
    return ParseTournamentEntryDone(reader, TournamentHub::Live()->m_OwnEntry);
}

ResultCode ServerProtocol::ParseReadyNotice(PacketReader* reader)
{
    return ApplyTournamentEntryDonePush(reader, TournamentHub::Live()->m_Entries);
}

ResultCode ServerProtocol::ParseMatchServerReply(PacketReader* reader)
{
    ResultCode result = TournamentServerHead(reader, 12019, true);
    if (!result.IsSuccess())
        return result;
    const uint32_t key = reader->ReadUInt32();
    ScriptingStringPtr host = reader->ReadAsciiString();
    const uint16_t port = static_cast<uint16_t>(reader->ReadInt16());
    TournamentModel* model = TournamentHub::Live();
    model->m_MatchKey = static_cast<int32_t>(key);
    if (model->m_OwnEntry == nullptr)
        return TournamentClientResult(12021, kNoOwnEntryKind);
    model->m_CurrentPairing = model->m_Groups->FindPairingBySlot(model->m_OwnEntry->m_Slot, model->get_CurrentRound());
    if (model->m_CurrentPairing == nullptr)
        return TournamentClientResult(12021, kNoPairingKind);
    TournamentConnectMatchServer(host, port, s_TournamentMatchReplyConnected);
    return result;
}

ResultCode ServerProtocol::ParseMatchServerNotice(PacketReader* reader)
{
    const uint32_t key = reader->ReadUInt32();
    const int32_t slot = reader->ReadInt32();
    const int32_t round = reader->ReadInt32();
    ScriptingStringPtr host = reader->ReadAsciiString();
    const uint16_t port = static_cast<uint16_t>(reader->ReadInt16());
    TournamentModel* model = TournamentHub::Live();
    model->m_MatchKey = static_cast<int32_t>(key);
    model->m_CurrentPairing = model->m_Groups->FindPairingBySlot(slot, round);
    if (model->m_CurrentPairing == nullptr)
        return TournamentClientResult(12021, kNoPairingKind);
    model->m_CurrentPairing->m_State = TournamentPairing::kStatePlaying;
    TournamentConnectMatchServer(host, port, s_TournamentMatchNoticeConnected);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseResultNotice(PacketReader* reader)
{
    TournamentModel* model = TournamentHub::Live();
    ApplyTournamentResultPush(reader, model->m_Groups, model->m_OwnEntry);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::Parse12024Reply(PacketReader* reader, int32_t& userId)
{
    userId = 0;
    ResultCode result = TournamentServerHead(reader, 12023, false);
    if (!result.IsSuccess())
        return result;
    userId = reader->ReadInt32();
    return result;
}

ResultCode ServerProtocol::Parse12025Message(PacketReader* reader, int32_t& value)
{
    value = 0;
    ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    value = reader->ReadInt32();
    return result;
}

ResultCode ServerProtocol::Parse12028Notice(PacketReader* reader, int32_t& value)
{
    value = reader->ReadInt32();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::Parse12030Reply(PacketReader* reader) { return ReadResultCode(reader); }

ScriptingStringPtr ServerProtocol::GroupActionFailureText(uint16_t code)
{
    if (code < kTournamentActionFirstCode || code >= kTournamentActionFirstCode + 3)
        return nullptr;
    return ScriptingStringNew(kTournamentActionTexts[code - kTournamentActionFirstCode]);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request12001);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestGroupState);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMatchCard);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSetReady);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMatchServer);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request12026);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, OnGroupServerConnected);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, OnGroupMatchServerConnected);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request10001);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Parse12002Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseGroupStateReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMatchServerReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMatchServerNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseResultNotice);
