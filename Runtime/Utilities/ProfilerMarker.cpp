#include "Runtime/Utilities/ProfilerMarker.h"

namespace
{
ProfilerMarkerRecord* s_ProfilerMarkerStartupList = nullptr;
}

void DefineProfilerMarker(ProfilerMarkerRecord& record, uint16_t category, const char* name, uint16_t flags)
{
    record.reserved0 = 0;
    record.markerID = -1;
    record.flags = flags;
    record.category = category;
    record.name = name;
    record.reserved1 = 0;
    // A record defined again keeps its place: linking it a second time
    // would close the list into a ring.
    for (ProfilerMarkerRecord* linked = s_ProfilerMarkerStartupList; linked != nullptr; linked = linked->next)
    {
        if (linked == &record)
            return;
    }
    record.next = s_ProfilerMarkerStartupList;
    s_ProfilerMarkerStartupList = &record;
}

ProfilerMarkerRecord* GetProfilerMarkerStartupList()
{
    return s_ProfilerMarkerStartupList;
}
