#include "Modules/Input/NativeInputState.h"
#include <chrono>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include "Modules/Input/IInput.h"
#include "Modules/Input/InputDeviceCallbacks.h"
#include "Modules/Input/NativeInputEvent.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ModuleScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Threads/CurrentThread.h"
#include "Runtime/Utilities/PlatformShell.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
constexpr double kNativeInputPollInterval = 1.0 / 60.0;
constexpr double kNativeInputRingRetrySeconds = 0.001;
constexpr uint32_t kNativeInputEventIdOffset = offsetof(NativeInputEventHeader, eventId);

uint32_t NativeInputAlign4(uint32_t value)
{
    return (value + 3u) & ~3u;
}

void NativeInputAppendJsonString(core::string& out, const char* text)
{
    out += '"';
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c)
    {
        const unsigned char ch = static_cast<unsigned char>(*c);
        switch (ch)
        {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (ch < 0x20)
                {
                    char escaped[8];
                    std::snprintf(escaped, sizeof(escaped), "\\u%04x", ch);
                    out += escaped;
                }
                else
                {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
}

void NativeInputAppendJsonMember(core::string& out, const char* name, const char* value)
{
    if (out.size() > 1)
        out += ',';
    NativeInputAppendJsonString(out, name);
    out += ':';
    NativeInputAppendJsonString(out, value);
}

// Set on the polling thread while it polls, that is while it holds the
// registry's read lock.
thread_local bool s_NativeInputPollingUnderLock = false;

std::atomic_flag s_NativeInputStateLock = ATOMIC_FLAG_INIT;
std::atomic<NativeInputState*> s_NativeInputState{nullptr};
} // namespace

NativeInputScriptMethods GetNativeInputScriptMethods()
{
    NativeInputScriptMethods methods;
    if (const InputScriptingClasses* classes = GetInputScriptingClasses())
    {
        methods.notifyBeforeUpdate = classes->nativeInputSystem_NotifyBeforeUpdate;
        methods.notifyDeviceDiscovered = classes->nativeInputSystem_NotifyDeviceDiscovered;
        methods.notifyUpdate = classes->nativeInputSystem_NotifyUpdate;
    }
    return methods;
}

core::string MakeInputDeviceDescriptor(const InputDeviceDescription& description)
{
    core::string json("{");
    NativeInputAppendJsonMember(json, "interface", description.interfaceName);
    NativeInputAppendJsonMember(json, "type", description.type);
    NativeInputAppendJsonMember(json, "product", description.product);
    NativeInputAppendJsonMember(json, "manufacturer", description.manufacturer);
    NativeInputAppendJsonMember(json, "serial", description.serial);
    NativeInputAppendJsonMember(json, "version", description.version);
    if (description.capabilities != nullptr && description.capabilities[0] != '\0')
        NativeInputAppendJsonMember(json, "capabilities", description.capabilities);
    json += '}';
    return json;
}

NativeInputState::NativeInputState()
    : m_EventBuffer(kMemInput), m_DiscoveredDevices(kMemInput), m_PolledDevices(kMemInput)
{
    m_EventRing.Create(kRingSize);
    m_EventBuffer.resize_initialized(kInitialBufferSize, 0);
    m_PollingThread.SetName("NativeInputPolling");
}

NativeInputState::~NativeInputState()
{
    Shutdown();
}

void NativeInputState::Initialize()
{
    LogConsolePrintf("New input system (experimental) initialized\n");
    SetStopping(false);
}

void NativeInputState::Shutdown()
{
    SetStopping(true);
    // Joins a thread that still runs or has run; nothing without one.
    m_PollingThread.WaitForExit(true);
}

double NativeInputState::GetCurrentTime()
{
    return GetPlatformShell().GetTimeSinceStartup();
}

int32_t NativeInputState::RegisterDevice(const char* descriptor, InputDeviceCallbacks* callbacks)
{
    const char* text = descriptor != nullptr ? descriptor : "";
    ReadWriteLock::AutoWriteLock lock(m_RegistryLock);
    const uint32_t previous = m_RegistrationCount++;
    if (previous >= kMaxDeviceId)
    {
        // Keep the count at the limit so it cannot wrap back into valid ids.
        m_RegistrationCount = kMaxDeviceId;
        LogConsolePrintf("Couldn't register input device (%s); exceeded maximum number of device registrations (65535)\n", text);
        return 0;
    }
    const int32_t id = static_cast<int32_t>(previous + 1);
    m_DiscoveredDevices.push_back(DiscoveredDevice{id, core::string(text, kMemInput), callbacks});
    if (callbacks != nullptr)
    {
        const bool needsPolling = callbacks->NeedsPolling();
        m_PolledDevices.push_back(PolledDevice{id, callbacks, needsPolling});
        if (needsPolling)
            StartPollingThread();
    }
    return id;
}

int32_t NativeInputState::ReportNewDevice(const InputDeviceDescription& description, InputDeviceCallbacks* callbacks)
{
    const core::string descriptor = MakeInputDeviceDescriptor(description);
    return RegisterDevice(descriptor.c_str(), callbacks);
}

void NativeInputState::ReportDeviceRemoved(int32_t deviceId, double time)
{
    QueueDeviceEvent(kInputEventDeviceRemoved, deviceId, time);
    ReadWriteLock::AutoWriteLock lock(m_RegistryLock);
    for (size_t i = 0; i < m_PolledDevices.size(); ++i)
    {
        if (m_PolledDevices[i].id == deviceId)
        {
            m_PolledDevices.erase(m_PolledDevices.begin() + i);
            break;
        }
    }
}

void NativeInputState::QueueDeviceEvent(uint32_t type, int32_t deviceId, double time)
{
    {
        ReadWriteLock::AutoReadLock lock(m_RegistryLock);
        if (deviceId <= 0 || static_cast<uint32_t>(deviceId) > m_RegistrationCount)
            return;
    }
    NativeInputEventHeader event;
    event.type = type;
    event.sizeInBytes = sizeof(NativeInputEventHeader);
    event.deviceId = static_cast<uint16_t>(deviceId);
    event.eventId = 0;
    event.time = time < 0.0 ? GetCurrentTime() : time;
    QueueEvent(&event);
}

void NativeInputState::ReportDeviceConfigurationChanged(int32_t deviceId, double time)
{
    QueueDeviceEvent(kInputEventDeviceConfiguration, deviceId, time);
}

void NativeInputState::QueueEventWithValue(uint32_t type, int32_t deviceId, int32_t value, double time)
{
    NativeInputValueEvent event;
    event.header.type = type;
    event.header.sizeInBytes = sizeof(NativeInputValueEvent);
    event.header.deviceId = static_cast<uint16_t>(deviceId);
    event.header.eventId = 0;
    event.header.time = time;
    event.value = value;
    QueueEvent(&event.header);
}

void NativeInputState::QueueEvent(const NativeInputEventHeader* event)
{
    if (event == nullptr)
        return;
    if (event->sizeInBytes > kInputEventMaxSize && event->type == kInputEventState)
    {
        QueueSplitStateEvent(event);
        return;
    }
    if (event->sizeInBytes < kInputEventMinSize || event->sizeInBytes > kInputEventMaxSize)
        return;
    QueueSingleEvent(event);
}

void NativeInputState::QueueSplitStateEvent(const NativeInputEventHeader* event)
{
    // The 16-bit size field caps a state at 65535 - 24 bytes; the pieces
    // carry it in order, each with its offset into the state.
    const auto* state = reinterpret_cast<const NativeInputStateEventHeader*>(event);
    const uint8_t* stateBytes = reinterpret_cast<const uint8_t*>(event) + kInputStateEventHeaderSize;
    const uint32_t stateSize = event->sizeInBytes - kInputStateEventHeaderSize;
    alignas(8) uint8_t piece[kInputEventMaxSize];
    for (uint32_t offset = 0; offset < stateSize; offset += kInputDeltaMaxChunk)
    {
        const uint32_t chunk = stateSize - offset < kInputDeltaMaxChunk ? stateSize - offset : kInputDeltaMaxChunk;
        NativeInputDeltaEventHeader delta;
        delta.header = state->header;
        delta.header.type = kInputEventDelta;
        delta.header.sizeInBytes = static_cast<uint16_t>(kInputDeltaEventHeaderSize + chunk);
        delta.stateFormat = state->stateFormat;
        delta.stateOffset = offset;
        std::memcpy(piece, &delta, sizeof(delta));
        std::memcpy(piece + kInputDeltaEventHeaderSize, stateBytes + offset, chunk);
        QueueEvent(reinterpret_cast<const NativeInputEventHeader*>(piece));
    }
}

void NativeInputState::QueueSingleEvent(const NativeInputEventHeader* event)
{
    const uint32_t size = event->sizeInBytes;
    const uint32_t eventId = static_cast<uint32_t>(m_NextEventId.fetch_add(1, std::memory_order_relaxed));
    // An event shorter than 12 bytes ends before the id field: it takes its
    // id from the counter but has nowhere to carry it, and nothing may be
    // written past its end.
    const bool hasIdField = size >= kNativeInputEventIdOffset + sizeof(uint32_t);
    if (CurrentThreadIsMainThread())
    {
        const uint32_t at = NativeInputAlign4(m_EventBufferUsed);
        AppendToBuffer(event, size);
        if (hasIdField)
            std::memcpy(m_EventBuffer.data() + at + kNativeInputEventIdOffset, &eventId, sizeof(eventId));
        return;
    }

    alignas(8) uint8_t copy[kInputEventMaxSize];
    std::memcpy(copy, event, size);
    if (hasIdField)
        std::memcpy(copy + kNativeInputEventIdOffset, &eventId, sizeof(eventId));
    void* slot = m_EventRing.Reserve(size);
    while (slot == nullptr)
    {
        if (IsStopping())
            return;
        if (s_NativeInputPollingUnderLock)
        {
            // Waiting here would hold the registry's lock until the main
            // thread drains the ring; a registration waiting for that lock
            // stops new readers, the main thread's update among them, and
            // nothing would move again. While nothing drains the ring (the
            // player lost focus) polled input is stale anyway.
            DropPolledEvent();
            return;
        }
        Thread::Sleep(kNativeInputRingRetrySeconds);
        slot = m_EventRing.Reserve(size);
    }
    m_EventRing.Commit(slot, copy, size);
    m_PendingEventCount.fetch_add(1, std::memory_order_release);
}

void NativeInputState::DropPolledEvent()
{
    const int64_t dropped = m_DroppedEventCount.fetch_add(1, std::memory_order_relaxed) + 1;
    // One warning per run of drops; draining the ring ends the run.
    if (!m_DroppingPolledEvents.exchange(true, std::memory_order_relaxed))
        WarningString(FormatString("The input event ring is full while devices are polled; their events are dropped until "
                                   "the next update (%lld dropped so far).",
                                   static_cast<long long>(dropped))
                          .c_str());
}

void NativeInputState::AppendToBuffer(const void* event, uint32_t size)
{
    const uint32_t at = NativeInputAlign4(m_EventBufferUsed);
    const uint32_t end = at + size;
    if (end > m_EventBuffer.size())
    {
        const uint32_t step = NativeInputAlign4(size) > 1024u ? NativeInputAlign4(size) : 1024u;
        size_t grown = m_EventBuffer.size() + step;
        while (grown < end)
            grown += step;
        m_EventBuffer.resize_initialized(grown, 0);
    }
    std::memcpy(m_EventBuffer.data() + at, event, size);
    m_EventBufferUsed = end;
    ++m_EventCount;
}

void NativeInputState::DrainRing()
{
    m_DroppingPolledEvents.store(false, std::memory_order_relaxed);
    alignas(8) uint8_t event[kInputEventMaxSize];
    for (int64_t pending = m_PendingEventCount.load(std::memory_order_acquire); pending > 0; --pending)
    {
        if (!m_EventRing.Read(event))
            break;
        const uint32_t size = reinterpret_cast<const NativeInputEventHeader*>(event)->sizeInBytes;
        AppendToBuffer(event, size);
        m_PendingEventCount.fetch_sub(1, std::memory_order_acq_rel);
    }
}

void NativeInputState::Update(int32_t updateType, const NativeInputScriptMethods& methods)
{
    if (methods.notifyDeviceDiscovered != nullptr)
    {
        ReadWriteLock::AutoReadLock lock(m_RegistryLock);
        if (!m_DiscoveredDevices.empty() && m_HasDeviceDiscoveredCallback)
        {
            for (const DiscoveredDevice& device : m_DiscoveredDevices)
            {
                ScriptMethodCall call;
                call.InitWithMethod(methods.notifyDeviceDiscovered);
                call.AddInt(device.id);
                call.AddString(device.descriptor.c_str());
                ScriptingExceptionPtr exception = nullptr;
                InvokeScriptMethod(call, &exception);
            }
            m_DiscoveredDevices.clear();
        }
    }
    if (methods.notifyUpdate == nullptr)
        return;

    if (methods.notifyBeforeUpdate != nullptr)
    {
        ScriptMethodCall call;
        call.InitWithMethod(methods.notifyBeforeUpdate);
        call.AddInt(updateType);
        ScriptingExceptionPtr exception = nullptr;
        InvokeScriptMethod(call, &exception);
    }

    const bool consumes = updateType != kNativeInputUpdateBeforeRender;
    if (consumes)
        DrainRing();

    ScriptMethodCall call;
    call.InitWithMethod(methods.notifyUpdate);
    call.AddInt(updateType);
    call.AddInt(static_cast<int32_t>(m_EventCount));
    call.AddIntPtr(m_EventCount != 0 ? m_EventBuffer.data() : nullptr);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);

    if (consumes)
    {
        m_EventBufferUsed = 0;
        m_EventCount = 0;
    }
}

