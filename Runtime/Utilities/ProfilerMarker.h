#pragma once
// Named profiler markers that engine modules define at start-up. This engine
// has no marker registry: a definition fills the module's static record and
// links it onto the front of the start-up list, and the marker stays
// unregistered (ID -1). Definitions run from static initialisers and
// start-up code, on one thread at a time.
#include <cstdint>

// Categories are numbered 0 to 26.
inline constexpr uint16_t kProfilerCategoryCount = 27;

struct ProfilerMarkerRecord
{
    uint64_t reserved0 = 0;
    int32_t markerID = -1;  // -1: not registered
    uint16_t flags = 0;
    uint16_t category = 0;
    const char* name = nullptr;  // a constant text
    uint64_t reserved1 = 0;
    ProfilerMarkerRecord* next = nullptr;  // the start-up list
};

// A record already on the list is refilled in place, not linked again.
void DefineProfilerMarker(ProfilerMarkerRecord& record, uint16_t category, const char* name, uint16_t flags);
// The most recently defined marker; follow `next` for the others.
ProfilerMarkerRecord* GetProfilerMarkerStartupList();
