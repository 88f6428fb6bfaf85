#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedCallbackInvokers.h"
#include "Runtime/Scripting/ModuleScriptingClasses.h"
#include "Runtime/Scripting/ScriptApiTestClasses.h"

// ---------------------------------------------------------------------------
// The shared stand-ins of the script API (ScriptApiTestClasses.h)
// ---------------------------------------------------------------------------

namespace ScriptApiTest
{
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}

bool& ThrowNext()
{
    static bool s_Throw = false;
    return s_Throw;
}

void Record(const std::string& text)
{
    Calls().push_back(text);
    if (ThrowNext())
    {
        ThrowNext() = false;
        ScriptingRaiseException(ScriptingCreateInvalidOperationException("%s failed", text.c_str()));
    }
}

namespace
{
std::vector<LogCapture::Entry> s_Entries;
std::vector<std::string> s_ConsoleLines;

void Observe(const DebugLogEntry& entry)
{
    s_Entries.push_back({entry.message, entry.mode, entry.instanceID, entry.strippedStackTrace, entry.stackTrace, entry.file,
                         entry.line, entry.notifyCallbacks});
}

bool Silence(int level, const char* format, va_list args)
{
    // Entries print at levels 0 to 3; plain console lines at 5.
    if (level == kLogConsolePrintfLevel)
    {
        char line[1024];
        vsnprintf(line, sizeof(line), format, args);
        s_ConsoleLines.push_back(line);
    }
    return false;
}
}  // namespace

LogCapture::LogCapture()
{
    s_Entries.clear();
    s_ConsoleLines.clear();
    SetLogEntryObserver(&Observe);
    SetLogConsoleCallback(&Silence);
}

LogCapture::~LogCapture()
{
    SetLogEntryObserver(nullptr);
    SetLogConsoleCallback(nullptr);
}

const std::vector<LogCapture::Entry>& LogCapture::Entries() const
{
    return s_Entries;
}

std::vector<std::string> LogCapture::Messages() const
{
    std::vector<std::string> messages;
    for (const Entry& e : s_Entries)
        messages.push_back(e.message);
    return messages;
}

const std::vector<std::string>& LogCapture::ConsoleLines() const
{
    return s_ConsoleLines;
}

void LogCapture::Clear()
{
    s_Entries.clear();
    s_ConsoleLines.clear();
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

std::string Address(const void* pointer)
{
    return Format("%p", pointer);
}

namespace Core
{
bool Application::s_WantsToQuit = true;
bool Application::Internal_ApplicationWantsToQuit()
{
    Record("Application.Internal_ApplicationWantsToQuit");
    return s_WantsToQuit;
}
void Application::Internal_ApplicationQuit() { Record("Application.Internal_ApplicationQuit"); }
void Application::CallLowMemory() { Record("Application.CallLowMemory"); }
void NuvexSynchronizationContext::ExecuteTasks() { Record("NuvexSynchronizationContext.ExecuteTasks"); }
void NuvexSynchronizationContext::InitializeSynchronizationContext()
{
    Record("NuvexSynchronizationContext.InitializeSynchronizationContext");
}
void SetupCoroutine::InvokeMoveNext() { Record("SetupCoroutine.InvokeMoveNext"); }
void SupportedRenderingFeatures::IsLightmapBakeTypeSupportedByRef(LightmapBakeType type, void* isSupported)
{
    Record(Format("SupportedRenderingFeatures.IsLightmapBakeTypeSupportedByRef(%d)", static_cast<int>(type)));
    *static_cast<bool*>(isSupported) = type == LightmapBakeType::Baked;
}
}  // namespace Core

namespace Audio
{
void AudioSettings::InvokeOnAudioManagerUpdate() { Record("AudioSettings.InvokeOnAudioManagerUpdate"); }
void AudioSettings::InvokeOnAudioSourcePlay(ScriptingObject* source)
{
    Record("AudioSettings.InvokeOnAudioSourcePlay(" + Address(source) + ")");
}
}  // namespace Audio

namespace IMGUI
{
void Event::Internal_MakeMasterEventCurrent(int32_t displayIndex)
{
    Record(Format("Event.Internal_MakeMasterEventCurrent(%d)", displayIndex));
}
void GUI::CallWindowDelegate(ScriptingObject* callback, int32_t id, int32_t instanceID, ScriptingObject* skin, int32_t forceRect,
                             float width, float height, ScriptingObject* style)
{
    Record("GUI.CallWindowDelegate(" + Address(callback) + Format(", %d, %d, ", id, instanceID) + Address(skin) +
           Format(", %d, %g, %g, ", forceRect, width, height) + Address(style) + ")");
}
void GUIUtility::BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout)
{
    Record(Format("GUIUtility.BeginGUI(%d, %d, %d)", skinMode, instanceID, useGUILayout));
}
void GUIUtility::EndGUI(int32_t layoutType) { Record(Format("GUIUtility.EndGUI(%d)", layoutType)); }
void GUIUtility::RemoveCapture() { Record("GUIUtility.RemoveCapture"); }
void GUIUtility::TakeCapture() { Record("GUIUtility.TakeCapture"); }
}  // namespace IMGUI

