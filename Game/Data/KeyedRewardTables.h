#pragma once
// Rewards found by a small compound key: the season's rewards by season
// type and rank (RewardByPairTable) with a bonus on top
// (BonusRewardByPairTable), rewards by season type, award kind and a third
// key (RewardByTripleTable), and sets of three rewards (RewardSetTable).
// Each table maps one packed 32-bit key to its row; the parts are combined
// by bitwise OR exactly as the data is written, so a part that spills out
// of its field collides with another key, and equal packed keys are one
// key (the second row is refused as a duplicate).
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException, a repeated packed key
// ArgumentException; the load ends there keeping what was read. A missing
// asset makes the load answer false. A lookup miss gives null and one log
// entry (Describe and the unpacked arguments).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ItemAmount;

// A row of the two pair tables.
class RewardPairRow : public ScriptingObject
{
public:
    int32_t m_FirstKey;
    int32_t m_SecondKey;
    ItemAmount* m_Reward;
};

class RewardByPairTable : public Singleton<RewardByPairTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RewardByPairTable";
    DataTableMap* m_Map;

    // (first << 16) | second.
    static int32_t PackKey(int32_t firstKey, int32_t secondKey);

    void Construct();
    // "RewardByPairTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    // Columns: first key, second key, item id, amount.
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static RewardPairRow* GetRow(int32_t firstKey, int32_t secondKey);
};

class BonusRewardByPairTable : public Singleton<BonusRewardByPairTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "BonusRewardByPairTable";
    DataTableMap* m_Map;

    // (first << 16) | second, as RewardByPairTable.
    static int32_t PackKey(int32_t firstKey, int32_t secondKey);

    void Construct();
    // "BonusRewardByPairTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    // Columns: second key, first key (the key columns swapped against
    // RewardByPairTable), item id, amount.
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static RewardPairRow* GetRow(int32_t firstKey, int32_t secondKey);
};

class RewardByTripleRow : public ScriptingObject
{
public:
    int32_t m_FirstKey;
    int32_t m_Kind;  // an award kind (the callers pass 28 and 29)
    int32_t m_ThirdKey;
    ItemAmount* m_Reward;
};

class RewardByTripleTable : public Singleton<RewardByTripleTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RewardByTripleTable";
    DataTableMap* m_Map;

    // first | (kind << 16) | (third << 8).
    static int32_t PackKey(int32_t firstKey, int32_t kind, int32_t thirdKey);

    void Construct();
    // "RewardByTripleTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    // Columns: first key, kind, third key, item id, amount.
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static RewardByTripleRow* GetRow(int32_t firstKey, int32_t kind, int32_t thirdKey);
};

class RewardSetRow : public ScriptingObject
{
public:
    static constexpr int32_t kRewardCount = 3;
    int32_t m_FirstKey;
    int32_t m_SecondKey;
    ScriptingArrayOf<ItemAmount*>* m_Rewards;  // three, in column order
};

class RewardSetTable : public Singleton<RewardSetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RewardSetTable";
    DataTableMap* m_Map;

    // first | (second << 16).
    static int32_t PackKey(int32_t firstKey, int32_t secondKey);

    void Construct();
    // "RewardSetTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    // Columns: first key, second key, then item id and amount of each of
    // the three rewards.
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static RewardSetRow* GetRow(int32_t firstKey, int32_t secondKey);
};
}  // namespace Game
