// ServerProtocol's club roster family (74xx): the player requests the
// game-wide reply handling forwards.
#include <array>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/NamedSlots.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/RosterRecords.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
int32_t RosterCountOf(ScriptingListOf<int32_t>* players)
{
    return players != nullptr ? ScriptListCount(players) : 0;
}

void RosterWriteIds(PacketWriter* writer, ScriptingListOf<int32_t>* players, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        writer->WriteInt32(ScriptListGet(players, i));
}

ResultCode RosterIntByte(uint16_t opcode, int32_t value, uint8_t option)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(value);
    writer->WriteByte(option);
    return ServerProtocol::SendPacket(writer, 1);
}

// An int16 count, then the ids.
ResultCode RosterIdList(uint16_t opcode, ScriptingListOf<int32_t>* players)
{
    const int32_t count = RosterCountOf(players);
    if (!ServerProtocol::CountFits(count, ServerProtocol::kInt16CountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt16(static_cast<int16_t>(count));
    RosterWriteIds(writer, players, count);
    return ServerProtocol::SendPacket(writer, 1);
}

constexpr int32_t kRosterTrainedCount = AbilitySet::kValueCount;
constexpr int32_t kRosterGearSlots = PlayerSlotList::kSlotCount;

// One player of the club data block as the wire holds it.
struct RosterPlayerBlock
{
    int32_t instanceId = 0;
    int32_t playerId = 0;
    bool locked = false;
    int32_t points = 0;
    int32_t level = 0;
    int32_t formId = 0;
    int32_t formModifier = 0;
    int32_t secondValue = 0;
    int32_t condition = 0;
    std::array<int32_t, kRosterTrainedCount> trained{};
    std::array<int32_t, kRosterGearSlots> gear{};
};

struct RosterLineupLine
{
    int32_t player, order, position;
};

struct RosterSupportLine
{
    int32_t kind, id, value;
};

RosterPlayerBlock RosterReadPlayerBlock(PacketReader* reader)
{
    RosterPlayerBlock block;
    block.instanceId = reader->ReadInt32();
    block.playerId = reader->ReadInt32();
    reader->ReadByte();
    block.locked = reader->ReadByte() != 0;
    block.points = reader->ReadInt32();
    block.level = reader->ReadByte();
    block.formId = reader->ReadInt32();
    block.formModifier = reader->ReadByte();
    block.secondValue = reader->ReadByte();
    block.condition = reader->ReadByte();
    reader->ReadDouble();
    for (int32_t& value : block.trained)
        value = reader->ReadByte();
    for (int32_t& item : block.gear)
        item = reader->ReadInt32();
    return block;
}

// A player whose id has no player row is not added; the block was read all
// the same, so the next one starts where it should.
void RosterApplyPlayerBlock(PlayerStore* store, const RosterPlayerBlock& block)
{
    PlayerRecord* player = store->AddReserve(block.instanceId, block.playerId);
    if (player == nullptr)
        return;
    player->set_Stamina(block.secondValue);
    player->set_Condition(block.condition);
    player->set_Flag(block.locked);
    player->RefreshProgress();
    if (AbilitySet* trained = player->GetGroup(3))
        for (int32_t i = 0; i < kRosterTrainedCount; ++i)
            trained->Add(i, block.trained[static_cast<size_t>(i)]);
    PlayerGrowthState* state = player->get_Progress()->get_State();
    state->set_Points(block.points);
    state->set_Level(block.level);
    PlayerSlotList* gear = player->get_Progress()->get_Items();
    for (int32_t slot = 0; slot < kRosterGearSlots; ++slot)
        gear->Set(slot, block.gear[static_cast<size_t>(slot)]);
    player->ApplyGroup(4, gear->SumBonuses());
    // A form id of 0 or less leaves the form without a row.
    if (PlayerForm* form = player->get_Form())
        form->Init(block.formId, block.formModifier, DataHub::s_ConditionDay);
}

// A request of two int32 players.
ResultCode RosterTwoPlayers(uint16_t opcode, int32_t first, int32_t second)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(first);
    writer->WriteInt32(second);
    return ServerProtocol::SendPacket(writer, 1);
}

ResultCode RosterInt16(uint16_t opcode, int16_t value)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt16(value);
    return ServerProtocol::SendPacket(writer, 1);
}

// The mark of the request ended, the indicator hidden, the code read.
ResultCode RosterReplyHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

PlayerStore* RosterStore()
{
    return DataHub::get_Instance()->get_Players();
}

// A byte-counted list of int32 players, read whole.
std::vector<int32_t> RosterReadIdList(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4)));
    for (int32_t i = 0; i < count; ++i)
        ids.push_back(reader->ReadInt32());
    return ids;
}

// A byte-counted list of players' instance ids; false (nothing written)
// for a list its count cannot hold or a missing player.
bool RosterPlayerIdsFit(ScriptingListOf<PlayerRecord*>* players)
{
    const int32_t count = players != nullptr ? ScriptListCount(players) : 0;
    if (!ServerProtocol::CountFits(count, ServerProtocol::kByteCountMax))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (ScriptListGet(players, i) == nullptr)
            return false;
    return true;
}

