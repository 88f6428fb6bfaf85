#pragma once
// StateNameTable: four lists of animator state names, one per kind (1 to
// 4), that the player state behaviours test the current state against.
//
// Asset: column 0 the kind (a decimal integer), column 1 the state name.
// A row of kind 1 to 4 adds its name to that kind's list unless the list
// already holds it (file order otherwise); a row of any other kind is
// skipped. A row with fewer than two columns raises
// ArgumentOutOfRangeException ("index") and a kind that is not a number
// FormatException: either ends the load, keeping the names added before.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class StateNameTable : public Singleton<StateNameTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "StateNameTable";

    ScriptingListOf<ScriptingStringPtr>* m_Names1;
    ScriptingListOf<ScriptingStringPtr>* m_Names2;
    ScriptingListOf<ScriptingStringPtr>* m_Names3;
    ScriptingListOf<ScriptingStringPtr>* m_Names4;

    void Construct();
    // "StateNameTable (<sum of the four counts> names)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties the four lists.
    void Unload() override;
    // False, touching nothing, when the asset cannot be opened; true once
    // it was read to its end.
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The list of a kind, null for any kind but 1 to 4.
    ScriptingListOf<ScriptingStringPtr>* NamesOf(int32_t kind);

    // Whether kind 1 to 4's list holds `name` (ordinal equality); false for
    // any other kind and for null.
    static bool Contains(int32_t kind, ScriptingStringPtr name);
};
}  // namespace Game
