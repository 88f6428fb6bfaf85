#include "Runtime/GameCode/ScriptComponentServices.h"

namespace
{
ScriptComponentServices s_Services;
}

const ScriptComponentServices& GetScriptComponentServices()
{
    return s_Services;
}

void SetScriptComponentServices(const ScriptComponentServices& services)
{
    s_Services = services;
}
