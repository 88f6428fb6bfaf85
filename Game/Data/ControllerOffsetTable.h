#pragma once
// ControllerOffsetTable: two pose offsets per pitching clip set, found by
// the set's name. A pitcher's view takes them when it swaps in the set's
// clips.
//
// Its file is read line by line, one value per line: an integer that is
// read and not used, the record count N, then N records of seven lines:
// the name, then x, y and z of the first and of the second vector (decimal
// floats). A count of 0 loads an empty table. A file that ends (or holds an
// empty line) before the last record, a negative count, a line that does
// not parse or a repeated name fails the load: Load answers false keeping
// the records read before. Nothing is sized by N: a huge count costs only
// the lines the file holds.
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

    // Name -> row.
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_Rows;

    void Construct();

    // "ControllerOffsetTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The two header lines and the records; false when the file ends early
    // or the count is negative. A bad line raises.
    bool ReadRecords(TextTableReader* reader);
    // Adds the row under its name (a repeated name raises ArgumentException,
    // as in a load).
    void AddRow(ControllerOffsetRow* row);

    // The row of the name, or null after one log entry (the description,
    // the key); a null key finds nothing.
    static ControllerOffsetRow* GetRow(ScriptingStringPtr key);
};
}  // namespace Game
