// ServerProtocol's catalog and item family (76xx) and the club views
// (77xx) that the game-wide reply handling forwards.
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Data/CategoryCatalog.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemEntryList.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/ClaimRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
ResultCode ItemsIntByte(uint16_t opcode, int32_t value, uint8_t option)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(value);
    writer->WriteByte(option);
    return ServerProtocol::SendPacket(writer, 1);
}

constexpr int32_t kItemsRewardLines = 3;
constexpr int32_t kItemsIgnoredInts = 5;
constexpr int32_t kItemsGearSlots = 3;

// One player of the grant message, read whole before any is added.
struct ItemsGrantLine
{
    int32_t instanceId, playerId, growth;
    int32_t gear[kItemsGearSlots];
};
}  // namespace

ResultCode ServerProtocol::RequestCatalogCategory(uint8_t key)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7600, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(key);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestCatalogEntry(int32_t id) { return SendInt(7602, id); }
ResultCode ServerProtocol::RequestClaimCatalogEntry(int32_t id, uint8_t choice) { return ItemsIntByte(7604, id, choice); }

ResultCode ServerProtocol::RequestUseItem(int32_t uid, int32_t count)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7606, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(uid);
    writer->WriteInt32(count);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRemoveItem(int32_t uid) { return SendInt(7608, uid); }

CatalogEntry* ServerProtocol::ReadCatalogEntry(PacketReader* reader, bool keepSlot)
{
    CatalogEntry* entry = ScriptNew<CatalogEntry>();
    entry->m_Id = reader->ReadInt32();
    entry->m_FirstByte = reader->ReadByte();
    entry->m_SecondByte = reader->ReadByte();
    entry->m_FirstText = reader->ReadString();
    entry->m_SecondText = reader->ReadString();
    entry->m_Amount = reader->ReadInt32();
    for (int32_t i = 0; i < kItemsIgnoredInts; ++i)
        reader->ReadInt32();
    entry->m_ThirdByte = reader->ReadByte();
    entry->m_Number = reader->ReadInt32();
    ScriptListAdd(entry->m_Codes, static_cast<int32_t>(reader->ReadByte()));
    entry->m_FourthByte = reader->ReadByte();
    entry->m_ThirdText = reader->ReadString();
    for (int32_t i = 0; i < kItemsRewardLines; ++i)
    {
        const int32_t slot = reader->ReadInt32();
        const int32_t rewardId = reader->ReadInt32();
        const int32_t valueA = reader->ReadInt32();
        const int32_t valueB = reader->ReadInt32();
        const int32_t itemId = reader->ReadInt32();
        const int32_t amount = reader->ReadInt32();
        if (rewardId <= 0)
            continue;  // an empty line: its fields consumed, nothing kept
        ScriptListAdd(entry->m_Rewards, CatalogReward::New(keepSlot ? slot : 0, rewardId, valueA, valueB, itemId, amount));
    }
    return entry;
}

