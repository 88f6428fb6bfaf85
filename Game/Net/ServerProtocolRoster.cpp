// ServerProtocol's club roster family (74xx): the player requests the
// game-wide reply handling forwards.
#include <array>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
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
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestClubData);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseClubDataReply);
