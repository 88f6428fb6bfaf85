#include "Runtime/ScriptBindings/RandomBindings.h"
#include <bit>
#include <cmath>
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// One unit above 2^-23, so that the largest 23-bit value reaches exactly 1.
const float kRandomBindingsUnit = std::bit_cast<float>(0x34000001u);
const float kRandomBindingsTwoPi = 6.2831855f;

// One xorshift-128 step; yields the new w.
uint32_t RandomBindingsStep(RandomState& s)
{
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float RandomBindingsUnitFloat(RandomState& s)
{
    return static_cast<float>(RandomBindingsStep(s) & 0x7FFFFFu) * kRandomBindingsUnit;
}

float RandomBindingsBlend(float f, float min, float max)
{
    return f * min + (1.0f - f) * max;
}
}  // namespace

namespace Random_Bindings
{
float get_value()
{
    return RandomBindingsUnitFloat(GetGlobalRandom());
}

float Range(float min, float max)
{
    return RandomBindingsBlend(RandomBindingsUnitFloat(GetGlobalRandom()), min, max);
}

int32_t RandomRangeInt(int32_t min, int32_t max)
{
    if (min == max)
        return min;
    const uint32_t r = RandomBindingsStep(GetGlobalRandom());
    const uint32_t umin = static_cast<uint32_t>(min);
    const uint32_t umax = static_cast<uint32_t>(max);
    if (min < max)
        return static_cast<int32_t>(umin + r % (umax - umin));
    return static_cast<int32_t>(umin - r % (umin - umax));
}

void GetRandomUnitCircle(Vector2f* out)
{
    RandomState& s = GetGlobalRandom();
    const float angle = RandomBindingsBlend(RandomBindingsUnitFloat(s), 0.0f, kRandomBindingsTwoPi);
    const float radius = std::sqrt(RandomBindingsBlend(RandomBindingsUnitFloat(s), 0.0f, 1.0f));
    out->x = std::cos(angle) * radius;
    out->y = std::sin(angle) * radius;
}
}  // namespace Random_Bindings

void RegisterRandomInternalCalls()
{
    AddInternalCall("NuvexEngine.Random::get_value", reinterpret_cast<const void*>(&Random_Bindings::get_value));
    AddInternalCall("NuvexEngine.Random::Range", reinterpret_cast<const void*>(&Random_Bindings::Range));
    AddInternalCall("NuvexEngine.Random::RandomRangeInt", reinterpret_cast<const void*>(&Random_Bindings::RandomRangeInt));
    AddInternalCall("NuvexEngine.Random::GetRandomUnitCircle", reinterpret_cast<const void*>(&Random_Bindings::GetRandomUnitCircle));
}
