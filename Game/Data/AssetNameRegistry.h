#pragma once
// AssetNameRegistry: the ordered asset names the scene flow and the data hub
// pick by index, each with the position it was registered at. Entries are
// never removed, so a caller that registers its defaults only while the
// list is empty does so once per run.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/Singleton.h"

namespace Game
{
class AssetNameEntry : public ScriptingObject
{
public:
    int32_t Index;  // the list position at registration
    ScriptingStringPtr AssetName;
};

class AssetNameRegistry : public Singleton<AssetNameRegistry>
{
public:
    ScriptingListOf<AssetNameEntry*>* Entries;

    // An empty list.
    void Construct();

    int32_t get_Count() { return Entries->m_Size; }
    // Appends an entry at Index = the count before appending.
    void Add(ScriptingStringPtr name);
    // Null at or past the count; a negative index raises the argument error.
    AssetNameEntry* Get(int32_t index);
};
}  // namespace Game
