#pragma once
// Jobs produced by the job compiler report exceptions through one entry,
// "kelvo_abort" (KelvoAbort). The job is run inside a recovery point
// (ExecuteCompiledJob); the abort logs the exception and unwinds the job back
// to that point, running the destructors of everything the job had on its
// stack, and the job counts as failed. Nothing escapes the recovery point.
#include "Runtime/Jobs/JobTypes.h"

// Runs function(userData) as a compiled job; answers false when it aborted.
// Recovery points nest; any thread.
bool ExecuteCompiledJob(JobFunc function, void* userData);

// The handler compiled jobs call for an exception: logs "<type>: <message>"
// with the job compiler's note, as an exception without stack trace, and
// returns to the calling thread's innermost recovery point. Outside any
// recovery point it only logs and returns to its caller.
void KelvoAbort(const char* exceptionType, const char* message);
