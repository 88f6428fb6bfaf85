#pragma once
// OnlineMatchSettings: the online match's settings list, one value a line
// (seconds): 0 the pitch clock, 2 the time-out length, 4 the inactivity
// limit, 5 to 7 latency thresholds of the match session. An index outside
// the list reads 0. Its owner fills the list; until then it is empty.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class OnlineMatchSettings : public Singleton<OnlineMatchSettings>
{
public:
    ScriptingListOf<float>* m_Values;

    void Construct();
    // The value at the index; 0 outside the list.
    static float GetValue(int32_t index);
    // Replaces the list.
    static void SetValues(const float* values, int32_t count);
};
}  // namespace Game
