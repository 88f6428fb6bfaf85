#pragma once
// Test support for the input module (included by tests only): the script
// class NativeInputSystem the bridge calls, recording every call, and a
// fake device. Registered once in NativeInputStateTests.cpp.
#include <atomic>
#include <cstring>
#include <string>
#include <vector>
#include "Modules/Input/InputDeviceCallbacks.h"
#include "Modules/Input/NativeInputEvent.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/PlatformSemaphore.h"

namespace nativeinputtests
{
// One NotifyUpdate call: its update type and a copy of the events at their
// offsets in the handed buffer.
struct UpdateCall
{
    int32_t updateType;
    int32_t eventCount;
    bool nullBuffer;
    std::vector<uint32_t> offsets;
    std::vector<std::vector<uint8_t>> events;
};

struct ScriptRecord
{
    std::vector<std::string> calls;
    std::vector<UpdateCall> updates;
    std::vector<std::pair<int32_t, std::string>> discovered;
};

inline ScriptRecord& Record()
{
    static ScriptRecord s_Record;
    return s_Record;
}

class NativeInputSystem : public ScriptingObject
{
public:
    static void NotifyBeforeUpdate(int32_t updateType)
    {
        Record().calls.push_back("NotifyBeforeUpdate(" + std::to_string(updateType) + ")");
    }
    static void NotifyDeviceDiscovered(int32_t deviceId, ScriptingStringPtr descriptor)
    {
        Record().calls.push_back("NotifyDeviceDiscovered(" + std::to_string(deviceId) + ")");
        Record().discovered.push_back({deviceId, ScriptingStringToUtf8(descriptor)});
    }
    static void NotifyUpdate(int32_t updateType, int32_t eventCount, void* events)
    {
        Record().calls.push_back("NotifyUpdate(" + std::to_string(updateType) + ", " + std::to_string(eventCount) + ")");
        UpdateCall call{updateType, eventCount, events == nullptr, {}, {}};
        const uint8_t* bytes = static_cast<const uint8_t*>(events);
        uint32_t offset = 0;
        for (int32_t i = 0; i < eventCount; ++i)
        {
            offset = (offset + 3u) & ~3u;
            uint16_t size;
            std::memcpy(&size, bytes + offset + 4, sizeof(size));
            call.offsets.push_back(offset);
            call.events.emplace_back(bytes + offset, bytes + offset + size);
            offset += size;
        }
        Record().updates.push_back(std::move(call));
    }
};

// A device whose polls are counted; a test waits for a number of polls on
// the semaphore, which every poll signals.
class FakeDevice : public InputDeviceCallbacks
{
public:
    explicit FakeDevice(bool needsPolling) : m_NeedsPolling(needsPolling) { polled.Create(); }
    int64_t IOCTL(uint32_t, void*, int32_t) override { return -1; }
    void Poll() override
    {
        polls.fetch_add(1);
        polled.Signal();
    }
    bool NeedsPolling() override { return m_NeedsPolling; }

    std::atomic<int32_t> polls{0};
    PlatformSemaphore polled;

private:
    bool m_NeedsPolling;
};

// Event bytes: a header of `type`, `size` bytes in all, bytes after the
// header filled with `fill`.
inline std::vector<uint8_t> MakeEvent(uint32_t type, uint16_t size, uint16_t device, double time, uint8_t fill = 0xAB)
{
    std::vector<uint8_t> bytes(size < sizeof(NativeInputEventHeader) ? sizeof(NativeInputEventHeader) : size, fill);
    NativeInputEventHeader header{type, size, device, 0, time};
    std::memcpy(bytes.data(), &header, sizeof(header));
    return bytes;
}

// The header fields of an event, unpacked (checks take them by reference);
// fields past a short event's end read 0.
struct EventFields
{
    uint32_t type;
    uint16_t sizeInBytes;
    uint16_t deviceId;
    uint32_t eventId;
    double time;
};

inline EventFields HeaderOf(const std::vector<uint8_t>& bytes)
{
    NativeInputEventHeader header;
    std::memset(&header, 0, sizeof(header));
    std::memcpy(&header, bytes.data(), bytes.size() < sizeof(header) ? bytes.size() : sizeof(header));
    return EventFields{header.type, header.sizeInBytes, header.deviceId, header.eventId, header.time};
}

inline const NativeInputEventHeader* AsEvent(const std::vector<uint8_t>& bytes)
{
    return reinterpret_cast<const NativeInputEventHeader*>(bytes.data());
}
} // namespace nativeinputtests
