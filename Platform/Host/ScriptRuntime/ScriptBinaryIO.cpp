// The class library's binary reader and writer over memory streams.
#include "Runtime/Scripting/ScriptBinaryIO.h"
#include <bit>
#include <cstring>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"

static_assert(std::endian::native == std::endian::little, "the binary reader and writer copy little-endian values as they stand");

namespace
{
template<class T>
T BinaryIORead(ScriptingBinaryReader* reader)
{
    T value;
    reader->ReadExact(&value, sizeof(T));
    return value;
}

template<class T>
void BinaryIOWrite(ScriptingBinaryWriter* writer, T value)
{
    writer->WriteRaw(&value, sizeof(T));
}
}  // namespace

void ScriptingBinaryReader::Construct(ScriptingMemoryStream* input)
{
    ScriptingObject::Construct();
    if (input == nullptr)
        ScriptingRaiseArgumentNullException("input");
    m_Stream = input;
}

int64_t ScriptingBinaryReader::Remaining() const
{
    const int64_t left = m_Stream->get_Length() - m_Stream->get_Position();
    return left > 0 ? left : 0;
}

void ScriptingBinaryReader::ReadExact(void* out, size_t count)
{
    if (static_cast<uint64_t>(Remaining()) < count)
    {
        m_Stream->set_Position(m_Stream->get_Length() > m_Stream->get_Position() ? m_Stream->get_Length() : m_Stream->get_Position());
        ScriptingRaiseCorlibException("System.IO", "EndOfStreamException", "Unable to read beyond the end of the stream.");
    }
    m_Stream->ReadRaw(static_cast<uint8_t*>(out), count);
}

bool ScriptingBinaryReader::ReadBoolean() { return BinaryIORead<uint8_t>(this) != 0; }
uint8_t ScriptingBinaryReader::ReadByte() { return BinaryIORead<uint8_t>(this); }
int8_t ScriptingBinaryReader::ReadSByte() { return BinaryIORead<int8_t>(this); }
int16_t ScriptingBinaryReader::ReadInt16() { return BinaryIORead<int16_t>(this); }
uint16_t ScriptingBinaryReader::ReadUInt16() { return BinaryIORead<uint16_t>(this); }
int32_t ScriptingBinaryReader::ReadInt32() { return BinaryIORead<int32_t>(this); }
uint32_t ScriptingBinaryReader::ReadUInt32() { return BinaryIORead<uint32_t>(this); }
int64_t ScriptingBinaryReader::ReadInt64() { return BinaryIORead<int64_t>(this); }
uint64_t ScriptingBinaryReader::ReadUInt64() { return BinaryIORead<uint64_t>(this); }
float ScriptingBinaryReader::ReadSingle() { return BinaryIORead<float>(this); }
double ScriptingBinaryReader::ReadDouble() { return BinaryIORead<double>(this); }

ScriptingArrayOf<uint8_t>* ScriptingBinaryReader::ReadBytes(int32_t count)
{
    if (count < 0)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException", "Non-negative number required.");
    const int64_t left = Remaining();
    const int32_t n = left < count ? static_cast<int32_t>(left) : count;
    ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(n);
    m_Stream->ReadRaw(bytes->Begin(), static_cast<size_t>(n));
    return bytes;
}

void ScriptingBinaryWriter::Construct(ScriptingMemoryStream* output)
{
    ScriptingObject::Construct();
    if (output == nullptr)
        ScriptingRaiseArgumentNullException("output");
    m_Stream = output;
}

void ScriptingBinaryWriter::WriteRaw(const void* bytes, size_t count)
{
    m_Stream->WriteRaw(static_cast<const uint8_t*>(bytes), count);
}

void ScriptingBinaryWriter::WriteBoolean(bool value) { BinaryIOWrite<uint8_t>(this, value ? 1 : 0); }
void ScriptingBinaryWriter::WriteByte(uint8_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteSByte(int8_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteInt16(int16_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteUInt16(uint16_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteInt32(int32_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteUInt32(uint32_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteInt64(int64_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteUInt64(uint64_t value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteSingle(float value) { BinaryIOWrite(this, value); }
void ScriptingBinaryWriter::WriteDouble(double value) { BinaryIOWrite(this, value); }

void ScriptingBinaryWriter::WriteBytes(ScriptingArrayOf<uint8_t>* buffer)
{
    if (buffer == nullptr)
        ScriptingRaiseArgumentNullException("buffer");
    WriteRaw(buffer->Begin(), static_cast<size_t>(buffer->Length()));
}

void ScriptRuntime::RegisterCorlibBinaryIO()
{
    using namespace ScriptingDetail;
    ScriptingRegisterClass(ClassRegistration<ScriptingBinaryReader, ScriptingObject>("mscorlib.dll", "System.IO", "BinaryReader", kScriptingClassPublic));
    ScriptingRegisterMethod(MethodRegistration<ScriptingBinaryReader,
        static_cast<void (ScriptingBinaryReader::*)(ScriptingMemoryStream*)>(&ScriptingBinaryReader::Construct)>(".ctor", 0u));
    ScriptingRegisterClass(ClassRegistration<ScriptingBinaryWriter, ScriptingObject>("mscorlib.dll", "System.IO", "BinaryWriter", kScriptingClassPublic));
    ScriptingRegisterMethod(MethodRegistration<ScriptingBinaryWriter,
        static_cast<void (ScriptingBinaryWriter::*)(ScriptingMemoryStream*)>(&ScriptingBinaryWriter::Construct)>(".ctor", 0u));
}
