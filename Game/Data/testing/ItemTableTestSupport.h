#pragma once
// Test helper: item-table rows of bare ids (all other columns 0), added to
// the table singleton without a text asset, so inventory slots of those
// items stay usable; ClearItemRows empties the table again.
#include <cstdint>
#include "Game/Data/ItemTable.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace ItemTableTesting
{
inline void AddItemRows(int32_t first, int32_t last)
{
    Game::ItemTable* items = Game::ItemTable::get_Instance();
    for (int32_t id = first; id <= last; ++id)
    {
        Game::ItemRow* row = ScriptNew<Game::ItemRow>();
        row->Id = id;
        items->m_Map->Add(id, row);
        ScriptListAdd(items->m_Rows, row);
    }
}

inline void ClearItemRows()
{
    Game::ItemTable::get_Instance()->Clear();
}
}  // namespace ItemTableTesting
