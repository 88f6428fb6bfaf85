#include <string>
#include <vector>
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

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

bool TournamentOwnsPairing(TournamentPairing* pairing, TournamentEntry* ownEntry)
{
    return ownEntry != nullptr && (pairing->m_SlotA == ownEntry->m_Slot || pairing->m_SlotB == ownEntry->m_Slot);
}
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

bool ServerProtocol::ReadTournamentInfo(PacketReader* reader, TournamentInfo*& info)
{
    TournamentInfoFields f{};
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
    if (info == nullptr)
        info = ScriptNew<TournamentInfo>();
    info->ApplyRead(f);
    return true;
}

void ServerProtocol::ApplyTournamentEntryPositions(PacketReader* reader, TournamentEntryList* entries)
{
    const int32_t count = reader->ReadByte();
    std::vector<TournamentEntryPosition> positions;
    positions.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        TournamentEntryPosition p{};
        p.teamId = reader->ReadInt32();
        p.round = reader->ReadInt32();
        p.slot = reader->ReadInt32();
        positions.push_back(p);
    }
    for (const TournamentEntryPosition& p : positions)
    {
        if (TournamentEntry* entry = entries != nullptr ? entries->FindByTeamId(p.teamId) : nullptr)
        {
            entry->m_ReachedRound = p.round;
            entry->m_Slot = p.slot;
        }
    }
}

void ServerProtocol::ApplyTournamentPairingUpdates(PacketReader* reader, TournamentGroupList* groups, TournamentEntry* ownEntry)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<TournamentPairing*>* read = ScriptListNew<TournamentPairing*>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        TournamentPairing* pairing = nullptr;
        ReadTournamentPairing(reader, pairing);
        ScriptListAdd(read, pairing);
    }
    ScriptNotNull(groups);
    for (int32_t i = 0; i < count; ++i)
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
    const int32_t round = reader->ReadInt32();
    const int32_t pairingId = reader->ReadInt32();
    const int32_t winner = reader->ReadInt32();
    reader->ReadInt32();
    const uint8_t kind = reader->ReadByte();
    const int16_t scoreA = reader->ReadInt16();
    const int16_t scoreB = reader->ReadInt16();
    const int16_t extraA = reader->ReadInt16();
    const int16_t extraB = reader->ReadInt16();
    const int32_t nextRound = reader->ReadInt32();
    const int32_t nextPairingId = reader->ReadInt32();
    const uint8_t side = reader->ReadByte();
    ScriptNotNull(groups);
    if (TournamentPairing* pairing = groups->FindPairingById(round, pairingId))
    {
        pairing->SetResult(winner, scoreA, scoreB);
        pairing->SetResultDetail(kind, extraA, extraB);
    }
    // The winner advances even when the decided pairing is not known here.
    if (TournamentPairing* next = groups->FindPairingById(nextRound, nextPairingId))
    {
        if (side != 0)
            next->m_SlotB = winner;
        else
            next->m_SlotA = winner;
    }
    if (ownEntry != nullptr && winner == ownEntry->m_Slot)
        ownEntry->m_ReachedRound = nextRound;
}
}  // namespace Game
