#include "Runtime/Utilities/File.h"
#include "Runtime/Logging/LogAssert.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// One system read call asks for at most this much; the kernel caps single
// reads a little below 2 GB anyway, and the loop goes on past it.
constexpr uint64_t kMaxReadChunk = uint64_t(1) << 30;
constexpr uint64_t kMaxFileOffset = static_cast<uint64_t>(INT64_MAX);
}

File::File() : m_Path(kMemFile), m_Accessor(-1), m_Position(0)
{
}

File::~File()
{
    Close();
}

bool File::Open(core::string_ref path, int32_t permission, uint32_t /*flags*/)
{
    Close();
    if (permission != kFileReadPermission || path.empty())
        return false;
    // The system call stops at the first zero byte, which would open a
    // different file than the one named.
    if (std::memchr(path.data(), '\0', path.size()) != nullptr)
        return false;

    core::string terminated(path.data(), path.size(), kMemFile);
    int descriptor;
    do
        descriptor = ::open(terminated.c_str(), O_RDONLY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;

    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(descriptor);
        return false;
    }
    m_Path = terminated;
    m_Accessor = descriptor;
    m_Position = 0;
    return true;
}

bool File::IsOpen() const
{
    return !m_Path.empty() && m_Accessor >= 0;
}

uint64_t File::Read(uint64_t position, void* buffer, uint64_t size)
{
    uint64_t done = 0;
    if (IsOpen())
    {
        char* destination = static_cast<char*>(buffer);
        while (done < size && position <= kMaxFileOffset - done)
        {
            const uint64_t chunk = size - done < kMaxReadChunk ? size - done : kMaxReadChunk;
            const ssize_t got = ::pread(m_Accessor, destination + done, static_cast<size_t>(chunk),
                                        static_cast<off_t>(position + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<uint64_t>(got);
        }
    }
    m_Position = position + done;
    return done;
}

bool File::Close()
{
    if (m_Accessor < 0)
    {
        m_Path.clear();
        return true;
    }
    // The descriptor is released even when close reports an error, so it is
    // never closed twice.
    const bool closed = ::close(m_Accessor) == 0;
    m_Accessor = -1;
    if (!closed)
    {
        core::string message("Closing file ", kMemFile);
        message += m_Path;
        ErrorString(message.c_str());
    }
    m_Path.clear();
    return closed;
}
