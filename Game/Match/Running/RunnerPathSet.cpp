#include "Game/Match/Running/RunnerPathSet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void RunnerPathSet::Construct()
{
    ScriptingObject::Construct();
    m_Paths = ScriptListNew<RunnerPath*>(0);
}

void RunnerPathSet::Add(int32_t mode, int32_t runnerIndex, int32_t base, float duration)
{
    RunnerPath* path = FindPath(mode, runnerIndex, base);
    if (path == nullptr)
    {
        path = ScriptNew<RunnerPath>();
        path->m_Mode = mode;
        path->m_RunnerIndex = runnerIndex;
        path->m_Base = base;
        ScriptListAdd(m_Paths, path);
    }
    path->m_Duration = duration;
}

RunnerPath* RunnerPathSet::FindPath(int32_t mode, int32_t runnerIndex, int32_t base)
{
    for (int32_t i = 0; m_Paths != nullptr && i < ScriptListCount(m_Paths); ++i)
    {
        RunnerPath* path = ScriptListGet(m_Paths, i);
        if (path != nullptr && path->m_Mode == mode && path->m_RunnerIndex == runnerIndex && path->m_Base == base)
            return path;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunnerPath, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerPath");
NUVEX_SCRIPT_CLASS(Game::RunnerPathSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerPathSet");
NUVEX_SCRIPT_FIELD(Game::RunnerPathSet, m_Paths);
NUVEX_SCRIPT_LIST(Game::RunnerPath*);
