#include "Runtime/Serialize/CacheWriterBase.h"
#include "Runtime/Logging/LogAssert.h"

void* CacheWriterBase::GetAddressOfMemory()
{
    DebugStringToFile("GetAddressOfMemory called on CacheWriterBase which does not support it", kLogModeError);
    return nullptr;
}