ResultCode RosterSendPlayerList(uint16_t opcode, ScriptingListOf<PlayerRecord*>* players)
{
    if (!RosterPlayerIdsFit(players))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    const int32_t count = players != nullptr ? ScriptListCount(players) : 0;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
        writer->WriteInt32(ScriptListGet(players, i)->get_InstanceId());
    return ServerProtocol::SendPacket(writer, 1);
}

// The swap's check code: 0 when the reply agrees with the client's store.
struct RosterSwapCheck
{
    bool swapped;
    PlayerRecord* first;
    PlayerRecord* second;
    bool firstCheck;
    bool secondCheck;
};

uint16_t RosterSwapCode(const RosterSwapCheck& check)
{
    if (!check.swapped)
        return ServerProtocol::kSwapRefused;
    if (check.first == nullptr || check.second == nullptr)
        return ServerProtocol::kSwapPlayerMissing;
    if (!check.firstCheck)
        return ServerProtocol::kSwapFirstCheckFailed;
    if (!check.secondCheck)
        return ServerProtocol::kSwapSecondCheckFailed;
    return 0;
}

// Swaps a first-team player with a reserve (second-team) player; the
// incoming player must then hold the received order and position in the
// first team. Lineup bonuses off before, back on after.
uint16_t RosterSwapIntoFirstTeam(int32_t firstTeam, int32_t incoming, int32_t incomingGroup, int32_t order, int32_t position)
{
    DataHub* hub = DataHub::get_Instance();
    PlayerStore* store = RosterStore();
    hub->ReapplyEffects();
    RosterSwapCheck check{};
    check.swapped = store != nullptr && store->SwapPlayers(firstTeam, PlayerStore::kMainGroup, incoming, incomingGroup);
    if (check.swapped)
    {
        check.first = store->FindPlayer(incoming);
        check.second = store->FindPlayer(firstTeam);
        check.firstCheck = check.first != nullptr && check.first->get_GroupIndex() == PlayerStore::kMainGroup &&
                           check.first->get_AssignedOrder() == order && check.first->get_AssignedPosition() == position;
        check.secondCheck = true;
    }
    hub->RefreshEffects();
    return RosterSwapCode(check);
}

ResultCode RosterParseMove(PacketReader* reader, uint16_t requestOpcode, int32_t from, int32_t to, PlayerMoveReply*& reply)
{
    ResultCode result = RosterReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const std::vector<int32_t> ids = RosterReadIdList(reader);
    DataHub* hub = DataHub::get_Instance();
    PlayerStore* store = RosterStore();
    reply = ScriptNew<PlayerMoveReply>();
    reply->m_FirstMoved = nullptr;
    reply->m_CountLessOne = static_cast<int32_t>(ids.size()) - 1;
    hub->ReapplyEffects();
    if (store != nullptr)
        for (int32_t id : ids)
        {
            PlayerRecord* moved = store->MoveBetween(id, from, to);
            if (reply->m_FirstMoved == nullptr)
                reply->m_FirstMoved = moved;
        }
    hub->RefreshEffects();
    return result;
}
}  // namespace

ResultCode ServerProtocol::RequestClubData() { return SendEmpty(7400); }

