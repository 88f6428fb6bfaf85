#pragma once
// OnlineTimeTuning: the online match's phase times (seconds) by index: 0
// the pitch phases, 1 the batted ball, 2 every other phase. An index
// outside the list reads 0. Its owner fills the list; until then it is
// empty.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class OnlineTimeTuning : public Singleton<OnlineTimeTuning>
{
public:
    ScriptingListOf<float>* m_Values;

    void Construct();
    // The value at the index; 0 outside the list.
    static float Get(int32_t index);
    // Replaces the list.
    static void SetValues(const float* values, int32_t count);
};
}  // namespace Game
