#pragma once
// Reply records of the claim list and a few other replies: small objects a
// parser fills from the reply after its result code succeeded and hands to
// its caller; nothing keeps them.
//
// ClaimResult (reply 7303): the claimed and unclaimed entry ids, the items
// and currencies granted (one entry per item id, amounts summed) and the
// players granted (a null for a player id without a table row). Its
// inventory lines are applied only after the whole reply was read
// (ReadAll), so a reply that ends early changes nothing.
#include <cstdint>
#include <vector>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class Inventory;
class ItemEntry;
class ItemEntryList;
class PacketReader;
class PlayerRecord;

// One inventory line of a grant: the slot uid, the item id, the count and
// the slot's duration and extra value (the inventory's AddOrUpdate with
// kind 0).
struct InventoryLine
{
    int32_t uid, itemId, amount, duration, extra;
};

// One entry of a user collection a grant adds (the profile icons or
// emblems): the id, the two flag bytes P and Q as sent, the 16-bit value
// and the seconds. The entry made of it has flag A = (Q == 1) and flag B =
// (P == 1).
struct CollectionLine
{
    int32_t id;
    uint8_t flagP, flagQ;
    int16_t value16;
    int32_t seconds;
};

// The user's balances a grant reply ends with: int64 kinds 0, 1 and 2,
// int32 kind 7, int64 kind 6. Apply stores them in that order through
// UserInfo::SetCurrency (each keeping its previous amount), then kind 8 := 0.
struct BalanceLine
{
    int64_t kind0, kind1, kind2;
    int32_t kind7;
    int64_t kind6;

    static BalanceLine Read(PacketReader* reader);
    void Apply() const;
};

class ClaimResult : public ScriptingObject
{
public:
    ScriptingListOf<int32_t>* m_ClaimedIds;
    ScriptingListOf<int32_t>* m_UnclaimedIds;
    int32_t m_IdCount;
    ScriptingListOf<ItemEntry*>* m_Items;
    ScriptingListOf<PlayerRecord*>* m_Players;

    void Construct();

    // The four readers in reply order, then the inventory lines applied.
    void ReadAll(PacketReader* reader, Inventory* inventory);
    // Byte count A, A ids claimed; byte count B, B ids unclaimed.
    void ReadIdLists(PacketReader* reader);
    // Six amounts (int64, int64, int64, int32, int64, int32) appended as
    // entries of the item table's currency list in that order (the items of
    // categories 1, 2, 4, 32, 31, 41), positive amounts only.
    void ReadCurrencies(PacketReader* reader);
    // Byte count, then five-int lines (uid, item id, amount, duration,
    // extra): each applied to the inventory at once. Use ReadAll to apply
    // them only after the whole reply.
    void ReadItems(PacketReader* reader, Inventory* inventory);
    // Byte count, then per player: instance id, player id, int32 growth
    // points, byte growth level, int32 form id, 21 stat bytes (group 3) and
    // the gear item ids of slots 0 to 2. Each becomes a record made outside
    // any store (PlayerRecord::CreateWithState) with its form set; null for
    // a player id without a table row.
    void ReadPlayers(PacketReader* reader);
    // The first entry of the item id; null when none.
    ItemEntry* FindItem(int32_t itemId);

    ScriptingListOf<int32_t>* get_ClaimedIds() { return m_ClaimedIds; }
    ScriptingListOf<int32_t>* get_UnclaimedIds() { return m_UnclaimedIds; }
    int32_t get_IdCount() { return m_IdCount; }
    ScriptingListOf<ItemEntry*>* get_Items() { return m_Items; }
    ScriptingListOf<PlayerRecord*>* get_Players() { return m_Players; }

    // ReadItems in two steps, for a parser that reads fields of its own
    // after the players before anything is applied.
    using Line = InventoryLine;
    static void ReadItemLines(PacketReader* reader, std::vector<Line>& lines);
    void ApplyItemLines(const std::vector<Line>& lines, Inventory* inventory);
};

// One entry of a claim-list page (reply 7301), in wire order: the entry
// id, the kind byte, the item id, the amount, the player id (an entry of a
// player when above 0), the flag byte and the seconds the entry stays.
class ClaimPageEntry : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Kind;
    int32_t m_ItemId;
    int64_t m_Amount;
    int32_t m_PlayerId;
    int32_t m_Seconds;
    int32_t m_Flag;
};

// A claim-list page (reply 7301): the server's total and the page entries.
class ClaimListPage : public ScriptingObject
{
public:
    int32_t m_Total;
    ScriptingListOf<ClaimPageEntry*>* m_Entries;

    void Construct();
};

class DiscardResult : public ScriptingObject
{
public:
    ScriptingListOf<int32_t>* m_Ids;

    void Construct();
    // One int32 id appended.
    void ReadId(PacketReader* reader);
    ScriptingListOf<int32_t>* get_Ids() { return m_Ids; }
};

// The catalog claim's record (reply 7605): the claimed entry's id, the
// items received (currency amounts as entries of their currency items), the
// flag that keeps the reward popup away and the amounts of currency kinds
// 0 to 2 as the reply gave them. Starts as an empty entry list, amounts 0.
class ItemListRecord : public ScriptingObject
{
public:
    ItemEntryList* m_Items;
    int32_t m_Id;
    bool m_Flag;
    int64_t m_Amount0;
    int64_t m_Amount1;
    int64_t m_Amount2;

    void Construct();
    ItemEntryList* get_Items() { return m_Items; }
};

// The item use's record (reply 7607): the used slot's item id (0 when the
// slot is gone), the count used, three amounts and a flag. Its entry list
// stays empty.
class ItemUseReply : public ScriptingObject
{
public:
    int32_t m_ItemId;
    int32_t m_Count;
    ItemEntryList* m_Items;
    int64_t m_AmountA;
    int64_t m_AmountB;
    int64_t m_AmountC;
    bool m_Flag;

    void Construct();
};

// The players a server message granted to the club (message 7610), in
// message order.
class PlayerGrantNotice : public ScriptingObject
{
public:
    ScriptingListOf<PlayerRecord*>* m_Players;

    void Construct();
};

// A record of twelve int32 fields (the first 2 at construction, the others
// 0) and a list.
class CounterRecord : public ScriptingObject
{
public:
    static constexpr int32_t kFieldCount = 12;
    ScriptingArrayOf<int32_t>* m_Fields;
    ScriptingListOf<int32_t>* m_Values;

    void Construct();
    int32_t Get(int32_t index) { return m_Fields->Begin()[index]; }
};

// An id and three counts; Rate is the first count's share of their sum in
// percent.
class RatioRecord : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Count1;
    int32_t m_Count2;
    int32_t m_Count3;

    // 0 when the first count or the sum is 0 or less.
    float get_Rate();
};
}  // namespace Game
