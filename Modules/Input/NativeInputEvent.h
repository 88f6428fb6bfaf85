#pragma once
// The byte layout of the events native device code hands to the script
// input system (little-endian, packed). Every event starts with the 20-byte
// header; its size counts the header and lies between 8 and 1024 bytes.
//
// Four-character codes (event types, state formats, device commands) are
// 32-bit integers with the first character in the most significant byte, so
// "STAT" is stored as the bytes T, A, T, S.
#include <cstdint>

constexpr uint32_t InputFourCC(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint32_t(uint8_t(d));
}

// State snapshot: offset 20 the state format, offset 24 the whole state.
inline constexpr uint32_t kInputEventState = InputFourCC('S', 'T', 'A', 'T');
// State delta: offset 20 the state format, 24 the byte offset into the
// state, 28 the changed bytes.
inline constexpr uint32_t kInputEventDelta = InputFourCC('D', 'L', 'T', 'A');
// Device removed; device configuration changed (header only).
inline constexpr uint32_t kInputEventDeviceRemoved = InputFourCC('D', 'R', 'E', 'M');
inline constexpr uint32_t kInputEventDeviceConfiguration = InputFourCC('D', 'C', 'F', 'G');

inline constexpr uint32_t kInputEventMinSize = 8;
inline constexpr uint32_t kInputEventMaxSize = 1024;
inline constexpr uint32_t kInputStateEventHeaderSize = 24;  // header + state format
inline constexpr uint32_t kInputDeltaEventHeaderSize = 28;  // header + format + offset
// The state bytes one delta piece of a split state event carries.
inline constexpr uint32_t kInputDeltaMaxChunk = kInputEventMaxSize - kInputDeltaEventHeaderSize;  // 996

#pragma pack(push, 1)
struct NativeInputEventHeader
{
    uint32_t type;
    uint16_t sizeInBytes;
    uint16_t deviceId;
    uint32_t eventId;  // given by the bridge when queued
    double time;       // seconds on the engine clock
};

struct NativeInputStateEventHeader
{
    NativeInputEventHeader header;
    uint32_t stateFormat;
};

struct NativeInputDeltaEventHeader
{
    NativeInputEventHeader header;
    uint32_t stateFormat;
    uint32_t stateOffset;
};

// The event QueueEventWithValue builds.
struct NativeInputValueEvent
{
    NativeInputEventHeader header;
    int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(NativeInputEventHeader) == 20);
static_assert(sizeof(NativeInputStateEventHeader) == 24);
static_assert(sizeof(NativeInputDeltaEventHeader) == 28);
static_assert(sizeof(NativeInputValueEvent) == 24);
