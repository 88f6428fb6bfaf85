// Fuzz target: any bytes as JSON text read by the script JSON utility into
// a test class with every row, arrays, lists, fixed buffers, nested classes
// and structs: into an existing object (twice), into a new instance, and
// then written back; also parsed by a reader without a class and copied.
// Text that does not parse must leave the object untouched.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "Modules/JSONSerialize/JSONRead.h"
#include "Modules/JSONSerialize/JsonUtility.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
bool JsonReadFuzzQuietLog(int, const char*, va_list)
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
    BuildJSONTransferBackends();
    SetLogConsoleCallback(&JsonReadFuzzQuietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ScriptFieldTest;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScriptingClassPtr klass = ScriptingClassOf<Game::Everything>();
    Game::Everything* object = ScriptNew<Game::Everything>();
    const std::string before = ScriptingStringToUtf8(ToJsonInternal(object, false));
    ScriptingExceptionPtr exception = nullptr;
    const core::string engineText(text.c_str(), text.size());
    DeserializeJsonToObject(engineText, object, klass, &exception);
    if (exception != nullptr && ScriptingStringToUtf8(ToJsonInternal(object, false)) != before)
        abort();  // a refused text changed the object
    DeserializeJsonToObject(engineText, object, klass, &exception);
    exception = nullptr;
    ScriptingObjectPtr created = DeserializeJsonToObject(engineText, nullptr, klass, &exception);
    if (created != nullptr)
        ToJsonInternal(created, true);
    ToJsonInternal(object, false);

    JSONReadTransfer copying(text.c_str(), 0, kMemDefault);
    core::string value;
    copying.Transfer(value, "text");
    Calls().clear();
    ReleasePeers();
    return 0;
}
