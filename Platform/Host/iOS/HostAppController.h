#pragma once
// The application delegate's frame-rate hook (NuvexAppController's class
// method callbackFramerateChange:), headless: there is no display link, so
// the request is recorded with the rate the display link would take. Any
// thread; the values are atomic.
#include <cstdint>

// The shell's own rate, used when a script asks for 0 or less, and the main
// screen's maximum refresh rate on this host.
inline constexpr int32_t kHostAppControllerDefaultFrameRate = 60;
inline constexpr int32_t kHostAppControllerMaximumScreenFrameRate = 60;

// A target rate of 0 or below selects the default rate; the display link's
// preferred frames per second becomes the smaller of the rate and the
// screen's maximum.
void HostAppControllerFramerateChange(int32_t targetFrameRate);
// The last target rate passed (as passed; 0 before any).
int32_t HostAppControllerLastRequestedFrameRate();
// The display link's preferred frames per second (the default before any
// request).
int32_t HostAppControllerPreferredFramesPerSecond();
