#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"

#include <cstring>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

// --- running commands ---------------------------------------------------------

void RunScriptFieldCommands(ScriptFieldCursor& cursor, void* backend, ScriptFieldTransferArgs& args)
{
    args.cursor = &cursor;
    args.backend = backend;
    while (cursor.current != cursor.end)
    {
        const ScriptFieldCommand* command = cursor.current;
        cursor.current = command + 1;
        cursor.remaining = static_cast<int32_t>(cursor.end - cursor.current);
        command->operation(command->descriptor, args);
    }
}

void RunScriptFieldCommandList(const ScriptFieldCommandList& list, void* backend, const ScriptFieldTransferArgs& argsTemplate)
{
    ScriptFieldCursor cursor;
    cursor.first = list.commands.data();
    cursor.current = cursor.first;
    cursor.end = cursor.first + list.commands.size();
    cursor.remaining = static_cast<int32_t>(list.commands.size());
    cursor.total = cursor.remaining;
    ScriptFieldTransferArgs args = argsTemplate;
    args.arrayRef = nullptr;
    RunScriptFieldCommands(cursor, backend, args);
}

ScriptFieldCursor TakeScriptFieldChildCommands(ScriptFieldCursor& running, int32_t count)
{
    const int32_t available = static_cast<int32_t>(running.end - running.current);
    if (count > available)
        count = available;
    if (count < 0)
        count = 0;
    ScriptFieldCursor slice;
    slice.first = running.current;
    slice.current = running.current;
    slice.end = running.current + count;
    slice.remaining = count;
    slice.total = count;
    running.current += count;
    running.remaining = static_cast<int32_t>(running.end - running.current);
    return slice;
}

// --- objects held in fields ---------------------------------------------------

ScriptingObjectPtr NewScriptObjectConstructed(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return nullptr;
    ScriptingObjectPtr object = ScriptingObjectNew(klass);
    if (object == nullptr)
        return nullptr;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectRunDefaultConstructor(object, &exception);
    if (exception != nullptr)
        LogScriptingException(exception, 0, nullptr);
    return object;
}

ScriptingObjectPtr GetScriptFieldObject(const ScriptFieldTransferArgs& args, ScriptingFieldPtr field)
{
    if (args.base == nullptr)
        return nullptr;
    ScriptingObjectPtr object;
    memcpy(&object, GetScriptFieldAddress(args, ScriptingFieldGetOffset(field)), sizeof(object));
    return object;
}

ScriptFieldTransferArgs GetOrCreateScriptFieldObject(ScriptingFieldPtr field, const ScriptFieldTransferArgs& args, bool store)
{
    ScriptFieldTransferArgs result = {1, nullptr, nullptr, -1, args.cursor, args.backend, nullptr};
    if (args.base == nullptr)
        return result;
    ScriptingObjectPtr object = GetScriptFieldObject(args, field);
    ScriptingClassPtr fieldClass = ScriptingClassFromType(ScriptingFieldGetType(field));
    if (object == nullptr)
    {
        object = NewScriptObjectConstructed(fieldClass);
        if (store && object != nullptr)
            memcpy(GetScriptFieldAddress(args, ScriptingFieldGetOffset(field)), &object, sizeof(object));
    }
    result.base = object;
    result.klass = fieldClass;
    return result;
}

ScriptFieldTransferArgs GetOrCreateNestedScriptObject(const ScriptFieldDescriptor& descriptor, const ScriptFieldTransferArgs& args)
{
    if (args.base != nullptr && !descriptor.isValueType)
        return GetOrCreateScriptFieldObject(descriptor.field, args, true);
    ScriptFieldTransferArgs result = {1, nullptr, descriptor.fieldClass, -1, args.cursor, args.backend, nullptr};
    if (args.base != nullptr)
    {
        // The struct lies inside its owner: transferred in place.
        result.isReferenceObject = 0;
        result.base = args.base;
        result.inlineOffset = descriptor.fieldOffset + (args.isReferenceObject ? 0 : args.inlineOffset - kScriptingObjectHeaderSize);
        return result;
    }
    if (descriptor.isValueType)
        result.base = ScriptingObjectNew(descriptor.fieldClass);  // a boxed value to describe
    return result;
}

// --- arrays and lists ---------------------------------------------------------

void ScriptArrayAccessor::Init(const ScriptFieldTransferArgs& args, ScriptingFieldPtr field)
{
    listField = nullptr;
    sizeField = nullptr;
    listArgs = args;
    ScriptingTypePtr type = ScriptingFieldGetType(field);
    ScriptingClassPtr fieldClass = ScriptingClassFromType(type);
    if (fieldClass != nullptr && ScriptingClassIsGenericList(fieldClass))
    {
        kind = 1;
        listField = field;
        arrayField = ScriptingListGetItemsField(fieldClass);
        sizeField = ScriptingListGetSizeField(fieldClass);
        arrayArgs = GetOrCreateScriptFieldObject(field, args, false);
        arrayArgs.klass = fieldClass;
        elementClass = arrayField != nullptr ? ScriptingTypeGetClassOrElementClass(ScriptingFieldGetType(arrayField)) : nullptr;
        arrayOffset = arrayField != nullptr ? ScriptingFieldGetOffset(arrayField) : 0;
        listOffset = ScriptingFieldGetOffset(field);
        sizeOffset = sizeField != nullptr ? ScriptingFieldGetOffset(sizeField) : 0;
        return;
    }
    kind = 0;
    arrayField = field;
    arrayArgs = args;
    elementClass = ScriptingTypeGetClassOrElementClass(type);
    arrayOffset = ScriptingFieldGetOffset(field);
    listOffset = 0;
    sizeOffset = 0;
}