void NativeInputState::SetHasDeviceDiscoveredCallback(bool value)
{
    ReadWriteLock::AutoWriteLock lock(m_RegistryLock);
    m_HasDeviceDiscoveredCallback = value;
}

size_t NativeInputState::GetDiscoveredDeviceCount()
{
    ReadWriteLock::AutoReadLock lock(m_RegistryLock);
    return m_DiscoveredDevices.size();
}

void NativeInputState::StartPollingThread()
{
    bool expected = false;
    if (!m_PollingThreadStarted.compare_exchange_strong(expected, true, std::memory_order_acq_rel))
        return;
    // A thread that was stopped is joined before the next one starts.
    m_PollingThread.WaitForExit(false);
    ThreadRun(m_PollingThread, &NativeInputState::PollingThreadMain, this);
}

void* NativeInputState::PollingThreadMain(void* self)
{
    auto* system = static_cast<NativeInputState*>(self);
    while (!system->m_PollingThread.IsQuitSignaled())
    {
        const auto start = std::chrono::steady_clock::now();
        system->PollDevices();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double rest = kNativeInputPollInterval - elapsed;
        if (rest > 0.0)
            Thread::Sleep(rest);
    }
    system->m_PollingThreadStarted.store(false, std::memory_order_release);
    return nullptr;
}

