#pragma once
// Test support: the tables whose Unload keeps their values (the constant
// tables) hold what a load of the sample data wrote until a later load
// overwrites it. A suite that loads the real tables calls
// ClearKeptTableValues after unloading them, so the tests that run after it
// in the same process read the fresh 0 entries they set up themselves.
#include <cstdint>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/ConstantListTables.h"

namespace DataTableTesting
{
inline void ClearKeptTableValues()
{
    for (int32_t i = 0; i < Game::PlayConstTable::kSize; ++i)
        Game::PlayConstTable::get_Instance()->Set(i, 0.0f);
    for (int32_t i = 0; i < Game::ResultConstTable::kSize; ++i)
        Game::ResultConstTable::get_Instance()->Set(i, 0.0f);
    for (int32_t i = 0; i < Game::ConstantArrayTable::kSize; ++i)
        Game::ConstantArrayTable::get_Instance()->Set(i, 0);
    Game::PairConstantTable::s_First = 0;
    Game::PairConstantTable::s_Second = 0;
}
}  // namespace DataTableTesting
