// System.Guid's value, text form and registration; DateTime.Now's clock.
#include "Runtime/Scripting/ScriptGuid.h"
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace
{
// The bytes in the written order of the text form.
void GuidWrittenBytes(const ScriptingGuid& guid, uint8_t (&bytes)[16])
{
    const uint32_t a = static_cast<uint32_t>(guid.a);
    const uint16_t b = static_cast<uint16_t>(guid.b);
    const uint16_t c = static_cast<uint16_t>(guid.c);
    const uint8_t head[8] = {static_cast<uint8_t>(a >> 24), static_cast<uint8_t>(a >> 16), static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(a),
                             static_cast<uint8_t>(b >> 8),  static_cast<uint8_t>(b),       static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)};
    std::memcpy(bytes, head, 8);
    std::memcpy(bytes + 8, guid.d, 8);
}

int GuidHexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

int64_t GuidSystemLocalNowTicks()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    const time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    const int64_t kUnixEpochTicks = 621355968000000000LL;
    return kUnixEpochTicks + (static_cast<int64_t>(now.tv_sec) + local.tm_gmtoff) * 10000000LL + now.tv_nsec / 100;
}

std::atomic<ScriptingLocalClock> s_GuidLocalClock{nullptr};
}  // namespace

bool ScriptingGuid::IsEmpty() const
{
    return *this == ScriptingGuid{};
}

bool operator==(const ScriptingGuid& x, const ScriptingGuid& y)
{
    return std::memcmp(&x, &y, sizeof(ScriptingGuid)) == 0;
}

void ScriptingGuid::ToUtf8(char (&text)[37]) const
{
    uint8_t bytes[16];
    GuidWrittenBytes(*this, bytes);
    static const char kDigits[] = "0123456789abcdef";
    int out = 0;
    for (int i = 0; i < 16; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text[out++] = '-';
        text[out++] = kDigits[bytes[i] >> 4];
        text[out++] = kDigits[bytes[i] & 15];
    }
    text[out] = '\0';
}

bool ScriptingGuid::TryParseUtf8(const char* text, ScriptingGuid& result)
{
    if (text == nullptr)
        return false;
    std::string trimmed(text);
    const size_t first = trimmed.find_first_not_of(" \t\r\n");
    const size_t last = trimmed.find_last_not_of(" \t\r\n");
    trimmed = first == std::string::npos ? std::string() : trimmed.substr(first, last - first + 1);
    if (trimmed.size() != 36)
        return false;
    uint8_t bytes[16];
    int in = 0;
    for (int i = 0; i < 16; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
        {
            if (trimmed[in++] != '-')
                return false;
        }
        const int high = GuidHexDigit(trimmed[in++]);
        const int low = GuidHexDigit(trimmed[in++]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    result.a = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                                    static_cast<uint32_t>(bytes[2]) << 8 | bytes[3]);
    result.b = static_cast<int16_t>(bytes[4] << 8 | bytes[5]);
    result.c = static_cast<int16_t>(bytes[6] << 8 | bytes[7]);
    std::memcpy(result.d, bytes + 8, 8);
    return true;
}

ScriptingStringPtr ScriptingGuid::ToString() const
{
    char text[37];
    ToUtf8(text);
    return ScriptingStringNew(text);
}

ScriptingGuid ScriptingGuid::Parse(ScriptingStringPtr input)
{
    if (input == nullptr)
        ScriptingRaiseArgumentNullException("input");
    ScriptingGuid result{};
    if (!TryParseUtf8(ScriptingStringToUtf8(input).c_str(), result))
        ScriptingRaiseCorlibException("System", "FormatException", "Unrecognized Guid format.");
    return result;
}

int64_t ScriptingLocalNowTicks()
{
    ScriptingLocalClock clock = s_GuidLocalClock.load(std::memory_order_acquire);
    return clock != nullptr ? clock() : GuidSystemLocalNowTicks();
}

ScriptingLocalClock ScriptingSetLocalClock(ScriptingLocalClock clock)
{
    return s_GuidLocalClock.exchange(clock, std::memory_order_acq_rel);
}

void ScriptRuntime::RegisterCorlibGuid()
{
    using namespace ScriptingDetail;
    ScriptingRegisterClass(StructRegistration<ScriptingGuid>("mscorlib.dll", "System", "Guid", kScriptingClassPublic | kScriptingClassSerializable));
    ScriptingRegisterMethod(MethodRegistration<ScriptingGuid, &ScriptingGuid::ToString>("ToString", kScriptingMethodVirtual));
    ScriptingRegisterMethod(MethodRegistration<ScriptingGuid, &ScriptingGuid::Parse>("Parse", 0u));
    ScriptingRegisterMethod(MethodRegistration<ScriptingGuid, &ScriptingGuid::op_Equality>("op_Equality", 0u));
    ScriptingRegisterMethod(MethodRegistration<ScriptingGuid, &ScriptingGuid::op_Inequality>("op_Inequality", 0u));
    ScriptingRegisterMethod(MethodRegistration<ScriptingGuid, &ScriptingGuid::get_Empty>("get_Empty", 0u));
}
