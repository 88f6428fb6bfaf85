#include "Game/Match/Running/RunningConstants.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
// Seconds unless stated. 47-55 the swing times of zones 1-9 for a batter
// without the hand flag, 56-64 with it (the low and outside zones take a
// little longer to finish the follow-through).
const float kRunningConstantValues[RunningConstants::kCount] = {
    0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,     // 0-9 (1: metres)
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.15f, 0.0f, 0.0f, 0.0f,    // 10-19
    0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.4f, 0.3f, 0.35f,   // 20-29
    0.45f, 0.3f, 0.0f, 0.6f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,    // 30-39
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.55f, 0.55f, 0.6f,   // 40-49
    0.55f, 0.55f, 0.6f, 0.6f, 0.6f, 0.65f, 0.6f, 0.55f, 0.55f, 0.6f,  // 50-59
    0.55f, 0.55f, 0.65f, 0.6f, 0.6f,                                  // 60-64
};
}  // namespace

float RunningConstants::Get(int32_t index)
{
    if (index < 0 || index >= kCount)
    {
        GameLog::Error(ScriptingStringNew("RunningConstants: index out of range"));
        return 0.0f;
    }
    return kRunningConstantValues[index];
}
}  // namespace Game