namespace Analytics
{
void AnalyticsSessionInfo::CallSessionStateChanged(AnalyticsSessionState state, int64_t sessionId, int64_t elapsed, bool changed)
{
    Record(Format("AnalyticsSessionInfo.CallSessionStateChanged(%d, %lld, %lld, %d)", static_cast<int>(state),
                  static_cast<long long>(sessionId), static_cast<long long>(elapsed), changed ? 1 : 0));
}
void RemoteSettings::RemoteSettingsBeforeFetchFromServer() { Record("RemoteSettings.RemoteSettingsBeforeFetchFromServer"); }
void RemoteSettings::RemoteSettingsUpdateCompleted(bool fromServer, bool changed, int32_t response)
{
    Record(Format("RemoteSettings.RemoteSettingsUpdateCompleted(%d, %d, %d)", fromServer ? 1 : 0, changed ? 1 : 0, response));
}
void RemoteSettings::RemoteSettingsUpdated(bool fromServer)
{
    Record(Format("RemoteSettings.RemoteSettingsUpdated(%d)", fromServer ? 1 : 0));
}
}  // namespace Analytics

namespace XR
{
void Internal_SubsystemDescriptors::Internal_ClearManagedDescriptors() { Record("Internal_SubsystemDescriptors.Internal_ClearManagedDescriptors"); }
void Internal_SubsystemDescriptors::Internal_InitializeManagedDescriptor(void* native, ScriptingObject* managed)
{
    Record("Internal_SubsystemDescriptors.Internal_InitializeManagedDescriptor(" + Address(native) + ", " + Address(managed) + ")");
}
void Internal_SubsystemInstances::Internal_ClearManagedInstances() { Record("Internal_SubsystemInstances.Internal_ClearManagedInstances"); }
void XRCameraSubsystem::InvokeFrameReceivedEvent() { Record(Address(this) + ".InvokeFrameReceivedEvent"); }
void XRDepthSubsystem::InvokePointCloudUpdatedEvent() { Record(Address(this) + ".InvokePointCloudUpdatedEvent"); }
void XRPlaneSubsystem::InvokePlaneAddedEvent(const BoundedPlane& p)
{
    Record(Address(this) + Format(".InvokePlaneAddedEvent(%llu, %g, %g)", static_cast<unsigned long long>(p.id), p.width, p.height));
}
void XRPlaneSubsystem::InvokePlaneRemovedEvent(const BoundedPlane& p)
{
    Record(Address(this) + Format(".InvokePlaneRemovedEvent(%llu)", static_cast<unsigned long long>(p.id)));
}
void XRPlaneSubsystem::InvokePlaneUpdatedEvent(const BoundedPlane& p)
{
    Record(Address(this) + Format(".InvokePlaneUpdatedEvent(%llu)", static_cast<unsigned long long>(p.id)));
}
void XRReferencePointSubsystem::InvokeReferencePointUpdatedEvent(const ReferencePoint& point, TrackingState previousState,
                                                                 const Pose& previousPose)
{
    Record(Address(this) + Format(".InvokeReferencePointUpdatedEvent(%llu, %g, %d, %g)", static_cast<unsigned long long>(point.id),
                                  point.pose.y, static_cast<int>(previousState), previousPose.z));
}
void XRSessionSubsystem::InvokeTrackingStateChangedEvent(TrackingState state)
{
    Record(Address(this) + Format(".InvokeTrackingStateChangedEvent(%d)", static_cast<int>(state)));
}
}  // namespace XR
}  // namespace ScriptApiTest

