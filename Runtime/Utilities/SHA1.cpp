#include "Runtime/Utilities/SHA1.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringUtilities.h"
#include <mbedtls/sha1.h>

core::string ComputeSHA1Hash(const void* data, size_t length)
{
    unsigned char digest[20];
    if (mbedtls_sha1_ret(static_cast<const unsigned char*>(data), length, digest) != 0)
    {
        // Only a hardware-accelerated build can fail here; never hand out a
        // digest that was not computed.
        ErrorString("SHA-1 computation failed");
        return core::string(kMemString);
    }
    core::string text(kMemString);
    BytesToHexString(digest, sizeof(digest), text);
    return text;
}
