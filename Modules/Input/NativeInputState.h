#pragma once
// The native input bridge: native device code registers devices (a JSON
// descriptor and optional callbacks) and queues events from any thread;
// once per update the bridge announces new devices to the script class
// NativeInputSystem and hands it every queued event as one byte buffer.
//
// Threads: RegisterDevice, ReportDeviceRemoved and the queueing functions
// from any thread; events queued on the main thread go straight into the
// buffer, others through a lock-free ring of 8192 bytes that the main thread
// drains at each dynamic and fixed update. A producer facing a full ring
// waits for room, except on the polling thread: it holds the registry's
// lock while it polls, so its events are dropped (counted, with a warning)
// instead. Update and the script calls run
// on the main thread only. The polling thread polls the devices that ask for
// it, about 60 times a second, from the first such registration until
// Shutdown.
#include <atomic>
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Threads/MessageRing.h"
#include "Runtime/Threads/ReadWriteLock.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class InputDeviceCallbacks;
struct InputDeviceDescription;
struct NativeInputEventHeader;

// The update kinds, also the bits of the update mask.
enum NativeInputUpdateType : int32_t
{
    kNativeInputUpdateDynamic = 1,
    kNativeInputUpdateFixed = 2,
    kNativeInputUpdateBeforeRender = 4,
};
// Update-mask bit 31: the loop hooks run while the player has no focus.
inline constexpr uint32_t kNativeInputRunInBackground = 0x80000000u;

// The script methods the bridge calls; each may be null (absent).
struct NativeInputScriptMethods
{
    ScriptingMethodPtr notifyBeforeUpdate = nullptr;      // (int updateType)
    ScriptingMethodPtr notifyDeviceDiscovered = nullptr;  // (int deviceId, string descriptor)
    ScriptingMethodPtr notifyUpdate = nullptr;            // (int updateType, int eventCount, IntPtr firstEvent)
};
// The three methods of "NuvexEngineInternal.Input.NativeInputSystem" from
// the input module's class table; all null without script classes.
NativeInputScriptMethods GetNativeInputScriptMethods();

class NativeInputState
{
public:
    static constexpr uint32_t kRingSize = 8192;
    static constexpr uint32_t kInitialBufferSize = 8192;
    static constexpr uint32_t kMaxDeviceId = 65535;

    NativeInputState();
    // Stops the polling thread if it still runs.
    ~NativeInputState();
    NativeInputState(const NativeInputState&) = delete;
    NativeInputState& operator=(const NativeInputState&) = delete;

    // Prints "New input system (experimental) initialized" and clears the
    // stopping flag.
    void Initialize();
    // Sets the stopping flag, then stops the polling thread and waits for it.
    void Shutdown();
    void SetStopping(bool stopping) { m_Stopping.store(stopping ? 1 : 0, std::memory_order_release); }
    bool IsStopping() const { return m_Stopping.load(std::memory_order_acquire) != 0; }

    // The next id (1 to 65535, never reused), or 0 with a console line once
    // every id is taken. With callbacks the device joins the polled list and,
    // when it needs polling, the polling thread starts if it is not running.
    int32_t RegisterDevice(const char* descriptor, InputDeviceCallbacks* callbacks);
    // RegisterDevice with the compact JSON descriptor of `description`.
    int32_t ReportNewDevice(const InputDeviceDescription& description, InputDeviceCallbacks* callbacks);
    // Queues a device-removed event, then drops the device from polling.
    void ReportDeviceRemoved(int32_t deviceId, double time);
    // A 20-byte event of `type`; ignored for an id never handed out. A
    // negative time stamps the current engine time.
    void QueueDeviceEvent(uint32_t type, int32_t deviceId, double time);
    void ReportDeviceConfigurationChanged(int32_t deviceId, double time);
    // Queues a copy of the event with the next event id; a state event
    // longer than 1024 bytes is queued as delta pieces; any other event
    // outside 8 to 1024 bytes is dropped.
    void QueueEvent(const NativeInputEventHeader* event);
    // A 24-byte event carrying `value` at offset 20.
    void QueueEventWithValue(uint32_t type, int32_t deviceId, int32_t value, double time);
    // The engine clock (GetTimeSinceStartup).
    static double GetCurrentTime();

