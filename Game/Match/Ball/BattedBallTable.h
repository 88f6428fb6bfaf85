#pragma once
// BattedBallTable: the recorded batted balls the engine-driven play draws
// from to show a ball in play: each entry the ranges of its launch angle,
// spray angle and exit speed. The list is filled by its owner (the debug
// tools record it); PickRandom answers a random entry, or null while the
// list is empty. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BattedBallEntry : public ScriptingObject
{
public:
    float m_LaunchMin;
    float m_LaunchMax;
    float m_SprayMin;
    float m_SprayMax;
    float m_SpeedMin;
    float m_SpeedMax;
};

class BattedBallTable : public ScriptingObject
{
public:
    static inline ScriptingListOf<BattedBallEntry*>* s_Entries = nullptr;

    static BattedBallEntry* Add(float launchMin, float launchMax, float sprayMin, float sprayMax, float speedMin, float speedMax);
    static int32_t get_Count() { return s_Entries != nullptr ? s_Entries->m_Size : 0; }
    static BattedBallEntry* PickRandom();
    static void Clear() { s_Entries = nullptr; }
};
}  // namespace Game
