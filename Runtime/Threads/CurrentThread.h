#pragma once
// Which thread is the engine's main thread. Engine start-up stores it once;
// every thread may ask.
bool CurrentThreadIsMainThread();
void SetCurrentThreadAsMainThread();
