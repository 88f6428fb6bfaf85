#include "Runtime/Scripting/ManagedCallbackInvokers.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ModuleScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"

namespace
{
// The method of a table entry, building the table when absent; null when the
// table could not be made.
template<class Table>
ScriptingMethodPtr MethodOf(Table* table, ScriptingMethodPtr Table::*entry)
{
    return table != nullptr ? table->*entry : nullptr;
}

// Runs a prepared call: with the caller's out-parameter nothing is logged and
// the exception lands there; without it a local slot takes the exception,
// which the invoke logs.
ScriptingObjectPtr Run(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    ScriptingExceptionPtr local = nullptr;
    if (exception != nullptr)
        call.logExceptions = false;
    return InvokeScriptMethod(call, exception != nullptr ? exception : &local);
}

bool RunReturningBool(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    ScriptingExceptionPtr local = nullptr;
    if (exception != nullptr)
        call.logExceptions = false;
    return InvokeScriptMethodBool(call, exception != nullptr ? exception : &local);
}

// A static method without arguments.
ScriptingObjectPtr CallStatic(ScriptingMethodPtr method, ScriptingExceptionPtr* exception)
{
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    return Run(call, exception);
}

// An instance method without arguments.
ScriptingObjectPtr CallOn(ScriptingObjectPtr self, ScriptingMethodPtr method, ScriptingExceptionPtr* exception)
{
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(self, method);
    return Run(call, exception);
}

// An instance method taking one struct by pointer.
ScriptingObjectPtr CallOnWithStruct(ScriptingObjectPtr self, ScriptingMethodPtr method, const void* value,
                                    ScriptingExceptionPtr* exception)
{
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(self, method);
    call.AddStruct(value);
    return Run(call, exception);
}
}  // namespace

namespace Scripting::NuvexEngine
{
bool Application::Internal_ApplicationWantsToQuit(ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method = MethodOf(GetCoreScriptingClasses(), &CoreScriptingClasses::application_Internal_ApplicationWantsToQuit);
    if (method == nullptr)
        return false;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    return RunReturningBool(call, exception);
}

ScriptingObjectPtr Application::Internal_ApplicationQuit(ScriptingExceptionPtr* exception)
{
    return CallStatic(MethodOf(GetCoreScriptingClasses(), &CoreScriptingClasses::application_Internal_ApplicationQuit), exception);
}

ScriptingObjectPtr Experimental::Rendering::SupportedRenderingFeatures::IsLightmapBakeTypeSupportedByRef(
    int32_t lightmapBakeType, bool* isSupported, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method =
        MethodOf(GetCoreScriptingClasses(), &CoreScriptingClasses::supportedRenderingFeatures_IsLightmapBakeTypeSupportedByRef);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddEnum(lightmapBakeType);
    call.AddIntPtr(isSupported);
    return Run(call, exception);
}

ScriptingObjectPtr NuvexSynchronizationContext::ExecuteTasks(ScriptingExceptionPtr* exception)
{
    return CallStatic(MethodOf(GetCoreScriptingClasses(), &CoreScriptingClasses::nuvexSynchronizationContext_ExecuteTasks), exception);
}

ScriptingObjectPtr NuvexSynchronizationContext::InitializeSynchronizationContext(ScriptingExceptionPtr* exception)
{
    return CallStatic(
        MethodOf(GetCoreScriptingClasses(), &CoreScriptingClasses::nuvexSynchronizationContext_InitializeSynchronizationContext),
        exception);
}

ScriptingObjectPtr AudioSettings::InvokeOnAudioManagerUpdate(ScriptingExceptionPtr* exception)
{
    return CallStatic(MethodOf(GetAudioScriptingClasses(), &AudioScriptingClasses::audioSettings_InvokeOnAudioManagerUpdate), exception);
}

ScriptingObjectPtr AudioSettings::InvokeOnAudioSourcePlay(ScriptingObjectPtr audioSource, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method = MethodOf(GetAudioScriptingClasses(), &AudioScriptingClasses::audioSettings_InvokeOnAudioSourcePlay);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddObject(audioSource);
    return Run(call, exception);
}

ScriptingObjectPtr Event::Internal_MakeMasterEventCurrent(int32_t displayIndex, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method = MethodOf(GetIMGUIScriptingClasses(), &IMGUIScriptingClasses::event_Internal_MakeMasterEventCurrent);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddInt(displayIndex);
    return Run(call, exception);
}

ScriptingObjectPtr GUI::CallWindowDelegate(ScriptingObjectPtr callback, int32_t id, int32_t instanceID, ScriptingObjectPtr skin,
                                           int32_t forceRect, float width, float height, ScriptingObjectPtr style,
                                           ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method = MethodOf(GetIMGUIScriptingClasses(), &IMGUIScriptingClasses::gui_CallWindowDelegate);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddObject(callback);
    call.AddInt(id);
    call.AddInt(instanceID);
    call.AddObject(skin);
    call.AddInt(forceRect);
    call.AddFloat(width);
    call.AddFloat(height);
    call.AddObject(style);
    return Run(call, exception);
}

bool GUIUtility::EndContainerGUIFromException(ScriptingObjectPtr thrownException, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method = MethodOf(GetIMGUIScriptingClasses(), &IMGUIScriptingClasses::guiUtility_EndContainerGUIFromException);
    if (method == nullptr)
        return false;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddObject(thrownException);
    return RunReturningBool(call, exception);
}

ScriptingObjectPtr GUIUtility::BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method = MethodOf(GetIMGUIScriptingClasses(), &IMGUIScriptingClasses::guiUtility_BeginGUI);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddInt(skinMode);
    call.AddInt(instanceID);
    call.AddInt(useGUILayout);
    return Run(call, exception);
}

