#include "Modules/JSONSerialize/JsonUtility.h"

#include "Modules/JSONSerialize/JSONRead.h"
#include "Modules/JSONSerialize/JSONReadCreation.h"
#include "Modules/JSONSerialize/JSONWrite.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"

ScriptingStringPtr ToJsonInternal(ScriptingObjectPtr obj, bool prettyPrint)
{
    if (obj == nullptr)
        ScriptingRaiseException(ScriptingCreateArgumentNullException("obj"));
    const core::string text = SerializeObjectToJson(obj, prettyPrint);
    return ScriptingStringNewWithLength(text.c_str(), text.size());
}

ScriptingObjectPtr FromJsonInternal(ScriptingStringPtr json, ScriptingObjectPtr objectToOverwrite, ScriptingSystemTypeObjectPtr type)
{
    const std::string utf8 = json != nullptr ? ScriptingStringToUtf8(json) : std::string();
    const core::string text(utf8.c_str(), utf8.size());
    ScriptingClassPtr klass = type != nullptr ? ScriptingTypeObjectGetClass(type) : nullptr;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = DeserializeJsonToObject(text, objectToOverwrite, klass, &exception);
    if (exception != nullptr)
        ScriptingRaiseException(exception);
    return result;
}

void RegisterJsonUtilityInternalCalls()
{
    AddInternalCall("NuvexEngine.JsonUtility::ToJsonInternal", reinterpret_cast<const void*>(&ToJsonInternal));
    AddInternalCall("NuvexEngine.JsonUtility::FromJsonInternal", reinterpret_cast<const void*>(&FromJsonInternal));
}

core::string SerializeObjectToJson(ScriptingObjectPtr object, bool pretty)
{
    JSONWriteTransfer writer(kJSONUtilityTransferFlags);
    JSONWriteTransfer::TransferScriptObject(writer, object, ScriptingObjectGetClass(object), nullptr);
    core::string text;
    writer.OutputToString(text, pretty);
    return text;
}

ScriptingObjectPtr DeserializeJsonToObject(const core::string& text, ScriptingObjectPtr objectToOverwrite, ScriptingClassPtr klass,
                                           ScriptingExceptionPtr* exception)
{
    // The reader parses in place: it gets a private, writable copy.
    core::string copy(text);
    core::string error;
    ScriptingObjectPtr result = nullptr;
    if (objectToOverwrite != nullptr)
    {
        if (DeserializeJsonIntoExistingObject(copy.data(), objectToOverwrite, error))
            result = objectToOverwrite;
    }
    else
        result = DeserializeJsonIntoNewObject(copy.data(), klass, error);
    if (!error.empty())
    {
        *exception = ScriptingCreateArgumentException("%s", error.c_str());
        return nullptr;
    }
    return result;
}

bool DeserializeJsonIntoExistingObject(char* text, ScriptingObjectPtr object, core::string& error)
{
    ScriptingClassPtr klass = ScriptingObjectGetClass(object);
    JSONReadTransfer* reader = CreateJSONReadTransfer(text, error, 0);
    if (reader == nullptr)
        return false;
    JSONReadTransfer::TransferScriptObject(*reader, object, klass, nullptr);
    DestroyJSONReadTransfer(reader);
    return true;
}

ScriptingObjectPtr DeserializeJsonIntoNewObject(char* text, ScriptingClassPtr klass, core::string& error)
{
    JSONReadTransfer* reader = CreateJSONReadTransfer(text, error, 0);
    if (reader == nullptr)
        return nullptr;
    ScriptingObjectPtr instance = nullptr;
    if (klass != nullptr && !ScriptingClassIsAbstract(klass) && !ScriptingClassIsInterface(klass))
        instance = ScriptingObjectNewAndConstructLogged(klass);
    if (instance != nullptr)
        JSONReadTransfer::TransferScriptObject(*reader, instance, klass, nullptr);
    DestroyJSONReadTransfer(reader);
    return instance;
}

// --- module registration -------------------------------------------------------

namespace
{
const ModuleTypePairTable kJSONSerializeModuleNoPairs = {nullptr, 0};

void JSONSerializeBuildTable(uint8_t kind, void (*fill)(ScriptFieldCallbackTable&))
{
    ScriptFieldCallbackTable* table = NUVEX_NEW(ScriptFieldCallbackTable, kMemSerialization)();
    table->Reset();
    fill(*table);
    SetScriptFieldCallbackTable(kind, table);
}

void InitializeJSONSerializeModule()
{
    GetGlobalCallbacks().scriptingTypesLoaded.Register(&BuildJSONTransferBackends);
}

void CleanupJSONSerializeModule()
{
    GetGlobalCallbacks().scriptingTypesLoaded.Unregister(&BuildJSONTransferBackends);
    ClearJSONTransferCaches();
    SetScriptFieldCallbackTable(kScriptFieldBackendJsonRead, nullptr);
    SetScriptFieldCallbackTable(kScriptFieldBackendJsonWrite, nullptr);
}
} // namespace

void RegisterJSONSerializeModule()
{
    RegisterModuleCallbacks(kJSONSerializeModuleNoPairs, &InitializeJSONSerializeModule, &CleanupJSONSerializeModule);
}

void BuildJSONTransferBackends()
{
    JSONSerializeBuildTable(kScriptFieldBackendJsonRead, &JSONReadTransfer::RegisterScriptHandlers);
    JSONSerializeBuildTable(kScriptFieldBackendJsonWrite, &JSONWriteTransfer::RegisterScriptHandlers);
}

void ClearJSONTransferCaches()
{
    // Script caches keep lists only for the keys of registered command
    // builders, and the JSON module registers none (every call builds its
    // own list), so no cached list of kinds 9 and 8 exists to drop.
}