using namespace ScriptApiTest;

#define CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(Core::Object, ScriptingObject, CORE, "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(Core::Object, m_CachedPtr);
NUVEX_SCRIPT_FIELD(Core::Object, m_InstanceID);
NUVEX_SCRIPT_CLASS(Core::Component, Core::Object, CORE, "NuvexEngine", "Component");
NUVEX_SCRIPT_CLASS(Core::Application, ScriptingObject, CORE, "NuvexEngine", "Application");
NUVEX_SCRIPT_METHOD(Core::Application, Internal_ApplicationWantsToQuit);
NUVEX_SCRIPT_METHOD(Core::Application, Internal_ApplicationQuit);
NUVEX_SCRIPT_METHOD(Core::Application, CallLowMemory);
NUVEX_SCRIPT_CLASS(Core::NuvexSynchronizationContext, ScriptingObject, CORE, "NuvexEngine", "NuvexSynchronizationContext");
NUVEX_SCRIPT_METHOD(Core::NuvexSynchronizationContext, ExecuteTasks);
NUVEX_SCRIPT_METHOD(Core::NuvexSynchronizationContext, InitializeSynchronizationContext);
NUVEX_SCRIPT_ENUM(Core::LightmapBakeType, CORE, "NuvexEngine", "LightmapBakeType");
NUVEX_SCRIPT_CLASS(Core::SupportedRenderingFeatures, ScriptingObject, CORE, "NuvexEngine.Experimental.Rendering", "SupportedRenderingFeatures");
NUVEX_SCRIPT_METHOD(Core::SupportedRenderingFeatures, IsLightmapBakeTypeSupportedByRef);
NUVEX_SCRIPT_CLASS(Core::SetupCoroutine, ScriptingObject, CORE, "NuvexEngine", "SetupCoroutine");
NUVEX_SCRIPT_METHOD(Core::SetupCoroutine, InvokeMoveNext);
NUVEX_SCRIPT_CLASS(Core::DiagnosticSwitch, ScriptingObject, CORE, "NuvexEngine", "DiagnosticSwitch");
NUVEX_SCRIPT_CLASS(Core::ExposedReference, ScriptingObject, CORE, "NuvexEngine", "ExposedReference`1", kScriptingClassGenericDefinition);
#define PLAYER_LOOP "NuvexEngine.Experimental.PlayerLoop"
NUVEX_SCRIPT_CLASS(Core::EarlyUpdate, ScriptingObject, CORE, PLAYER_LOOP, "EarlyUpdate");
NUVEX_SCRIPT_NESTED_CLASS(Core::EarlyUpdate::ClearLines, ScriptingObject, Core::EarlyUpdate, "ClearLines");
NUVEX_SCRIPT_NESTED_CLASS(Core::EarlyUpdate::ScriptRunDelayedStartupFrame, ScriptingObject, Core::EarlyUpdate, "ScriptRunDelayedStartupFrame");
NUVEX_SCRIPT_CLASS(Core::FixedUpdate, ScriptingObject, CORE, PLAYER_LOOP, "FixedUpdate");
NUVEX_SCRIPT_NESTED_CLASS(Core::FixedUpdate::ClearLines, ScriptingObject, Core::FixedUpdate, "ClearLines");
NUVEX_SCRIPT_CLASS(Core::PreLateUpdate, ScriptingObject, CORE, PLAYER_LOOP, "PreLateUpdate");
NUVEX_SCRIPT_NESTED_CLASS(Core::PreLateUpdate::NNetUpdate, ScriptingObject, Core::PreLateUpdate, "NNetUpdate");
NUVEX_SCRIPT_CLASS(Core::PostLateUpdate, ScriptingObject, CORE, PLAYER_LOOP, "PostLateUpdate");
NUVEX_SCRIPT_NESTED_CLASS(Core::PostLateUpdate::ProfilerEndFrame, ScriptingObject, Core::PostLateUpdate, "ProfilerEndFrame");

