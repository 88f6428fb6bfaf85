#include "Game/Net/ClaimRecords.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemEntryList.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Net/PacketReader.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr int32_t kClaimStatCount = 21;
constexpr int32_t kClaimGearSlots = 3;

void ClaimAddCurrency(ScriptingListOf<ItemEntry*>* items, int32_t itemId, int64_t amount)
{
    if (amount > 0)
        ScriptListAdd(items, ItemEntry::New(itemId, amount));
}
}  // namespace

BalanceLine BalanceLine::Read(PacketReader* reader)
{
    BalanceLine line;
    line.kind0 = reader->ReadInt64();
    line.kind1 = reader->ReadInt64();
    line.kind2 = reader->ReadInt64();
    line.kind7 = reader->ReadInt32();
    line.kind6 = reader->ReadInt64();
    return line;
}

void BalanceLine::Apply() const
{
    UserInfo* user = UserInfo::get_Instance();
    user->SetCurrency(0, kind0);
    user->SetCurrency(1, kind1);
    user->SetCurrency(2, kind2);
    user->SetCurrency(7, kind7);
    user->SetCurrency(6, kind6);
    user->SetCurrency(8, 0);
}

void ClaimResult::Construct()
{
    m_ClaimedIds = ScriptListNew<int32_t>(0);
    m_UnclaimedIds = ScriptListNew<int32_t>(0);
    m_IdCount = 0;
    m_Items = ScriptListNew<ItemEntry*>(0);
    m_Players = ScriptListNew<PlayerRecord*>(0);
}

void ClaimResult::ReadAll(PacketReader* reader, Inventory* inventory)
{
    // Every field is read before the inventory changes: a reply that ends
    // early raises in the reader and leaves the inventory as it was.
    ReadIdLists(reader);
    ReadCurrencies(reader);
    std::vector<Line> lines;
    ReadItemLines(reader, lines);
    ReadPlayers(reader);
    ApplyItemLines(lines, inventory);
}

void ClaimResult::ReadIdLists(PacketReader* reader)
{
    const int32_t claimed = reader->ReadByte();
    for (int32_t i = 0; i < claimed; ++i)
        ScriptListAdd(m_ClaimedIds, reader->ReadInt32());
    const int32_t unclaimed = reader->ReadByte();
    for (int32_t i = 0; i < unclaimed; ++i)
        ScriptListAdd(m_UnclaimedIds, reader->ReadInt32());
    m_IdCount = claimed + unclaimed;
}

void ClaimResult::ReadCurrencies(PacketReader* reader)
{
    const int64_t a = reader->ReadInt64();
    const int64_t b = reader->ReadInt64();
    const int64_t c = reader->ReadInt64();
    const int32_t d = reader->ReadInt32();
    const int64_t e = reader->ReadInt64();
    const int32_t f = reader->ReadInt32();
    // The currency list's six items in reply order (categories 1, 2, 4, 32,
    // 31, 41).
    const int64_t amounts[ItemTable::kCurrencyItemCount] = {a, b, c, d, e, f};
    for (int32_t i = 0; i < ItemTable::kCurrencyItemCount; ++i)
        ClaimAddCurrency(m_Items, ItemTable::GetCurrencyItem(i), amounts[i]);
}

void ClaimResult::ReadItemLines(PacketReader* reader, std::vector<Line>& lines)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        Line line;
        line.uid = reader->ReadInt32();
        line.itemId = reader->ReadInt32();
        line.amount = reader->ReadInt32();
        line.duration = reader->ReadInt32();
        line.extra = reader->ReadInt32();
        lines.push_back(line);
    }
}

void ClaimResult::ApplyItemLines(const std::vector<Line>& lines, Inventory* inventory)
{
    for (const Line& line : lines)
    {
        if (inventory != nullptr)
            inventory->AddOrUpdate(line.uid, line.itemId, line.amount, 0, line.duration, line.extra);
        ItemEntry* entry = FindItem(line.itemId);
        if (entry == nullptr)
        {
            entry = ItemEntry::New(line.itemId, 0);
            ScriptListAdd(m_Items, entry);
        }
        entry->Add(static_cast<int64_t>(line.amount));
    }
}

