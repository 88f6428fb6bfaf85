#pragma once
// The form tables of a player's form grade:
// - FormLimitTable: one limit from the first row's first field (an int
//   array of length 1: field i goes to slot i while i is below the length;
//   the further fields are reported and dropped). An empty asset keeps 0.
//   PlayerForm reads slot 0 as the highest grade a player can still rise
//   from.
// - FormGroupTable: the form groups, rows of group id, grade and key. A
//   group holds its entries in file order; several entries may share a key
//   (FormGroup.Find answers the first).
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException; the load ends there keeping what
// was read. A missing asset makes the load answer false.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class FormLimitTable : public Singleton<FormLimitTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "FormLimitTable";
    static constexpr int32_t kLength = 1;
    ScriptingArrayOf<int32_t>* m_Values;

    void Construct();
    // "FormLimitTable (1 values)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Sets every slot back to 0.
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The slot; 0 with a log entry at or past the length (a negative index
    // raises IndexOutOfRangeException).
    static int32_t Get(int32_t index);
};

class FormEntry : public ScriptingObject
{
public:
    int32_t m_Grade;
    int32_t m_Key;
};

class FormGroup : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingListOf<FormEntry*>* m_Entries;

    void Construct();
    // The first entry with the key, or null.
    FormEntry* Find(int32_t key);
};

class FormGroupTable : public Singleton<FormGroupTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "FormGroupTable";
    DataTableMap* m_Groups;

    void Construct();
    // "FormGroupTable (<groups> groups)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The group of the id, or null after one log entry (the description,
    // the id).
    static FormGroup* Get(int32_t groupId);
};
}  // namespace Game