ResultCode ServerProtocol::ParseClubDataReply(PacketReader* reader)
{
    EndReply(1, 7400, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t clubKey = reader->ReadByte();
    const int64_t amount6 = reader->ReadInt64();
    const int32_t amount7 = reader->ReadInt32();
    const int32_t reserveCapacity = reader->ReadInt16();
    const int32_t secondCapacity = reader->ReadInt16();
    const int32_t mode3Points = reader->ReadInt32();
    const int32_t mode4Points = reader->ReadInt32();
    const int32_t boostUid2 = reader->ReadInt32();
    const int32_t boostUid1 = reader->ReadInt32();
    const int32_t playerCount = ReadCount16(reader);
    std::vector<RosterPlayerBlock> players;
    players.reserve(static_cast<size_t>(CapacityFor(reader, playerCount, 63)));
    for (int32_t i = 0; i < playerCount; ++i)
        players.push_back(RosterReadPlayerBlock(reader));
    const int32_t lineupCount = reader->ReadByte();
    std::vector<RosterLineupLine> lineup;
    lineup.reserve(static_cast<size_t>(CapacityFor(reader, lineupCount, 6)));
    for (int32_t i = 0; i < lineupCount; ++i)
    {
        RosterLineupLine line;
        line.player = reader->ReadInt32();
        line.position = reader->ReadByte();
        line.order = reader->ReadByte();
        lineup.push_back(line);
    }
    const int32_t secondCount = reader->ReadByte();
    std::vector<int32_t> second;
    second.reserve(static_cast<size_t>(CapacityFor(reader, secondCount, 4)));
    for (int32_t i = 0; i < secondCount; ++i)
        second.push_back(reader->ReadInt32());
    const int32_t supportCount = reader->ReadByte();
    std::vector<RosterSupportLine> support;
    support.reserve(static_cast<size_t>(CapacityFor(reader, supportCount, 10)));
    for (int32_t i = 0; i < supportCount; ++i)
    {
        RosterSupportLine line;
        line.kind = reader->ReadByte();
        line.id = reader->ReadInt32();
        reader->ReadByte();
        line.value = reader->ReadInt32();
        support.push_back(line);
    }

    // Read whole: the club is rebuilt.
    DataHub* hub = DataHub::get_Instance();
    hub->SetClub(clubKey);
    UserInfo* user = GetUserInfo();
    user->SetCurrency(6, amount6);
    user->SetCurrency(8, 0);
    user->SetCurrency(7, amount7);
    if (PlayerStore* store = hub->get_Players())
    {
        store->Clear();
        store->set_ReserveLimit(reserveCapacity);
        store->set_SecondLimit(secondCapacity);
        for (const RosterPlayerBlock& block : players)
            RosterApplyPlayerBlock(store, block);
        for (const RosterLineupLine& line : lineup)
            store->MoveReserveToMain(line.player, line.order, line.position);
        for (int32_t player : second)
            store->MoveReserveToSecond(player);
    }
    if (MatchStore* modes = hub->get_MatchStore())
    {
        modes->SetGrade(3, 0, mode3Points);
        modes->SetGrade(4, 0, mode4Points);
    }
    // Kind 0 is the club-wide team effect (the coach), kinds 1 to 3 the
    // timed support slots.
    for (const RosterSupportLine& line : support)
    {
        if (line.kind == 0)
            hub->HireCoach(line.id, line.value);
        else if (line.kind >= 1 && line.kind <= 3)
            hub->SetBoostSlot(line.kind, line.id, line.value);
    }
    // The boost slots are the coach item kinds 1 and 2.
    hub->SetCoachItem(2, 0);
    hub->SetCoachItem(1, 0);
    hub->SetCoachItem(2, boostUid2);
    hub->SetCoachItem(1, boostUid1);
    hub->SetLoadStep(kClubLoadStep);
    return result;
}

ResultCode ServerProtocol::RequestGrantPlayerPoints(int32_t player, uint8_t amount) { return RosterIntByte(7443, player, amount); }

ResultCode ServerProtocol::RequestTrainPlayer(int32_t player, uint8_t ability, uint8_t optionA, uint8_t optionB)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7445, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(player);
    writer->WriteByte(ability);
    writer->WriteByte(optionA);
    writer->WriteByte(optionB);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestUpgradePlayer(int32_t player, uint8_t option) { return RosterIntByte(7447, player, option); }
ResultCode ServerProtocol::RequestReleasePlayers(ScriptingListOf<int32_t>* players) { return RosterIdList(7449, players); }
ResultCode ServerProtocol::RequestExchangePlayers(ScriptingListOf<int32_t>* players) { return RosterIdList(7451, players); }
ResultCode ServerProtocol::RequestEquipGear(int32_t player, uint8_t slot) { return RosterIntByte(7453, player, slot); }

ResultCode ServerProtocol::RequestSetPlayerLock(uint8_t lock, ScriptingListOf<int32_t>* players)
{
    const int32_t count = RosterCountOf(players);
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7455, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(lock);
    writer->WriteByte(static_cast<uint8_t>(count));
    RosterWriteIds(writer, players, count);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestUseFormItem(int32_t uid, int32_t count, uint8_t option, ScriptingListOf<int32_t>* players)
{
    const int32_t listed = RosterCountOf(players);
    if (!CountFits(listed, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7457, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(uid);
    writer->WriteInt32(count);
    writer->WriteByte(option);
    writer->WriteByte(static_cast<uint8_t>(listed));
    RosterWriteIds(writer, players, listed);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestSelectClub(uint8_t clubKey)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7409, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(clubKey);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSelectClubReply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7409);
    if (!result.IsSuccess())
        return result;
    const int32_t clubKey = reader->ReadByte();
    DataHub* hub = DataHub::get_Instance();
    hub->SetClub(clubKey);
    hub->SetEntryFlag(1);
    return result;
}

ResultCode ServerProtocol::RequestExpandReserve(int16_t amount) { return RosterInt16(7411, amount); }
ResultCode ServerProtocol::RequestExpandSecondTeam(int16_t amount) { return RosterInt16(7423, amount); }

namespace
{
ResultCode RosterParseExpand(PacketReader* reader, uint16_t requestOpcode, int32_t group)
{
    const ResultCode result = RosterReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    const int32_t capacity = reader->ReadInt16();
    UserInfo* user = ServerProtocol::GetUserInfo();
    user->SetCurrency(0, balance0);
    user->SetCurrency(1, balance1);
    if (PlayerStore* store = RosterStore())
    {
        if (group == PlayerStore::kReserveGroup)
            store->set_ReserveLimit(capacity);
        else
            store->set_SecondLimit(capacity);
    }
    return result;
}
}  // namespace

ResultCode ServerProtocol::ParseExpandReserveReply(PacketReader* reader) { return RosterParseExpand(reader, 7411, PlayerStore::kReserveGroup); }
ResultCode ServerProtocol::ParseExpandSecondTeamReply(PacketReader* reader) { return RosterParseExpand(reader, 7423, PlayerStore::kSecondGroup); }

ResultCode ServerProtocol::RequestSwapOrder(int32_t playerA, int32_t playerB) { return RosterTwoPlayers(7413, playerA, playerB); }
ResultCode ServerProtocol::RequestSwapWithReserve(int32_t firstTeamPlayer, int32_t reservePlayer) { return RosterTwoPlayers(7415, reservePlayer, firstTeamPlayer); }
ResultCode ServerProtocol::RequestSwapWithSecondTeam(int32_t firstTeamPlayer, int32_t secondTeamPlayer) { return RosterTwoPlayers(7417, secondTeamPlayer, firstTeamPlayer); }
ResultCode ServerProtocol::RequestSwapPosition(int32_t playerA, int32_t playerB) { return RosterTwoPlayers(7419, playerA, playerB); }

ResultCode ServerProtocol::ParseSwapOrderReply(PacketReader* reader)
{
    ResultCode result = RosterReplyHead(reader, 7413);
    if (!result.IsSuccess())
        return result;
    const int32_t a = reader->ReadInt32();
    const int32_t orderA = reader->ReadByte();
    reader->ReadByte();
    const int32_t b = reader->ReadInt32();
    const int32_t orderB = reader->ReadByte();
    reader->ReadByte();

    DataHub* hub = DataHub::get_Instance();
    PlayerStore* store = RosterStore();
    hub->ReapplyEffects();
    RosterSwapCheck check{};
    check.swapped = store != nullptr && store->SwapPlayers(a, PlayerStore::kMainGroup, b, PlayerStore::kMainGroup);
    if (check.swapped)
    {
        check.first = store->FindPlayer(a);
        check.second = store->FindPlayer(b);
        check.firstCheck = check.first != nullptr && check.first->get_AssignedOrder() == orderA;
        check.secondCheck = check.second != nullptr && check.second->get_AssignedOrder() == orderB;
    }
    hub->RefreshEffects();
    result.m_Detail = RosterSwapCode(check);
    return result;
}

ResultCode ServerProtocol::ParseSwapWithReserveReply(PacketReader* reader)
{
    ResultCode result = RosterReplyHead(reader, 7415);
    if (!result.IsSuccess())
        return result;
    const int32_t reserve = reader->ReadInt32();
    const int32_t order = reader->ReadByte();
    const int32_t position = reader->ReadByte();
    const int32_t firstTeam = reader->ReadInt32();
    result.m_Detail = RosterSwapIntoFirstTeam(firstTeam, reserve, PlayerStore::kReserveGroup, order, position);
    return result;
}

ResultCode ServerProtocol::ParseSwapWithSecondTeamReply(PacketReader* reader)
{
    ResultCode result = RosterReplyHead(reader, 7417);
    if (!result.IsSuccess())
        return result;
    const int32_t second = reader->ReadInt32();
    const int32_t order = reader->ReadByte();
    const int32_t position = reader->ReadByte();
    const int32_t firstTeam = reader->ReadInt32();
    result.m_Detail = RosterSwapIntoFirstTeam(firstTeam, second, PlayerStore::kSecondGroup, order, position);
    return result;
}

// Positions only: the lineup bonuses stay on.
ResultCode ServerProtocol::ParseSwapPositionReply(PacketReader* reader)
{
    ResultCode result = RosterReplyHead(reader, 7419);
    if (!result.IsSuccess())
        return result;
    const int32_t a = reader->ReadInt32();
    reader->ReadByte();
    const int32_t positionA = reader->ReadByte();
    const int32_t b = reader->ReadInt32();
    reader->ReadByte();
    const int32_t positionB = reader->ReadByte();

    PlayerStore* store = RosterStore();
    RosterSwapCheck check{};
    check.swapped = store != nullptr && store->SwapMainPositions(a, b);
    if (check.swapped)
    {
        check.first = store->FindPlayer(a);
        check.second = store->FindPlayer(b);
        check.firstCheck = check.first != nullptr && check.first->get_AssignedPosition() == positionA;
        check.secondCheck = check.second != nullptr && check.second->get_AssignedPosition() == positionB;
    }
    result.m_Detail = RosterSwapCode(check);
    return result;
}

ResultCode ServerProtocol::RequestSaveLineup(ScriptingListOf<RosterLineupEntry*>* entries, ScriptingListOf<int32_t>* secondTeam)
{
    const int32_t count = entries != nullptr ? ScriptListCount(entries) : 0;
    const int32_t secondCount = RosterCountOf(secondTeam);
    if (!CountFits(count, kByteCountMax) || !CountFits(secondCount, kByteCountMax))
        return ResultCode::SendFailed();
    for (int32_t i = 0; i < count; ++i)
    {
        RosterLineupEntry* entry = ScriptListGet(entries, i);
        if (entry == nullptr || entry->m_Player == nullptr)
            return ResultCode::SendFailed();
    }
    ResultCode result;
    PacketWriter* writer = BeginPacket(7421, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        RosterLineupEntry* entry = ScriptListGet(entries, i);
        writer->WriteInt32(entry->m_Player->get_InstanceId());
        writer->WriteByte(static_cast<uint8_t>(entry->m_Order));
        writer->WriteByte(static_cast<uint8_t>(entry->m_Position));
    }
    writer->WriteByte(static_cast<uint8_t>(secondCount));
    RosterWriteIds(writer, secondTeam, secondCount);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSaveLineupReply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7421);
    if (!result.IsSuccess())
        return result;
    const int32_t count = reader->ReadByte();
    std::vector<RosterLineupLine> lineup;
    lineup.reserve(static_cast<size_t>(CapacityFor(reader, count, 6)));
    for (int32_t i = 0; i < count; ++i)
    {
        RosterLineupLine line;
        line.player = reader->ReadInt32();
        line.order = reader->ReadByte();
        line.position = reader->ReadByte();
        lineup.push_back(line);
    }
    const std::vector<int32_t> second = RosterReadIdList(reader);

    DataHub* hub = DataHub::get_Instance();
    hub->ReapplyEffects();
    if (PlayerStore* store = RosterStore())
    {
        store->ReleaseAll();
        for (const RosterLineupLine& line : lineup)
            store->MoveReserveToMain(line.player, line.order, line.position);
        for (int32_t player : second)
            store->MoveReserveToSecond(player);
    }
    hub->RefreshEffects();
    return result;
}

ResultCode ServerProtocol::RequestMoveToSecondTeam(ScriptingListOf<PlayerRecord*>* players) { return RosterSendPlayerList(7425, players); }
ResultCode ServerProtocol::RequestMoveToReserve(ScriptingListOf<PlayerRecord*>* players) { return RosterSendPlayerList(7427, players); }

ResultCode ServerProtocol::ParseMoveToSecondTeamReply(PacketReader* reader, PlayerMoveReply*& reply)
{
    return RosterParseMove(reader, 7425, PlayerStore::kReserveGroup, PlayerStore::kSecondGroup, reply);
}

ResultCode ServerProtocol::ParseMoveToReserveReply(PacketReader* reader, PlayerMoveReply*& reply)
{
    return RosterParseMove(reader, 7427, PlayerStore::kSecondGroup, PlayerStore::kReserveGroup, reply);
}

ResultCode ServerProtocol::Request7429(ScriptingListOf<int32_t>* listA, ScriptingListOf<int32_t>* listB)
{
    const int32_t countA = RosterCountOf(listA);
    const int32_t countB = RosterCountOf(listB);
    if (!CountFits(countA, kByteCountMax) || !CountFits(countB, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7429, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(countA));
    RosterWriteIds(writer, listA, countA);
    writer->WriteByte(static_cast<uint8_t>(countB));
    RosterWriteIds(writer, listB, countB);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::Parse7429Reply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7429);
    if (!result.IsSuccess())
        return result;
    RosterReadIdList(reader);
    RosterReadIdList(reader);
    DataHub* hub = DataHub::get_Instance();
    hub->ReapplyEffects();
    hub->RefreshEffects();
    return result;
}

ResultCode ServerProtocol::RequestSetTeamEffect(uint8_t kind, int32_t id)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7431, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(kind);
    writer->WriteInt32(id);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSetTeamEffectReply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7431);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    reader->ReadByte();
    const int32_t id = reader->ReadInt32();
    reader->ReadByte();
    const int32_t value = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    DataHub* hub = DataHub::get_Instance();
    hub->ClearCoach();
    hub->HireCoach(id, value);
    UserInfo* user = GetUserInfo();
    user->SetCurrency(0, balance0);
    user->SetCurrency(1, balance1);
    return result;
}