void NativeInputState::PollDevices()
{
    ReadWriteLock::AutoReadLock lock(m_RegistryLock);
    s_NativeInputPollingUnderLock = true;
    // The size is read again after every poll: a callback must not change
    // the list, but a stale bound would turn such a mistake into a read past
    // its end.
    for (size_t i = 0; i < m_PolledDevices.size(); ++i)
    {
        if (m_PolledDevices[i].needsPolling)
            m_PolledDevices[i].callbacks->Poll();
    }
    s_NativeInputPollingUnderLock = false;
}

NativeInputState& GetNativeInputState()
{
    NativeInputState* system = s_NativeInputState.load(std::memory_order_acquire);
    if (system != nullptr)
        return *system;
    while (s_NativeInputStateLock.test_and_set(std::memory_order_acquire))
    {
    }
    system = s_NativeInputState.load(std::memory_order_relaxed);
    if (system == nullptr)
    {
        system = NUVEX_NEW(NativeInputState, kMemInput)();
        s_NativeInputState.store(system, std::memory_order_release);
    }
    s_NativeInputStateLock.clear(std::memory_order_release);
    return *system;
}

void DestroyNativeInputState()
{
    NativeInputState* system = s_NativeInputState.exchange(nullptr, std::memory_order_acq_rel);
    NUVEX_DELETE(system, kMemInput);
}

void NativeInputSystemUpdate(int32_t updateType)
{
    GetNativeInputState().Update(updateType, GetNativeInputScriptMethods());
}
