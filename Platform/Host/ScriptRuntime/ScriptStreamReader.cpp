// System.IO.StreamReader: block-wise decoding of a stream into lines, with
// byte-order-mark detection.
#include <cstring>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace
{
constexpr int32_t kStreamReaderBlock = 4096;
constexpr uint32_t kStreamReaderReplacement = 0xFFFD;

enum StreamReaderEncoding : int32_t
{
    kStreamReaderUtf8 = 0,
    kStreamReaderUtf16LE = 1,
    kStreamReaderUtf16BE = 2,
    kStreamReaderUtf32LE = 3,
    kStreamReaderUtf32BE = 4
};

// The length of a UTF-8 sequence from its first byte; 0 for a byte that
// cannot start one.
int32_t StreamReaderUtf8Length(uint8_t first)
{
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    if (first >= 0xF0 && first <= 0xF4) return 4;
    return 0;
}
}  // namespace

void ScriptingStreamReader::Construct(ScriptingStream* stream, bool detectEncodingFromByteOrderMarks)
{
    ScriptingObject::Construct();
    if (stream == nullptr)
        ScriptingRaiseArgumentNullException("stream");
    if (!stream->get_CanRead())
        ScriptingRaiseArgumentException("Stream was not readable.");
    m_Stream = stream;
    m_Bytes = ScriptNewArray<uint8_t>(kStreamReaderBlock);
    m_Chars = ScriptNewArray<char16_t>(kStreamReaderBlock);
    m_Encoding = kStreamReaderUtf8;
    m_DetectMarks = detectEncodingFromByteOrderMarks;
}

void ScriptingStreamReader::Close()
{
    m_Stream = nullptr;
    m_Bytes = nullptr;
    m_Chars = nullptr;
    m_ByteCount = m_CharPos = m_CharCount = 0;
}

