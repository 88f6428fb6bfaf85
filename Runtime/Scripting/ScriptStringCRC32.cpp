#include "Runtime/Scripting/ScriptStringCRC32.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CRC32.h"

uint32_t CRC32OfScriptString(ScriptingString* string)
{
    if (string == nullptr)
        return 0;
    const int length = ScriptingStringLength(string);
    const char16_t* units = ScriptingStringChars(string);
    if (length > 0 && IsAsciiUTF16(units, static_cast<size_t>(length)))
    {
        // Narrowed in small pieces so that no text-sized buffer is needed.
        uint32_t crc = CRC32Begin();
        unsigned char bytes[256];
        for (int done = 0; done < length;)
        {
            const int piece = length - done < 256 ? length - done : 256;
            for (int i = 0; i < piece; ++i)
                bytes[i] = static_cast<unsigned char>(units[done + i]);
            crc = CRC32Update(crc, bytes, static_cast<size_t>(piece));
            done += piece;
        }
        return CRC32End(crc);
    }
    const std::string utf8 = ScriptingStringToUtf8(string);
    return ComputeCRC32(utf8.data(), utf8.size());
}
