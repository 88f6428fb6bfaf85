#pragma once
// IntConstantTable: the game's 32 integer settings for lobby features
// (limits, cool-downs in seconds, switches, a few text ids), read by slot.
// The data is the first line of the asset only: column i is slot i. Columns
// past slot 31 are parsed (a bad one still stops the load) and logged, not
// stored; further lines are never read.
//
// Slots read by the game (Data/Tables/README.md gives the shipped values):
// 3 draw switch, 4 draw amount, 6-7 popup numbers, 8-9 feature switches,
// 10 currency divisor, 14 most bookmarked players, 15 most own listings,
// 19 list switch, 20 list cell number, 22 message number, 23-24 extra cost
// kind and amount, 25 lobby page 13 switch, 26 refresh cool-down seconds,
// 28 name input length, 29 total limit, 30 countdown seconds, 31 paired
// slot count.
//
// Unload keeps the values: they stay until the next load overwrites them.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class IntConstantTable : public Singleton<IntConstantTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "IntConstantTable";
    static constexpr int32_t kSlotCount = 32;

    ScriptingArrayOf<int32_t>* m_Values;  // kSlotCount slots, 0 until loaded

    void Construct();

    // "IntConstantTable (32 slots)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Does nothing: the values stay.
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The slot's value. 32 or more: a log entry (the description, the index)
    // and 0. A negative index raises IndexOutOfRangeException.
    static int32_t Get(int32_t index);
    // Stores the value and answers true; false, storing nothing, below 0 or
    // from 32 on.
    static bool Set(int32_t index, int32_t value);
};
}  // namespace Game
