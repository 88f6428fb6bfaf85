#pragma once
// RunnerPathSet: the recorded run paths of a runner, by (mode, runner
// index, base), each with its duration in seconds. The run-path owner
// fills the set; an absent path is null.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class RunnerPath : public ScriptingObject
{
public:
    int32_t m_Mode;
    int32_t m_RunnerIndex;
    int32_t m_Base;
    float m_Duration;
    float get_Duration() { return m_Duration; }
};

class RunnerPathSet : public ScriptingObject
{
public:
    ScriptingListOf<RunnerPath*>* m_Paths;

    void Construct();
    // Adds (or replaces) the path of a key.
    void Add(int32_t mode, int32_t runnerIndex, int32_t base, float duration);
    RunnerPath* FindPath(int32_t mode, int32_t runnerIndex, int32_t base);
};
}  // namespace Game