#define AUDIO "NuvexEngine.AudioModule.dll"
NUVEX_SCRIPT_CLASS(Audio::AudioSettings, ScriptingObject, AUDIO, "NuvexEngine", "AudioSettings");
NUVEX_SCRIPT_METHOD(Audio::AudioSettings, InvokeOnAudioManagerUpdate);
NUVEX_SCRIPT_METHOD(Audio::AudioSettings, InvokeOnAudioSourcePlay);

#define IMGUI_ASSEMBLY "NuvexEngine.IMGUIModule.dll"
NUVEX_SCRIPT_CLASS(IMGUI::Event, ScriptingObject, IMGUI_ASSEMBLY, "NuvexEngine", "Event");
NUVEX_SCRIPT_METHOD(IMGUI::Event, Internal_MakeMasterEventCurrent);
NUVEX_SCRIPT_CLASS(IMGUI::GUI, ScriptingObject, IMGUI_ASSEMBLY, "NuvexEngine", "GUI");
NUVEX_SCRIPT_METHOD(IMGUI::GUI, CallWindowDelegate);
NUVEX_SCRIPT_CLASS(IMGUI::GUIUtility, ScriptingObject, IMGUI_ASSEMBLY, "NuvexEngine", "GUIUtility");
NUVEX_SCRIPT_METHOD(IMGUI::GUIUtility, BeginGUI);
NUVEX_SCRIPT_METHOD(IMGUI::GUIUtility, EndGUI);
NUVEX_SCRIPT_METHOD(IMGUI::GUIUtility, RemoveCapture);
NUVEX_SCRIPT_METHOD(IMGUI::GUIUtility, TakeCapture);

#define ANALYTICS "NuvexEngine.NuvexAnalyticsModule.dll"
NUVEX_SCRIPT_ENUM(Analytics::AnalyticsSessionState, ANALYTICS, "NuvexEngine.Analytics", "AnalyticsSessionState");
NUVEX_SCRIPT_CLASS(Analytics::AnalyticsSessionInfo, ScriptingObject, ANALYTICS, "NuvexEngine.Analytics", "AnalyticsSessionInfo");
NUVEX_SCRIPT_METHOD(Analytics::AnalyticsSessionInfo, CallSessionStateChanged);
NUVEX_SCRIPT_CLASS(Analytics::RemoteSettings, ScriptingObject, ANALYTICS, "NuvexEngine", "RemoteSettings");
NUVEX_SCRIPT_METHOD(Analytics::RemoteSettings, RemoteSettingsBeforeFetchFromServer);
NUVEX_SCRIPT_METHOD(Analytics::RemoteSettings, RemoteSettingsUpdateCompleted);
NUVEX_SCRIPT_METHOD(Analytics::RemoteSettings, RemoteSettingsUpdated);

#define XR_ASSEMBLY "NuvexEngine.XRModule.dll"
NUVEX_SCRIPT_STRUCT(XR::BoundedPlane, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "BoundedPlane");
NUVEX_SCRIPT_STRUCT(XR::Pose, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "Pose");
NUVEX_SCRIPT_STRUCT(XR::ReferencePoint, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "ReferencePoint");
NUVEX_SCRIPT_ENUM(XR::TrackingState, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "TrackingState");
NUVEX_SCRIPT_CLASS(XR::Internal_SubsystemDescriptors, ScriptingObject, XR_ASSEMBLY, "NuvexEngine.Experimental", "Internal_SubsystemDescriptors");
NUVEX_SCRIPT_METHOD(XR::Internal_SubsystemDescriptors, Internal_ClearManagedDescriptors);
NUVEX_SCRIPT_METHOD(XR::Internal_SubsystemDescriptors, Internal_InitializeManagedDescriptor);
NUVEX_SCRIPT_CLASS(XR::Internal_SubsystemInstances, ScriptingObject, XR_ASSEMBLY, "NuvexEngine.Experimental", "Internal_SubsystemInstances");
NUVEX_SCRIPT_METHOD(XR::Internal_SubsystemInstances, Internal_ClearManagedInstances);
NUVEX_SCRIPT_CLASS(XR::XRCameraSubsystem, ScriptingObject, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "XRCameraSubsystem");
NUVEX_SCRIPT_METHOD(XR::XRCameraSubsystem, InvokeFrameReceivedEvent);
NUVEX_SCRIPT_CLASS(XR::XRDepthSubsystem, ScriptingObject, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "XRDepthSubsystem");
NUVEX_SCRIPT_METHOD(XR::XRDepthSubsystem, InvokePointCloudUpdatedEvent);
NUVEX_SCRIPT_CLASS(XR::XRPlaneSubsystem, ScriptingObject, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "XRPlaneSubsystem");
NUVEX_SCRIPT_METHOD(XR::XRPlaneSubsystem, InvokePlaneAddedEvent);
NUVEX_SCRIPT_METHOD(XR::XRPlaneSubsystem, InvokePlaneRemovedEvent);
NUVEX_SCRIPT_METHOD(XR::XRPlaneSubsystem, InvokePlaneUpdatedEvent);
NUVEX_SCRIPT_CLASS(XR::XRReferencePointSubsystem, ScriptingObject, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "XRReferencePointSubsystem");
NUVEX_SCRIPT_METHOD(XR::XRReferencePointSubsystem, InvokeReferencePointUpdatedEvent);
NUVEX_SCRIPT_CLASS(XR::XRSessionSubsystem, ScriptingObject, XR_ASSEMBLY, "NuvexEngine.Experimental.XR", "XRSessionSubsystem");
NUVEX_SCRIPT_METHOD(XR::XRSessionSubsystem, InvokeTrackingStateChangedEvent);