ResultCode ServerProtocol::ParseCatalogCategoryReply(PacketReader* reader)
{
    EndReply(1, 7600, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t key = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    ScriptingListOf<CatalogEntry*>* entries = ScriptListNew<CatalogEntry*>(0);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(entries, ReadCatalogEntry(reader, false));
    // The key's list is replaced only by a reply read whole.
    CategoryCatalog* catalog = CategoryCatalog::get_Instance();
    catalog->ClearKey(key);
    for (int32_t i = 0; i < entries->m_Size; ++i)
        catalog->Add(key, ScriptListGet(entries, i));
    return result;
}

ResultCode ServerProtocol::ParseCatalogEntryReply(PacketReader* reader, CatalogEntry*& entry)
{
    entry = nullptr;
    EndReply(1, 7602, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    entry = ReadCatalogEntry(reader, true);
    return result;
}

ResultCode ServerProtocol::ParseClaimCatalogEntryReply(PacketReader* reader, ItemListRecord*& reply)
{
    reply = nullptr;
    EndReply(1, 7604, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    ItemListRecord* read = ScriptNew<ItemListRecord>();
    read->m_Id = reader->ReadInt32();
    read->m_Flag = reader->ReadByte() != 0;
    const int32_t firstItem = reader->ReadInt32();
    const int32_t firstAmount = reader->ReadInt32();
    if (ItemTable::CurrencyKindOf(firstItem) < 0)
        read->m_Items->Add(ItemEntry::New(firstItem, firstAmount));
    const int32_t secondItem = reader->ReadInt32();
    const int32_t secondAmount = reader->ReadInt32();
    reader->ReadInt32();
    if (secondItem > 0 && ItemTable::CurrencyKindOf(secondItem) < 0)
        read->m_Items->Add(ItemEntry::New(secondItem, secondAmount));
    std::vector<InventoryLine> lines;
    ReadInventoryGrants(reader, lines);
    std::vector<CollectionLine> icons;
    std::vector<CollectionLine> emblems;
    ReadUserCollection(reader, icons);
    ReadUserCollection(reader, emblems);
    for (int32_t i = 0; i < 3; ++i)
        reader->ReadInt32();
    int64_t rewards[3];
    for (int64_t& reward : rewards)
        reward = reader->ReadInt64();
    reader->ReadInt32();
    reader->ReadInt64();
    const BalanceLine balances = BalanceLine::Read(reader);
    // Read whole: now the inventory, the collections and the balances.
    ApplyInventoryGrants(lines);
    ApplyUserCollections(icons, emblems);
    for (int32_t kind = 0; kind < 3; ++kind)
        if (rewards[kind] > 0)
            read->m_Items->Add(ItemEntry::New(ItemTable::GetCurrencyItem(kind), rewards[kind]));
    read->m_Amount0 = rewards[0];
    read->m_Amount1 = rewards[1];
    read->m_Amount2 = rewards[2];
    balances.Apply();
    reply = read;
    return result;
}

ResultCode ServerProtocol::ParseUseItemReply(PacketReader* reader, ItemUseReply*& reply)
{
    reply = nullptr;
    EndReply(1, 7606, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t uid = reader->ReadInt32();
    const int32_t count = reader->ReadInt32();
    const bool flag = reader->ReadByte() != 0;
    reader->ReadInt64();
    const int64_t amountA = reader->ReadInt64();
    const int64_t amountB = reader->ReadInt64();
    const int64_t amountC = reader->ReadInt64();
    reader->ReadInt32();
    reader->ReadInt64();
    const int32_t expected = reader->ReadInt32();
    const int64_t loginValue = reader->ReadInt64();
    const BalanceLine balances = BalanceLine::Read(reader);
    InventorySlot* slot = Inventory::get_Instance()->Consume(uid, count);
    // The server's count is the truth the next inventory message brings; a
    // difference here is only worth a log line.
    if (slot != nullptr && slot->get_Count() > 0 && slot->get_Count() != expected)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
        args->Begin()[0] = ScriptBox(uid);
        args->Begin()[1] = ScriptBox(slot->get_Count());
        args->Begin()[2] = ScriptBox(expected);
        GameLog::WarningFormat(ScriptingStringNew("Item slot {0} holds {1} after use, the server counts {2}"), args);
    }
    UserInfo* user = UserInfo::get_Instance();
    user->get_Profile()->set_LoginValue(loginValue);
    balances.Apply();
    ItemUseReply* read = ScriptNew<ItemUseReply>();
    read->m_Flag = flag;
    read->m_ItemId = slot != nullptr ? slot->get_ItemId() : 0;
    read->m_Count = count;
    read->m_AmountA = amountA;
    read->m_AmountB = amountB;
    read->m_AmountC = amountC;
    reply = read;
    return result;
}

ResultCode ServerProtocol::ParseRemoveItemReply(PacketReader* reader, int32_t& uid)
{
    EndReply(1, 7608, true);
    uid = 0;
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    // Read whole before anything changes: a reply cut short changes nothing.
    const int32_t readUid = reader->ReadInt32();
    const bool clearSlot2 = reader->ReadByte() == 1;
    const bool clearSlot1 = reader->ReadByte() == 1;
    Inventory::get_Instance()->Remove(readUid);
    DataHub* hub = DataHub::get_Instance();
    if (hub->get_CoachStore() != nullptr)
    {
        if (clearSlot2)
            hub->SetCoachItem(2, 0);
        if (clearSlot1)
            hub->SetCoachItem(1, 0);
    }
    uid = readUid;
    return result;
}

ResultCode ServerProtocol::ParsePlayerGrantNotice(PacketReader* reader, PlayerGrantNotice*& notice)
{
    GameUi().ShowWaitIndicator(false, nullptr);
    PlayerGrantNotice* read = ScriptNew<PlayerGrantNotice>();
    notice = read;
    reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<ItemsGrantLine> lines;
    for (int32_t i = 0; i < count; ++i)
    {
        ItemsGrantLine line{};
        line.instanceId = reader->ReadInt32();
        line.playerId = reader->ReadInt32();
        line.growth = reader->ReadInt32();
        for (int32_t& item : line.gear)
            item = reader->ReadInt32();
        lines.push_back(line);
    }
    PlayerStore* store = DataHub::get_Instance()->get_Players();
    for (const ItemsGrantLine& line : lines)
    {
        ScriptingListOf<PlayerSlotEntry*>* gear = ScriptListNew<PlayerSlotEntry*>(kItemsGearSlots);
        for (int32_t slot = 0; slot < kItemsGearSlots; ++slot)
            ScriptListAdd(gear, PlayerSlotEntry::New(slot, line.gear[slot]));
        PlayerRecord* player = PlayerRecord::AddToStore(store, line.instanceId, line.playerId, gear);
        if (player == nullptr)
            continue;  // no table row: nothing granted for this one
        if (line.growth > 0)
            player->ApplyGrowth(line.growth, 0);
        ScriptListAdd(read->m_Players, player);
    }
    return ResultCode::Ok();
}

ResultCode ServerProtocol::RequestClubProfile(int32_t userId) { return SendInt(7732, userId); }
ResultCode ServerProtocol::RequestPlayerRankedStats(int32_t player, uint8_t isPitcher) { return ItemsIntByte(7740, player, isPitcher); }
}  // namespace Game
