#include "Runtime/VR/VRPluginIntegration.h"

#include "Platform/Host/iOS/ClassRuntime.h"

namespace
{
const char kCardboardIntegration[] = "NuvexGoogleVRCardboardIntegration";
const char kVuforiaIntegration[] = "NuvexVuforiaVRIntegration";
const char kLoadPluginSelector[] = "loadPlugin:withName:";

bool LoadPluginThrough(const char* className, VRPluginEntryFunction* entrySlot, const char* pluginName)
{
    Class integration = NSClassFromString(className);
    if (integration == nullptr || !ClassRespondsToSelector(integration, kLoadPluginSelector))
        return false;

    // The boxes and the answer are released on every path; an integration
    // that raises must not unwind through the engine.
    try
    {
        NSRef<NSValue> slot(NSValue::valueWithPointer(entrySlot));
        NSRef<NSValue> name(NSValue::valueWithPointer(pluginName));
        NSRef<NSObject> answer(PerformSelector(integration, kLoadPluginSelector, slot.Get(), name.Get()));
        return answer && answer->boolValue();
    }
    catch (const NSException&)
    {
        return false;
    }
}

void NotifyCardboard(const char* selector, bool flag)
{
    Class integration = NSClassFromString(kCardboardIntegration);
    if (integration == nullptr || !ClassRespondsToSelector(integration, selector))
        return;
    try
    {
        NSRef<NSNumber> number(NSNumber::numberWithBool(flag));
        NSRef<NSObject> answer(PerformSelector(integration, selector, number.Get()));
    }
    catch (const NSException&)
    {
    }
}
} // namespace

bool GoogleCardboardLoadPlugin(VRPluginEntryFunction* entrySlot, const char* pluginName)
{
    return LoadPluginThrough(kCardboardIntegration, entrySlot, pluginName);
}

bool VuforiaLoadPlugin(VRPluginEntryFunction* entrySlot, const char* pluginName)
{
    return LoadPluginThrough(kVuforiaIntegration, entrySlot, pluginName);
}

void GoogleCardboardNotifyEnableStatus(bool enabled)
{
    NotifyCardboard("onVRChangedEnableStatus:", enabled);
}

void GoogleCardboardSetTransitionViewEnabled(bool enabled)
{
    NotifyCardboard("setEnableTransitionView:", enabled);
}