ResultCode ServerProtocol::RequestSetSupport(uint8_t kind, uint8_t choice)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7433, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(kind);
    writer->WriteByte(choice);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSetSupportReply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7433);
    if (!result.IsSuccess())
        return result;
    const int32_t kind = reader->ReadByte();
    const int32_t id = reader->ReadInt32();
    reader->ReadByte();
    const int32_t value = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    DataHub::get_Instance()->SetBoostSlot(kind, id, value);
    UserInfo* user = GetUserInfo();
    user->SetCurrency(0, balance0);
    user->SetCurrency(1, balance1);
    return result;
}

namespace
{
// The inventory slot of the uid taken out (nothing when it holds none).
void RosterRemoveInventorySlot(int32_t uid)
{
    Inventory::get_Instance()->Remove(uid);
}

ResultCode RosterParseSetBoost(PacketReader* reader, uint16_t requestOpcode, int32_t slot)
{
    const ResultCode result = RosterReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const int32_t uid = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    const bool start = reader->ReadByte() == 1;
    const int32_t seconds = reader->ReadInt32();
    const bool consumed = reader->ReadByte() == 1;
    const int32_t consumedUid = reader->ReadInt32();
    if (InventorySlot* held = Inventory::get_Instance()->GetSlot(uid))
    {
        // A started boost item becomes a timed one, running from now.
        if (start && held->get_Item() != nullptr)
            held->get_Item()->SetTimed(ItemEntry::kTimedKind, seconds);
        DataHub* hub = DataHub::get_Instance();
        hub->SetCoachItem(slot, 0);
        hub->SetCoachItem(slot, uid);
    }
    if (consumed)
        RosterRemoveInventorySlot(consumedUid);
    return result;
}

ResultCode RosterParseClearBoost(PacketReader* reader, uint16_t requestOpcode, int32_t slot)
{
    const ResultCode result = RosterReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const bool consumed = reader->ReadByte() == 1;
    const int32_t consumedUid = reader->ReadInt32();
    if (consumed)
        RosterRemoveInventorySlot(consumedUid);
    DataHub::get_Instance()->SetCoachItem(slot, 0);
    return result;
}
}  // namespace