NUVEX_SCRIPT_CLASS(UI::Canvas, ScriptingObject, "NuvexEngine.UIModule.dll", "NuvexEngine", "Canvas");

// ---------------------------------------------------------------------------
// The invokers
// ---------------------------------------------------------------------------

namespace
{
namespace SN = Scripting::NuvexEngine;

class ManagedCallbackInvokers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Calls().clear();
        ThrowNext() = false;
        Core::Application::s_WantsToQuit = true;
        // The tables report the entries the test assemblies lack when they
        // are built; build them before the log is read.
        GetCoreScriptingClasses();
        GetAudioScriptingClasses();
        GetIMGUIScriptingClasses();
        GetNuvexAnalyticsScriptingClasses();
        GetXRScriptingClasses();
        m_Log.Clear();
    }
    void TearDown() override { ThrowNext() = false; }

    LogCapture m_Log;
};

template<class T>
ScriptingObjectPtr NewObject()
{
    return ScriptingObjectNew(ScriptingClassOf<T>());
}

// One call per invoker, each with its arguments; `expected` is the call the
// managed side records ("@" stands for the target's address).
struct InvokerCase
{
    const char* name;
    std::function<ScriptingObjectPtr(ScriptingObjectPtr target, ScriptingExceptionPtr* exception)> invoke;
    ScriptingClassPtr (*targetClass)();
    std::string expected;
};

ScriptingClassPtr NoTarget() { return nullptr; }

