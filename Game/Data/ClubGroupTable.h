#pragma once
// ClubGroupTable: the group a club belongs to, mapped onto one integer
// value. One row per line, 2 integer columns: group id, value.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ClubGroupRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Value;
};

class ClubGroupTable : public Singleton<ClubGroupTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ClubGroupTable";

    DataTableMap* m_Map;  // group id to row

    void Construct();

    // "ClubGroupTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // Null at once, without a log, for 0 or below; a miss otherwise logs once.
    static ClubGroupRow* GetRow(int32_t groupId);
};
}  // namespace Game