void ScriptArrayAccessor::Init(const ScriptFieldTransferArgs& args, const ScriptFieldDescriptor& descriptor)
{
    if (descriptor.typeCode != kScriptingTypeSzArray)
    {
        Init(args, descriptor.field);
        return;
    }
    kind = 0;
    arrayField = descriptor.field;
    arrayArgs = args;
    elementClass = descriptor.valueClass;
    listField = nullptr;
    listArgs = args;
    sizeField = nullptr;
    arrayOffset = descriptor.fieldOffset;
    listOffset = 0;
    sizeOffset = 0;
}

ScriptArrayRef ScriptArrayAccessor::Get() const
{
    ScriptArrayRef reference = {nullptr, -1};
    if (arrayField == nullptr || arrayArgs.base == nullptr)
        return reference;
    ScriptingArrayPtr array;
    memcpy(&array, GetScriptFieldAddress(arrayArgs, arrayOffset), sizeof(array));
    if (array == nullptr)
        return reference;
    reference.array = array;
    if (kind == 1 && sizeField != nullptr)
    {
        int32_t count;
        memcpy(&count, GetScriptFieldAddress(arrayArgs, sizeOffset), sizeof(count));
        // A count beyond the item array is corrupt: believe the array.
        const int32_t length = ScriptingArrayLength(array);
        reference.count = count < 0 || count > length ? length : count;
    }
    else
    {
        reference.count = ScriptingArrayLength(array);
    }
    return reference;
}

void ScriptArrayAccessor::Set(const ScriptArrayRef& reference)
{
    if (arrayField == nullptr || arrayArgs.base == nullptr)
        return;
    memcpy(GetScriptFieldAddress(arrayArgs, arrayOffset), &reference.array, sizeof(reference.array));
    if (kind != 1)
        return;
    if (sizeField != nullptr)
    {
        const int32_t count = reference.count < 0 ? 0 : reference.count;
        memcpy(GetScriptFieldAddress(arrayArgs, sizeOffset), &count, sizeof(count));
    }
    if (listField != nullptr && listArgs.base != nullptr)
    {
        ScriptingObjectPtr list = static_cast<ScriptingObjectPtr>(arrayArgs.base);
        memcpy(GetScriptFieldAddress(listArgs, listOffset), &list, sizeof(list));
    }
}

void ResizeScriptArray(ScriptArrayRef& reference, ScriptingClassPtr elementClass, int32_t count)
{
    if (reference.count == count && reference.array != nullptr)
        return;
    if (count < 0)
        count = 0;
    reference.array = ScriptingArrayNew(elementClass, ScriptingClassGetValueSize(elementClass), static_cast<uint64_t>(count));
    reference.count = reference.array != nullptr ? count : -1;
}

void ScriptArrayElementIterator::Init(const ScriptArrayRef& array, ScriptingClassPtr klass, const ScriptFieldCursor& children)
{
    reference = array;
    elementClass = klass;
    isValueType = ScriptingClassIsValueType(klass) ? 1 : 0;
    elementSize = array.array != nullptr ? ScriptingClassGetArrayElementSize(ScriptingObjectGetClass(array.array))
                                         : ScriptingClassGetValueSize(klass);
    index = -1;
    slice = children;
    childCursor = children;
    elementArgs = {1, nullptr, klass, -1, nullptr, nullptr, nullptr};
}

bool ScriptArrayElementIterator::Next()
{
    ++index;
    if (reference.array == nullptr || index >= reference.count || index >= ScriptingArrayLength(reference.array))
        return false;
    childCursor = slice;
    if (isValueType)
    {
        elementArgs = {0, reference.array, elementClass, kScriptingArrayDataOffset + index * elementSize, nullptr, nullptr, nullptr};
        return true;
    }
    ScriptingObjectPtr element = ScriptingArrayGetObject(reference.array, index);
    if (element == nullptr)
    {
        element = NewScriptObjectConstructed(elementClass);
        ScriptingArraySetObject(reference.array, index, element);
    }
    elementArgs = {1, element, elementClass, -1, nullptr, nullptr, nullptr};
    return true;
}

// --- references ---------------------------------------------------------------

ScriptingObjectPtr ScriptObjectFromInstanceID(int32_t instanceID, ScriptingClassPtr, uint32_t transferFlags)
{
    if (instanceID == 0)
        return nullptr;
    if ((transferFlags & kTransferThreadedResolve) == 0)
    {
        Object* object = ResolvePPtr(&instanceID);
        return object != nullptr ? object->GetOrCreateManagedWrapper() : nullptr;
    }
    // The loading thread: a loaded object through the registry's lock first;
    // only an object not loaded yet goes to the persistent manager.
    Object* object = FindObjectByInstanceID(instanceID, kFindObjectThreaded);
    if (object == nullptr)
        object = ResolveInstanceID(instanceID, true);
    return object != nullptr ? object->GetOrCreateManagedWrapper() : nullptr;
}

