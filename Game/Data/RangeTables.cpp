#include "Game/Data/RangeTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void IntRangeTable::Construct()
{
    m_Bands = ScriptListNew<IntRangeBand>(0);
}

void IntRangeTable::Add(int32_t lower, int32_t upper, int32_t points)
{
    ScriptListAdd(m_Bands, IntRangeBand{lower, upper, points});
}

int32_t IntRangeTable::get_Count()
{
    return m_Bands->m_Size;
}

void IntRangeTable::Clear()
{
    ScriptListClear(m_Bands);
}

int32_t IntRangeTable::Find(int32_t x)
{
    for (int32_t i = 0; i < m_Bands->m_Size; ++i)
        if (const IntRangeBand& band = m_Bands->m_Items->Begin()[i]; band.m_Lower <= x && x <= band.m_Upper)
            return band.m_Points;
    return 0;
}

void FloatRangeTable::Construct()
{
    m_Bands = ScriptListNew<FloatRangeBand>(0);
}

void FloatRangeTable::Add(float lower, float upper, int32_t points)
{
    ScriptListAdd(m_Bands, FloatRangeBand{lower, upper, points});
}

int32_t FloatRangeTable::get_Count()
{
    return m_Bands->m_Size;
}

void FloatRangeTable::Clear()
{
    ScriptListClear(m_Bands);
}

int32_t FloatRangeTable::Find(float x)
{
    for (int32_t i = 0; i < m_Bands->m_Size; ++i)
        if (const FloatRangeBand& band = m_Bands->m_Items->Begin()[i]; band.m_Lower <= x && x < band.m_Upper)
            return band.m_Points;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::IntRangeBand, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IntRangeBand");
NUVEX_SCRIPT_FIELD(Game::IntRangeBand, m_Lower);
NUVEX_SCRIPT_FIELD(Game::IntRangeBand, m_Upper);
NUVEX_SCRIPT_FIELD(Game::IntRangeBand, m_Points);
NUVEX_SCRIPT_LIST(Game::IntRangeBand);
NUVEX_SCRIPT_STRUCT(Game::FloatRangeBand, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FloatRangeBand");
NUVEX_SCRIPT_FIELD(Game::FloatRangeBand, m_Lower);
NUVEX_SCRIPT_FIELD(Game::FloatRangeBand, m_Upper);
NUVEX_SCRIPT_FIELD(Game::FloatRangeBand, m_Points);
NUVEX_SCRIPT_LIST(Game::FloatRangeBand);

NUVEX_SCRIPT_CLASS(Game::IntRangeTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IntRangeTable");
NUVEX_SCRIPT_FIELD(Game::IntRangeTable, m_Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::IntRangeTable, Add);
NUVEX_SCRIPT_METHOD(Game::IntRangeTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::IntRangeTable, Clear);
NUVEX_SCRIPT_METHOD(Game::IntRangeTable, Find);
NUVEX_SCRIPT_CLASS(Game::FloatRangeTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FloatRangeTable");
NUVEX_SCRIPT_FIELD(Game::FloatRangeTable, m_Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FloatRangeTable, Add);
NUVEX_SCRIPT_METHOD(Game::FloatRangeTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::FloatRangeTable, Clear);
NUVEX_SCRIPT_METHOD(Game::FloatRangeTable, Find);
