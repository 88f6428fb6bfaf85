// Writes the seed corpus of fuzz_codescript_reader: script assets as the
// engine writes them (CodeScript's own transfer), plain and nested class
// names, with and without namespace, and one cut short.
//   fuzz_codescript_reader_seeds <folder>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterTextAssetType();
    RegisterCodeScriptType();
    InitializeDerivedFromInfo();

    struct Seed
    {
        const char* file;
        const char* className;
        const char* ns;
        const char* assembly;
        int32_t order;
        size_t cut;  // bytes dropped from the end
    };
    const Seed seeds[] = {
        {"plain", "Pitcher", "Game.Match", "Assembly-CSharp.dll", 0, 0},
        {"nested-ordered", "Lineup/Slot", "Game.UI", "Assembly-CSharp.dll", -100, 0},
        {"no-namespace", "Bootstrap", "", "Assembly-CSharp-firstpass.dll", 25, 0},
        {"cut-short", "Pitcher", "Game.Match", "Assembly-CSharp.dll", 0, 7},
    };
    for (const Seed& seed : seeds)
    {
        CodeScript* script =
            static_cast<CodeScript*>(ProduceObject(TypeOf<CodeScript>(), TypeOf<CodeScript>(), 0, kMemBaseObject, kCreateObjectDefault));
        script->Init(seed.className, seed.className, seed.ns, seed.assembly);
        script->SetExecutionOrder(seed.order);
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        WriteObjectToVector(*script, bytes, 0);
        const size_t size = bytes.size() > seed.cut ? bytes.size() - seed.cut : 0;
        std::ofstream out(std::string(argv[1]) + "/" + seed.file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
        DestroyObjectImmediateInternal(script);
    }
    return 0;
}
