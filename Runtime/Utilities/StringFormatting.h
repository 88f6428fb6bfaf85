#pragma once
// Formatting of numbers, byte sizes and printf-style texts into engine
// strings (label String) or caller buffers.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

core::string IntToString(int32_t value);             // "%i"
core::string UnsignedIntToString(uint32_t value);    // "%u"
core::string Int64ToString(int64_t value);           // "%lli"
core::string UInt64ToString(uint64_t value);         // "%llu"
core::string DoubleToString(double value);           // "%f"

// A readable byte count: "511 B", "0.5 KB", "256.0 MB", "0.50 GB"; a negative
// count gives "Unknown".
core::string FormatBytes(int64_t bytes);

// printf-style formatting into a string; output beyond 10239 characters is cut.
core::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style formatting into `buffer` of `size` bytes. The last byte of the
// buffer is always zero; answers min(size, formatted length). A zero size
// writes nothing and answers 0.
int VFormatToBuffer(char* buffer, size_t size, const char* format, va_list arguments) __attribute__((format(printf, 3, 0)));
int FormatToBuffer(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Fills "{0}" to "{9}" of `format` with the arguments given (the list ends at
// the first null). "{{" writes "{" and "}}" writes "}". A placeholder whose
// argument is missing stays as written; a "{" followed by anything other than
// a digit writes nothing; after a placeholder everything up to and including
// the next "}" is skipped. With no argument the format comes back unchanged.
core::string FormatPlaceholders(const char* format,
                                const char* arg0 = nullptr, const char* arg1 = nullptr,
                                const char* arg2 = nullptr, const char* arg3 = nullptr,
                                const char* arg4 = nullptr, const char* arg5 = nullptr,
                                const char* arg6 = nullptr, const char* arg7 = nullptr,
                                const char* arg8 = nullptr, const char* arg9 = nullptr);
