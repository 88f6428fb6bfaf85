#pragma once
// The value tables team figures are summed from, each one row per line in
// file order (every column a decimal int32):
// - PlayerValueTable (5 columns): template id, first, second and third
//   value (the team sums), the template's value (team power).
// - SlotBonusTable (4 columns): template id, filled slot count, first and
//   second value.
// - GrowthLevelTable (2 columns): growth level, value (team power).
// - RateTable (2 columns): rate id, percent.
// - RewardRowTable (5 columns): reward id, key, group, second key, count;
//   an id has as many rows as it has lines.
// - SetRowTable (4 columns): template id, entry key, parent key, value; a
//   template's set row is its lines in file order.
// - SetKeyTable (2 columns): entry key, the key a set bonus is counted
//   under.
// - PersonSetTable (2 columns): person id, a set entry key the person
//   holds.
// Lookups answer the first row in file order, null (silently) when none.
//
// A line with too few columns or a column that is not a number fails the
// load with a log line naming the table; the rows before it stay.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class PlayerValueRow : public ScriptingObject
{
public:
    int32_t m_TemplateId;
    int32_t m_First;
    int32_t m_Second;
    int32_t m_Third;
    int32_t m_TemplateValue;
};

class PlayerValueTable : public Singleton<PlayerValueTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerValueTable";
    ScriptingListOf<PlayerValueRow*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static PlayerValueRow* Find(int32_t templateId);
};

class SlotBonusRow : public ScriptingObject
{
public:
    int32_t m_TemplateId;
    int32_t m_FilledSlots;
    int32_t m_First;
    int32_t m_Second;
};

class SlotBonusTable : public Singleton<SlotBonusTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SlotBonusTable";
    ScriptingListOf<SlotBonusRow*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static SlotBonusRow* Find(int32_t templateId, int32_t filledSlots);
};

// Rows of a key and one value (GrowthLevelTable, RateTable).
class KeyValueRow : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_Value;
};

class GrowthLevelTable : public Singleton<GrowthLevelTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "GrowthLevelTable";
    ScriptingListOf<KeyValueRow*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static KeyValueRow* Find(int32_t level);
};

class RateTable : public Singleton<RateTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RateTable";
    ScriptingListOf<KeyValueRow*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static KeyValueRow* Find(int32_t rateId);
};

class RewardCountRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Key;
    int32_t m_Group;
    int32_t m_SecondKey;
    int32_t m_Count;
};

class RewardRowTable : public Singleton<RewardRowTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RewardRowTable";
    ScriptingListOf<RewardCountRow*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Every row of the id in file order (a new list, empty when none).
    static ScriptingListOf<RewardCountRow*>* GetRows(int32_t id);
};
class SetRowLine : public ScriptingObject
{
public:
    int32_t m_TemplateId;
    int32_t m_Key;
    int32_t m_ParentKey;
    int32_t m_Value;
};

class SetRowTable : public Singleton<SetRowTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SetRowTable";
    ScriptingListOf<SetRowLine*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The template's lines in file order (a new list, empty when none).
    static ScriptingListOf<SetRowLine*>* GetRow(int32_t templateId);
};

class SetKeyTable : public Singleton<SetKeyTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SetKeyTable";
    ScriptingListOf<KeyValueRow*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static KeyValueRow* Find(int32_t key);
};

class PersonSetTable : public Singleton<PersonSetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PersonSetTable";
    ScriptingListOf<KeyValueRow*>* m_Rows;
    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The keys the person holds, in file order (a new list).
    static ScriptingListOf<int32_t>* GetKeys(int32_t personId);
};
}  // namespace Game
