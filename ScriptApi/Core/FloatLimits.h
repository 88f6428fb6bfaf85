#pragma once
// The float limits the core module's math reads, constant for the life of
// the program. Mathf takes its smallest float step from them: minNormal
// while flushToZero holds (it always does: the device flushes denormals),
// else minDenormal.
#include <bit>
#include <cstdint>
#include "Runtime/Scripting/ScriptingObject.h"

namespace NuvexEngineInternal
{
class FloatLimits : public ScriptingObject
{
public:
    // The smallest positive normal float, 1.17549435e-38 (bits 00800000).
    static constexpr float minNormal = std::bit_cast<float>(0x00800000u);
    // The smallest positive float, 1.4e-45 (bits 00000001).
    static constexpr float minDenormal = std::bit_cast<float>(0x00000001u);
    static constexpr bool flushToZero = true;
};
}  // namespace NuvexEngineInternal
