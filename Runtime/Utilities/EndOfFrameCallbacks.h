#pragma once
// Work queued to run at the end of this frame or the next (delayed release
// of device caches and the like). Queueing is lock-free and allowed from any
// thread; the frame driver runs the queue on the main thread once per frame.

// A callback object: Run does the work and releases the object itself.
class EndOfFrameCallback
{
public:
    virtual void Run() = 0;
    virtual ~EndOfFrameCallback() = default;
};

// Queues the callback for the end of the current frame, or of the next one
// when `nextFrame` is set. Any thread; null does nothing.
void EnqueueEndOfFrameCallback(EndOfFrameCallback* callback, bool nextFrame);
// Runs (and so releases) every callback of the current frame's queue, then
// makes the next frame's queue current. Main thread.
void RunEndOfFrameCallbacks();