ScriptingObjectPtr GUIUtility::EndGUI(int32_t layoutType, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method = MethodOf(GetIMGUIScriptingClasses(), &IMGUIScriptingClasses::guiUtility_EndGUI);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddInt(layoutType);
    return Run(call, exception);
}

ScriptingObjectPtr GUIUtility::RemoveCapture(ScriptingExceptionPtr* exception)
{
    return CallStatic(MethodOf(GetIMGUIScriptingClasses(), &IMGUIScriptingClasses::guiUtility_RemoveCapture), exception);
}

ScriptingObjectPtr GUIUtility::TakeCapture(ScriptingExceptionPtr* exception)
{
    return CallStatic(MethodOf(GetIMGUIScriptingClasses(), &IMGUIScriptingClasses::guiUtility_TakeCapture), exception);
}

ScriptingObjectPtr Analytics::AnalyticsSessionInfo::CallSessionStateChanged(int32_t sessionState, int64_t sessionId,
                                                                            int64_t sessionElapsedTime, bool sessionChanged,
                                                                            ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method =
        MethodOf(GetNuvexAnalyticsScriptingClasses(), &NuvexAnalyticsScriptingClasses::analyticsSessionInfo_CallSessionStateChanged);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddEnum(sessionState);
    call.AddInt64(sessionId);
    call.AddInt64(sessionElapsedTime);
    call.AddBool(sessionChanged);
    return Run(call, exception);
}

ScriptingObjectPtr RemoteSettings::RemoteSettingsBeforeFetchFromServer(ScriptingExceptionPtr* exception)
{
    return CallStatic(
        MethodOf(GetNuvexAnalyticsScriptingClasses(), &NuvexAnalyticsScriptingClasses::remoteSettings_RemoteSettingsBeforeFetchFromServer),
        exception);
}

ScriptingObjectPtr RemoteSettings::RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool settingsChanged, int32_t serverResponse,
                                                                 ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method =
        MethodOf(GetNuvexAnalyticsScriptingClasses(), &NuvexAnalyticsScriptingClasses::remoteSettings_RemoteSettingsUpdateCompleted);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddBool(wasUpdatedFromServer);
    call.AddBool(settingsChanged);
    call.AddInt(serverResponse);
    return Run(call, exception);
}

ScriptingObjectPtr RemoteSettings::RemoteSettingsUpdated(bool wasLastUpdatedFromServer, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method =
        MethodOf(GetNuvexAnalyticsScriptingClasses(), &NuvexAnalyticsScriptingClasses::remoteSettings_RemoteSettingsUpdated);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddBool(wasLastUpdatedFromServer);
    return Run(call, exception);
}

