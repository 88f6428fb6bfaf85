#include "Runtime/GameCode/ScriptObjectServices.h"

namespace
{
ScriptObjectServices s_Services;
}

const ScriptObjectServices& GetScriptObjectServices()
{
    return s_Services;
}

void SetScriptObjectServices(const ScriptObjectServices& services)
{
    s_Services = services;
}
