#include "PlatformDependent/iPhonePlayer/SystemInfoBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/Misc/PlatformIdentity.h"

namespace SystemInfo_Bindings
{
ScriptingStringPtr GetOperatingSystem()
{
    const core::string text = NuvexOperatingSystemText();
    return ScriptingStringNewWithLength(text.data(), text.size());
}

int GetOperatingSystemFamily()
{
    return ::GetOperatingSystemFamily();
}

ScriptingStringPtr GetDeviceUniqueIdentifier()
{
    // A device without an identifier answers null, not an empty text.
    const char* identifier = NuvexDeviceUniqueIdentifier();
    return identifier != nullptr && identifier[0] != '\0' ? ScriptingStringNew(identifier) : nullptr;
}

ScriptingStringPtr GetDeviceModel()
{
    const char* model = NuvexDeviceModel();
    return ScriptingStringNew(model != nullptr ? model : "");
}
} // namespace SystemInfo_Bindings

void RegisterSystemInfoInternalCalls()
{
    using namespace SystemInfo_Bindings;
    AddInternalCall("NuvexEngine.SystemInfo::GetOperatingSystem", reinterpret_cast<const void*>(&GetOperatingSystem));
    AddInternalCall("NuvexEngine.SystemInfo::GetOperatingSystemFamily",
                    reinterpret_cast<const void*>(&SystemInfo_Bindings::GetOperatingSystemFamily));
    AddInternalCall("NuvexEngine.SystemInfo::GetDeviceUniqueIdentifier",
                    reinterpret_cast<const void*>(&GetDeviceUniqueIdentifier));
    AddInternalCall("NuvexEngine.SystemInfo::GetDeviceModel", reinterpret_cast<const void*>(&GetDeviceModel));
}