void ClaimResult::ReadItems(PacketReader* reader, Inventory* inventory)
{
    std::vector<Line> lines;
    ReadItemLines(reader, lines);
    ApplyItemLines(lines, inventory);
}

void ClaimResult::ReadPlayers(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t instanceId = reader->ReadInt32();
        const int32_t playerId = reader->ReadInt32();
        const int32_t points = reader->ReadInt32();
        const int32_t level = reader->ReadByte();
        const int32_t formId = reader->ReadInt32();
        AbilitySet* stats = AbilitySet::Create();
        for (int32_t s = 0; s < kClaimStatCount; ++s)
            stats->Add(s, reader->ReadByte());
        ScriptingListOf<PlayerSlotEntry*>* gear = ScriptListNew<PlayerSlotEntry*>(kClaimGearSlots);
        for (int32_t slot = 0; slot < kClaimGearSlots; ++slot)
            ScriptListAdd(gear, PlayerSlotEntry::New(slot, reader->ReadInt32()));
        PlayerRecord* player = PlayerRecord::CreateWithState(instanceId, playerId, points, level, stats, gear);
        if (player != nullptr)
            player->SetForm(formId, 0, 0);
        ScriptListAdd(m_Players, player);
    }
}

ItemEntry* ClaimResult::FindItem(int32_t itemId)
{
    for (int32_t i = 0; i < m_Items->m_Size; ++i)
        if (ItemEntry* entry = ScriptListGet(m_Items, i); entry != nullptr && entry->m_ItemId == itemId)
            return entry;
    return nullptr;
}

void ClaimListPage::Construct()
{
    m_Total = 0;
    m_Entries = ScriptListNew<ClaimPageEntry*>(0);
}

void DiscardResult::Construct()
{
    m_Ids = ScriptListNew<int32_t>(0);
}

void DiscardResult::ReadId(PacketReader* reader)
{
    ScriptListAdd(m_Ids, reader->ReadInt32());
}

void ItemListRecord::Construct()
{
    m_Items = ItemEntryList::New();
    m_Id = 0;
    m_Flag = false;
    m_Amount0 = 0;
    m_Amount1 = 0;
    m_Amount2 = 0;
}

void ItemUseReply::Construct()
{
    m_ItemId = 0;
    m_Count = 0;
    m_Items = ItemEntryList::New();
    m_AmountA = 0;
    m_AmountB = 0;
    m_AmountC = 0;
    m_Flag = false;
}

void PlayerGrantNotice::Construct()
{
    m_Players = ScriptListNew<PlayerRecord*>(0);
}

void CounterRecord::Construct()
{
    m_Fields = ScriptNewArray<int32_t>(kFieldCount);
    m_Fields->Begin()[0] = 2;
    m_Values = ScriptListNew<int32_t>(0);
}

