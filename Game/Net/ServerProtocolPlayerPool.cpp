// ServerProtocol's player pool and scout offer family (7500-7512): new
// players from the pool the user feeds or buys points for, and from the
// numbered scout offers the server renews.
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
constexpr int32_t kPoolGearSlots = PlayerSlotList::kSlotCount;

ResultCode PoolReplyHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

ResultCode PoolSendByte(uint16_t opcode, uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return ServerProtocol::SendPacket(writer, 1);
}

void PoolBalances01(int64_t balance0, int64_t balance1)
{
    UserInfo* user = ServerProtocol::GetUserInfo();
    user->SetCurrency(0, balance0);
    user->SetCurrency(1, balance1);
}

// The new player of 7507 and 7513 as the wire holds it. The record made on
// its own tells whether the player table has a row for the id, before
// anything is applied.
struct PoolNewPlayer
{
    int32_t instanceId = 0;
    int32_t playerId = 0;
    int32_t formId = 0;
    PlayerRecord* standalone = nullptr;
    std::array<int32_t, kPoolGearSlots> gear{};
};

// The ids, and the gear only when the player can be made: false (nothing
// more read) without a player row.
bool PoolReadNewPlayer(PacketReader* reader, PoolNewPlayer& block)
{
    block.instanceId = reader->ReadInt32();
    block.playerId = reader->ReadInt32();
    block.formId = reader->ReadInt32();
    block.standalone = PlayerRecord::Create(block.instanceId, block.playerId);
    if (block.standalone == nullptr)
        return false;
    for (int32_t& item : block.gear)
        item = reader->ReadInt32();
    return true;
}

// Code 201: the player stays on his own; another success puts him in the
// reserve. Then his progress, growth (0, 0), form and gear with its bonus
// table, as every other reply that builds a player.
PlayerRecord* PoolApplyNewPlayer(const PoolNewPlayer& block, uint16_t code)
{
    PlayerRecord* player = block.standalone;
    if (code != ServerProtocol::kStandalonePlayerCode)
        if (PlayerStore* store = DataHub::get_Instance()->get_Players())
            if (PlayerRecord* added = store->AddReserve(block.instanceId, block.playerId))
                player = added;
    player->RefreshProgress();
    PlayerProgress* progress = player->get_Progress();
    progress->get_State()->set_Points(0);
    progress->get_State()->set_Level(0);
    if (PlayerForm* form = player->get_Form())
        form->Init(block.formId, 0, DataHub::s_ConditionDay);
    PlayerSlotList* gear = progress->get_Items();
    for (int32_t slot = 0; slot < kPoolGearSlots; ++slot)
        gear->Set(slot, block.gear[static_cast<size_t>(slot)]);
    player->ApplyGroup(4, gear->SumBonuses());
    return player;
}

struct PoolOfferLine
{
    int32_t slot, playerId, taken, value;
    int64_t amount;
};
}  // namespace

ResultCode ServerProtocol::RequestPlayerPool() { return SendEmpty(7500); }

ResultCode ServerProtocol::ParsePlayerPoolReply(PacketReader* reader)
{
    const ResultCode result = PoolReplyHead(reader, 7500);
    if (!result.IsSuccess())
        return result;
    const bool active = reader->ReadByte() != 0;
    const bool flag = reader->ReadByte() != 0;
    const int32_t value = reader->ReadByte();
    const int32_t points = reader->ReadInt32();
    if (FlagListStore* pool = DataHub::get_Instance()->get_FlagList())
    {
        pool->SetPoints(active ? points : 0, flag);
        pool->set_Second(value);
    }
    return result;
}

