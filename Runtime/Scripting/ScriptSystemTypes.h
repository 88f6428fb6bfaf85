#pragma once
// Class-library types that script code uses beyond ScriptClassLibrary.h:
// the delegate types System.Action, System.Action<T> and System.Func<TResult>,
// the stream classes System.IO.Stream and System.IO.MemoryStream, and the
// object monitors of System.Threading.Monitor. Implemented by the runtime
// stand-in (Platform/Host/ScriptRuntime), which registers the classes with
// the rest of the class library.
#include <cstdint>
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptThreading.h"

// System.Action: no arguments, no result.
class ScriptingSystemAction : public ScriptingDelegate
{
public:
    void Invoke() { InvokeEntries(); }
};

// System.Action<T>; the runtime has the shared reference instantiation
// (T = ScriptingObject*, registered over System.__Canon).
template<class T>
class ScriptingSystemAction1 : public ScriptingDelegate
{
public:
    void Invoke(T argument) { InvokeEntries(argument); }
};

// System.Func<TResult> without arguments; the runtime has Func<bool>.
// Invoking it calls every entry in order and answers the last result.
template<class R>
class ScriptingSystemFunc : public ScriptingDelegate
{
public:
    R Invoke()
    {
        if (m_Entries == nullptr)
            return CallOne(this);
        R result{};
        for (int32_t i = 0; i < m_EntryCount; ++i)
            result = CallOne(m_Entries->Begin()[i]);
        return result;
    }

private:
    static R CallOne(ScriptingDelegate* entry)
    {
        ScriptingObjectPtr boxed = entry->m_Invoker(entry->m_Method, entry->m_Target, nullptr);
        return boxed != nullptr ? *static_cast<R*>(ScriptingObjectUnbox(boxed)) : R{};
    }
};

// System.IO.SeekOrigin.
enum class ScriptingSeekOrigin : int32_t
{
    Begin = 0,
    Current = 1,
    End = 2
};

// System.IO.Stream: the members script code calls. The base answers "cannot"
// and raises NotSupportedException for reading and seeking.
class ScriptingStream : public ScriptingObject
{
public:
    virtual bool get_CanRead();
    virtual bool get_CanSeek();
    virtual int64_t get_Length();
    virtual int32_t Read(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count);
    virtual int64_t Seek(int64_t offset, ScriptingSeekOrigin origin);
};

// System.IO.MemoryStream over a byte array: over a given array (fixed size,
// writable within it) or over its own array that grows as it is written.
// Length is the end of the data, not the array's size.
class ScriptingMemoryStream : public ScriptingStream
{
public:
    ScriptingArrayOf<uint8_t>* m_Buffer;
    int64_t m_Position;
    int64_t m_Length;
    bool m_Expandable;

    using ScriptingStream::Construct;
    // ArgumentNullException ("buffer") for null.
    void Construct(ScriptingArrayOf<uint8_t>* buffer);
    // An expandable stream with an array of that capacity and length 0;
    // ArgumentOutOfRangeException ("capacity") below 0.
    void ConstructWithCapacity(int32_t capacity);

    bool get_CanRead() override { return true; }
    bool get_CanSeek() override { return true; }
    int64_t get_Length() override;
    int64_t get_Position() const { return m_Position; }
    // ArgumentOutOfRangeException ("value") below 0. Moving past the end
    // does not change the length; a later write fills the gap with zeros.
    void set_Position(int64_t value);
    // Copies up to count bytes from the position into buffer[offset...] and
    // advances; 0 at the end. ArgumentNullException ("buffer") for a null
    // buffer, ArgumentOutOfRangeException ("offset", "count") for negative
    // values, ArgumentException when the range passes the buffer's end.
    int32_t Read(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count) override;
    // The new position; IOException before the start, ArgumentException for
    // an unknown origin.
    int64_t Seek(int64_t offset, ScriptingSeekOrigin origin) override;
    // Writes buffer[offset, offset + count) at the position and advances,
    // growing the array (expandable streams) and the length as needed.
    // The argument errors of Read; NotSupportedException ("Memory stream is
    // not expandable.") when a fixed stream's array is too small.
    void Write(ScriptingArrayOf<uint8_t>* buffer, int32_t offset, int32_t count);
    void WriteByte(uint8_t value);
    // Native form of Write for the class library's own writers.
    void WriteRaw(const uint8_t* bytes, size_t count);
    // Copies up to count bytes at the position into out and advances; the
    // number copied. Native form of Read.
    size_t ReadRaw(uint8_t* out, size_t count);
    // The bytes [0, Length) as a new array.
    ScriptingArrayOf<uint8_t>* ToArray();
    // The underlying array (its size is the capacity).
    ScriptingArrayOf<uint8_t>* GetBuffer() { return m_Buffer; }

private:
    void EnsureCapacity(int64_t needed);
};

// System.IO.StreamReader: lines of text decoded from a stream. UTF-8 unless
// (with detection on) a byte-order mark at the start names UTF-16 or UTF-32
// in either byte order; a UTF-8 mark is always skipped, and no mark is part
// of the text. The stream is read in blocks and decoded block by block;
// invalid sequences decode as U+FFFD.
class ScriptingStreamReader : public ScriptingObject
{
public:
    ScriptingStream* m_Stream;
    ScriptingArrayOf<uint8_t>* m_Bytes;     // undecoded bytes [0, m_ByteCount)
    ScriptingArrayOf<char16_t>* m_Chars;    // decoded text [m_CharPos, m_CharCount)
    int32_t m_ByteCount;
    int32_t m_CharPos;
    int32_t m_CharCount;
    int32_t m_Encoding;                     // 0 UTF-8, 1 UTF-16LE, 2 UTF-16BE, 3 UTF-32LE, 4 UTF-32BE
    bool m_DetectMarks;
    bool m_CheckedMark;
    bool m_StreamEnded;

    using ScriptingObject::Construct;
    // ArgumentNullException ("stream") for null, ArgumentException
    // "Stream was not readable." for a stream that cannot read.
    void Construct(ScriptingStream* stream, bool detectEncodingFromByteOrderMarks);
    // The next line without its end (LF, CR or CR LF; the last line needs
    // none), or null at the end of the text. ObjectDisposedException once
    // closed.
    ScriptingStringPtr ReadLine();
    bool get_EndOfStream();
    // ReadLine without making the string: the line's units stay valid until
    // the next read or Close. False at the end of the text.
    bool ReadLineUnits(const char16_t*& units, int32_t& length);
    // Forgets the stream; later reads raise ObjectDisposedException. Closing
    // twice does nothing.
    void Close();
    void Dispose() { Close(); }

private:
    bool Fill();
    void Decode(bool atEnd);
    void PutChar(uint32_t codePoint);
};

// Object.GetHashCode(): 0 for null; a string's hash of its text; a boxed
// number's hash of its value (equal values hash alike: 0 and -0, every NaN);
// a class that registers GetHashCode() decides itself; other value types
// hash their bytes; other references hash their identity.
int32_t ScriptObjectGetHashCode(ScriptingObjectPtr object);
// System.Object's own GetHashCode: the identity hash (0 for null), what an
// override calls as its base.
int32_t ScriptObjectGetIdentityHashCode(ScriptingObjectPtr object);

// Monitor.Enter, Monitor.Exit and Monitor.IsEntered: ScriptThreading.h.