float RatioRecord::get_Rate()
{
    const int64_t sum = static_cast<int64_t>(m_Count1) + m_Count2 + m_Count3;
    if (m_Count1 <= 0 || sum <= 0)
        return 0.0f;
    return static_cast<float>(m_Count1) / static_cast<float>(sum) * 100.0f;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ClaimResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClaimResult");
NUVEX_SCRIPT_FIELD(Game::ClaimResult, m_ClaimedIds);
NUVEX_SCRIPT_FIELD(Game::ClaimResult, m_UnclaimedIds);
NUVEX_SCRIPT_FIELD(Game::ClaimResult, m_IdCount);
NUVEX_SCRIPT_FIELD(Game::ClaimResult, m_Items);
NUVEX_SCRIPT_FIELD(Game::ClaimResult, m_Players);
NUVEX_SCRIPT_METHOD(Game::ClaimResult, ReadAll);
NUVEX_SCRIPT_METHOD(Game::ClaimResult, ReadIdLists);
NUVEX_SCRIPT_METHOD(Game::ClaimResult, ReadCurrencies);
NUVEX_SCRIPT_METHOD(Game::ClaimResult, ReadItems);
NUVEX_SCRIPT_METHOD(Game::ClaimResult, ReadPlayers);
NUVEX_SCRIPT_METHOD(Game::ClaimResult, FindItem);
NUVEX_SCRIPT_CLASS(Game::ClaimPageEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClaimPageEntry");
NUVEX_SCRIPT_FIELD(Game::ClaimPageEntry, m_Id);
NUVEX_SCRIPT_FIELD(Game::ClaimPageEntry, m_Kind);
NUVEX_SCRIPT_FIELD(Game::ClaimPageEntry, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::ClaimPageEntry, m_Amount);
NUVEX_SCRIPT_FIELD(Game::ClaimPageEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::ClaimPageEntry, m_Seconds);
NUVEX_SCRIPT_FIELD(Game::ClaimPageEntry, m_Flag);
NUVEX_SCRIPT_LIST(Game::ClaimPageEntry*);
NUVEX_SCRIPT_CLASS(Game::ClaimListPage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClaimListPage");
NUVEX_SCRIPT_FIELD(Game::ClaimListPage, m_Total);
NUVEX_SCRIPT_FIELD(Game::ClaimListPage, m_Entries);
NUVEX_SCRIPT_CLASS(Game::DiscardResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DiscardResult");
NUVEX_SCRIPT_FIELD(Game::DiscardResult, m_Ids);
NUVEX_SCRIPT_METHOD(Game::DiscardResult, ReadId);
NUVEX_SCRIPT_CLASS(Game::ItemListRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemListRecord");
NUVEX_SCRIPT_FIELD(Game::ItemListRecord, m_Items);
NUVEX_SCRIPT_FIELD(Game::ItemListRecord, m_Id);
NUVEX_SCRIPT_FIELD(Game::ItemListRecord, m_Flag);
NUVEX_SCRIPT_FIELD(Game::ItemListRecord, m_Amount0);
NUVEX_SCRIPT_FIELD(Game::ItemListRecord, m_Amount1);
NUVEX_SCRIPT_FIELD(Game::ItemListRecord, m_Amount2);
NUVEX_SCRIPT_CLASS(Game::ItemUseReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemUseReply");
NUVEX_SCRIPT_FIELD(Game::ItemUseReply, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::ItemUseReply, m_Count);
NUVEX_SCRIPT_FIELD(Game::ItemUseReply, m_Items);
NUVEX_SCRIPT_FIELD(Game::ItemUseReply, m_AmountA);
NUVEX_SCRIPT_FIELD(Game::ItemUseReply, m_AmountB);
NUVEX_SCRIPT_FIELD(Game::ItemUseReply, m_AmountC);
NUVEX_SCRIPT_FIELD(Game::ItemUseReply, m_Flag);
NUVEX_SCRIPT_CLASS(Game::PlayerGrantNotice, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerGrantNotice");
NUVEX_SCRIPT_FIELD(Game::PlayerGrantNotice, m_Players);
NUVEX_SCRIPT_CLASS(Game::CounterRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CounterRecord");
NUVEX_SCRIPT_FIELD(Game::CounterRecord, m_Fields);
NUVEX_SCRIPT_FIELD(Game::CounterRecord, m_Values);
NUVEX_SCRIPT_CLASS(Game::RatioRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RatioRecord");
NUVEX_SCRIPT_FIELD(Game::RatioRecord, m_Id);
NUVEX_SCRIPT_FIELD(Game::RatioRecord, m_Count1);
NUVEX_SCRIPT_FIELD(Game::RatioRecord, m_Count2);
NUVEX_SCRIPT_FIELD(Game::RatioRecord, m_Count3);
NUVEX_SCRIPT_METHOD(Game::RatioRecord, get_Rate);
