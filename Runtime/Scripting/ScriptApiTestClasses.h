#pragma once
// Stand-ins for a representative part of the engine's script API
// assemblies, shared by the scripting tests; registered in
// ManagedCallbackInvokersTests.cpp. Every static method records its call (and
// its arguments) in ScriptApiTest::Calls(); when ScriptApiTest::ThrowNext()
// is set, the next recorded call raises System.InvalidOperationException.
#include <cstdint>
#include <string>
#include <vector>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace ScriptApiTest
{
std::vector<std::string>& Calls();
bool& ThrowNext();
// Records `text`; raises when ThrowNext() was set (clearing it).
void Record(const std::string& text);

// Captures the log entries written while it lives and keeps them off the
// console.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry
    {
        std::string message;
        int32_t mode;
        int32_t instanceID;
        std::string strippedStackTrace;
        std::string stackTrace;
        std::string file;
        int32_t line;
        bool notifyCallbacks;
    };
    const std::vector<Entry>& Entries() const;
    std::vector<std::string> Messages() const;
    // The plain console lines (LogConsolePrintf) written meanwhile.
    const std::vector<std::string>& ConsoleLines() const;
    void Clear();
};
}  // namespace ScriptApiTest

// --- "NuvexEngine.CoreModule.dll" ------------------------------------------

namespace ScriptApiTest::Core
{
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};

class Component : public Object
{
};

// The engine classes the scripting bridge's tests wrap (registered in
// CodeManagerTests.cpp).
class Behaviour : public Component
{
};

class CodeBehaviour : public Behaviour
{
};

class ScriptableObject : public Object
{
};

class GameObject : public Object
{
};

class Transform : public Component
{
};

class TextAsset : public Object
{
};

class NuvexException : public ScriptingExceptionObject
{
};

// The script side's stack traces. Messages read "<namespace>.<class>:
// <message>"; stripping prefixes "stripped:". The switches make the next
// calls raise System.ArgumentException.
class StackTraceUtility : public ScriptingObject
{
public:
    static ScriptingStringPtr ExtractStackTrace();
    static ScriptingStringPtr PostprocessStacktrace(ScriptingStringPtr stackTrace, bool stripEngineFrames);
    static void ExtractStringFromExceptionInternal(ScriptingObject* exception, ScriptingStringPtr& message, ScriptingStringPtr& stackTrace);
    static void SetProjectFolder(ScriptingStringPtr folder);
};

struct StackTraceUtilityState
{
    std::string currentStackTrace;  // what ExtractStackTrace answers
    bool extractStackTraceThrows = false;
    bool postprocessThrows = false;
    bool extractStringThrows = false;
    int extractStringCalls = 0;
    std::vector<std::string> projectFolders;
};
StackTraceUtilityState& StackTraces();

// Attribute answers: the type of a class named "Unique" disallows
// multiple inclusion itself; every class requires Transform; the execution
// order is 7. A class named "Throws" makes each raise.
class AttributeHelperEngine : public ScriptingObject
{
public:
    static ScriptingSystemType* GetParentTypeDisallowingMultipleInclusion(ScriptingSystemType* type);
    static ScriptingArrayOf<ScriptingSystemType*>* GetRequiredComponents(ScriptingSystemType* type);
    static int32_t GetDefaultExecutionOrderFor(ScriptingSystemType* type);
};

// Records "UnhandledExceptionHandler.RegisterUECatcher" (raising when
// ThrowNext() is set).
class UnhandledExceptionHandler : public ScriptingObject
{
public:
    static void RegisterUECatcher();
};

class Application : public ScriptingObject
{
public:
    static bool s_WantsToQuit;
    static bool Internal_ApplicationWantsToQuit();
    static void Internal_ApplicationQuit();
    static void CallLowMemory();
};

class NuvexSynchronizationContext : public ScriptingObject
{
public:
    static void ExecuteTasks();
    static void InitializeSynchronizationContext();
};

enum class LightmapBakeType : int32_t
{
    Realtime = 4,
    Baked = 2,
    Mixed = 1
};

class SupportedRenderingFeatures : public ScriptingObject
{
public:
    static void IsLightmapBakeTypeSupportedByRef(LightmapBakeType type, void* isSupported);
};

// Present with InvokeMoveNext but without InvokeMember.
class SetupCoroutine : public ScriptingObject
{
public:
    static void InvokeMoveNext();
};

// Present without its optional method AppendDiagnosticSwitchToList.
class DiagnosticSwitch : public ScriptingObject
{
};

