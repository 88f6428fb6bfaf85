#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Logging/LogAssert.h"

const void* CacheReaderBase::GetAddressOfMemory() const
{
    ErrorString("GetAddressOfMemory called on CacheReaderBase which does not support it");
    return nullptr;
}
