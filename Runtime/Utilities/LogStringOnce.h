#pragma once
// Messages that engine code could report every frame (a missing resource, a
// bad component setting) go through LogStringOnce: the first report of a text
// for one object and log mode reaches the log sink, later ones are dropped.
// The remembered keys live in a process-wide set that exists between engine
// start-up and shutdown; outside that window every call logs. Main thread
// only: the set has no lock.
#include <cstdint>

class RuntimeStaticBase;

// Logs `message` (no file, line 0, the mode flags and instance ID given)
// unless the same (instance ID, mode, text) was logged before.
void LogStringOnce(const char* message, int32_t mode, int32_t instanceID);

// Forgets every remembered key, so each message is logged once more.
void ClearLogStringOnce();

// The holder of the remembered set: created by the start-up callbacks and
// destroyed, all keys freed, by the shutdown callbacks.
RuntimeStaticBase& GetLogMessageSetHolder();