// A generic definition with one type parameter.
class ExposedReference : public ScriptingObject
{
};

// Player-loop marker types: two phases with a system of the same name each.
class EarlyUpdate : public ScriptingObject
{
public:
    class ClearLines : public ScriptingObject
    {
    };
    class ScriptRunDelayedStartupFrame : public ScriptingObject
    {
    };
};

class FixedUpdate : public ScriptingObject
{
public:
    class ClearLines : public ScriptingObject
    {
    };
};

class PreLateUpdate : public ScriptingObject
{
public:
    class NNetUpdate : public ScriptingObject
    {
    };
};

class PostLateUpdate : public ScriptingObject
{
public:
    class ProfilerEndFrame : public ScriptingObject
    {
    };
};
}  // namespace ScriptApiTest::Core

// --- module assemblies -----------------------------------------------------

namespace ScriptApiTest::Audio
{
class AudioSettings : public ScriptingObject
{
public:
    static void InvokeOnAudioManagerUpdate();
    static void InvokeOnAudioSourcePlay(ScriptingObject* source);
};
}  // namespace ScriptApiTest::Audio

namespace ScriptApiTest::IMGUI
{
class Event : public ScriptingObject
{
public:
    static void Internal_MakeMasterEventCurrent(int32_t displayIndex);
};

class GUI : public ScriptingObject
{
public:
    static void CallWindowDelegate(ScriptingObject* callback, int32_t id, int32_t instanceID, ScriptingObject* skin, int32_t forceRect,
                                   float width, float height, ScriptingObject* style);
};

// Lacks EndContainerGUIFromException.
class GUIUtility : public ScriptingObject
{
public:
    static void BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout);
    static void EndGUI(int32_t layoutType);
    static void RemoveCapture();
    static void TakeCapture();
};
}  // namespace ScriptApiTest::IMGUI

namespace ScriptApiTest::Analytics
{
enum class AnalyticsSessionState : int32_t
{
    Started = 1,
    Paused = 2
};

class AnalyticsSessionInfo : public ScriptingObject
{
public:
    static void CallSessionStateChanged(AnalyticsSessionState state, int64_t sessionId, int64_t elapsed, bool changed);
};

class RemoteSettings : public ScriptingObject
{
public:
    static void RemoteSettingsBeforeFetchFromServer();
    static void RemoteSettingsUpdateCompleted(bool fromServer, bool changed, int32_t response);
    static void RemoteSettingsUpdated(bool fromServer);
};
}  // namespace ScriptApiTest::Analytics

namespace ScriptApiTest::XR
{
struct BoundedPlane
{
    uint64_t id;
    float width;
    float height;
};

struct Pose
{
    float x, y, z;
};

struct ReferencePoint
{
    uint64_t id;
    Pose pose;
};

enum class TrackingState : int32_t
{
    Unknown = 0,
    Tracking = 1,
    Unavailable = 2
};

class Internal_SubsystemDescriptors : public ScriptingObject
{
public:
    static void Internal_ClearManagedDescriptors();
    static void Internal_InitializeManagedDescriptor(void* native, ScriptingObject* managed);
};

class Internal_SubsystemInstances : public ScriptingObject
{
public:
    static void Internal_ClearManagedInstances();
};

// The instance methods record the receiver's address with their call.
class XRCameraSubsystem : public ScriptingObject
{
public:
    void InvokeFrameReceivedEvent();
};

class XRDepthSubsystem : public ScriptingObject
{
public:
    void InvokePointCloudUpdatedEvent();
};

class XRPlaneSubsystem : public ScriptingObject
{
public:
    void InvokePlaneAddedEvent(const BoundedPlane& plane);
    void InvokePlaneRemovedEvent(const BoundedPlane& plane);
    void InvokePlaneUpdatedEvent(const BoundedPlane& plane);
};

class XRReferencePointSubsystem : public ScriptingObject
{
public:
    void InvokeReferencePointUpdatedEvent(const ReferencePoint& point, TrackingState previousState, const Pose& previousPose);
};

class XRSessionSubsystem : public ScriptingObject
{
public:
    void InvokeTrackingStateChangedEvent(TrackingState state);
};
}  // namespace ScriptApiTest::XR

// --- "NuvexEngine.UIModule.dll": only Canvas, for the proxies ---------------

namespace ScriptApiTest::UI
{
class Canvas : public ScriptingObject
{
};
}  // namespace ScriptApiTest::UI
