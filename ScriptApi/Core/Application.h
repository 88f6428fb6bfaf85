#pragma once
// NuvexEngine.Application: the running program as scripts see it (quitting,
// play state, platform, data folders, frame-rate target, language,
// reachability) and the engine's events raised into script code: log
// messages, low memory, the quit request, quitting and the point before
// rendering. The engine finds the entry points (CallLowMemory,
// CallLogCallback, Internal_ApplicationWantsToQuit, Internal_ApplicationQuit,
// InvokeOnBeforeRender) by name in its table of core script methods.
//
// The subscriber fields are read and written without locks; CallLogCallback
// may run on any thread that logs.
#include <cstdint>
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/Events/NuvexAction.h"

namespace NuvexEngine
{
class AsyncOperation;

enum class RuntimePlatform : int32_t
{
};
enum class SystemLanguage : int32_t
{
};
enum class NetworkReachability : int32_t
{
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application : public ScriptingObject
{
public:
    class LowMemoryCallback : public ScriptingDelegate
    {
    public:
        void Invoke() { InvokeEntries(); }
    };
    class LogCallback : public ScriptingDelegate
    {
    public:
        void Invoke(ScriptingStringPtr condition, ScriptingStringPtr stackTrace, LogType type) { InvokeEntries(condition, stackTrace, type); }
    };

    static LowMemoryCallback* lowMemory;
    static LogCallback* s_LogCallbackHandler;
    static LogCallback* s_LogCallbackHandlerThreaded;
    static ScriptingSystemFunc<bool>* wantsToQuit;
    static ScriptingSystemAction* quitting;

    static void Quit();
    // Quits and ends the process with `exitCode`.
    static void Quit(int32_t exitCode);
    // Deprecated: "CancelQuit is deprecated. Use the wantsToQuit event instead."
    static void CancelQuit();
    static bool get_isPlaying();
    static RuntimePlatform get_platform();
    static ScriptingStringPtr get_dataPath();
    static ScriptingStringPtr get_streamingAssetsPath();
    static ScriptingStringPtr get_persistentDataPath();
    static void set_targetFrameRate(int32_t value);
    static SystemLanguage get_systemLanguage();
    static void SetLogCallbackDefined(bool defined);
    static NetworkReachability get_internetReachability();

    static void CallLowMemory();
    // Subscribing connects the engine's log to CallLogCallback for good;
    // unsubscribing leaves it connected.
    static void add_logMessageReceived(LogCallback* value);
    static void remove_logMessageReceived(LogCallback* value);
    // The main-thread subscribers only for messages logged on the main
    // thread; the threaded subscribers for every message.
    static void CallLogCallback(ScriptingStringPtr logString, ScriptingStringPtr stackTrace, LogType type, bool invokedOnMainThread);
    // The program never runs inside an authoring editor.
    static bool get_isEditor() { return false; }
    // True without subscribers; the first that answers false ends the asking
    // with false. A subscriber's exception is logged and the next is asked.
    static bool Internal_ApplicationWantsToQuit();
    static void Internal_ApplicationQuit();
    static void InvokeOnBeforeRender();
    // The active scene's name; the load of a scene by name in single mode.
    static ScriptingStringPtr get_loadedLevelName();
    static void LoadLevel(ScriptingStringPtr name);
};

// The callbacks run once per frame before rendering, in list order. The
// program adds none; the list exists so the engine's call finds it.
class BeforeRenderHelper : public ScriptingObject
{
public:
    struct OrderBlock
    {
        int32_t order;
        Events::NuvexAction<>* callback;
    };
    // A growable list of order blocks (the class library's list as the
    // helper uses it): elements 0 to m_Size - 1 of m_Items.
    class OrderBlockList : public ScriptingObject
    {
    public:
        ScriptingArrayOf<OrderBlock>* m_Items;
        int32_t m_Size;

        int32_t get_Count() const { return m_Size; }
        OrderBlock get_Item(int32_t index);
        void Add(const OrderBlock& block);
    };

    static OrderBlockList* s_OrderBlocks;

    // The class constructor: makes the empty list once.
    static void EnsureClassInitialized();
    // Runs the callbacks under the list's monitor; a callback's exception
    // is raised again once the monitor is released.
    static void Invoke();
};
}  // namespace NuvexEngine
