#pragma once
// BallFlightTuning: the seven constants of the ball-flight model, read by
// index: 0 the flights' exponential drag base, 1 and 2 the restitution at a
// grazing and at a head-on bounce (2 also the momentum kept by a ball that
// cannot fly), 3 and 4 the ground-bounce shaping of the first and of later
// arcs, 5 the bounce angle shaping the restitution curve, 6 the linear drag
// of a throw's first arc. All 0 until loaded from the one-column table
// "BallFlightTuning" (one value a row; rows past the seventh are ignored,
// missing rows leave their values 0).
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class BallFlightTuning : public Singleton<BallFlightTuning>
{
public:
    static constexpr int32_t kCount = 7;
    static constexpr const char* kAssetName = "BallFlightTuning";

    ScriptingArrayOf<float>* m_Values;

    void Construct();

    // Values[index] below 7; from 7 up an error log line and 0. A negative
    // index raises the runtime's IndexOutOfRangeException.
    static float Get(int32_t index);
    // False for an index outside 0 to 6.
    bool Set(int32_t index, float value);
    // False when the table cannot be opened (the values stay as they were).
    // A malformed number raises the runtime's format error and stops the
    // load with the rows before it stored.
    bool Load();
    // "7": the array's length, for the error log.
    ScriptingStringPtr CountText();
};
}  // namespace Game