ResultCode ServerProtocol::RequestSetBoostSlot2(int32_t uid) { return SendInt(7435, uid); }
ResultCode ServerProtocol::RequestSetBoostSlot1(int32_t uid) { return SendInt(7439, uid); }
ResultCode ServerProtocol::RequestClearBoostSlot2() { return SendEmpty(7437); }
ResultCode ServerProtocol::RequestClearBoostSlot1() { return SendEmpty(7441); }
ResultCode ServerProtocol::ParseSetBoostSlot2Reply(PacketReader* reader) { return RosterParseSetBoost(reader, 7435, 2); }
ResultCode ServerProtocol::ParseSetBoostSlot1Reply(PacketReader* reader) { return RosterParseSetBoost(reader, 7439, 1); }
ResultCode ServerProtocol::ParseClearBoostSlot2Reply(PacketReader* reader) { return RosterParseClearBoost(reader, 7437, 2); }
ResultCode ServerProtocol::ParseClearBoostSlot1Reply(PacketReader* reader) { return RosterParseClearBoost(reader, 7441, 1); }

namespace
{
PlayerRecord* RosterFind(int32_t instanceId)
{
    PlayerStore* store = RosterStore();
    return store != nullptr ? store->FindPlayer(instanceId) : nullptr;
}

// The player's growth state, the progress built first when he has none.
PlayerGrowthState* RosterGrowth(PlayerRecord* player)
{
    if (!player->HasProgress())
        player->RefreshProgress();
    return player->get_Progress()->get_State();
}

void RosterBalances01(int64_t balance0, int64_t balance1)
{
    UserInfo* user = ServerProtocol::GetUserInfo();
    user->SetCurrency(0, balance0);
    user->SetCurrency(1, balance1);
}

std::vector<int32_t> RosterReadIdList16(PacketReader* reader)
{
    const int32_t count = ServerProtocol::ReadCount16(reader);
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4)));
    for (int32_t i = 0; i < count; ++i)
        ids.push_back(reader->ReadInt32());
    return ids;
}

