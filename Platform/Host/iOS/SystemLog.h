#pragma once
// The system log (what NSLog writes to): one line per call. On this host the
// lines go to the standard error stream, or to a sink a test installs.
#include <functional>

void NSLogLine(const char* text);
// Replaces the destination of the lines; an empty sink restores the standard
// error stream. Answers the sink it replaced.
std::function<void(const char*)> SetSystemLogSink(std::function<void(const char*)> sink);
