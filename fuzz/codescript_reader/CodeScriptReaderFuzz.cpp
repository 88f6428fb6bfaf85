// Fuzz target: any bytes as the stored form of a script asset (CodeScript,
// version 5). Reading must check every length before it allocates and, on
// corrupt data, leave the script as it was; whatever was read is written
// back and read again into a second script, which must then hold the same
// fields (a script the engine wrote reads back whole).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
bool CodeScriptFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

CodeScript* CodeScriptFuzzMake()
{
    return static_cast<CodeScript*>(ProduceObject(TypeOf<CodeScript>(), TypeOf<CodeScript>(), 0, kMemBaseObject, kCreateObjectDefault));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&CodeScriptFuzzQuietLog);
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterTextAssetType();
    RegisterCodeScriptType();
    InitializeDerivedFromInfo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.assign(data, data + size);
    CodeScript* script = CodeScriptFuzzMake();
    ReadObjectFromVector(*script, bytes, 0);

    dynamic_array<uint8_t> written(kMemTempAlloc);
    WriteObjectToVector(*script, written, 0);
    CodeScript* copy = CodeScriptFuzzMake();
    ReadObjectFromVector(*copy, written, 0);
    if (strcmp(copy->GetName(), script->GetName()) != 0 || copy->GetExecutionOrder() != script->GetExecutionOrder() ||
        copy->GetPropertiesHash() != script->GetPropertiesHash() || copy->GetScriptClassName() != script->GetScriptClassName() ||
        copy->GetNamespace() != script->GetNamespace() || copy->GetAssemblyName() != script->GetAssemblyName())
        abort();
    // No script manager: set-up finds nothing and must not fail.
    copy->PostLoadSetup(0);
    DestroyObjectImmediateInternal(copy);
    DestroyObjectImmediateInternal(script);
    return 0;
}