std::vector<InvokerCase> AllObjectInvokers()
{
    static XR::BoundedPlane plane = {77, 2.5f, 4.0f};
    static XR::ReferencePoint point = {5, {1.0f, 2.0f, 3.0f}};
    static XR::Pose previousPose = {0.0f, 0.0f, 9.5f};
    static void* const kNative = reinterpret_cast<void*>(0x1234);
    return {
        {"Application.Internal_ApplicationQuit", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::Application::Internal_ApplicationQuit(e); },
         NoTarget, "Application.Internal_ApplicationQuit"},
        {"SupportedRenderingFeatures.IsLightmapBakeTypeSupportedByRef",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) {
             bool supported = false;
             return SN::Experimental::Rendering::SupportedRenderingFeatures::IsLightmapBakeTypeSupportedByRef(1, &supported, e);
         },
         NoTarget, "SupportedRenderingFeatures.IsLightmapBakeTypeSupportedByRef(1)"},
        {"NuvexSynchronizationContext.ExecuteTasks", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::NuvexSynchronizationContext::ExecuteTasks(e); },
         NoTarget, "NuvexSynchronizationContext.ExecuteTasks"},
        {"NuvexSynchronizationContext.InitializeSynchronizationContext",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::NuvexSynchronizationContext::InitializeSynchronizationContext(e); },
         NoTarget, "NuvexSynchronizationContext.InitializeSynchronizationContext"},
        {"AudioSettings.InvokeOnAudioManagerUpdate", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::AudioSettings::InvokeOnAudioManagerUpdate(e); },
         NoTarget, "AudioSettings.InvokeOnAudioManagerUpdate"},
        {"AudioSettings.InvokeOnAudioSourcePlay", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::AudioSettings::InvokeOnAudioSourcePlay(nullptr, e); },
         NoTarget, "AudioSettings.InvokeOnAudioSourcePlay(" + Address(nullptr) + ")"},
        {"Event.Internal_MakeMasterEventCurrent", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::Event::Internal_MakeMasterEventCurrent(3, e); },
         NoTarget, "Event.Internal_MakeMasterEventCurrent(3)"},
        {"GUI.CallWindowDelegate",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::GUI::CallWindowDelegate(nullptr, 7, -2, nullptr, 1, 320.5f, 200.25f, nullptr, e); },
         NoTarget, "GUI.CallWindowDelegate(" + Address(nullptr) + ", 7, -2, " + Address(nullptr) + ", 1, 320.5, 200.25, " + Address(nullptr) + ")"},
        {"GUIUtility.BeginGUI", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::GUIUtility::BeginGUI(0, 42, 1, e); },
         NoTarget, "GUIUtility.BeginGUI(0, 42, 1)"},
        {"GUIUtility.EndGUI", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::GUIUtility::EndGUI(2, e); }, NoTarget, "GUIUtility.EndGUI(2)"},
        {"GUIUtility.RemoveCapture", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::GUIUtility::RemoveCapture(e); }, NoTarget,
         "GUIUtility.RemoveCapture"},
        {"GUIUtility.TakeCapture", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::GUIUtility::TakeCapture(e); }, NoTarget,
         "GUIUtility.TakeCapture"},
        {"AnalyticsSessionInfo.CallSessionStateChanged",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) {
             return SN::Analytics::AnalyticsSessionInfo::CallSessionStateChanged(2, 0x123456789ALL, -5, true, e);
         },
         NoTarget, "AnalyticsSessionInfo.CallSessionStateChanged(2, 78187493530, -5, 1)"},
        {"RemoteSettings.RemoteSettingsBeforeFetchFromServer",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::RemoteSettings::RemoteSettingsBeforeFetchFromServer(e); }, NoTarget,
         "RemoteSettings.RemoteSettingsBeforeFetchFromServer"},
        {"RemoteSettings.RemoteSettingsUpdateCompleted",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::RemoteSettings::RemoteSettingsUpdateCompleted(true, false, 304, e); }, NoTarget,
         "RemoteSettings.RemoteSettingsUpdateCompleted(1, 0, 304)"},
        {"RemoteSettings.RemoteSettingsUpdated", [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::RemoteSettings::RemoteSettingsUpdated(false, e); },
         NoTarget, "RemoteSettings.RemoteSettingsUpdated(0)"},
        {"Internal_SubsystemDescriptors.Internal_ClearManagedDescriptors",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::Experimental::Internal_SubsystemDescriptors::Internal_ClearManagedDescriptors(e); },
         NoTarget, "Internal_SubsystemDescriptors.Internal_ClearManagedDescriptors"},
        {"Internal_SubsystemDescriptors.Internal_InitializeManagedDescriptor",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) {
             return SN::Experimental::Internal_SubsystemDescriptors::Internal_InitializeManagedDescriptor(kNative, nullptr, e);
         },
         NoTarget, "Internal_SubsystemDescriptors.Internal_InitializeManagedDescriptor(" + Address(kNative) + ", " + Address(nullptr) + ")"},
        {"Internal_SubsystemInstances.Internal_ClearManagedInstances",
         [](ScriptingObjectPtr, ScriptingExceptionPtr* e) { return SN::Experimental::Internal_SubsystemInstances::Internal_ClearManagedInstances(e); },
         NoTarget, "Internal_SubsystemInstances.Internal_ClearManagedInstances"},
        {"XRCameraSubsystem.InvokeFrameReceivedEvent",
         [](ScriptingObjectPtr t, ScriptingExceptionPtr* e) { return SN::Experimental::XR::XRCameraSubsystem::InvokeFrameReceivedEvent(t, e); },
         &ScriptingClassOf<XR::XRCameraSubsystem>, "@.InvokeFrameReceivedEvent"},
        {"XRDepthSubsystem.InvokePointCloudUpdatedEvent",
         [](ScriptingObjectPtr t, ScriptingExceptionPtr* e) { return SN::Experimental::XR::XRDepthSubsystem::InvokePointCloudUpdatedEvent(t, e); },
         &ScriptingClassOf<XR::XRDepthSubsystem>, "@.InvokePointCloudUpdatedEvent"},
        {"XRPlaneSubsystem.InvokePlaneAddedEvent",
         [](ScriptingObjectPtr t, ScriptingExceptionPtr* e) { return SN::Experimental::XR::XRPlaneSubsystem::InvokePlaneAddedEvent(t, &plane, e); },
         &ScriptingClassOf<XR::XRPlaneSubsystem>, "@.InvokePlaneAddedEvent(77, 2.5, 4)"},
        {"XRPlaneSubsystem.InvokePlaneRemovedEvent",
         [](ScriptingObjectPtr t, ScriptingExceptionPtr* e) { return SN::Experimental::XR::XRPlaneSubsystem::InvokePlaneRemovedEvent(t, &plane, e); },
         &ScriptingClassOf<XR::XRPlaneSubsystem>, "@.InvokePlaneRemovedEvent(77)"},
        {"XRPlaneSubsystem.InvokePlaneUpdatedEvent",
         [](ScriptingObjectPtr t, ScriptingExceptionPtr* e) { return SN::Experimental::XR::XRPlaneSubsystem::InvokePlaneUpdatedEvent(t, &plane, e); },
         &ScriptingClassOf<XR::XRPlaneSubsystem>, "@.InvokePlaneUpdatedEvent(77)"},
        {"XRReferencePointSubsystem.InvokeReferencePointUpdatedEvent",
         [](ScriptingObjectPtr t, ScriptingExceptionPtr* e) {
             return SN::Experimental::XR::XRReferencePointSubsystem::InvokeReferencePointUpdatedEvent(t, &point, 2, &previousPose, e);
         },
         &ScriptingClassOf<XR::XRReferencePointSubsystem>, "@.InvokeReferencePointUpdatedEvent(5, 2, 2, 9.5)"},
        {"XRSessionSubsystem.InvokeTrackingStateChangedEvent",
         [](ScriptingObjectPtr t, ScriptingExceptionPtr* e) { return SN::Experimental::XR::XRSessionSubsystem::InvokeTrackingStateChangedEvent(t, 1, e); },
         &ScriptingClassOf<XR::XRSessionSubsystem>, "@.InvokeTrackingStateChangedEvent(1)"},
    };
}

