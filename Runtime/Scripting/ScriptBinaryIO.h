#pragma once
// System.IO.BinaryReader and BinaryWriter over a memory stream, as script
// code uses them: fixed-width numbers little-endian, no alignment. Reads
// that run past the stream's end raise EndOfStreamException ("Unable to
// read beyond the end of the stream.") and leave the position at the end.
// Implemented by the runtime stand-in (Platform/Host/ScriptRuntime).
#include <cstdint>
#include "Runtime/Scripting/ScriptSystemTypes.h"

class ScriptingBinaryReader : public ScriptingObject
{
public:
    ScriptingMemoryStream* m_Stream;

    using ScriptingObject::Construct;
    // ArgumentNullException ("input") for null.
    void Construct(ScriptingMemoryStream* input);

    ScriptingMemoryStream* get_BaseStream() { return m_Stream; }
    bool ReadBoolean();
    uint8_t ReadByte();
    int8_t ReadSByte();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    // The next count bytes as a new array, shorter when the stream ends
    // first; ArgumentOutOfRangeException ("count") below 0.
    ScriptingArrayOf<uint8_t>* ReadBytes(int32_t count);
    // Native helper: exactly count bytes into out, or EndOfStreamException
    // (checked before anything is copied).
    void ReadExact(void* out, size_t count);
    // Bytes left between the position and the end.
    int64_t Remaining() const;
};

class ScriptingBinaryWriter : public ScriptingObject
{
public:
    ScriptingMemoryStream* m_Stream;

    using ScriptingObject::Construct;
    // ArgumentNullException ("output") for null.
    void Construct(ScriptingMemoryStream* output);

    ScriptingMemoryStream* get_BaseStream() { return m_Stream; }
    void WriteBoolean(bool value);
    void WriteByte(uint8_t value);
    void WriteSByte(int8_t value);
    void WriteInt16(int16_t value);
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteUInt64(uint64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    // ArgumentNullException ("buffer") for null.
    void WriteBytes(ScriptingArrayOf<uint8_t>* buffer);
    void WriteRaw(const void* bytes, size_t count);
};