    // The hand-over: announces discovered devices (once the script side has
    // a discovery callback), then, when the script side takes updates, calls
    // its before-update and update methods with the collected events. A
    // before-render update shows the events collected so far without
    // draining the ring or consuming them.
    void Update(int32_t updateType, const NativeInputScriptMethods& methods);

    void SetHasDeviceDiscoveredCallback(bool value);
    uint32_t GetUpdateMask() const { return m_UpdateMask.load(std::memory_order_relaxed); }
    void SetUpdateMask(uint32_t mask) { m_UpdateMask.store(mask, std::memory_order_relaxed); }

    // Inspection, for the owner's tests and diagnostics.
    uint32_t GetEventCount() const { return m_EventCount; }
    uint32_t GetEventBufferUsed() const { return m_EventBufferUsed; }
    size_t GetEventBufferSize() const { return m_EventBuffer.size(); }
    const uint8_t* GetEventBuffer() const { return m_EventBuffer.data(); }
    int64_t GetPendingEventCount() const { return m_PendingEventCount.load(std::memory_order_acquire); }
    // Events the polling thread dropped because the ring was full.
    int64_t GetDroppedEventCount() const { return m_DroppedEventCount.load(std::memory_order_relaxed); }
    bool IsPollingThreadRunning() const { return m_PollingThreadStarted.load(std::memory_order_acquire); }
    size_t GetDiscoveredDeviceCount();

private:
    struct DiscoveredDevice
    {
        int32_t id;
        core::string descriptor;
        InputDeviceCallbacks* callbacks;
    };
    struct PolledDevice
    {
        int32_t id;
        InputDeviceCallbacks* callbacks;
        bool needsPolling;
    };

    void QueueSingleEvent(const NativeInputEventHeader* event);
    void QueueSplitStateEvent(const NativeInputEventHeader* event);
    // Appends at the next 4-byte boundary, growing the buffer as needed.
    void AppendToBuffer(const void* event, uint32_t size);
    void DropPolledEvent();
    void DrainRing();
    void StartPollingThread();
    static void* PollingThreadMain(void* self);
    void PollDevices();

    std::atomic<uint32_t> m_UpdateMask{kNativeInputUpdateDynamic | kNativeInputUpdateFixed};
    MessageRing m_EventRing;
    std::atomic<int64_t> m_PendingEventCount{0};
    std::atomic<int64_t> m_Stopping{0};
    std::atomic<int64_t> m_NextEventId{1};
    std::atomic<int64_t> m_DroppedEventCount{0};
    std::atomic<bool> m_DroppingPolledEvents{false};
    dynamic_array<uint8_t> m_EventBuffer;
    uint32_t m_EventBufferUsed = 0;
    uint32_t m_EventCount = 0;
    ReadWriteLock m_RegistryLock;
    uint32_t m_RegistrationCount = 0;
    bool m_HasDeviceDiscoveredCallback = false;
    dynamic_array<DiscoveredDevice> m_DiscoveredDevices;
    dynamic_array<PolledDevice> m_PolledDevices;
    Thread m_PollingThread;
    std::atomic<bool> m_PollingThreadStarted{false};
};

// The bridge's one state record, created on first use (from any thread);
// destroyed at exit.
NativeInputState& GetNativeInputState();
void DestroyNativeInputState();
// The hand-over of one update (1 dynamic, 2 fixed, 4 before render) to the
// script class's methods (GetNativeInputScriptMethods). Main thread.
void NativeInputSystemUpdate(int32_t updateType);
// The compact JSON descriptor of a device description: the six strings
// "interface", "type", "product", "manufacturer", "serial", "version", then
// "capabilities" when the description has any.
core::string MakeInputDeviceDescriptor(const InputDeviceDescription& description);
