#pragma once
// Small value types and classes of the core script API: the layer mask, the
// animation-curve key, the vibration call and the engine's missing-object
// exception.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/LayerMask.h"

namespace NuvexEngine
{
// The engine's curve key, byte for byte (28 bytes), so arrays pass unchanged.
struct Keyframe
{
    float m_Time;
    float m_Value;
    float m_InSlope;
    float m_OutSlope;
    int32_t m_WeightedMode;
    float m_InWeight;
    float m_OutWeight;

    // Time and value; slopes, weights and weighted mode 0.
    void Construct(float time, float value);
    // Time, value and both slopes; weighted mode and weights 0 (not the
    // engine's default weight of 1/3).
    void Construct(float time, float value, float inTangent, float outTangent);

    float get_time() const { return m_Time; }
    void set_time(float value) { m_Time = value; }
    float get_value() const { return m_Value; }
    float get_inSlope() const { return m_InSlope; }
    void set_inSlope(float value) { m_InSlope = value; }
    float get_outSlope() const { return m_OutSlope; }
    void set_outSlope(float value) { m_OutSlope = value; }
    // Legacy: reads 0, writes are ignored.
    int32_t get_tangentMode() const { return 0; }
    void set_tangentMode(int32_t) {}
};
static_assert(sizeof(Keyframe) == 28, "a key frame is the engine's curve key");

class Handheld : public ScriptingObject
{
public:
    // The platform's vibration.
    static void Vibrate();
};

// An engine object is missing. HResult 0x80004003, as every engine exception.
class MissingObjectException : public ScriptingExceptionObject
{
public:
    int32_t m_HResult;

    static constexpr int32_t kHResult = static_cast<int32_t>(0x80004003u);
    static constexpr const char* kDefaultMessage = "A Nuvex Runtime error occurred!";

    void Construct();
    void Construct(ScriptingStringPtr message);
    int32_t get_HResult() const { return m_HResult; }
};
}  // namespace NuvexEngine
