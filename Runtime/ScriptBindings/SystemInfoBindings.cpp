#include "Runtime/ScriptBindings/SystemInfoBindings.h"
#include <optional>
#include <string>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/PlatformShell.h"

namespace
{
// Kept for the process's life once asked; an absent text stays absent.
struct SystemInfoDeviceTexts
{
    std::optional<std::string> operatingSystem;
    std::optional<std::optional<std::string>> uniqueIdentifier;
    std::optional<std::string> model;
};

SystemInfoDeviceTexts& SystemInfoTexts()
{
    static SystemInfoDeviceTexts* s_Texts = new SystemInfoDeviceTexts();
    return *s_Texts;
}

const char* SystemInfoOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

ScriptingStringPtr SystemInfoNewString(const char* text)
{
    return text != nullptr ? ScriptingStringNew(text) : nullptr;
}

ScriptingStringPtr SystemInfo_GetOperatingSystem()
{
    return SystemInfoNewString(SystemInfo_Bindings::GetOperatingSystem());
}
int SystemInfo_GetOperatingSystemFamily()
{
    return SystemInfo_Bindings::GetOperatingSystemFamily();
}
ScriptingStringPtr SystemInfo_GetDeviceUniqueIdentifier()
{
    return SystemInfoNewString(SystemInfo_Bindings::GetDeviceUniqueIdentifier());
}
ScriptingStringPtr SystemInfo_GetDeviceModel()
{
    return SystemInfoNewString(SystemInfo_Bindings::GetDeviceModel());
}
void LogWriter_WriteStringToNuvexLogImpl(ScriptingStringPtr text)
{
    LogWriter_Bindings::WriteStringToNuvexLogImpl(ScriptingStringToUtf8(text).c_str());
}

template<typename F>
void SystemInfoAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

namespace SystemInfo_Bindings
{
const char* GetOperatingSystem()
{
    std::optional<std::string>& text = SystemInfoTexts().operatingSystem;
    if (!text)
    {
        IPlatformShell& shell = GetPlatformShell();
        text = std::string(SystemInfoOrEmpty(shell.GetSystemName())) + " " + SystemInfoOrEmpty(shell.GetSystemVersion());
    }
    return text->c_str();
}

int GetOperatingSystemFamily()
{
    return 0;
}

const char* GetDeviceUniqueIdentifier()
{
    std::optional<std::optional<std::string>>& text = SystemInfoTexts().uniqueIdentifier;
    if (!text)
    {
        const char* identifier = GetPlatformShell().GetVendorIdentifier();
        text = identifier != nullptr ? std::optional<std::string>(identifier) : std::nullopt;
    }
    return *text ? (*text)->c_str() : nullptr;
}

const char* GetDeviceModel()
{
    std::optional<std::string>& text = SystemInfoTexts().model;
    if (!text)
        text = SystemInfoOrEmpty(GetPlatformShell().GetDeviceModel());
    return text->c_str();
}

void ForgetDeviceTexts()
{
    SystemInfoTexts() = SystemInfoDeviceTexts();
}
} // namespace SystemInfo_Bindings

namespace LogWriter_Bindings
{
void WriteStringToNuvexLogImpl(const char* text)
{
    LogConsolePrintf("%s", text != nullptr ? text : "");
}
} // namespace LogWriter_Bindings

void RegisterSystemInfoInternalCalls()
{
    SystemInfoAdd("NuvexEngine.SystemInfo::GetOperatingSystem", &SystemInfo_GetOperatingSystem);
    SystemInfoAdd("NuvexEngine.SystemInfo::GetOperatingSystemFamily", &SystemInfo_GetOperatingSystemFamily);
    SystemInfoAdd("NuvexEngine.SystemInfo::GetDeviceUniqueIdentifier", &SystemInfo_GetDeviceUniqueIdentifier);
    SystemInfoAdd("NuvexEngine.SystemInfo::GetDeviceModel", &SystemInfo_GetDeviceModel);
    SystemInfoAdd("NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl", &LogWriter_WriteStringToNuvexLogImpl);
}
