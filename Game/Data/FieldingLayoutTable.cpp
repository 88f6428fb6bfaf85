#include "Game/Data/FieldingLayoutTable.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
float FieldingLayout::GetValue(int32_t index)
{
    if (m_Values == nullptr || index < 0 || index >= m_Values->m_Size)
        return 0.0f;
    return m_Values->m_Items->Begin()[index];
}

NuvexEngine::Vector3 FieldingLayout::GetPosition(int32_t slot)
{
    return NuvexEngine::Vector3(GetValue(slot * 3), GetValue(slot * 3 + 1), GetValue(slot * 3 + 2));
}

void FieldingLayoutTable::Construct()
{
    Singleton<FieldingLayoutTable>::Construct();
    m_Layouts = ScriptListNew<FieldingLayout*>(0);
}

FieldingLayout* FieldingLayoutTable::Add(int32_t stadiumId, int32_t layoutId, ScriptingListOf<float>* values)
{
    FieldingLayout* layout = Find(stadiumId, layoutId);
    if (layout == nullptr)
    {
        layout = ScriptNew<FieldingLayout>();
        layout->m_StadiumId = stadiumId;
        layout->m_LayoutId = layoutId;
        ScriptListAdd(m_Layouts, layout);
    }
    layout->m_Values = values;
    return layout;
}

void FieldingLayoutTable::Clear()
{
    ScriptListClear(m_Layouts);
}

FieldingLayout* FieldingLayoutTable::Find(int32_t stadiumId, int32_t layoutId)
{
    ScriptingListOf<FieldingLayout*>* layouts = get_Instance()->m_Layouts;
    for (int32_t i = 0; i < layouts->m_Size; ++i)
    {
        FieldingLayout* layout = layouts->m_Items->Begin()[i];
        if (layout->m_StadiumId == stadiumId && layout->m_LayoutId == layoutId)
            return layout;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldingLayout, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingLayout");
NUVEX_SCRIPT_FIELD(Game::FieldingLayout, m_StadiumId);
NUVEX_SCRIPT_FIELD(Game::FieldingLayout, m_LayoutId);
NUVEX_SCRIPT_FIELD(Game::FieldingLayout, m_Values);
NUVEX_SCRIPT_METHOD(Game::FieldingLayout, GetValue);
NUVEX_SCRIPT_METHOD(Game::FieldingLayout, GetPosition);
NUVEX_SCRIPT_LIST(Game::FieldingLayout*);
NUVEX_GAME_SINGLETON(Game::FieldingLayoutTable);
NUVEX_SCRIPT_CLASS(Game::FieldingLayoutTable, Game::Singleton<Game::FieldingLayoutTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingLayoutTable");
NUVEX_SCRIPT_FIELD(Game::FieldingLayoutTable, m_Layouts, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FieldingLayoutTable, Add);
NUVEX_SCRIPT_METHOD(Game::FieldingLayoutTable, Clear);
NUVEX_SCRIPT_METHOD(Game::FieldingLayoutTable, Find);
