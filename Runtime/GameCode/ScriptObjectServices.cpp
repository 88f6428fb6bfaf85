#include "Runtime/GameCode/ScriptObjectServices.h"

namespace
{
ScriptObjectServices s_ScriptObjectServices;
}

const ScriptObjectServices& GetScriptObjectServices()
{
    return s_ScriptObjectServices;
}

void SetScriptObjectServices(const ScriptObjectServices& services)
{
    s_ScriptObjectServices = services;
}
