#pragma once
// ClaimListModel: the model of the claim-list screen (holder slot 12): the
// entries loaded so far, page by page, the ids the user selected and the
// number of entries the server holds. GetOrCreate answers the open
// screen's model, or a new one while the screen is closed; Open shows the
// screen with a model through the seam the screen installs (headless,
// without one, nothing opens and the model is not kept).
//
// ClaimEntry: one timed entry offering an item amount or a player.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ExpireTimer;
class ItemEntry;
class PlayerRecord;

class ClaimEntry : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Kind;
    int32_t m_Seconds;
    ExpireTimer* m_Timer;
    ItemEntry* m_Item;
    PlayerRecord* m_Player;

    void Construct();
    // Item form: the entry of (item id, amount), no player; the timer
    // started with the seconds.
    void SetItem(int32_t itemId, int64_t amount, int32_t seconds);
    // Player form: the entry of (item id, 1) and a player record of the
    // player id (both its ids); the timer started with the seconds.
    void SetPlayer(int32_t itemId, int32_t playerId, int32_t seconds);
};

class ClaimListModel : public ScriptingObject
{
public:
    static constexpr int32_t kPageSize = 10;
    static constexpr int32_t kHolderSlot = 12;

    int32_t m_Mode;
    bool m_Dirty;
    ScriptingListOf<ClaimEntry*>* m_Entries;
    ScriptingListOf<int32_t>* m_SelectedIds;
    int32_t m_Value2;
    int32_t m_Total;

    // The open screen's model (null while closed) and the screen's opener.
    static inline ClaimListModel* s_OpenModel = nullptr;
    static inline void (*s_OpenScreen)(ClaimListModel* model) = nullptr;

    void Construct();
    static ClaimListModel* GetOrCreate();
    // The model becomes the open screen's, and the screen shows it.
    static void Open(ClaimListModel* model);

    int32_t get_PageSize() { return kPageSize; }
    int32_t get_Loaded() { return m_Entries->m_Size; }
    int32_t get_Remaining() { return m_Total - m_Entries->m_Size; }
    bool get_IsExhausted() { return get_Remaining() <= 0; }
    int32_t get_NextIndex() { return m_Entries->m_Size + 1; }
    ClaimEntry* Get(int32_t index);
    // Removes the first entry of the id and lowers the total; false (and
    // nothing changed) when no entry has it.
    bool Remove(int32_t id);
};
}  // namespace Game
