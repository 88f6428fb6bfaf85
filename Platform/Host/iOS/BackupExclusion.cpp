#include "Platform/Host/iOS/BackupExclusion.h"
#include <cerrno>
#include <sys/xattr.h>

bool SetBackupExclusionAttribute(const char* path, bool exclude)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    if (exclude)
    {
        const unsigned char value = 1;
        return ::setxattr(path, kBackupExclusionAttribute, &value, sizeof(value), 0) == 0;
    }
    if (::removexattr(path, kBackupExclusionAttribute) == 0)
        return true;
    // Nothing to remove is what the caller asked for; a file system without
    // user attributes, or a missing path, is a failure.
    return errno == ENODATA;
}
