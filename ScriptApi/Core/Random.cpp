#include "ScriptApi/Core/Random.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
float Random::get_value()
{
    static constinit BindingWrapper<float()> s_Native{"NuvexEngine.Random::get_value()"};
    return s_Native();
}

float Random::Range(float min, float max)
{
    static constinit BindingWrapper<float(float, float)> s_Native{"NuvexEngine.Random::Range(System.Single,System.Single)"};
    return s_Native(min, max);
}

int32_t Random::RandomRangeInt(int32_t min, int32_t max)
{
    static constinit BindingWrapper<int32_t(int32_t, int32_t)> s_Native{"NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)"};
    return s_Native(min, max);
}

int32_t Random::Range(int32_t min, int32_t max)
{
    return RandomRangeInt(min, max);
}

Vector2 Random::get_unitCirclePoint()
{
    static constinit BindingWrapper<void(Vector2*)> s_Native{"NuvexEngine.Random::GetRandomUnitCircle(NuvexEngine.Vector2&)"};
    Vector2 result = {};
    s_Native(&result);
    return result;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::Random, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Random",
                   kScriptingClassPublic | kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::Random, get_value);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Random, "Range", static_cast<float (*)(float, float)>(&NuvexEngine::Random::Range));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Random, "Range", static_cast<int32_t (*)(int32_t, int32_t)>(&NuvexEngine::Random::Range));
NUVEX_SCRIPT_METHOD(NuvexEngine::Random, get_unitCirclePoint);
