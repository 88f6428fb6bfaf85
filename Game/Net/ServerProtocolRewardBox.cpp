// ServerProtocol's reward box family (73xx): the page, claim and delete
// requests and the replies' parsers.
#include <vector>
#include "Game/Data/Inventory.h"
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
        reader->ReadByte();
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
    // changes neither the inventory nor the currencies.
    ClaimResult* read = ScriptNew<ClaimResult>();
    read->ReadIdLists(reader);
    read->ReadCurrencies(reader);
    std::vector<ClaimResult::Line> lines;
    read->ReadItemLines(reader, lines);
    read->ReadPlayers(reader);
    const int64_t kind0 = reader->ReadInt64();
    const int64_t kind1 = reader->ReadInt64();
    const int64_t kind2 = reader->ReadInt64();
    const int32_t kind7 = reader->ReadInt32();
    const int64_t kind6 = reader->ReadInt64();
    const int32_t kind9 = reader->ReadInt32();
    read->ApplyItemLines(lines, Inventory::get_Instance());
    UserInfo* user = UserInfo::get_Instance();
    user->SetCurrency(0, kind0);
    user->SetCurrency(1, kind1);
    user->SetCurrency(2, kind2);
    user->SetCurrency(7, kind7);
    user->SetCurrency(6, kind6);
    user->SetCurrency(8, 0);
    user->SetCurrency(9, kind9);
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
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
        read->ReadId(reader);
    discard = read;
    return result;
}
}  // namespace Game
