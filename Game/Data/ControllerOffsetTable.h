#pragma once
// ControllerOffsetTable: two pose offsets per pitching clip set, found by
// the set's name. A pitcher's view takes them when it swaps in the set's
// clips. This is the least the player view asks of the table (the lookup by
// key); its place among the registered tables comes with the presentation
// code. Columns: key text, then the first and the second vector (x, y, z
// each).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class ControllerOffsetRow : public ScriptingObject
{
public:
    ScriptingStringPtr m_Key;
    NuvexEngine::Vector3 m_First;
    NuvexEngine::Vector3 m_Second;

    static ControllerOffsetRow* New(ScriptingStringPtr key, NuvexEngine::Vector3 first, NuvexEngine::Vector3 second);
};

class ControllerOffsetTable : public Singleton<ControllerOffsetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ControllerOffsetTable";

    ScriptingListOf<ControllerOffsetRow*>* m_Rows;

    void Construct();

    // "ControllerOffsetTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void AddRow(ControllerOffsetRow* row);

    // The first row of the key, or null after one log entry (the
    // description, the key).
    static ControllerOffsetRow* GetRow(ScriptingStringPtr key);
};
}  // namespace Game
