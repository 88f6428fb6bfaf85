#pragma once
// How the engine reads a script stream when it loads an asset bundle from
// one: it calls these by name (ManagedStreamRead, ManagedStreamSeek,
// ManagedStreamLength) with the address where the answer goes. Every call
// checks the answer address first, then the stream (not null, readable,
// seekable), before it touches either; the stream's own exceptions pass to
// the engine.
#include <cstdint>
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace NuvexEngine
{
class ManagedStreamHelpers : public ScriptingObject
{
public:
    static void ValidateLoadFromStream(ScriptingStream* stream);
    // Stores the stream's Read as int32 at returnValueAddress.
    static void ManagedStreamRead(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count, ScriptingStream* stream, void* returnValueAddress);
    // Stores the stream's Seek as int64 at returnValueAddress.
    static void ManagedStreamSeek(int64_t offset, uint32_t origin, ScriptingStream* stream, void* returnValueAddress);
    // Stores the stream's length as int64 at returnValueAddress.
    static void ManagedStreamLength(ScriptingStream* stream, void* returnValueAddress);

    static constexpr const char* kStreamNullMessage = "ManagedStream object must be non-null";
    static constexpr const char* kStreamNotReadableMessage = "ManagedStream object must be readable (CanRead must return true)";
    static constexpr const char* kStreamNotSeekableMessage = "ManagedStream object must be seekable (CanSeek must return true)";
    static constexpr const char* kResultAddressMessage = kScriptingResultAddressMessage;
};
}  // namespace NuvexEngine
