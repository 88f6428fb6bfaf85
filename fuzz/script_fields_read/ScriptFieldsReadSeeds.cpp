// Writes the seed corpus of fuzz_script_fields_read: stored fields of the
// fuzz target's test class, made with the tests' byte builder (empty, every
// field set, arrays and lists full, a cut-short copy).
#include <cstdio>
#include <fstream>
#include <string>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Threads/Thread.h"

namespace
{
using ScriptFieldTest::StoredBytes;

void ScriptFieldSeedStyle(StoredBytes& bytes, const char* name)
{
    bytes.Text(name).Align();
    for (int i = 0; i < 8; ++i)
        bytes.Reference(0).Float(0).Float(0).Float(0).Float(1);
    for (int i = 0; i < 16; ++i)
        bytes.Int32(i);
    bytes.Reference(0).Int32(12).Int32(0).Int32(0).Byte(0).Byte(1).Align();
    bytes.Int32(0).Int32(0).Float(0).Float(0).Float(0).Float(0).Byte(1).Byte(0).Align();
}

void ScriptFieldSeedGradient(StoredBytes& bytes)
{
    for (int i = 0; i < 8; ++i)
        bytes.Float(1).Float(1).Float(1).Float(1);
    for (int i = 0; i < 16; ++i)
        bytes.Int16(i % 8 == 1 ? -1 : 0);
    bytes.Byte(2).Byte(2).Align().Int32(0);
}

StoredBytes ScriptFieldSeedFull(int arrayLength)
{
    StoredBytes bytes;
    bytes.Byte(1).Align().Int32(7).Float(1.5f).Text("everything");
    bytes.Float(1).Float(2).Float(3).Float(4).Float(5);           // position, size
    bytes.Float(0).Float(0).Float(0).Float(1).Float(1).Float(0).Float(0).Float(1);  // rotation, tint
    bytes.Byte(9).Align().Int16(-3).Align().Int64(1234567890123).Int16(u'z').Align();
    for (int i = 0; i < 16; ++i)
        bytes.Float(static_cast<float>(i));
    bytes.Int32(1).Float(0).Float(1).Float(0).Float(0).Int32(0).Float(0.3f).Float(0.3f).Int32(2).Int32(2).Int32(4);  // curve
    ScriptFieldSeedGradient(bytes);
    bytes.Int32(1).Int32(2).Int32(3).Int32(4);                     // offset
    bytes.Byte(0xFE).Align().Int16(7).Align().Int32(8).Int64(9).Double(0.25);
    ScriptFieldSeedStyle(bytes, "style");
    bytes.Byte(7).Align().Reference(0);                            // mode, texture
    bytes.Int32(arrayLength);
    for (int i = 0; i < arrayLength; ++i)
        bytes.Int32(i);
    bytes.Align().Int32(arrayLength);
    for (int i = 0; i < arrayLength; ++i)
        bytes.Byte(i & 1);
    bytes.Align().Int32(arrayLength);
    for (int i = 0; i < arrayLength; ++i)
        bytes.Text("text " + std::to_string(i));
    bytes.Align().Int32(1);
    for (int i = 0; i < 16; ++i)
        bytes.Float(1);
    bytes.Align().Int32(arrayLength);
    for (int i = 0; i < arrayLength; ++i)
        bytes.Int32(i * 2);
    bytes.Align().Int32(arrayLength);                               // itemList
    for (int i = 0; i < arrayLength; ++i)
        bytes.Int32(i).Text("item");
    bytes.Int32(arrayLength);                                       // items
    for (int i = 0; i < arrayLength; ++i)
        bytes.Int32(i).Text("element");
    bytes.Int32(arrayLength);                                       // points
    for (int i = 0; i < arrayLength; ++i)
        bytes.Int32(i).Int32(-i);
    bytes.Int32(arrayLength);                                       // textures
    for (int i = 0; i < arrayLength; ++i)
        bytes.Reference(0);
    bytes.Align().Int32(2);
    ScriptFieldSeedStyle(bytes, "first");
    ScriptFieldSeedStyle(bytes, "second");
    bytes.Align().Int32(1);
    ScriptFieldSeedGradient(bytes);
    bytes.Align();
    bytes.Int32(1).Int32(2).Float(3).Float(4);                      // outer
    bytes.Int32(4).Int32(1).Int32(2).Int32(3).Int32(4);             // fixed buffer
    bytes.Int32(5).Text("item");
    return bytes;
}

void ScriptFieldSeedWrite(const std::string& folder, const char* name, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    const std::string folder = argv[1];
    ScriptFieldSeedWrite(folder, "empty", {});
    ScriptFieldSeedWrite(folder, "full", ScriptFieldSeedFull(3).Get());
    ScriptFieldSeedWrite(folder, "no-arrays", ScriptFieldSeedFull(0).Get());
    std::vector<uint8_t> cut = ScriptFieldSeedFull(5).Get();
    cut.resize(cut.size() / 2);
    ScriptFieldSeedWrite(folder, "cut-short", cut);
    return 0;
}
