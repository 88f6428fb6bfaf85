#pragma once
// RunnerEventRecord: the runner events of the current play by runner slot
// (0 the batter-runner, 1-3 the runners): each the base code and the extra
// value base running reported for it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;

class RunnerEventRecord : public ScriptingObject
{
public:
    static constexpr int32_t kSlots = 4;
    // Per slot, the events in order as (base code, extra) pairs.
    ScriptingListOf<int32_t>* m_Events[kSlots];

    void Construct();
    // Records under the slot of the player at the position (10-13); nothing
    // when no runner is there.
    void Add(MatchController* controller, int32_t position, int32_t kind, int32_t baseCode, int32_t extra);
    int32_t Count(int32_t slot);
    int32_t GetBaseCode(int32_t slot, int32_t event);
    int32_t GetExtra(int32_t slot, int32_t event);
    void Clear();
};
}  // namespace Game
