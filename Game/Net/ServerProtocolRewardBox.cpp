// ServerProtocol's reward box family (73xx): the page, claim and delete
// requests and the replies' parsers.
#include <vector>
#include "Game/Data/Inventory.h"
#include "Game/Data/SelectableList.h"
#include "Game/Net/ClaimRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/UI/UserInfo.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
ResultCode ServerProtocol::RequestRewardBoxPage(int32_t start, int32_t pageSize)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7300, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(start);
    writer->WriteInt32(pageSize);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRewardBoxClaim(int32_t entryId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7302, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(1);
    writer->WriteInt32(entryId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRewardBoxClaimMany(ScriptingListOf<int32_t>* entryIds)
{
    const int32_t total = entryIds != nullptr ? ScriptListCount(entryIds) : 0;
    const int32_t count = total < kClaimManyMax ? total : kClaimManyMax;  // ids past the fifth are not sent
    ResultCode result;
    PacketWriter* writer = BeginPacket(7302, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
        writer->WriteInt32(ScriptListGet(entryIds, i));
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRewardBoxDelete(int32_t entryId)
{
    return SendInt(7304, entryId);
}
ResultCode ServerProtocol::Parse7301(PacketReader* reader, ClaimListPage*& page)
{
    EndReply(1, 7300, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    ClaimListPage* read = ScriptNew<ClaimListPage>();
    reader->ReadInt32();
    reader->ReadInt32();
    read->m_Total = reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        ClaimPageEntry* entry = ScriptNew<ClaimPageEntry>();
        entry->m_Id = reader->ReadInt32();
        entry->m_Kind = reader->ReadByte();
        entry->m_ItemId = reader->ReadInt32();
        entry->m_Amount = reader->ReadInt64();
        entry->m_PlayerId = reader->ReadInt32();
        entry->m_Flag = reader->ReadByte();
        entry->m_Seconds = reader->ReadInt32();
        ScriptListAdd(read->m_Entries, entry);
    }
    page = read;
    return result;
}

ResultCode ServerProtocol::Parse7303(PacketReader* reader, ClaimResult*& claim)
{
    EndReply(1, 7302, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    // Everything is read first: a reply that ends early raises here and
    // changes neither the inventory, the collections nor the balances.
    ClaimResult* read = ScriptNew<ClaimResult>();
    read->ReadIdLists(reader);
    read->ReadCurrencies(reader);
    std::vector<InventoryLine> lines;
    ReadInventoryGrants(reader, lines);
    read->ReadPlayers(reader);
    std::vector<CollectionLine> icons;
    std::vector<CollectionLine> emblems;
    ReadUserCollection(reader, icons);
    ReadUserCollection(reader, emblems);
    const BalanceLine balances = BalanceLine::Read(reader);
    const int32_t kind9 = reader->ReadInt32();
    read->ApplyItemLines(lines, Inventory::get_Instance());
    ApplyUserCollections(icons, emblems);
    balances.Apply();
    UserInfo::get_Instance()->SetCurrency(9, kind9);
    claim = read;
    return result;
}

ResultCode ServerProtocol::Parse7305(PacketReader* reader, DiscardResult*& discard)
{
    EndReply(1, 7304, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    DiscardResult* read = ScriptNew<DiscardResult>();
    read->ReadId(reader);
    discard = read;
    return result;
}

void ServerProtocol::ReadInventoryGrants(PacketReader* reader, std::vector<InventoryLine>& lines)
{
    ClaimResult::ReadItemLines(reader, lines);
}

void ServerProtocol::ApplyInventoryGrants(const std::vector<InventoryLine>& lines)
{
    Inventory* inventory = Inventory::get_Instance();
    for (const InventoryLine& line : lines)
        inventory->AddOrUpdate(line.uid, line.itemId, line.amount, 0, line.duration, line.extra);
}

void ServerProtocol::ReadUserCollection(PacketReader* reader, std::vector<CollectionLine>& lines)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        CollectionLine line;
        line.id = reader->ReadInt32();
        line.flagP = reader->ReadByte();
        line.flagQ = reader->ReadByte();
        line.value16 = reader->ReadInt16();
        line.seconds = reader->ReadInt32();
        lines.push_back(line);
    }
}

void ServerProtocol::ApplyUserCollections(const std::vector<CollectionLine>& icons, const std::vector<CollectionLine>& emblems)
{
    UserInfo* user = UserInfo::get_Instance();
    for (const CollectionLine& line : icons)
        user->get_Icons()->AddEntry(line.id, line.flagQ == 1, line.flagP == 1, line.value16, line.seconds);
    for (const CollectionLine& line : emblems)
        user->get_Emblems()->AddEntry(line.id, line.flagQ == 1, line.flagP == 1, line.value16, line.seconds);
}
}  // namespace Game
