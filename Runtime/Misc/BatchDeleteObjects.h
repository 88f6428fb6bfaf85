#pragma once
// The "BatchDeleteObjects" worker thread: when it runs, the deletion batches
// of DestroyObject.h do only the bookkeeping that must happen at once on the
// main thread (unregistering each object under the object lock) and hand the
// objects to this thread, which runs their destructors and frees their
// memory, in submission order, each exactly once. Without the thread the
// batches delete inline.
//
// Stream records (main thread to worker): a 32-bit object count N (at most
// 256), padding to 8 bytes, then N object pointers; null pointers are
// skipped; N = 0 ends the thread.
#include <cstdint>

class Object;

// Starts the thread (engine initialisation). False when it runs already or
// the thread or its stream cannot be made.
bool CreateBatchDeleteThread();
// Lets the thread delete everything submitted before, then ends it and frees
// it (engine clean-up). Nothing when it is not running.
void DestroyBatchDeleteThread();
bool IsBatchDeleteThreadRunning();

// Hands `count` (at most 256) already unregistered objects to the thread in
// one record. Main thread only; the thread must be running.
void SubmitBatchDeleteRecord(Object* const* objects, uint32_t count);

// Told, on the worker thread, the object count of every record it takes
// (tests watch the records).
using BatchDeleteRecordObserver = void (*)(uint32_t objectCount);
void SetBatchDeleteRecordObserver(BatchDeleteRecordObserver observer);
