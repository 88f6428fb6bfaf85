#pragma once
// Releasing native memory that a script object owns. Finalizers run on the
// script runtime's finalizer thread while the main thread may still be using
// the native object (a gradient a renderer evaluates, an operation the scene
// manager advances): a release asked for on any other thread is queued and
// carried out by the main thread at its next processing point (once per
// frame, and at engine shutdown). On the main thread it happens at once.
#include <cstddef>

using NativeReleaseFunction = void (*)(void* object);

// Calls `release(object)` now on the main thread, else queues it.
void ReleaseOnMainThread(NativeReleaseFunction release, void* object);
// Main thread: carries out every queued release (those queued meanwhile too).
void ProcessPendingMainThreadReleases();
// The number of queued releases (any thread).
size_t GetPendingMainThreadReleaseCount();
