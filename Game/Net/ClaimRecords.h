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
    // entries of the items of categories 1, 2, 4, 32, 31, 41, positive only.
    void ReadCurrencies(PacketReader* reader);
    // Byte count, then five-int lines (uid, item id, amount, duration,
    // extra): each applied to the inventory at once. Use ReadAll to apply
    // them only after the whole reply.
    void ReadItems(PacketReader* reader, Inventory* inventory);
    // Byte count, then per player its ids, state, form, 21 stat bytes and
    // three slot values.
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
    struct Line
    {
        int32_t uid, itemId, amount, duration, extra;
    };
    void ReadItemLines(PacketReader* reader, std::vector<Line>& lines);
    void ApplyItemLines(const std::vector<Line>& lines, Inventory* inventory);
};

// One entry of a claim-list page (reply 7301), in wire order.
class ClaimPageEntry : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Kind;
    int32_t m_ItemId;
    int64_t m_Amount;
    int32_t m_PlayerId;
    int32_t m_Seconds;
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

// The reward list of reply 7605: starts as an empty entry list.
class ItemListRecord : public ScriptingObject
{
public:
    ItemEntryList* m_Items;

    void Construct();
    ItemEntryList* get_Items() { return m_Items; }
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
