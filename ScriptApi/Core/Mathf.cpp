#include "ScriptApi/Core/Mathf.h"
#include <bit>
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
float Mathf::Log(float f, float p)
{
    const double quotient = std::log(static_cast<double>(f)) / std::log(static_cast<double>(p));
    return quotient == 0.0 ? 0.0f : static_cast<float>(quotient);
}

float Mathf::Min(ScriptingArrayOf<float>* values)
{
    const int length = ScriptNotNull(values)->Length();
    if (length == 0)
        return 0.0f;
    float result = (*values)[0];
    for (int i = 1; i < length; ++i)
        if ((*values)[i] < result)
            result = (*values)[i];
    return result;
}

double Mathf::RoundHalfToEven(float f)
{
    const double x = f;
    double n;
    const double fraction = std::modf(x, &n);
    // A fraction of exactly one half only occurs below 2^23, where n fits.
    if (x >= 0.0)
    {
        if (fraction == 0.5)
            return static_cast<int64_t>(n) % 2 == 0 ? n : n + 1.0;
        return std::floor(x + 0.5);
    }
    if (fraction == -0.5)
        return static_cast<int64_t>(n) % 2 == 0 ? n : n - 1.0;
    return std::ceil(x - 0.5);
}

float Mathf::DampTowards(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    // Single precision in exactly this order; the constants are the floats
    // with bits 38D1B717 (0.0001), 3EF5C28F (0.48) and 3E70A3D7 (0.235).
    smoothTime = Max(std::bit_cast<float>(0x38D1B717u), smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (((x + 1.0f) + x * (x * std::bit_cast<float>(0x3EF5C28Fu))) +
                                x * (x * (x * std::bit_cast<float>(0x3E70A3D7u))));
    float change = current - target;
    const float savedTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    change = change < -maxChange ? -maxChange : (change > maxChange ? maxChange : change);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    float output = target + (change + temp) * decay;
    if ((savedTarget - current > 0.0f) == (output > savedTarget))
    {
        // Overshot: stop on the target.
        output = savedTarget;
        velocity = (savedTarget - savedTarget) / deltaTime;
    }
    else
        velocity = (velocity - omega * temp) * decay;
    return output;
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value)
{
    static constinit BindingWrapper<int32_t(int32_t)> s_Native{"NuvexEngine.Mathf::ClosestPowerOfTwo(System.Int32)"};
    return s_Native(value);
}

float Mathf::GammaToLinearSpace(float value)
{
    static constinit BindingWrapper<float(float)> s_Native{"NuvexEngine.Mathf::GammaToLinearSpace(System.Single)"};
    return s_Native(value);
}

float Mathf::LinearToGammaSpace(float value)
{
    static constinit BindingWrapper<float(float)> s_Native{"NuvexEngine.Mathf::LinearToGammaSpace(System.Single)"};
    return s_Native(value);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngineInternal::FloatLimits, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngineInternal", "FloatLimits",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngineInternal::FloatLimits, minNormal);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngineInternal::FloatLimits, minDenormal);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngineInternal::FloatLimits, flushToZero);

NUVEX_SCRIPT_CLASS(NuvexEngine::Mathf, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Mathf",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Mathf, Epsilon);
NUVEX_SCRIPT_METHOD(NuvexEngine::Mathf, ClosestPowerOfTwo);
NUVEX_SCRIPT_METHOD(NuvexEngine::Mathf, GammaToLinearSpace);
NUVEX_SCRIPT_METHOD(NuvexEngine::Mathf, LinearToGammaSpace);
NUVEX_SCRIPT_METHOD(NuvexEngine::Mathf, DampTowards);
