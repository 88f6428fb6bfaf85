#pragma once
// Start and stop of the engine's core runtime services on the main thread.
//
// EngineRuntimeInit is the shell's start-up entry: boot options (the bundle's
// "Data/boot.config" merged with the arguments), the command-line options,
// then EngineRuntimeInitialize. EngineRuntimeInitialize makes the calling
// thread the main thread, gives it the allocators and its temporary stack,
// and runs every registered start-up node once; a second call while the
// engine runs does nothing. EngineRuntimeShutdown runs the shutdown nodes
// backwards, the allocators' last frame maintenance, frees the log handlers
// and tears the allocators down; memory keeps working on the fallback heap.

void EngineRuntimeInit(int argc, const char* const* argv);
void EngineRuntimeInitialize();
void EngineRuntimeShutdown();
bool IsEngineRuntimeInitialized();
