#pragma once
// Set-up shared by the frame_reader target and its seed writer: the main
// thread started as the test main starts it, and the random source fixed so
// that every connection has the same AES key (the seeds' frames decrypt in
// the target).
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptCryptography.h"
#include "Runtime/Threads/Thread.h"

namespace FrameReaderFuzz
{
inline void FixedKey(uint8_t* out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(0x30 + i);
}

inline void Start()
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ScriptSetRandomSource(&FixedKey);
}
}  // namespace FrameReaderFuzz
