#pragma once
// NamedEntryTable: display names of entries of a second kind for a shared
// screen element. 4 columns: id (unique), group, the name's localized text
// id, name. Loaded as it comes: a short row, a bad number or a repeated id
// raises and stops the load keeping the rows before. A lookup that misses
// writes a log entry (the table's description, the id).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class NamedEntryRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Group;
    int32_t m_NameTextId;
    ScriptingStringPtr m_Name;
};

class NamedEntryTable : public Singleton<NamedEntryTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "NamedEntryTable";

    DataTableMap* m_Rows;

    void Construct();

    // "NamedEntryTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear() { Unload(); }

    // The row of the id; null (logged) when missing.
    static NamedEntryRow* GetRow(int32_t id);
    static DataTableMap* get_Rows();
};
}  // namespace Game
