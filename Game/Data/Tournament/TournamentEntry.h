#pragma once
// TournamentEntry: one team entered in a knockout tournament: the owning
// team, its name, level and icon, its slot in the bracket, the round it has
// reached, its state and when it entered. Entries are made by the server
// protocol's entry reader and updated by the tournament pushes.
// TournamentEntryList: an ordered list of entries with the lookups the
// tournament screens need.
//
// Seam: the points level comes from the user level table, which is not
// built yet; its owner installs s_PointsLevelLookup (none: level 1, the
// table's answer without rows).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptTime.h"

namespace Game
{
class TournamentValues;

class TournamentEntry : public ScriptingObject
{
public:
    // Label text ids of the two state fields.
    static constexpr int32_t kStateNoneTextId = 950125;
    static constexpr int32_t kStatePendingTextId = 950126;
    static constexpr int32_t kStateDoneTextId = 950127;

    int32_t m_TeamId;
    int32_t m_Level;
    ScriptingStringPtr m_TeamName;
    int32_t m_ProfileIconId;
    int32_t m_Value5;
    int64_t m_Points;
    int32_t m_Slot;
    int32_t m_ReachedRound;
    uint8_t m_ListTag;
    int32_t m_StateCode;
    int32_t m_Value11;
    ScriptingDateTime m_EntryTime;
    TournamentValues* m_Attachment;
    bool m_StateDone;

    using PointsLevelLookup = int32_t (*)(int64_t points);
    static inline PointsLevelLookup s_PointsLevelLookup = nullptr;

    int32_t get_TeamId() { return m_TeamId; }
    void set_TeamId(int32_t value) { m_TeamId = value; }
    int32_t get_Level() { return m_Level; }
    void set_Level(int32_t value) { m_Level = value; }
    ScriptingStringPtr get_TeamName() { return m_TeamName; }
    void set_TeamName(ScriptingStringPtr value) { m_TeamName = value; }
    int32_t get_ProfileIconId() { return m_ProfileIconId; }
    void set_ProfileIconId(int32_t value) { m_ProfileIconId = value; }
    int32_t get_Value5() { return m_Value5; }
    void set_Value5(int32_t value) { m_Value5 = value; }
    int64_t get_Points() { return m_Points; }
    void set_Points(int64_t value) { m_Points = value; }
    int32_t get_Slot() { return m_Slot; }
    void set_Slot(int32_t value) { m_Slot = value; }
    int32_t get_ReachedRound() { return m_ReachedRound; }
    void set_ReachedRound(int32_t value) { m_ReachedRound = value; }
    uint8_t get_ListTag() { return m_ListTag; }
    void set_ListTag(uint8_t value) { m_ListTag = value; }
    int32_t get_StateCode() { return m_StateCode; }
    void set_StateCode(int32_t value) { m_StateCode = value; }
    int32_t get_Value11() { return m_Value11; }
    void set_Value11(int32_t value) { m_Value11 = value; }
    ScriptingDateTime get_EntryTime() { return m_EntryTime; }
    void set_EntryTime(ScriptingDateTime value) { m_EntryTime = value; }
    TournamentValues* get_Attachment() { return m_Attachment; }
    void set_Attachment(TournamentValues* value) { m_Attachment = value; }
    bool get_StateDone() { return m_StateDone; }
    void set_StateDone(bool value) { m_StateDone = value; }

    // The entry time from an OLE Automation date. A date that does not
    // convert (NaN, infinite, outside years 100 to 9999) raises
    // ArgumentException and keeps the time held.
    void SetEntryTimeFromOADate(double days);
    // The team is the signed-in user's.
    bool IsMine();
    // The level the points reach in the user level table.
    int32_t GetPointsLevel();
    // The text id of the state label: none while StateCode is 0, else done
    // or pending by StateDone.
    int32_t GetStateLabelId();
    // Team id, level, name, icon, Value5, points and list tag back to zero
    // or empty; the bracket fields and the state stay.
    virtual void Init();
};

class TournamentEntryList : public ScriptingObject
{
public:
    ScriptingListOf<TournamentEntry*>* m_Items;

    using ScriptingObject::Construct;
    void Construct(int32_t capacity);
    static TournamentEntryList* Create(int32_t capacity);

    ScriptingListOf<TournamentEntry*>* get_Items() { return m_Items; }
    // Clear, then the list is dropped: later adds are ignored.
    void Release();
    bool HasItems() { return m_Items != nullptr; }
    int32_t Count();
    // Null entries are ignored, and everything once released.
    void Add(TournamentEntry* entry);
    void Clear();
    // Null for an index outside 0 to Count - 1.
    TournamentEntry* Get(int32_t index);
    // First in list order, or null.
    TournamentEntry* FindOwn();
    TournamentEntry* FindByTeamId(int32_t teamId);
    TournamentEntry* FindBySlot(int32_t slot);
    // Removes and answers the first entry of the team, null when none.
    TournamentEntry* RemoveByTeamId(int32_t teamId);
    // Removes and answers the entry at index, null when Get gives none.
    TournamentEntry* RemoveAt(int32_t index);
    // Ascending entry time; equal times keep no defined order.
    void SortByEntryTime();
};
}  // namespace Game
