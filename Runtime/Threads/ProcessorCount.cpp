#include "Runtime/Threads/ProcessorCount.h"
#include <unistd.h>

int GetProcessorCount()
{
    static const int s_Count = []
    {
        long count = sysconf(_SC_NPROCESSORS_ONLN);
        return count < 1 ? 1 : static_cast<int>(count);
    }();
    return s_Count;
}
