#include "Game/Data/UpgradeBook.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void UpgradeSnapshot::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptListNew<int32_t>(0);
    m_Levels = ScriptListNew<UpgradeLevel*>(0);
}

void UpgradeBook::Construct()
{
    ScriptingObject::Construct();
    m_KindValues = ScriptNewArray<int32_t>(kKinds);
    m_Entries = ScriptListNew<UpgradeLevel*>(0);
    m_Snapshot = nullptr;
}

void UpgradeBook::Apply(UpgradeSnapshot* snapshot)
{
    if (snapshot == nullptr)
        return;
    static constexpr int32_t kUpgradeBookKinds[] = {1, 3, 4};
    for (int32_t i = 0; i < 3; ++i)
        (*m_KindValues)[kUpgradeBookKinds[i]] = i < snapshot->m_Values->m_Size ? ScriptListGet(snapshot->m_Values, i) : 0;
    ScriptListClear(m_Entries);
    for (int32_t i = 0; i < snapshot->m_Levels->m_Size; ++i)
    {
        UpgradeLevel* source = ScriptListGet(snapshot->m_Levels, i);
        UpgradeLevel* entry = nullptr;
        for (int32_t j = 0; j < m_Entries->m_Size && entry == nullptr; ++j)
            if (ScriptListGet(m_Entries, j)->m_Id == source->m_Id)
                entry = ScriptListGet(m_Entries, j);
        if (entry == nullptr)
        {
            entry = ScriptNew<UpgradeLevel>();
            entry->m_Id = source->m_Id;
            ScriptListAdd(m_Entries, entry);
        }
        entry->m_Level = source->m_Level;
    }
}

void UpgradeBook::LevelUp(int32_t id, int32_t level, ScriptingArrayOf<int32_t>* values)
{
    const int32_t first = (*ScriptNotNull(values))[0];
    const int32_t second = (*values)[1];
    const int32_t third = (*values)[2];
    UpgradeLevel* entry = nullptr;
    for (int32_t i = 0; i < m_Entries->m_Size && entry == nullptr; ++i)
        if (ScriptListGet(m_Entries, i)->m_Id == id)
            entry = ScriptListGet(m_Entries, i);
    if (entry == nullptr)
    {
        entry = ScriptNew<UpgradeLevel>();
        entry->m_Id = id;
        ScriptListAdd(m_Entries, entry);
    }
    entry->m_Level = level;
    (*m_KindValues)[1] = first;
    (*m_KindValues)[3] = second;
    (*m_KindValues)[4] = third;
}

int32_t UpgradeBook::GetKindValue(int32_t kind)
{
    return kind >= 0 && kind < kKinds ? (*m_KindValues)[kind] : 0;
}

int32_t UpgradeBook::GetLevel(int32_t id)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (ScriptListGet(m_Entries, i)->m_Id == id)
            return ScriptListGet(m_Entries, i)->m_Level;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UpgradeLevel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UpgradeLevel");
NUVEX_SCRIPT_FIELD(Game::UpgradeLevel, m_Id);
NUVEX_SCRIPT_FIELD(Game::UpgradeLevel, m_Level);
NUVEX_SCRIPT_CLASS(Game::UpgradeSnapshot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UpgradeSnapshot");
NUVEX_SCRIPT_FIELD(Game::UpgradeSnapshot, m_Values);
NUVEX_SCRIPT_FIELD(Game::UpgradeSnapshot, m_Levels);
NUVEX_SCRIPT_CLASS(Game::UpgradeBook, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UpgradeBook");
NUVEX_SCRIPT_FIELD(Game::UpgradeBook, m_KindValues, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UpgradeBook, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UpgradeBook, m_Snapshot, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::UpgradeBook, Apply);
NUVEX_SCRIPT_METHOD(Game::UpgradeBook, LevelUp);
NUVEX_SCRIPT_METHOD(Game::UpgradeBook, GetKindValue);
NUVEX_SCRIPT_METHOD(Game::UpgradeBook, GetLevel);
NUVEX_SCRIPT_METHOD(Game::UpgradeBook, get_Snapshot);
NUVEX_SCRIPT_METHOD(Game::UpgradeBook, set_Snapshot);
NUVEX_SCRIPT_LIST(Game::UpgradeLevel*);
