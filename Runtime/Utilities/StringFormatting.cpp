#include "Runtime/Utilities/StringFormatting.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <cstdio>
#include <cstring>

namespace
{
// Numbers fit this buffer except for "%f" of large doubles (up to 317
// characters), which get a buffer of their own.
const size_t kNumberBufferSize = 256;
const size_t kDoubleBufferSize = 512;
const size_t kFormatStringBufferSize = 10240;
const size_t kPlaceholderStackBufferSize = 2000;

core::string FormatNumber(const char* format, ...) __attribute__((format(printf, 1, 2)));
core::string FormatNumber(const char* format, ...)
{
    char buffer[kNumberBufferSize];
    va_list ap;
    va_start(ap, format);
    VFormatToBuffer(buffer, sizeof(buffer), format, ap);
    va_end(ap);
    return core::string(buffer, kMemString);
}

// Walks the placeholder format once; with `out` null it only measures.
size_t ExpandPlaceholders(const char* format, const char* const* args, int argCount, char* out)
{
    size_t length = 0;
    auto write = [&](const char* text, size_t n) {
        if (out != nullptr && n != 0)
            memcpy(out + length, text, n);
        length += n;
    };

    const char* p = format;
    while (*p != 0)
    {
        if (p[0] == '{' && p[1] == '{')
        {
            write("{", 1);
            p += 2;
            continue;
        }
        if (p[0] == '}' && p[1] == '}')
        {
            write("}", 1);
            p += 2;
            continue;
        }
        if (p[0] != '{')
        {
            write(p, 1);
            ++p;
            continue;
        }

        // A placeholder: "{" up to and including the next "}" (or the end).
        const char* close = strchr(p, '}');
        const char* after = close != nullptr ? close + 1 : p + strlen(p);
        if (p[1] >= '0' && p[1] <= '9')
        {
            int index = p[1] - '0';
            if (index < argCount)
                write(args[index], strlen(args[index]));
            else
                write(p, static_cast<size_t>(after - p));
        }
        p = after;
    }
    return length;
}
} // namespace

core::string IntToString(int32_t value) { return FormatNumber("%i", value); }
core::string UnsignedIntToString(uint32_t value) { return FormatNumber("%u", value); }
core::string Int64ToString(int64_t value) { return FormatNumber("%lli", static_cast<long long>(value)); }
core::string UInt64ToString(uint64_t value) { return FormatNumber("%llu", static_cast<unsigned long long>(value)); }

core::string DoubleToString(double value)
{
    char buffer[kDoubleBufferSize];
    FormatToBuffer(buffer, sizeof(buffer), "%f", value);
    return core::string(buffer, kMemString);
}

core::string FormatBytes(int64_t bytes)
{
    if (bytes < 0)
        return core::string("Unknown", kMemString);
    if (bytes <= 511)
        return FormatNumber("%lld B", static_cast<long long>(bytes));
    if (bytes < 524288)
        return FormatNumber("%01.1f KB", static_cast<double>(bytes) / 1024.0);
    if (bytes <= 536870911)
        return FormatNumber("%01.1f MB", static_cast<double>(bytes / 1024) / 1024.0);
    return FormatNumber("%01.2f GB", static_cast<double>(bytes / 1048576) / 1024.0);
}

core::string FormatString(const char* format, ...)
{
    char buffer[kFormatStringBufferSize];
    va_list ap;
    va_start(ap, format);
    VFormatToBuffer(buffer, sizeof(buffer), format, ap);
    va_end(ap);
    return core::string(buffer, kMemString);
}

int VFormatToBuffer(char* buffer, size_t size, const char* format, va_list arguments)
{
    if (size == 0)
        return 0;
    int written = vsnprintf(buffer, size, format, arguments);
    buffer[size - 1] = 0;
    if (written < 0)
    {
        buffer[0] = 0;
        return 0;
    }
    return static_cast<size_t>(written) < size ? written : static_cast<int>(size);
}

int FormatToBuffer(char* buffer, size_t size, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    int written = VFormatToBuffer(buffer, size, format, ap);
    va_end(ap);
    return written;
}

core::string FormatPlaceholders(const char* format,
                                const char* arg0, const char* arg1, const char* arg2, const char* arg3,
                                const char* arg4, const char* arg5, const char* arg6, const char* arg7,
                                const char* arg8, const char* arg9)
{
    if (format == nullptr)
        return core::string(kMemString);
    const char* const all[10] = {arg0, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9};
    int argCount = 0;
    while (argCount < 10 && all[argCount] != nullptr)
        ++argCount;
    if (argCount == 0)
        return core::string(format, kMemString);

    size_t length = ExpandPlaceholders(format, all, argCount, nullptr);
    char stackBuffer[kPlaceholderStackBufferSize];
    char* buffer = stackBuffer;
    if (length + 1 > sizeof(stackBuffer))
        buffer = static_cast<char*>(MallocInternal(length + 1, 16, kMemTempAlloc, kAllocateOptionNone, __FILE__, __LINE__));
    ExpandPlaceholders(format, all, argCount, buffer);
    core::string result(buffer, length, kMemString);
    if (buffer != stackBuffer)
        FreeAllocInternal(buffer, kMemTempAlloc);
    return result;
}
