// Fuzz target: any bytes as the stored script fields of a test class with
// every row, arrays, lists, fixed buffers, nested classes and structs, read
// sequentially through the class's command list: twice into the same object
// (the second read reuses what the first made) and once into a fresh one.
// Every count must be checked before anything is read or allocated; bytes
// past the end read as zeros.
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
bool ScriptFieldsFuzzQuietLog(int, const char*, va_list)
{
    return false;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    ScriptFieldTest::InstallScriptFieldTables();
    SetLogConsoleCallback(&ScriptFieldsFuzzQuietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ScriptFieldTest;
    const std::vector<uint8_t> bytes(data, data + size);
    ScriptingClassPtr klass = ScriptingClassOf<Game::Everything>();
    Game::Everything* object = ScriptNew<Game::Everything>();
    ReadScriptObject(bytes, object, klass);
    ReadScriptObject(bytes, object, klass);
    ReadScriptObject(bytes, ScriptNew<Game::Everything>(), klass, nullptr, kTransferFromSerializedFile);
    // Lists hold no more items than their item arrays.
    if (object->intList != nullptr && object->intList->m_Items != nullptr && object->intList->m_Size > object->intList->m_Items->Length())
        abort();
    Calls().clear();
    ReleasePeers();
    return 0;
}
