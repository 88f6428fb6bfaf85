#include "Game/Match/Running/RunnerEventRecord.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void RunnerEventRecord::Construct()
{
    ScriptingObject::Construct();
    for (auto& events : m_Events)
        events = ScriptListNew<int32_t>(0);
}

void RunnerEventRecord::Add(MatchController* controller, int32_t position, int32_t /*kind*/, int32_t baseCode, int32_t extra)
{
    if (position < 10 || position > 13 || controller == nullptr || controller->get_BaseRunning() == nullptr)
        return;
    if (controller->get_BaseRunning()->GetRunnerSlot(position - 10) == nullptr)
        return;
    ScriptListAdd(m_Events[position - 10], baseCode);
    ScriptListAdd(m_Events[position - 10], extra);
}

int32_t RunnerEventRecord::Count(int32_t slot)
{
    return slot >= 0 && slot < kSlots ? ScriptListCount(m_Events[slot]) / 2 : 0;
}

int32_t RunnerEventRecord::GetBaseCode(int32_t slot, int32_t event)
{
    return event >= 0 && event < Count(slot) ? ScriptListGet(m_Events[slot], event * 2) : 0;
}

int32_t RunnerEventRecord::GetExtra(int32_t slot, int32_t event)
{
    return event >= 0 && event < Count(slot) ? ScriptListGet(m_Events[slot], event * 2 + 1) : 0;
}

void RunnerEventRecord::Clear()
{
    for (auto* events : m_Events)
        ScriptListClear(events);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunnerEventRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerEventRecord");
