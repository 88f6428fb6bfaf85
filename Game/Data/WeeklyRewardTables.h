#pragma once
// The data of the listing section's weekly reward view: one row per week
// (keyed by the yyyymmdd date of its first day) with the four reward kinds
// it pays out, one row per reward kind with the text ids of its name and
// amount line, and the entry that the view shows for one reward.
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException, a repeated key ArgumentException;
// the load ends there keeping what was read. A missing asset makes the load
// answer false. A lookup miss gives null and one log entry.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class WeeklyRewardRow : public ScriptingObject
{
public:
    static constexpr int32_t kRewardKindCount = 4;
    int32_t m_StartDate;  // 0: yyyymmdd, the key
    int32_t m_EndDate;    // 1: yyyymmdd
    int32_t m_Value1;     // 2
    int32_t m_Value2;     // 3: first number of the week's caption
    int32_t m_Value3;     // 4: second number of the week's caption
    ScriptingArrayOf<int32_t>* m_RewardKindIds;  // 5-8: slots 0 to 3
};

class WeeklyRewardTable : public Singleton<WeeklyRewardTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "WeeklyRewardTable";
    DataTableMap* m_Map;

    void Construct();
    // "WeeklyRewardTable (<count> weeks)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    DataTableMap* get_Rows() { return m_Map; }
    // The week starting on that date; null with one log entry when missing.
    static WeeklyRewardRow* Get(int32_t startDate);
};

class RewardKindRow : public ScriptingObject
{
public:
    int32_t m_Id;            // 0: the key
    int32_t m_NameTextId;    // 1
    int32_t m_AmountTextId;  // 2: a format text with one placeholder
};

class RewardKindTable : public Singleton<RewardKindTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RewardKindTable";
    DataTableMap* m_Map;

    void Construct();
    // "RewardKindTable (<count> kinds)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The kind; null with one log entry when missing.
    static RewardKindRow* Get(int32_t id);
    static int32_t Count();
};

// One reward as the weekly view shows it: received (count and amount from
// the server, the week's values copied in by the page) or only offered
// (count and amount 0).
class WeeklyRewardEntry : public ScriptingObject
{
public:
    // The amount line of a reward that was not received.
    static constexpr int32_t kOfferedAmountTextId = 930931;

    int32_t m_KindId;
    int32_t m_Count;
    int32_t m_NameTextId;
    int32_t m_AmountTextId;
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;
    int64_t m_Amount;

    static WeeklyRewardEntry* New(int32_t kindId, int32_t count, int64_t amount);
    // Every field 0 (no lookup).
    void Construct() {}
    // Takes the texts of the kind's row. A kind the table does not hold
    // (the server may name one the client's data lacks) gets text ids 0,
    // so the week still shows; the amount line is 930931 whenever the count
    // is 0. The three week values start at 0.
    void Construct(int32_t kindId, int32_t count, int64_t amount);
};
}  // namespace Game