std::string Expected(const InvokerCase& c, ScriptingObjectPtr target)
{
    std::string expected = c.expected;
    if (expected[0] == '@')
        expected = Address(target) + expected.substr(1);
    return expected;
}
}  // namespace

TEST_F(ManagedCallbackInvokers, EachInvokerCallsItsMethodWithItsArgumentsInOrder)
{
    for (const InvokerCase& c : AllObjectInvokers())
    {
        SCOPED_TRACE(c.name);
        Calls().clear();
        ScriptingClassPtr targetClass = c.targetClass();
        ScriptingObjectPtr target = targetClass != nullptr ? ScriptingObjectNew(targetClass) : nullptr;
        ScriptingExceptionPtr exception = reinterpret_cast<ScriptingExceptionPtr>(0x1);
        EXPECT_EQ(c.invoke(target, &exception), nullptr) << "the methods return nothing";
        EXPECT_EQ(exception, nullptr) << "the out-parameter is cleared";
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0], Expected(c, target)) << "instance methods run on the target, which is not an argument";
    }
    EXPECT_TRUE(m_Log.Entries().empty()) << "a call that does not throw logs nothing";
}

TEST_F(ManagedCallbackInvokers, ThrownExceptionGoesToTheOutParameterWithoutLogging)
{
    for (const InvokerCase& c : AllObjectInvokers())
    {
        SCOPED_TRACE(c.name);
        ScriptingClassPtr targetClass = c.targetClass();
        ScriptingObjectPtr target = targetClass != nullptr ? ScriptingObjectNew(targetClass) : nullptr;
        ThrowNext() = true;
        ScriptingExceptionPtr exception = nullptr;
        EXPECT_EQ(c.invoke(target, &exception), nullptr);
        ASSERT_NE(exception, nullptr);
        EXPECT_EQ(ScriptingExceptionGetMessage(exception), Expected(c, target) + " failed");
    }
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(ManagedCallbackInvokers, ThrownExceptionWithoutOutParameterIsLoggedOnce)
{
    for (const InvokerCase& c : AllObjectInvokers())
    {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        ScriptingClassPtr targetClass = c.targetClass();
        ScriptingObjectPtr target = targetClass != nullptr ? ScriptingObjectNew(targetClass) : nullptr;
        ThrowNext() = true;
        EXPECT_EQ(c.invoke(target, nullptr), nullptr);
        ASSERT_EQ(m_Log.Entries().size(), 1u);
        EXPECT_EQ(m_Log.Entries()[0].message, "System.InvalidOperationException: " + Expected(c, target) + " failed");
        EXPECT_EQ(m_Log.Entries()[0].mode, 0x420100);
        EXPECT_EQ(m_Log.Entries()[0].instanceID, 0);
    }
}

TEST_F(ManagedCallbackInvokers, WantsToQuitAnswersTheManagedResult)
{
    Core::Application::s_WantsToQuit = true;
    EXPECT_TRUE(SN::Application::Internal_ApplicationWantsToQuit());
    Core::Application::s_WantsToQuit = false;
    EXPECT_FALSE(SN::Application::Internal_ApplicationWantsToQuit());
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(ManagedCallbackInvokers, WantsToQuitThatThrowsAnswersFalseWithOrWithoutOutParameter)
{
    Core::Application::s_WantsToQuit = true;
    ThrowNext() = true;
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_FALSE(SN::Application::Internal_ApplicationWantsToQuit(&exception));
    EXPECT_NE(exception, nullptr);
    EXPECT_TRUE(m_Log.Entries().empty());

    ThrowNext() = true;
    EXPECT_FALSE(SN::Application::Internal_ApplicationWantsToQuit());
    EXPECT_EQ(m_Log.Entries().size(), 1u);
}

TEST_F(ManagedCallbackInvokers, LightmapBakeTypeQueryWritesThroughTheNativePointer)
{
    bool supported = false;
    SN::Experimental::Rendering::SupportedRenderingFeatures::IsLightmapBakeTypeSupportedByRef(2, &supported);
    EXPECT_TRUE(supported);
    SN::Experimental::Rendering::SupportedRenderingFeatures::IsLightmapBakeTypeSupportedByRef(4, &supported);
    EXPECT_FALSE(supported);
}

TEST_F(ManagedCallbackInvokers, AbsentMethodCallsNothingAndLeavesTheOutParameter)
{
    // The test assembly's GUIUtility lacks EndContainerGUIFromException.
    ASSERT_EQ(GetIMGUIScriptingClasses()->guiUtility_EndContainerGUIFromException, nullptr);
    ScriptingExceptionPtr exception = reinterpret_cast<ScriptingExceptionPtr>(0x1);
    EXPECT_FALSE(SN::GUIUtility::EndContainerGUIFromException(nullptr, &exception));
    EXPECT_EQ(exception, reinterpret_cast<ScriptingExceptionPtr>(0x1)) << "nothing was called, nothing was cleared";
    EXPECT_FALSE(SN::GUIUtility::EndContainerGUIFromException(nullptr));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(m_Log.Entries().empty()) << "the miss was reported when the table was built, not per call";
}

TEST_F(ManagedCallbackInvokers, SynchronizationContextEntryPointsBuildTheCoreTableFirst)
{
    ReleaseCoreScriptingClasses();
    m_Log.Clear();
    ScriptingExceptionPtr exception = nullptr;
    InitializeScriptingSynchronizationContext(&exception);
    ExecuteScriptingSynchronizationContextTasks(&exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"NuvexSynchronizationContext.InitializeSynchronizationContext",
                                                 "NuvexSynchronizationContext.ExecuteTasks"}));
}
