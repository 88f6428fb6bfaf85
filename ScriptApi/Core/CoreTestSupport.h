#pragma once
// Test helpers of the core module: the engine's natives of its classes,
// registered the way engine start-up registers them.
#include <bit>
#include <cstdint>
#include "Runtime/ScriptBindings/AnimationCurveBindings.h"
#include "Runtime/ScriptBindings/MathBindings.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/ScriptBindings/RectOffsetBindings.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace CoreTestSupport
{
inline void RegisterCoreNatives()
{
    RegisterMathInternalCalls();
    RegisterRandomInternalCalls();
    RegisterRectOffsetInternalCalls();
    RegisterAnimationCurveInternalCalls();
}

inline uint32_t BitsOf(float value)
{
    return std::bit_cast<uint32_t>(value);
}
}  // namespace CoreTestSupport
