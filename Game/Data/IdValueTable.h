#pragma once
// IdValueTable: rows of an id and a 64-bit value, loaded with the game
// data. One row per line, 2 columns: id (int32), value (int64). What the
// rows stand for is up to the code that reads them. Loading appends to the
// rows already held, in file order; a malformed row raises the column
// conversion's error and keeps the rows read before it.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class IdValueRow : public ScriptingObject
{
public:
    int32_t Id;
    int64_t Value;
};

class IdValueTable : public Singleton<IdValueTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "IdValueTable";

    ScriptingListOf<IdValueRow*>* Rows;

    void Construct();

    // "IdValueTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties the rows (Clear).
    void Unload() override;
    // False, touching nothing, when the table cannot be opened; otherwise
    // appends its rows after those held and answers true.
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear();
    int32_t Count() { return Rows->m_Size; }

    // The singleton's rows (the list itself).
    static ScriptingListOf<IdValueRow*>* get_Rows();
};
}  // namespace Game
