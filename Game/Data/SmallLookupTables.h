#pragma once
// Seven small lookup tables of the lobby's listing and draw features:
// listing durations with their cost rates, the value range and the teams of
// the search filter, the worth bonus of each item grade, badge styles, the
// weighted draw odds by level band and the draw options.
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException, a repeated draw option id
// ArgumentException; the load ends there keeping what was read. A missing
// asset makes the load answer false. Lookups never fail: null, 0 or an
// empty list.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class DurationOptionRow : public ScriptingObject
{
public:
    int32_t m_Id;        // 0: the lookup key
    int32_t m_Duration;  // 1: seconds
    int32_t m_CostRate;  // 2: percent

    // The duration in hours (duration / 3600).
    float GetHours();
    // The cost rate as a factor (rate x 0.01): the price of an option is the
    // base amount times this, truncated toward zero.
    double GetCostRate();
};

class DurationOptionTable : public Singleton<DurationOptionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "DurationOptionTable";
    ScriptingListOf<DurationOptionRow*>* m_Rows;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The first row with the id in file order, or null.
    static DurationOptionRow* Find(int32_t id);
    // The row list itself.
    static ScriptingListOf<DurationOptionRow*>* GetRows();
    // A new list of every row's duration, file order.
    static ScriptingListOf<int32_t>* GetDurations();
    static int32_t Count();
};

class FilterRangeRow : public ScriptingObject
{
public:
    int32_t m_Key;    // 0 (the search filter reads key 1)
    int32_t m_First;  // 1
    int32_t m_Last;   // 2: inclusive
};

class FilterRangeTable : public Singleton<FilterRangeTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "FilterRangeTable";
    ScriptingListOf<FilterRangeRow*>* m_Rows;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static FilterRangeRow* Find(int32_t key);
    static ScriptingListOf<FilterRangeRow*>* FindAll(int32_t key);
    // A new list first, first + 1, ..., last of the first row with the key;
    // empty when there is none or first > last.
    static ScriptingListOf<int32_t>* GetValues(int32_t key);
};

class FilterTeamRow : public ScriptingObject
{
public:
    int32_t m_RangeValue;  // 0: a value of the filter range
    int32_t m_TeamId;      // 1
    bool m_Listed;         // 2: non-zero; unlisted rows are never returned
};

class FilterTeamTable : public Singleton<FilterTeamTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "FilterTeamTable";
    ScriptingListOf<FilterTeamRow*>* m_Rows;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // A new list of the listed rows with the value, file order.
    static ScriptingListOf<FilterTeamRow*>* FindListed(int32_t rangeValue);
    // A new list of those rows' team ids, file order.
    static ScriptingListOf<int32_t>* GetTeamIds(int32_t rangeValue);
};

class GradeBonusRow : public ScriptingObject
{
public:
    int32_t m_Grade;  // 0: an item's grade code
    int32_t m_Bonus;  // 1: added to a player's worth per equipped item
};

class GradeBonusTable : public Singleton<GradeBonusTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "GradeBonusTable";
    ScriptingListOf<GradeBonusRow*>* m_Rows;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static GradeBonusRow* Find(int32_t grade);
    // The bonus of the first row with the grade, or 0.
    static int32_t GetBonus(int32_t grade);
};

class BadgeStyleRow : public ScriptingObject
{
public:
    int32_t m_Id;                   // 0
    int32_t m_ColorId;              // 1: a key of the colour table
    ScriptingStringPtr m_IconName;  // 2: a sprite inside a sprite atlas
};

class BadgeStyleTable : public Singleton<BadgeStyleTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "BadgeStyleTable";
    ScriptingListOf<BadgeStyleRow*>* m_Rows;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static BadgeStyleRow* Find(int32_t id);
};

class DrawWeightRow : public ScriptingObject
{
public:
    int32_t m_RangeLow;   // 0
    int32_t m_RangeHigh;  // 1
    int32_t m_Kind;       // 2
    int32_t m_ItemId;     // 3
    int32_t m_Weight;     // 4: 0 or less is skipped by the draw screens

    // The group key of a band: low + high (wrapping), so bands with the same
    // sum share one group.
    static int32_t MakeKey(int32_t rangeLow, int32_t rangeHigh);
};

class DrawWeightTable : public Singleton<DrawWeightTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "DrawWeightTable";
    // Group key -> the group's rows in file order.
    DataTableMap* m_Groups;
    // The group keys in order of first appearance.
    ScriptingListOf<int32_t>* m_GroupOrder;

    void Construct();
    // "DrawWeightTable (<count> groups)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The rows of the first group, in order of first appearance, whose first
    // row holds the level (low <= level <= high), or null.
    static ScriptingListOf<DrawWeightRow*>* FindGroup(int32_t level);
};

class DrawOptionRow : public ScriptingObject
{
public:
    int32_t m_Id;                   // 0: the key
    ScriptingStringPtr m_Text;      // 1: as read
    ScriptingStringPtr m_IconName;  // 6
    bool m_Enabled;                 // 2: an unsigned byte equal to 1
    int32_t m_Count;                // 3
    int64_t m_Amount;               // 4
    // Column 5 is parsed (it must be a valid integer) and dropped.
};

class DrawOptionTable : public Singleton<DrawOptionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "DrawOptionTable";
    DataTableMap* m_Map;

    void Construct();
    // "DrawOptionTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Null at once, without a log, for an id of 0 or below; the row; null
    // with one log entry (Describe, id) when missing.
    static DrawOptionRow* Get(int32_t id);
    static int32_t Count();
};
}  // namespace Game