ScriptingListOf<int32_t>* RosterIdListOf(const std::vector<int32_t>& ids)
{
    ScriptingListOf<int32_t>* list = ScriptListNew<int32_t>(static_cast<int32_t>(ids.size()));
    for (int32_t id : ids)
        ScriptListAdd(list, id);
    return list;
}

// Takes `used` off the uid's count; a slot left with none goes.
void RosterConsumeInventory(int32_t uid, int32_t used)
{
    Inventory::get_Instance()->Consume(uid, used);
}
}  // namespace

ResultCode ServerProtocol::ParseGrantPlayerPointsReply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7443);
    if (!result.IsSuccess())
        return result;
    const int32_t playerId = reader->ReadInt32();
    const int32_t points = reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance6 = reader->ReadInt64();
    if (PlayerRecord* player = RosterFind(playerId))
        RosterGrowth(player)->set_Points(points);
    GetUserInfo()->SetCurrency(6, balance6);
    return result;
}

ResultCode ServerProtocol::ParseTrainPlayerReply(PacketReader* reader, PlayerTrainReply*& reply)
{
    const ResultCode result = RosterReplyHead(reader, 7445);
    if (!result.IsSuccess())
        return result;
    const int32_t outcome = reader->ReadByte();
    const int32_t playerId = reader->ReadInt32();
    const int32_t ability = reader->ReadByte();
    const int32_t level = reader->ReadByte();
    reader->ReadInt32();
    const int64_t balance6 = reader->ReadInt64();
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();

    if (reply == nullptr)
        reply = ScriptNew<PlayerTrainReply>();
    reply->m_Result = outcome;
    reply->m_PlayerId = playerId;
    reply->m_Zero = 0;
    reply->m_AbilityIndex = ability;
    // An ability index past the table trains nothing (no entry to raise).
    PlayerRecord* player = RosterFind(playerId);
    if (player != nullptr && ability < kRosterTrainedCount)
    {
        PlayerGrowthState* state = RosterGrowth(player);
        reply->m_ValueBefore = player->SumBonusSecondary(ability);
        if (AbilitySet* trained = player->GetGroup(3))
            trained->Add(ability, 1);
        state->set_Points(0);
        state->set_Blocked(false);
        state->set_Level(level);
        reply->m_ValueAfter = player->SumBonusSecondary(ability);
    }
    UserInfo* user = GetUserInfo();
    user->SetCurrency(6, balance6);
    RosterBalances01(balance0, balance1);
    return result;
}

ResultCode ServerProtocol::ParseUpgradePlayerReply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7447);
    if (!result.IsSuccess())
        return result;
    const int32_t playerId = reader->ReadInt32();
    const int32_t newPlayerId = reader->ReadInt32();
    const int32_t formId = reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<std::pair<int32_t, int32_t>> gearLines;
    gearLines.reserve(static_cast<size_t>(CapacityFor(reader, count, 5)));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t slot = reader->ReadByte();
        gearLines.emplace_back(slot, reader->ReadInt32());
    }
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();

    if (PlayerRecord* player = RosterFind(playerId))
    {
        player->SetRowById(newPlayerId);
        PlayerGrowthState* state = RosterGrowth(player);
        PlayerProgress* progress = player->get_Progress();
        progress->Reset(newPlayerId, player->get_TemplateId());
        state->set_Points(0);
        state->set_Level(0);
        PlayerSlotList* gear = progress->get_Items();
        for (int32_t slot = 0; slot < gear->get_Count(); ++slot)
            gear->Set(slot, 0);
        player->ClearGroup(3);
        player->ClearGroup(4);
        for (const auto& [slot, item] : gearLines)
            gear->Set(slot, item);
        player->ApplyGroup(4, gear->SumBonuses());
        if (PlayerForm* form = player->get_Form())
            form->Init(formId, 0, DataHub::s_ConditionDay);
    }
    RosterBalances01(balance0, balance1);
    return result;
}

