#pragma once
// The platform's assertion handler for programming errors of the shell: the
// fixed message, then the process ends. Tests install a handler that records
// the message; the failing code then carries on.
using HostAssertionHandler = void (*)(const char* message);
HostAssertionHandler SetHostAssertionHandler(HostAssertionHandler handler);
// Fails with `message` unless `condition` holds.
void HostAssert(bool condition, const char* message);
