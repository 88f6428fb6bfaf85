#include "Game/Data/SeasonStateByName.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ScriptingObject* SeasonStateByName::Create(int32_t mode, int32_t subMode)
{
    ScriptingClassPtr seasonClass = ScriptingClassFromName(NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonState");
    if (seasonClass == nullptr)
        return nullptr;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObject* season = ScriptingObjectNewAndConstruct(seasonClass, &exception);
    if (season == nullptr || exception != nullptr)
        return nullptr;
    void* args[] = {&mode, &subMode, nullptr, nullptr};
    Invoke(season, "Init", args);
    return season;
}

bool SeasonStateByName::Invoke(ScriptingObject* season, const char* name, void** args)
{
    if (season == nullptr)
        return false;
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingObjectGetClass(season), name);
    if (method == nullptr)
        return false;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingInvokeMethod(method, season, args, &exception);
    return exception == nullptr;
}

ScriptingObject* SeasonStateByName::Call(ScriptingObject* season, const char* name, void** args)
{
    if (season == nullptr)
        return nullptr;
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingObjectGetClass(season), name);
    if (method == nullptr)
        return nullptr;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObject* result = ScriptingInvokeMethod(method, season, args, &exception);
    return exception == nullptr ? result : nullptr;
}

ScriptingObject* SeasonStateByName::Field(ScriptingObject* season, const char* name)
{
    if (season == nullptr)
        return nullptr;
    ScriptingFieldPtr field = ScriptingClassGetField(ScriptingObjectGetClass(season), name);
    if (field == nullptr)
        return nullptr;
    return *reinterpret_cast<ScriptingObject**>(reinterpret_cast<char*>(season) + ScriptingFieldGetOffset(field));
}

bool SeasonStateByName::SetInt(ScriptingObject* season, const char* name, int32_t value)
{
    void* args[] = {&value};
    return Invoke(season, name, args);
}
}  // namespace Game