ResultCode ServerProtocol::ParseReleasePlayersReply(PacketReader* reader, int32_t& value, ScriptingListOf<int32_t>*& players)
{
    const ResultCode result = RosterReplyHead(reader, 7449);
    if (!result.IsSuccess())
        return result;
    const int32_t read = reader->ReadInt32();
    const int64_t balance6 = reader->ReadInt64();
    const std::vector<int32_t> ids = RosterReadIdList16(reader);
    GetUserInfo()->SetCurrency(6, balance6);
    value = read;
    players = RosterIdListOf(ids);
    return result;
}

ResultCode ServerProtocol::ParseExchangePlayersReply(PacketReader* reader, int32_t& value, int32_t& balance7, ScriptingListOf<int32_t>*& players)
{
    const ResultCode result = RosterReplyHead(reader, 7451);
    if (!result.IsSuccess())
        return result;
    const int32_t x = reader->ReadInt32();
    const int32_t y = reader->ReadInt32();
    const int32_t balance = reader->ReadInt32();
    const std::vector<int32_t> ids = RosterReadIdList16(reader);
    GetUserInfo()->SetCurrency(7, balance);
    value = x + y;
    balance7 = balance;
    players = RosterIdListOf(ids);
    return result;
}

ResultCode ServerProtocol::ParseEquipGearReply(PacketReader* reader, GearChangeReply*& reply)
{
    const ResultCode result = RosterReplyHead(reader, 7453);
    if (!result.IsSuccess())
        return result;
    const int32_t playerId = reader->ReadInt32();
    const int32_t slot = reader->ReadByte();
    reader->ReadInt32();
    reader->ReadInt32();
    const int32_t value = reader->ReadInt32();
    const bool changed = reader->ReadByte() != 0;
    const int32_t item = reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    const int32_t balance7 = reader->ReadInt32();

    reply = ScriptNew<GearChangeReply>();
    reply->m_PlayerId = playerId;
    reply->m_Changed = changed;
    reply->m_GearSlot = slot;
    reply->m_ItemId = item;
    reply->m_Value = value;
    PlayerRecord* player = changed ? RosterFind(playerId) : nullptr;
    if (player != nullptr)
    {
        RosterGrowth(player);
        PlayerSlotList* gear = player->get_Progress()->get_Items();
        gear->Set(slot, item);
        player->ApplyGroup(4, gear->SumBonuses());
    }
    GetUserInfo()->SetCurrency(7, balance7);
    RosterBalances01(balance0, balance1);
    return result;
}

ResultCode ServerProtocol::ParseSetPlayerLockReply(PacketReader* reader)
{
    const ResultCode result = RosterReplyHead(reader, 7455);
    if (!result.IsSuccess())
        return result;
    const bool locked = reader->ReadByte() == 1;
    const std::vector<int32_t> ids = RosterReadIdList(reader);
    for (int32_t id : ids)
        if (PlayerRecord* player = RosterFind(id))
            player->set_Flag(locked);
    return result;
}

ResultCode ServerProtocol::ParseUseFormItemReply(PacketReader* reader, ScriptingListOf<PlayerRecord*>*& players)
{
    const ResultCode result = RosterReplyHead(reader, 7457);
    if (!result.IsSuccess())
        return result;
    const int32_t uid = reader->ReadInt32();
    const int32_t used = reader->ReadInt32();
    reader->ReadByte();
    const int32_t count = reader->ReadByte();
    std::vector<std::pair<int32_t, int32_t>> lines;
    lines.reserve(static_cast<size_t>(CapacityFor(reader, count, 5)));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t player = reader->ReadInt32();
        lines.emplace_back(player, reader->ReadByte());
    }
    reader->ReadInt32();

    RosterConsumeInventory(uid, used);
    players = ScriptListNew<PlayerRecord*>(static_cast<int32_t>(lines.size()));
    for (const auto& [id, modifier] : lines)
    {
        PlayerRecord* player = RosterFind(id);
        if (player == nullptr)
            continue;
        if (PlayerForm* form = player->get_Form())
            form->Set(modifier, DataHub::s_ConditionDay);
        ScriptListAdd(players, player);
    }
    return result;
}