void ScriptingStreamReader::PutChar(uint32_t codePoint)
{
    const int32_t needed = codePoint > 0xFFFF ? 2 : 1;
    if (m_CharCount + needed > m_Chars->Length())
    {
        ScriptingArrayOf<char16_t>* grown = ScriptNewArray<char16_t>(m_Chars->Length() * 2);
        std::memcpy(grown->Begin(), m_Chars->Begin(), sizeof(char16_t) * static_cast<size_t>(m_CharCount));
        m_Chars = grown;
    }
    char16_t* out = m_Chars->Begin() + m_CharCount;
    if (needed == 2)
    {
        codePoint -= 0x10000;
        out[0] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
        out[1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
    else
        out[0] = static_cast<char16_t>(codePoint);
    m_CharCount += needed;
}

// Decodes every whole sequence of the byte buffer and keeps the incomplete
// tail for the next block; at the end the tail decodes as U+FFFD.
void ScriptingStreamReader::Decode(bool atEnd)
{
    const uint8_t* bytes = m_Bytes->Begin();
    int32_t pos = 0;
    const int32_t count = m_ByteCount;
    switch (m_Encoding)
    {
        case kStreamReaderUtf8:
            while (pos < count)
            {
                // Runs of ASCII go straight across.
                if (bytes[pos] < 0x80)
                {
                    int32_t run = pos;
                    while (run < count && bytes[run] < 0x80)
                        ++run;
                    while (m_CharCount + (run - pos) > m_Chars->Length())
                    {
                        ScriptingArrayOf<char16_t>* grown = ScriptNewArray<char16_t>(m_Chars->Length() * 2);
                        std::memcpy(grown->Begin(), m_Chars->Begin(), sizeof(char16_t) * static_cast<size_t>(m_CharCount));
                        m_Chars = grown;
                    }
                    char16_t* out = m_Chars->Begin() + m_CharCount;
                    for (int32_t k = pos; k < run; ++k)
                        *out++ = bytes[k];
                    m_CharCount += run - pos;
                    pos = run;
                    continue;
                }
                const int32_t length = StreamReaderUtf8Length(bytes[pos]);
                if (length == 0)
                {
                    PutChar(kStreamReaderReplacement);
                    ++pos;
                    continue;
                }
                // Continuation bytes, with the ranges that rule out overlong
                // forms and surrogates.
                int32_t valid = 1;
                uint32_t cp = length == 1 ? bytes[pos] : (bytes[pos] & (0x7F >> length));
                for (; valid < length && pos + valid < count; ++valid)
                {
                    const uint8_t b = bytes[pos + valid];
                    uint8_t low = 0x80, high = 0xBF;
                    if (valid == 1)
                    {
                        if (bytes[pos] == 0xE0) low = 0xA0;
                        else if (bytes[pos] == 0xED) high = 0x9F;
                        else if (bytes[pos] == 0xF0) low = 0x90;
                        else if (bytes[pos] == 0xF4) high = 0x8F;
                    }
                    if (b < low || b > high)
                        break;
                    cp = (cp << 6) | (b & 0x3F);
                }
                if (valid == length)
                {
                    PutChar(cp);
                    pos += length;
                }
                else if (pos + valid == count && !atEnd)
                    break;  // the rest comes with the next block
                else
                {
                    PutChar(kStreamReaderReplacement);
                    pos += valid;
                }
            }
            break;
        case kStreamReaderUtf16LE:
        case kStreamReaderUtf16BE:
        {
            const bool little = m_Encoding == kStreamReaderUtf16LE;
            while (pos + 1 < count)
            {
                const char16_t unit = little ? static_cast<char16_t>(bytes[pos] | (bytes[pos + 1] << 8))
                                             : static_cast<char16_t>((bytes[pos] << 8) | bytes[pos + 1]);
                if (m_CharCount == m_Chars->Length())
                    PutChar(unit);  // grows the buffer
                else
                    m_Chars->Begin()[m_CharCount++] = unit;
                pos += 2;
            }
            if (atEnd && pos < count)
            {
                PutChar(kStreamReaderReplacement);
                pos = count;
            }
            break;
        }
        default:
        {
            const bool little = m_Encoding == kStreamReaderUtf32LE;
            while (pos + 3 < count)
            {
                const uint8_t* b = bytes + pos;
                const uint32_t cp = little ? (b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24))
                                           : ((static_cast<uint32_t>(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
                PutChar(cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? kStreamReaderReplacement : cp);
                pos += 4;
            }
            if (atEnd && pos < count)
            {
                PutChar(kStreamReaderReplacement);
                pos = count;
            }
            break;
        }
    }
    std::memmove(m_Bytes->Begin(), m_Bytes->Begin() + pos, static_cast<size_t>(count - pos));
    m_ByteCount = count - pos;
}

// Moves the undelivered text to the front, then reads and decodes blocks
// until some text is added; false when the stream has nothing more.
bool ScriptingStreamReader::Fill()
{
    if (m_CharPos > 0)
    {
        std::memmove(m_Chars->Begin(), m_Chars->Begin() + m_CharPos, sizeof(char16_t) * static_cast<size_t>(m_CharCount - m_CharPos));
        m_CharCount -= m_CharPos;
        m_CharPos = 0;
    }
    const int32_t before = m_CharCount;
    while (m_CharCount == before)
    {
        if (m_StreamEnded && m_ByteCount == 0)
            return false;
        if (!m_StreamEnded)
        {
            const int32_t read = m_Stream->Read(m_Bytes, m_ByteCount, m_Bytes->Length() - m_ByteCount);
            if (read <= 0)
                m_StreamEnded = true;
            m_ByteCount += read > 0 ? read : 0;
            // The mark is looked for once four bytes (or the whole stream)
            // are there.
            if (!m_CheckedMark && (m_ByteCount < 4 && !m_StreamEnded))
                continue;
        }
        if (!m_CheckedMark)
        {
            m_CheckedMark = true;
            const uint8_t* b = m_Bytes->Begin();
            const int32_t n = m_ByteCount;
            int32_t skip = 0;
            if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
                skip = 3;
            else if (m_DetectMarks && n >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0)
                m_Encoding = kStreamReaderUtf32LE, skip = 4;
            else if (m_DetectMarks && n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF)
                m_Encoding = kStreamReaderUtf32BE, skip = 4;
            else if (m_DetectMarks && n >= 2 && b[0] == 0xFF && b[1] == 0xFE)
                m_Encoding = kStreamReaderUtf16LE, skip = 2;
            else if (m_DetectMarks && n >= 2 && b[0] == 0xFE && b[1] == 0xFF)
                m_Encoding = kStreamReaderUtf16BE, skip = 2;
            std::memmove(m_Bytes->Begin(), m_Bytes->Begin() + skip, static_cast<size_t>(n - skip));
            m_ByteCount = n - skip;
        }
        Decode(m_StreamEnded);
    }
    return true;
}

bool ScriptingStreamReader::ReadLineUnits(const char16_t*& units, int32_t& length)
{
    if (m_Stream == nullptr)
        ScriptingRaiseCorlibException("System", "ObjectDisposedException", "Cannot read from a closed TextReader.");
    if (m_CharPos == m_CharCount && !Fill())
        return false;
    int32_t scanned = 0;  // characters after m_CharPos already looked at
    for (;;)
    {
        const char16_t* chars = m_Chars->Begin();
        for (int32_t i = m_CharPos + scanned; i < m_CharCount; ++i)
        {
            const char16_t c = chars[i];
            if (c != u'\n' && c != u'\r')
                continue;
            int32_t start = m_CharPos;
            m_CharPos = i + 1;
            if (c == u'\r' && m_CharPos == m_CharCount)
            {
                // The LF of a CR LF may be in the next block: fetch it (which
                // moves the undelivered text, the line included, to the front).
                const int32_t lineLength = i - start;
                m_CharPos = start;
                Fill();
                start = 0;
                m_CharPos = lineLength + 1;
                i = lineLength;
            }
            if (c == u'\r' && m_CharPos < m_CharCount && m_Chars->Begin()[m_CharPos] == u'\n')
                ++m_CharPos;
            units = m_Chars->Begin() + start;
            length = i - start;
            return true;
        }
        scanned = m_CharCount - m_CharPos;
        if (!Fill())
        {
            units = m_Chars->Begin() + m_CharPos;
            length = m_CharCount - m_CharPos;
            m_CharPos = m_CharCount;
            return true;
        }
    }
}

ScriptingStringPtr ScriptingStreamReader::ReadLine()
{
    const char16_t* units = nullptr;
    int32_t length = 0;
    if (!ReadLineUnits(units, length))
        return nullptr;
    return ScriptingStringNewUTF16(units, length);
}

bool ScriptingStreamReader::get_EndOfStream()
{
    if (m_Stream == nullptr)
        ScriptingRaiseCorlibException("System", "ObjectDisposedException", "Cannot read from a closed TextReader.");
    return m_CharPos == m_CharCount && !Fill();
}

void ScriptRuntime::RegisterStreamReader()
{
    using namespace ScriptingDetail;
    using R = ScriptingStreamReader;
    ScriptingRegisterClass(ClassRegistration<R, ScriptingObject>("mscorlib.dll", "System.IO", "StreamReader", kScriptingClassPublic));
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<R>(), "_stream",
        &ScriptingTypeOf<ScriptingStream*>::Resolve, NUVEX_SCRIPT_OFFSETOF(R, m_Stream), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<R>(), "_byteBuffer",
        &ScriptingTypeOf<ScriptingArrayOf<uint8_t>*>::Resolve, NUVEX_SCRIPT_OFFSETOF(R, m_Bytes), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<R>(), "_charBuffer",
        &ScriptingTypeOf<ScriptingArrayOf<char16_t>*>::Resolve, NUVEX_SCRIPT_OFFSETOF(R, m_Chars), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterMethod(MethodRegistration<R, static_cast<void (R::*)(ScriptingStream*, bool)>(&R::Construct)>(".ctor", 0u));
    ScriptingRegisterMethod(MethodRegistration<R, &R::ReadLine>("ReadLine", 0u));
    ScriptingRegisterMethod(MethodRegistration<R, &R::get_EndOfStream>("get_EndOfStream", 0u));
    ScriptingRegisterMethod(MethodRegistration<R, &R::Close>("Close", 0u));
    ScriptingRegisterMethod(MethodRegistration<R, &R::Dispose>("Dispose", 0u));
}