ScriptingObjectPtr Experimental::Internal_SubsystemDescriptors::Internal_ClearManagedDescriptors(ScriptingExceptionPtr* exception)
{
    return CallStatic(
        MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::internal_SubsystemDescriptors_Internal_ClearManagedDescriptors), exception);
}

ScriptingObjectPtr Experimental::Internal_SubsystemDescriptors::Internal_InitializeManagedDescriptor(
    void* nativeDescriptor, ScriptingObjectPtr managedDescriptor, ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method =
        MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::internal_SubsystemDescriptors_Internal_InitializeManagedDescriptor);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddIntPtr(nativeDescriptor);
    call.AddObject(managedDescriptor);
    return Run(call, exception);
}

ScriptingObjectPtr Experimental::Internal_SubsystemInstances::Internal_ClearManagedInstances(ScriptingExceptionPtr* exception)
{
    return CallStatic(
        MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::internal_SubsystemInstances_Internal_ClearManagedInstances), exception);
}

ScriptingObjectPtr Experimental::XR::XRCameraSubsystem::InvokeFrameReceivedEvent(ScriptingObjectPtr self, ScriptingExceptionPtr* exception)
{
    return CallOn(self, MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::xrCameraSubsystem_InvokeFrameReceivedEvent), exception);
}

ScriptingObjectPtr Experimental::XR::XRDepthSubsystem::InvokePointCloudUpdatedEvent(ScriptingObjectPtr self, ScriptingExceptionPtr* exception)
{
    return CallOn(self, MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::xrDepthSubsystem_InvokePointCloudUpdatedEvent), exception);
}

ScriptingObjectPtr Experimental::XR::XRPlaneSubsystem::InvokePlaneAddedEvent(ScriptingObjectPtr self, const void* boundedPlane,
                                                                             ScriptingExceptionPtr* exception)
{
    return CallOnWithStruct(self, MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::xrPlaneSubsystem_InvokePlaneAddedEvent),
                            boundedPlane, exception);
}

ScriptingObjectPtr Experimental::XR::XRPlaneSubsystem::InvokePlaneRemovedEvent(ScriptingObjectPtr self, const void* boundedPlane,
                                                                               ScriptingExceptionPtr* exception)
{
    return CallOnWithStruct(self, MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::xrPlaneSubsystem_InvokePlaneRemovedEvent),
                            boundedPlane, exception);
}

ScriptingObjectPtr Experimental::XR::XRPlaneSubsystem::InvokePlaneUpdatedEvent(ScriptingObjectPtr self, const void* boundedPlane,
                                                                               ScriptingExceptionPtr* exception)
{
    return CallOnWithStruct(self, MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::xrPlaneSubsystem_InvokePlaneUpdatedEvent),
                            boundedPlane, exception);
}

ScriptingObjectPtr Experimental::XR::XRReferencePointSubsystem::InvokeReferencePointUpdatedEvent(
    ScriptingObjectPtr self, const void* referencePoint, int32_t previousTrackingState, const void* previousPose,
    ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method =
        MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::xrReferencePointSubsystem_InvokeReferencePointUpdatedEvent);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(self, method);
    call.AddStruct(referencePoint);
    call.AddEnum(previousTrackingState);
    call.AddStruct(previousPose);
    return Run(call, exception);
}

ScriptingObjectPtr Experimental::XR::XRSessionSubsystem::InvokeTrackingStateChangedEvent(ScriptingObjectPtr self, int32_t trackingState,
                                                                                         ScriptingExceptionPtr* exception)
{
    ScriptingMethodPtr method =
        MethodOf(GetXRScriptingClasses(), &XRScriptingClasses::xrSessionSubsystem_InvokeTrackingStateChangedEvent);
    if (method == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(self, method);
    call.AddEnum(trackingState);
    return Run(call, exception);
}
}  // namespace Scripting::NuvexEngine

ScriptingObjectPtr InitializeScriptingSynchronizationContext(ScriptingExceptionPtr* exception)
{
    GetCoreScriptingClasses();
    return Scripting::NuvexEngine::NuvexSynchronizationContext::InitializeSynchronizationContext(exception);
}

ScriptingObjectPtr ExecuteScriptingSynchronizationContextTasks(ScriptingExceptionPtr* exception)
{
    GetCoreScriptingClasses();
    return Scripting::NuvexEngine::NuvexSynchronizationContext::ExecuteTasks(exception);
}