ResultCode ServerProtocol::Request7459(uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7459, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestNamedSlots()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7402, RequestStyle::CheckedNoIndicator, result);
    if (writer == nullptr)
        return result;
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseNamedSlotsReply(PacketReader* reader, NamedSlotStore* store)
{
    EndReply(1, 7402, false);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    struct Line
    {
        int32_t id;
        ScriptingStringPtr name;
        int32_t slotNumber;
    };
    const int32_t headerC = reader->ReadByte();
    const int32_t headerA = reader->ReadInt32();
    const int32_t headerB = reader->ReadInt32();
    std::vector<Line> lists[NamedSlotStore::kListCount];
    for (std::vector<Line>& list : lists)
    {
        const int32_t count = reader->ReadByte();
        list.reserve(static_cast<size_t>(CapacityFor(reader, count, 10)));
        for (int32_t i = 0; i < count; ++i)
        {
            Line line;
            line.id = reader->ReadInt32();
            line.name = reader->ReadString();
            line.slotNumber = reader->ReadInt32();
            list.push_back(line);
        }
    }
    if (store == nullptr)
    {
        // The hub's counter store takes the counts; its entries are the
        // hub's named slots.
        KeyedRecordStore* counters = DataHub::get_Instance()->get_KeyedRecords();
        if (counters != nullptr)
        {
            counters->Set(headerA, headerB, headerC);
            store = counters->get_Entries();
        }
        else
            store = DataHub::get_Instance()->get_NamedSlotStore();
    }
    if (store == nullptr)
        return result;
    store->SetHeader(headerA, headerB, headerC);
    store->ClearLists();
    for (int32_t key = 0; key < NamedSlotStore::kListCount; ++key)
    {
        const std::vector<Line>& list = lists[key];
        for (const Line& line : list)
            store->Add(key, NamedSlot::New(line.id, line.name, line.slotNumber));
        for (int32_t number = static_cast<int32_t>(list.size()) + 1; number <= NamedSlotStore::kSlotsPerList; ++number)
            store->Add(key, NamedSlot::New(0, nullptr, number));
    }
    store->SortLists();
    return result;
}

void ServerProtocol::ReadPlayer(PacketReader* reader, PlayerRecord*& player)
{
    const int32_t instanceId = reader->ReadInt32();
    const int32_t playerId = reader->ReadInt32();
    player = PlayerRecord::Create(instanceId, playerId);
}

void ServerProtocol::ReadPlayerIntoGroup(PacketReader* reader, PlayerStore* store, PlayerRecord*& player)
{
    const int32_t instanceId = reader->ReadInt32();
    const int32_t playerId = reader->ReadInt32();
    player = store != nullptr ? store->AddReserve(instanceId, playerId) : nullptr;
}

void ServerProtocol::ReadPlayerGrowth(PacketReader* reader, PlayerRecord* player)
{
    const int32_t points = reader->ReadInt32();
    const int32_t level = reader->ReadByte();
    std::array<int32_t, kRosterTrainedCount> trained{};
    for (int32_t& value : trained)
        value = reader->ReadByte();
    if (player == nullptr)
        return;
    PlayerGrowthState* state = RosterGrowth(player);
    state->set_Points(points);
    state->set_Level(level);
    if (AbilitySet* group = player->GetGroup(3))
        for (int32_t i = 0; i < kRosterTrainedCount; ++i)
            group->Add(i, trained[static_cast<size_t>(i)]);
}

void ServerProtocol::ReadPlayerGear(PacketReader* reader, PlayerRecord* player)
{
    std::array<int32_t, kRosterGearSlots> items{};
    for (int32_t& item : items)
        item = reader->ReadInt32();
    if (player == nullptr)
        return;
    RosterGrowth(player);
    PlayerSlotList* gear = player->get_Progress()->get_Items();
    for (int32_t slot = 0; slot < kRosterGearSlots; ++slot)
        gear->Set(slot, items[static_cast<size_t>(slot)]);
    player->ApplyGroup(4, gear->SumBonuses());
}

int32_t ServerProtocol::SkipNoticeHeader(PacketReader* reader)
{
    reader->ReadInt32();
    reader->ReadByte();
    return reader->ReadByte();
}

void ServerProtocol::SkipIdByteList(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadInt32();
        reader->ReadByte();
    }
}

void ServerProtocol::SkipStatLineList(PacketReader* reader)
{
    constexpr int32_t kStatCounters = 18;
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadInt32();
        for (int32_t k = 0; k < kStatCounters; ++k)
            reader->ReadInt16();
    }
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestClubData);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseClubDataReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSelectClub);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSelectClubReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestExpandReserve);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseExpandReserveReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestExpandSecondTeam);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseExpandSecondTeamReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSwapOrder);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSwapOrderReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSwapWithReserve);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSwapWithReserveReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSwapWithSecondTeam);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSwapWithSecondTeamReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSwapPosition);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSwapPositionReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSaveLineup);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSaveLineupReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMoveToSecondTeam);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMoveToSecondTeamReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMoveToReserve);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMoveToReserveReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request7429);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Parse7429Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSetTeamEffect);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSetTeamEffectReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSetSupport);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSetSupportReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSetBoostSlot2);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSetBoostSlot2Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSetBoostSlot1);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSetBoostSlot1Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestClearBoostSlot2);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseClearBoostSlot2Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestClearBoostSlot1);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseClearBoostSlot1Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseGrantPlayerPointsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseTrainPlayerReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseUpgradePlayerReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseReleasePlayersReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseExchangePlayersReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseEquipGearReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSetPlayerLockReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseUseFormItemReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request7459);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestNamedSlots);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseNamedSlotsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadPlayer);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadPlayerIntoGroup);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadPlayerGrowth);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadPlayerGear);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, SkipNoticeHeader);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, SkipIdByteList);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, SkipStatLineList);