ScriptingObjectPtr ScriptObjectFromInstanceIDOfClass(int32_t instanceID, ScriptingClassPtr klass, uint32_t transferFlags)
{
    ScriptingObjectPtr object = ScriptObjectFromInstanceID(instanceID, klass, transferFlags);
    if (object == nullptr || klass == nullptr)
        return object;
    ScriptingClassPtr objectClass = ScriptingObjectGetClass(object);
    return objectClass == klass || ScriptingClassIsSubclassOf(objectClass, klass) ? object : nullptr;
}

void ScriptObjectsToInstanceIDs(const ScriptArrayRef& reference, dynamic_array<int32_t>& out)
{
    const int32_t length = reference.array != nullptr ? ScriptingArrayLength(reference.array) : 0;
    out.resize_initialized(static_cast<size_t>(length), 0);
    for (int32_t i = 0; i < length; ++i)
        out[i] = ScriptingObjectGetInstanceID(ScriptingArrayGetObject(reference.array, i));
}

void InvokeScriptSerializationCallback(const ScriptFieldDescriptor& descriptor, const ScriptFieldTransferArgs& args)
{
    if (descriptor.callbackMethod == nullptr || args.base == nullptr)
        return;
    ScriptMethodCall call;
    if (args.isReferenceObject)
    {
        call.InitWithObjectAndMethod(static_cast<ScriptingObjectPtr>(args.base), descriptor.callbackMethod);
    }
    else
    {
        call.InitWithMethod(descriptor.callbackMethod);
        call.targetValue = static_cast<char*>(args.base) + args.inlineOffset;
    }
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}

// --- entry points -------------------------------------------------------------

void TransferScriptObjectWithKey(void* backend, ScriptFieldCommandKey key, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                 CodeScriptCache* cache)
{
    if (klass == nullptr)
        return;
    const ScriptFieldTransferArgs argsTemplate = {1, object, klass, -1, nullptr, backend, nullptr};
    if (const ScriptFieldCommandList* cached = GetCachedScriptFieldCommands(cache, key))
    {
        RunScriptFieldCommandList(*cached, backend, argsTemplate);
        return;
    }
    const ScriptFieldCallbackTable* table = GetScriptFieldCallbackTable(key);
    if (table == nullptr)
        return;
    ScriptFieldCommandList temporary;
    const ScriptFieldClassTable classes = GetScriptFieldClassTable();
    const ScriptFieldBuildContext context{klass, klass, &classes, 0, key, table};
    BuildScriptFieldCommands(context, temporary, nullptr);
    RunScriptFieldCommandList(temporary, backend, argsTemplate);
}

void TransferScriptObjectSequentialRead(SequentialReadTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                        CodeScriptCache* cache)
{
    TransferScriptObjectWithKey(&transfer, kScriptFieldKeySequentialRead, object, klass, cache);
}

void TransferScriptObjectSequentialWrite(SequentialWriteTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                         CodeScriptCache* cache)
{
    TransferScriptObjectWithKey(&transfer, kScriptFieldKeySequentialWrite, object, klass, cache);
}

void TransferScriptObjectPPtrRemap(PPtrRemapTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                   CodeScriptCache* cache)
{
    TransferScriptObjectWithKey(&transfer, kScriptFieldKeyPPtrRemap, object, klass, cache);
}

void TransferScriptObjectTypeTreeBuild(TypeTreeBuildTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                       CodeScriptCache* cache)
{
    TransferScriptObjectWithKey(&transfer, kScriptFieldKeyTypeTreeBuild, object, klass, cache);
}

void TransferScriptObjectTypeTreeRead(TypeTreeReadTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                      CodeScriptCache* cache)
{
    // The node holding the script fields is asked for as the script class,
    // so that the field renames registered for the class apply to them.
    if (klass != nullptr)
        transfer.SetRequestedType(ScriptingClassGetName(klass));
    TransferScriptObjectWithKey(&transfer, kScriptFieldKeyTypeTreeRead, object, klass, cache);
}

void InstallScriptFieldSerialization()
{
    CodeBehaviourScriptFieldTransfers transfers;
    transfers.sequentialRead = &TransferScriptObjectSequentialRead;
    transfers.sequentialWrite = &TransferScriptObjectSequentialWrite;
    transfers.remap = &TransferScriptObjectPPtrRemap;
    transfers.typeTreeBuild = &TransferScriptObjectTypeTreeBuild;
    transfers.typeTreeRead = &TransferScriptObjectTypeTreeRead;
    SetCodeBehaviourScriptFieldTransfers(transfers);
    SetScriptingTransferBackendsCreator(&RegisterScriptFieldCallbackTables);
    CodeScriptCache::SetFieldCommandCacheDestroyer(&DestroyScriptFieldCommandCache);
}