ResultCode ServerProtocol::RequestFeedPlayerPool(ScriptingListOf<PlayerRecord*>* players, uint8_t option)
{
    const int32_t count = players != nullptr ? ScriptListCount(players) : 0;
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    for (int32_t i = 0; i < count; ++i)
        if (ScriptListGet(players, i) == nullptr)
            return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7502, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
        writer->WriteInt32(ScriptListGet(players, i)->get_InstanceId());
    writer->WriteByte(option);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseFeedPlayerPoolReply(PacketReader* reader)
{
    const ResultCode result = PoolReplyHead(reader, 7502);
    if (!result.IsSuccess())
        return result;
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> players;
    players.reserve(static_cast<size_t>(CapacityFor(reader, count, 4)));
    for (int32_t i = 0; i < count; ++i)
        players.push_back(reader->ReadInt32());
    reader->ReadByte();
    const bool flag = reader->ReadByte() != 0;
    const int32_t points = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();

    DataHub* hub = DataHub::get_Instance();
    if (PlayerStore* store = hub->get_Players())
        for (int32_t player : players)
            store->RemovePlayer(player);
    if (FlagListStore* pool = hub->get_FlagList())
        pool->SetPoints(points, flag);
    PoolBalances01(balance0, balance1);
    return result;
}

ResultCode ServerProtocol::RequestBuyPoolPoints() { return SendEmpty(7504); }

ResultCode ServerProtocol::ParseBuyPoolPointsReply(PacketReader* reader)
{
    const ResultCode result = PoolReplyHead(reader, 7504);
    if (!result.IsSuccess())
        return result;
    const int32_t points = reader->ReadInt32();
    const int32_t value = reader->ReadByte();
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    if (FlagListStore* pool = DataHub::get_Instance()->get_FlagList())
    {
        pool->SetPoints(points, false);
        pool->set_Second(value);
    }
    PoolBalances01(balance0, balance1);
    return result;
}

ResultCode ServerProtocol::RequestDrawFromPool() { return SendEmpty(7506); }

ResultCode ServerProtocol::ParseDrawFromPoolReply(PacketReader* reader, PlayerRecord*& player)
{
    player = nullptr;
    ResultCode result = PoolReplyHead(reader, 7506);
    if (!result.IsSuccess())
        return result;
    PoolNewPlayer block;
    if (!PoolReadNewPlayer(reader, block))
    {
        result.m_Detail = kPlayerNotCreated;
        return result;
    }
    player = PoolApplyNewPlayer(block, result.m_Code);
    if (FlagListStore* pool = DataHub::get_Instance()->get_FlagList())
        pool->Reset();
    return result;
}

ResultCode ServerProtocol::RequestScoutOffers() { return SendEmpty(7508); }

ResultCode ServerProtocol::ParseScoutOffersReply(PacketReader* reader)
{
    const ResultCode result = PoolReplyHead(reader, 7508);
    if (!result.IsSuccess())
        return result;
    const int32_t seconds = reader->ReadInt32();
    reader->ReadByte();
    const int32_t count = reader->ReadByte();
    std::vector<PoolOfferLine> offers;
    offers.reserve(static_cast<size_t>(CapacityFor(reader, count, 15)));
    for (int32_t i = 0; i < count; ++i)
    {
        PoolOfferLine line;
        line.slot = reader->ReadByte();
        line.playerId = reader->ReadInt32();
        line.taken = reader->ReadByte();
        line.value = reader->ReadByte();
        line.amount = reader->ReadInt64();
        offers.push_back(line);
    }

    DataHub* hub = DataHub::get_Instance();
    if (HubSlotStore* store = hub->get_HubSlots())
        store->ClearAll();
    hub->StartScoutTimer(seconds);
    for (const PoolOfferLine& line : offers)
        hub->SetScoutOffer(line.slot, line.playerId, line.value, line.amount, line.taken != 0);
    return result;
}

ResultCode ServerProtocol::RequestRenewScoutOffer(uint8_t slot) { return PoolSendByte(7510, slot); }

ResultCode ServerProtocol::ParseRenewScoutOfferReply(PacketReader* reader)
{
    const ResultCode result = PoolReplyHead(reader, 7510);
    if (!result.IsSuccess())
        return result;
    const int32_t slot = reader->ReadByte();
    const int32_t playerId = reader->ReadInt32();
    const int32_t value = reader->ReadByte();
    const int64_t amount = reader->ReadInt64();
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    DataHub::get_Instance()->SetScoutOffer(slot, playerId, value, amount, false);
    PoolBalances01(balance0, balance1);
    return result;
}

ResultCode ServerProtocol::RequestTakeScoutOffer(uint8_t slot) { return PoolSendByte(7512, slot); }

ResultCode ServerProtocol::ParseTakeScoutOfferReply(PacketReader* reader, PlayerRecord*& player)
{
    player = nullptr;
    ResultCode result = PoolReplyHead(reader, 7512);
    if (!result.IsSuccess())
        return result;
    const int32_t slot = reader->ReadByte();
    HubSlotStore* offers = DataHub::get_Instance()->get_HubSlots();
    PoolNewPlayer block;
    if (!PoolReadNewPlayer(reader, block))
    {
        // The offer is taken whatever became of the player.
        if (offers != nullptr)
            offers->MarkTaken(slot);
        result.m_Detail = kPlayerNotCreated;
        return result;
    }
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    if (offers != nullptr)
        offers->MarkTaken(slot);
    player = PoolApplyNewPlayer(block, result.m_Code);
    PoolBalances01(balance0, balance1);
    return result;
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestPlayerPool);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParsePlayerPoolReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestFeedPlayerPool);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseFeedPlayerPoolReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestBuyPoolPoints);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseBuyPoolPointsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestDrawFromPool);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseDrawFromPoolReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestScoutOffers);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseScoutOffersReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestRenewScoutOffer);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseRenewScoutOfferReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestTakeScoutOffer);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseTakeScoutOfferReply);
