#pragma once
// Random: the script API's random source, a static class over the engine's
// one process-wide xorshift-128 generator (seeded at start-up from the
// clock, never reseeded here). Every draw advances the generator, except an
// integer range whose bounds are equal. Not thread-safe: main thread only.
#include <cstdint>
#include "ScriptApi/Core/Vector2.h"

namespace NuvexEngine
{
class Random : public ScriptingObject
{
public:
    // In [0, 1], both ends reachable.
    static float get_value();
    // f * min + (1 - f) * max with f as get_value: both bounds reachable
    // (max when f is 0); min above max gives a value between them.
    static float Range(float min, float max);
    // [min, max) for min < max, (max, min] for max < min, min (without a
    // draw) when equal; the differences are taken unsigned.
    static int32_t Range(int32_t min, int32_t max);
    // A point in the unit disc, from two draws.
    static Vector2 get_unitCirclePoint();

private:
    static int32_t RandomRangeInt(int32_t min, int32_t max);
};
}  // namespace NuvexEngine
