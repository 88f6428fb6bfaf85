#pragma once
// The native implementations behind the script class Random: draws from the
// process-wide xorshift-128 state (GetGlobalRandom, Runtime/Math/Random.h).
// Each draw advances the state by one step, except an integer range of one
// value, which does not advance it. Not locked: main thread only.
#include <cstdint>

struct Vector2f;

namespace Random_Bindings
{
// (w AND 0x7FFFFF) times the float 1.1920930e-7 (bits 0x34000001): 0 and 1
// both reachable.
float get_value();
// f * min + (1 - f) * max with f as get_value: max for f = 0, min for f = 1.
float Range(float min, float max);
// min + (step mod (max - min)) for min < max, min - (step mod (min - max))
// for max < min (differences unsigned), min when they are equal.
int32_t RandomRangeInt(int32_t min, int32_t max);
// Two steps: angle (1 - f1) * 2 pi, radius sqrt(1 - f2); (cos, sin) * radius.
void GetRandomUnitCircle(Vector2f* out);
}  // namespace Random_Bindings

// Registers the four under "NuvexEngine.Random::<name>".
void RegisterRandomInternalCalls();
