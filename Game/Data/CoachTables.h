#pragma once
// The coach bonus tables. A coach is taken for a time; its skills raise the
// abilities of the user's players who stand in chosen lineup slots.
//
// - CoachTable: one row per coach, keyed by id (9 columns):
//     0 id, 1 number (shown modulo 100), 2 style key (CoachStyleTable),
//     3 team id (TeamTable): its players take the skill of column 5, all
//     other players the skill of column 6, 4 name, 5 own-team skill key,
//     6 other-players skill key, 7 kept, 8 portrait asset name.
// - AbilityBonusTable: rows in file order (22 columns): id, then ability
//   values 0 to 20. Each row owns a fresh AbilitySet filled through
//   AbilitySet::Set (so its group values follow). An optional 23rd column
//   holds the text id describing the effect (0 when the row has none).
// - SlotConditionTable: rows in file order (27 columns): id, 25 slot flags,
//   the text id describing the condition. Flag b (column b + 1) enables
//   batting-order slot b for b 0 to 13 and pitcher slot b - 14 for b 14 to
//   24, when it is above 0.
//
// A repeated coach id stops that table's load (the map's duplicate-key
// error); the two list tables keep repeated ids and their lookups answer the
// first in file order. The conditions' player tests (SlotCondition::
// MatchesPlayer, SlotConditionRow::Matches) read the player record and are
// defined with it, in the players library (CoachBooster.cpp).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class AbilitySet;
class PlayerRecord;

class CoachRow : public ScriptingObject
{
public:
    static constexpr int32_t kNumberModulus = 100;

    int32_t m_Id;               // 0, the key
    int32_t m_Number;           // 1
    int32_t m_StyleKey;         // 2
    int32_t m_TeamId;           // 3
    ScriptingStringPtr m_Name;  // 4
    int32_t m_OwnTeamSkill;     // 5
    int32_t m_OtherSkill;       // 6
    int32_t m_Column7;          // 7, kept
    ScriptingStringPtr m_Portrait;  // 8

    // The uniform number screens show: the number modulo 100.
    int32_t get_ShownNumber() { return m_Number % kNumberModulus; }
};

class CoachTable : public Singleton<CoachTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "CoachTable";

    DataTableMap* m_Map;  // id to row

    void Construct();

    // "CoachTable (<rows> coaches)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row, or null after one log entry (the description, the id).
    static CoachRow* Get(int32_t id);
};

class AbilityBonusRow : public ScriptingObject
{
public:
    int32_t m_Id;
    AbilitySet* m_Values;  // a fresh set; main values 0 to 20 from columns 1 to 21
    int32_t m_TextId;      // column 22 when present, else 0

    void Construct();
};

class AbilityBonusTable : public Singleton<AbilityBonusTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "AbilityBonusTable";

    ScriptingListOf<AbilityBonusRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The first row with the id in file order; null, without a log, when none.
    static AbilityBonusRow* Find(int32_t id);
};

// One lineup slot a condition names: a batting-order slot or a pitcher slot.
class SlotCondition : public ScriptingObject
{
public:
    int32_t m_Slot;     // -1 until set
    bool m_Enabled;
    bool m_Pitcher;     // pitcher kind; batting kind when false

    void Construct();

    // The player's kind must be the entry's (a pitcher for a pitcher-kind
    // entry, a non-pitcher otherwise); then the entry's slot must equal the
    // player's assigned order and the entry be enabled.
    bool MatchesPlayer(PlayerRecord* player);
    // The slot equals `slot` and the entry is enabled; the kind is not tested.
    bool MatchesSlot(int32_t slot) { return m_Slot == slot && m_Enabled; }
};

class SlotConditionRow : public ScriptingObject
{
public:
    static constexpr int32_t kEntryCount = 25;
    static constexpr int32_t kBattingSlotCount = 14;
    static constexpr int32_t kEntryCapacity = 26;

    int32_t m_Id;                                  // 0
    ScriptingListOf<SlotCondition*>* m_Entries;    // columns 1 to 25, in order
    int32_t m_TextId;                              // 26

    void Construct();

    // True when any entry matches the player; entries are tried in column
    // order and the first match ends the search.
    bool Matches(PlayerRecord* player);
};

class SlotConditionTable : public Singleton<SlotConditionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SlotConditionTable";

    ScriptingListOf<SlotConditionRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The first row with the id in file order; null, without a log, when none.
    static SlotConditionRow* Find(int32_t id);
};
}  // namespace Game
