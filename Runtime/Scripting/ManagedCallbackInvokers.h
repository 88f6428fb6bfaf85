#pragma once
// Invokers of the fixed managed methods through which engine modules raise
// events in the script API: the application's quit request, the
// synchronisation context's task pump, audio, immediate-mode GUI, analytics
// and XR notifications. Each takes its method from its module's class table
// (building the table when absent), passes its arguments in order with their
// managed kinds, and runs the method synchronously on the calling thread.
//
// Common contract: every invoker takes, last, an optional exception
// out-parameter. Without it a thrown managed exception is logged once and
// dropped; with it nothing is logged and the exception is stored there. The
// result is the managed return value (null for methods without one, on an
// exception, and when the method is absent); the bool invokers return true
// only when the method ran without exception and returned true. An absent
// method (already reported when its table was built) calls nothing and
// leaves the out-parameter untouched. Instance methods take their target
// object first.
#include <cstdint>

class ScriptingObject;
typedef ScriptingObject* ScriptingObjectPtr;
typedef ScriptingObject* ScriptingExceptionPtr;

namespace Scripting
{
namespace NuvexEngine
{
namespace Application
{
// Player quit handling.
bool Internal_ApplicationWantsToQuit(ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr Internal_ApplicationQuit(ScriptingExceptionPtr* exception = nullptr);
}  // namespace Application

namespace Experimental::Rendering::SupportedRenderingFeatures
{
// The managed method sets the one-byte bool at `isSupported`.
ScriptingObjectPtr IsLightmapBakeTypeSupportedByRef(int32_t lightmapBakeType, bool* isSupported,
                                                    ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::Rendering::SupportedRenderingFeatures

namespace NuvexSynchronizationContext
{
// The player loop's task pump.
ScriptingObjectPtr ExecuteTasks(ScriptingExceptionPtr* exception = nullptr);
// Called by the scripting bridge while it loads the script assemblies.
ScriptingObjectPtr InitializeSynchronizationContext(ScriptingExceptionPtr* exception = nullptr);
}  // namespace NuvexSynchronizationContext

namespace AudioSettings
{
ScriptingObjectPtr InvokeOnAudioManagerUpdate(ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr InvokeOnAudioSourcePlay(ScriptingObjectPtr audioSource, ScriptingExceptionPtr* exception = nullptr);
}  // namespace AudioSettings

namespace Event
{
ScriptingObjectPtr Internal_MakeMasterEventCurrent(int32_t displayIndex, ScriptingExceptionPtr* exception = nullptr);
}  // namespace Event

namespace GUI
{
ScriptingObjectPtr CallWindowDelegate(ScriptingObjectPtr callback, int32_t id, int32_t instanceID, ScriptingObjectPtr skin,
                                      int32_t forceRect, float width, float height, ScriptingObjectPtr style,
                                      ScriptingExceptionPtr* exception = nullptr);
}  // namespace GUI

namespace GUIUtility
{
bool EndContainerGUIFromException(ScriptingObjectPtr thrownException, ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout, ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr EndGUI(int32_t layoutType, ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr RemoveCapture(ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr TakeCapture(ScriptingExceptionPtr* exception = nullptr);
}  // namespace GUIUtility

namespace Analytics::AnalyticsSessionInfo
{
ScriptingObjectPtr CallSessionStateChanged(int32_t sessionState, int64_t sessionId, int64_t sessionElapsedTime, bool sessionChanged,
                                           ScriptingExceptionPtr* exception = nullptr);
}  // namespace Analytics::AnalyticsSessionInfo

namespace RemoteSettings
{
ScriptingObjectPtr RemoteSettingsBeforeFetchFromServer(ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool settingsChanged, int32_t serverResponse,
                                                 ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr RemoteSettingsUpdated(bool wasLastUpdatedFromServer, ScriptingExceptionPtr* exception = nullptr);
}  // namespace RemoteSettings

namespace Experimental::Internal_SubsystemDescriptors
{
ScriptingObjectPtr Internal_ClearManagedDescriptors(ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr Internal_InitializeManagedDescriptor(void* nativeDescriptor, ScriptingObjectPtr managedDescriptor,
                                                        ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::Internal_SubsystemDescriptors

namespace Experimental::Internal_SubsystemInstances
{
ScriptingObjectPtr Internal_ClearManagedInstances(ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::Internal_SubsystemInstances

// The XR subsystem events are instance methods: `self` is the managed
// subsystem. The struct arguments are native records laid out as the managed
// value types they stand for.
namespace Experimental::XR::XRCameraSubsystem
{
ScriptingObjectPtr InvokeFrameReceivedEvent(ScriptingObjectPtr self, ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::XR::XRCameraSubsystem

namespace Experimental::XR::XRDepthSubsystem
{
ScriptingObjectPtr InvokePointCloudUpdatedEvent(ScriptingObjectPtr self, ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::XR::XRDepthSubsystem

namespace Experimental::XR::XRPlaneSubsystem
{
ScriptingObjectPtr InvokePlaneAddedEvent(ScriptingObjectPtr self, const void* boundedPlane, ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr InvokePlaneRemovedEvent(ScriptingObjectPtr self, const void* boundedPlane, ScriptingExceptionPtr* exception = nullptr);
ScriptingObjectPtr InvokePlaneUpdatedEvent(ScriptingObjectPtr self, const void* boundedPlane, ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::XR::XRPlaneSubsystem

namespace Experimental::XR::XRReferencePointSubsystem
{
ScriptingObjectPtr InvokeReferencePointUpdatedEvent(ScriptingObjectPtr self, const void* referencePoint, int32_t previousTrackingState,
                                                    const void* previousPose, ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::XR::XRReferencePointSubsystem

namespace Experimental::XR::XRSessionSubsystem
{
ScriptingObjectPtr InvokeTrackingStateChangedEvent(ScriptingObjectPtr self, int32_t trackingState, ScriptingExceptionPtr* exception = nullptr);
}  // namespace Experimental::XR::XRSessionSubsystem
}  // namespace NuvexEngine
}  // namespace Scripting

// The entry points of the scripting bridge (while it loads the script
// assemblies) and of the player loop: they make sure the core table exists,
// then run the synchronisation context's invoker.
ScriptingObjectPtr InitializeScriptingSynchronizationContext(ScriptingExceptionPtr* exception);
ScriptingObjectPtr ExecuteScriptingSynchronizationContextTasks(ScriptingExceptionPtr* exception);
