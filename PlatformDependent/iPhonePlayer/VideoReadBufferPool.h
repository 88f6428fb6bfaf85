#pragma once
// The process-wide pool of read buffers for movies streamed out of data
// files. Buffers come in 8 size classes of 2^(c+17) bytes (128 KiB to
// 16 MiB); a request for n bytes gets a buffer of class
// max(0, ceil(log2 n) - 17). Each class keeps its idle buffers newest last
// and hands the newest out first. Idle buffers age by one per purge tick and
// are freed once older than a threshold that falls as the class fills
// (10 - idle buffers in the class, at least 1), so a lone buffer lives ten
// ticks and a crowded class drains faster.
//
// The purge timer runs only while buffers are pooled: it starts when the
// first buffer comes back and is cancelled after a tick that leaves none.
// Its host fires once a second on a low-priority thread; tests install a
// timer of their own and drive the ticks by hand.
//
// The class table exists between engine start-up and shutdown (a start-up
// node); without it buffers are allocated and freed directly. Any thread.
#include <cstddef>
#include <cstdint>

inline constexpr int kVideoReadBufferClassCount = 8;
inline constexpr size_t kVideoReadBufferMinSize = size_t(1) << 17;
inline constexpr size_t kVideoReadBufferMaxSize = size_t(1) << 24;

// The class of a request for n bytes (n at most kVideoReadBufferMaxSize) and
// the size of that class's buffers.
int VideoReadBufferClassOf(size_t n);
size_t VideoReadBufferClassSize(int sizeClass);

// A buffer of at least n bytes (its class size, 16-byte aligned); null when
// n exceeds kVideoReadBufferMaxSize.
void* TakeVideoReadBuffer(size_t n);
// Gives back a buffer taken for n bytes (the same n, or any n of the same
// class). Null is ignored.
void GiveBackVideoReadBuffer(void* buffer, size_t n);

// The purge timer's host: Start asks for `tick` about once a second until
// Cancel. Start while running and Cancel while stopped do nothing. Cancel
// may be called from inside a tick.
class VideoReadBufferPurgeTimer
{
public:
    virtual ~VideoReadBufferPurgeTimer() = default;
    virtual void Start(void (*tick)()) = 0;
    virtual void Cancel() = 0;
};
// Replaces the timer host (null: the built-in one-second thread). Only while
// the timer is not running.
void SetVideoReadBufferPurgeTimer(VideoReadBufferPurgeTimer* timer);

// One purge tick (what the timer calls).
void PurgeVideoReadBuffers();

// Idle buffers in the pool, in all classes and in one class.
int32_t GetPooledVideoReadBufferCount();
int32_t GetPooledVideoReadBufferCount(int sizeClass);
bool IsVideoReadBufferPurgeTimerRunning();

// Engine start-up and shutdown (also run by the pool's start-up node): the
// class table is made empty, or freed with every idle buffer after the timer
// is cancelled.
void CreateVideoReadBufferPool();
void DestroyVideoReadBufferPool();
