// The script-field handlers of the JSON backends: how each kind of script
// field becomes JSON (write table, backend kind 8) and how JSON flows back
// into script objects (read table, kind 9).
#include <cstring>
#include <type_traits>
#include "Modules/JSONSerialize/JSONFormTypes.h"
#include "Modules/JSONSerialize/JSONRead.h"
#include "Modules/JSONSerialize/JSONWrite.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Scripting/Serialization/ScriptFieldEngineTypes.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"

namespace
{
typedef ScriptFieldDescriptor JSONFieldDescriptor;
typedef ScriptFieldTransferArgs JSONFieldArgs;

inline JSONWriteTransfer& JSONFieldWriter(const JSONFieldArgs& args)
{
    return *static_cast<JSONWriteTransfer*>(args.backend);
}

inline JSONReadTransfer& JSONFieldReader(const JSONFieldArgs& args)
{
    return *static_cast<JSONReadTransfer*>(args.backend);
}

inline void* JSONFieldAddress(const JSONFieldDescriptor& d, const JSONFieldArgs& args)
{
    return GetScriptFieldAddress(args, d.fieldOffset);
}

// An object reference as the JSON backends write it.
struct JSONFieldReference
{
    int32_t fileID = 0;
    int64_t pathID = 0;
    static const char* GetTypeString() { return "PPtr<$>"; }
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.Transfer(fileID, "m_FileID", 0x800001);
        transfer.Transfer(pathID, "m_PathID", 0x800001);
    }
};

// --- values of the rows: the script struct's memory is the engine value's -------

template<class T>
void JSONWriteValueSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    T value;
    std::memcpy(&value, JSONFieldAddress(d, args), sizeof(T));
    JSONFieldWriter(args).Transfer(value, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

template<class T>
void JSONReadValueSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    if (args.base == nullptr)
        return;
    // Read in place: members missing from the text keep the field's values.
    T value;
    void* address = JSONFieldAddress(d, args);
    std::memcpy(&value, address, sizeof(T));
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.Transfer(value, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (reader.LastFound())
        std::memcpy(address, &value, sizeof(T));
}

// The elements of an array (a list's count, not its capacity) as values.
template<class T>
void JSONFieldElementsToValues(const ScriptArrayRef& reference, dynamic_array<T>& values)
{
    const int32_t count = reference.array != nullptr && reference.count > 0 ? reference.count : 0;
    values.resize_uninitialized(static_cast<size_t>(count));
    if (count > 0)
        std::memcpy(values.data(), ScriptingArrayElementAddress(reference.array, 0, sizeof(T)), sizeof(T) * static_cast<size_t>(count));
}

template<class T>
void JSONWriteValueArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    dynamic_array<T> values(kMemTempAlloc);
    JSONFieldElementsToValues(*args.arrayRef, values);
    JSONFieldWriter(args).TransferArray(values, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

template<class T>
void JSONReadValueArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    dynamic_array<T> values(kMemTempAlloc);
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.TransferArray(values, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (!reader.LastFound())
        return;
    ScriptArrayRef& reference = *args.arrayRef;
    const int32_t count = static_cast<int32_t>(values.size());
    ResizeScriptArray(reference, d.valueClass, count);
    if (reference.array != nullptr && count > 0)
        std::memcpy(ScriptingArrayElementAddress(reference.array, 0, sizeof(T)), values.data(), sizeof(T) * values.size());
}

// Fixed-size buffers: every element written; a read fills the first
// elements the text gives and leaves the rest.
template<class T>
int32_t JSONFieldBufferCount(const JSONFieldDescriptor& d)
{
    const int size = ScriptingClassGetValueSize(d.valueClass);
    return size > 0 ? size / static_cast<int32_t>(sizeof(T)) : 0;
}

template<class T>
void JSONWriteFixedBuffer(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    dynamic_array<T> values(kMemTempAlloc);
    values.resize_uninitialized(static_cast<size_t>(JSONFieldBufferCount<T>(d)));
    if (!values.empty())
        std::memcpy(values.data(), JSONFieldAddress(d, args), sizeof(T) * values.size());
    JSONFieldWriter(args).TransferArray(values, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

template<class T>
void JSONReadFixedBuffer(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    if (args.base == nullptr)
        return;
    dynamic_array<T> values(kMemTempAlloc);
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.TransferArray(values, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (!reader.LastFound())
        return;
    const size_t room = static_cast<size_t>(JSONFieldBufferCount<T>(d));
    const size_t taken = values.size() < room ? values.size() : room;
    if (taken > 0)
        std::memcpy(JSONFieldAddress(d, args), values.data(), sizeof(T) * taken);
}

// --- strings ---------------------------------------------------------------------

void JSONWriteStringSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    ScriptingStringPtr string;
    std::memcpy(&string, JSONFieldAddress(d, args), sizeof(string));
    core::string text = ScriptStringToEngineString(string);
    JSONFieldWriter(args).Transfer(text, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

void JSONReadStringSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    if (args.base == nullptr)
        return;
    core::string text;
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.Transfer(text, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (!reader.LastFound())
        return;
    ScriptingStringPtr string = ScriptingStringNew(text.c_str());
    std::memcpy(JSONFieldAddress(d, args), &string, sizeof(string));
}

void JSONWriteStringArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    dynamic_array<core::string> texts(kMemTempAlloc);
    const ScriptArrayRef& reference = *args.arrayRef;
    ScriptStringArrayToEngineStrings(reference.array, texts);
    if (reference.count >= 0 && static_cast<size_t>(reference.count) < texts.size())
        texts.resize_initialized(static_cast<size_t>(reference.count));
    JSONFieldWriter(args).TransferArray(texts, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

void JSONReadStringArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    dynamic_array<core::string> texts(kMemTempAlloc);
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.TransferArray(texts, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (reader.LastFound())
        EngineStringsToScriptStringArray(*args.arrayRef, d.valueClass, texts);
}

// --- the classes wrapping native values ----------------------------------------------

template<class T>
void JSONWriteEngineSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    // A null field is written from a new default object, which is not stored.
    ScriptingObjectPtr object;
    std::memcpy(&object, JSONFieldAddress(d, args), sizeof(object));
    T value;
    CopyScriptValueToNative(object, d.valueClass, value);
    JSONFieldWriter(args).Transfer(value, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

template<class T>
void JSONReadEngineSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    if (args.base == nullptr)
        return;
    // Read into a fresh value: missing members take its defaults.
    T value;
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.Transfer(value, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (!reader.LastFound())
        return;
    void* address = JSONFieldAddress(d, args);
    ScriptingObjectPtr object;
    std::memcpy(&object, address, sizeof(object));
    CopyScriptValueFromNative(object, d.valueClass, value);
    std::memcpy(address, &object, sizeof(object));
}

template<class T>
void JSONWriteEngineArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    dynamic_array<T> values(kMemTempAlloc);
    const ScriptArrayRef& reference = *args.arrayRef;
    if (reference.array != nullptr)
        CopyScriptArrayToNative(reference.array, values);
    if (reference.count >= 0 && static_cast<size_t>(reference.count) < values.size())
        values.resize_initialized(static_cast<size_t>(reference.count));
    JSONFieldWriter(args).TransferArray(values, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

template<class T>
void JSONReadEngineArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    dynamic_array<T> values(kMemTempAlloc);
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.TransferArray(values, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (reader.LastFound())
        CopyScriptArrayFromNative(*args.arrayRef, d.valueClass, values);
}

// --- engine objects ------------------------------------------------------------------

JSONFieldReference JSONFieldReferenceOf(int32_t instanceID, uint32_t flags)
{
    JSONFieldReference reference;
    if ((flags & kJSONSerializedFileTransferFlag) != 0)
    {
        LocalIdentifier local;
        InstanceIDToLocalFileIdentifier(instanceID, local);
        reference.fileID = local.fileID;
        reference.pathID = local.pathID;
    }
    else
        reference.fileID = instanceID;
    return reference;
}

// The wrapper of the referenced object, only when it is of the field's class.
ScriptingObjectPtr JSONFieldResolveReference(const JSONFieldReference& reference, ScriptingClassPtr klass, uint32_t flags)
{
    int32_t instanceID = reference.fileID;
    if ((flags & kJSONSerializedFileTransferFlag) != 0)
        LocalFileIdentifierToInstanceID(LocalIdentifier{reference.fileID, reference.pathID}, instanceID);
    ScriptingObjectPtr object = ScriptObjectFromInstanceID(instanceID, klass, flags);
    if (object == nullptr || klass == nullptr)
        return object;
    ScriptingClassPtr objectClass = ScriptingObjectGetClass(object);
    return objectClass == klass || ScriptingClassIsSubclassOf(objectClass, klass) ? object : nullptr;
}

void JSONWriteEngineObjectSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    ScriptingObjectPtr object;
    std::memcpy(&object, JSONFieldAddress(d, args), sizeof(object));
    JSONWriteTransfer& writer = JSONFieldWriter(args);
    JSONFieldReference reference = JSONFieldReferenceOf(ScriptingObjectGetInstanceID(object), writer.GetFlags());
    writer.Transfer(reference, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

void JSONReadEngineObjectSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    if (args.base == nullptr)
        return;
    JSONFieldReference reference;
    JSONReadTransfer& reader = JSONFieldReader(args);
    reader.Transfer(reference, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (!reader.LastFound())
        return;
    ScriptingObjectPtr object = JSONFieldResolveReference(reference, d.valueClass, reader.GetFlags());
    std::memcpy(JSONFieldAddress(d, args), &object, sizeof(object));
}

void JSONWriteEngineObjectArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    JSONWriteTransfer& writer = JSONFieldWriter(args);
    const ScriptArrayRef& array = *args.arrayRef;
    dynamic_array<int32_t> instanceIDs(kMemTempAlloc);
    ScriptObjectsToInstanceIDs(array, instanceIDs);
    if (array.count >= 0 && static_cast<size_t>(array.count) < instanceIDs.size())
        instanceIDs.resize_initialized(static_cast<size_t>(array.count));
    dynamic_array<JSONFieldReference> references(kMemTempAlloc);
    references.reserve(instanceIDs.size());
    for (int32_t instanceID : instanceIDs)
        references.push_back(JSONFieldReferenceOf(instanceID, writer.GetFlags()));
    writer.TransferArray(references, d.fieldName, static_cast<int32_t>(d.metaFlags));
}

void JSONReadEngineObjectArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    JSONReadTransfer& reader = JSONFieldReader(args);
    dynamic_array<JSONFieldReference> references(kMemTempAlloc);
    reader.TransferArray(references, d.fieldName, static_cast<int32_t>(d.metaFlags));
    if (!reader.LastFound())
        return;
    ScriptArrayRef& array = *args.arrayRef;
    const int32_t count = static_cast<int32_t>(references.size());
    ResizeScriptArray(array, d.valueClass, count);
    if (array.array == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
        ScriptingArraySetObject(array.array, i, JSONFieldResolveReference(references[i], d.valueClass, reader.GetFlags()));
}

// --- nested classes and structs ---------------------------------------------------------

const char* JSONFieldClassName(const char* name)
{
    return name != nullptr && name[0] != '\0' ? name : "Generic Code";
}

void JSONWriteNestedSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    // A null class field gets a new object, stored, on writing too.
    ScriptFieldTransferArgs nested = GetOrCreateNestedScriptObject(d, args);
    JSONWriteTransfer& writer = JSONFieldWriter(args);
    if (!writer.BeginValue(static_cast<int32_t>(d.metaFlags)))
        return;
    if (nested.base != nullptr)
        RunScriptFieldCommands(group, args.backend, nested);
    writer.EndValue(d.fieldName);
}

void JSONReadNestedSingle(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    // Made before the lookup: a null class field gets its object even when
    // the text has no member for it.
    ScriptFieldTransferArgs nested = GetOrCreateNestedScriptObject(d, args);
    if (nested.base == nullptr)
        return;
    JSONReadTransfer& reader = JSONFieldReader(args);
    if (!reader.BeginTransfer(d.fieldName, static_cast<int32_t>(d.metaFlags), JSONFieldClassName(d.typeName)))
        return;
    RunScriptFieldCommands(group, args.backend, nested);
    reader.EndTransfer();
}

void JSONWriteNestedArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    JSONWriteTransfer& writer = JSONFieldWriter(args);
    if (!writer.BeginValue(static_cast<int32_t>(d.metaFlags)))
        return;
    writer.SetArrayValue();
    ScriptArrayElementIterator elements;
    elements.Init(*args.arrayRef, d.valueClass, group);
    while (elements.Next())
    {
        writer.BeginValue(0);
        RunScriptFieldCommands(elements.childCursor, args.backend, elements.elementArgs);
        writer.EndValue("data");
    }
    writer.EndValue(d.fieldName);
}

void JSONReadNestedArray(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    JSONReadTransfer& reader = JSONFieldReader(args);
    if (!reader.BeginTransfer(d.fieldName, static_cast<int32_t>(d.metaFlags), "Array"))
        return;
    const int64_t count = reader.BeginContainer();
    if (count != JSONReadTransfer::kJSONOtherNode)
    {
        ScriptArrayRef& reference = *args.arrayRef;
        ResizeScriptArray(reference, d.valueClass, count == JSONReadTransfer::kJSONNullNode ? 0 : static_cast<int32_t>(count));
        ScriptArrayElementIterator elements;
        elements.Init(reference, d.valueClass, group);
        const char* elementName = JSONFieldClassName(d.elementClassName != nullptr ? d.elementClassName : d.typeName);
        while (elements.Next())
        {
            reader.EnterElement(static_cast<uint32_t>(elements.index), elementName);
            RunScriptFieldCommands(elements.childCursor, args.backend, elements.elementArgs);
            reader.LeaveElement();
        }
    }
    reader.EndTransfer();
}

// --- the array wrapper and callbacks -------------------------------------------------------

template<bool kStoreBack>
void JSONFieldArrayWrapper(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    ScriptArrayAccessor accessor;
    accessor.Init(args, d);
    ScriptArrayRef reference = {nullptr, -1};
    if (args.base != nullptr)
        reference = accessor.Get();
    ScriptArrayRef* outer = args.arrayRef;
    args.arrayRef = &reference;
    d.elementOperation(d, args);
    args.arrayRef = outer;
    if (kStoreBack && reference.count != -1)
        accessor.Set(reference);
}

void JSONWriteSerializationCallback(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    if (!d.before || (JSONFieldWriter(args).GetFlags() & kJSONNoCallbacksTransferFlag) != 0)
        return;
    InvokeScriptSerializationCallback(d, args);
}

void JSONReadSerializationCallback(const JSONFieldDescriptor& d, JSONFieldArgs& args)
{
    if (!d.after || (JSONFieldReader(args).GetFlags() & kJSONNoCallbacksTransferFlag) != 0)
        return;
    InvokeScriptSerializationCallback(d, args);
}

// --- the tables -------------------------------------------------------------------------------

// The handlers of one direction, by engine value type.
struct JSONWriteHandlers
{
    template<class T>
    static ScriptFieldOperation Single() { return &JSONWriteValueSingle<T>; }
    template<class T>
    static ScriptFieldOperation Array() { return &JSONWriteValueArray<T>; }
    template<class T>
    static ScriptFieldOperation Buffer() { return &JSONWriteFixedBuffer<T>; }
    template<class T>
    static ScriptFieldOperation EngineSingle() { return &JSONWriteEngineSingle<T>; }
    template<class T>
    static ScriptFieldOperation EngineArray() { return &JSONWriteEngineArray<T>; }
    static constexpr ScriptFieldOperation kStringSingle = &JSONWriteStringSingle;
    static constexpr ScriptFieldOperation kStringArray = &JSONWriteStringArray;
    static constexpr ScriptFieldOperation kObjectSingle = &JSONWriteEngineObjectSingle;
    static constexpr ScriptFieldOperation kObjectArray = &JSONWriteEngineObjectArray;
    static constexpr ScriptFieldOperation kNestedSingle = &JSONWriteNestedSingle;
    static constexpr ScriptFieldOperation kNestedArray = &JSONWriteNestedArray;
    static constexpr ScriptFieldOperation kCallback = &JSONWriteSerializationCallback;
    static constexpr ScriptFieldOperation kWrapper = &JSONFieldArrayWrapper<false>;
};

struct JSONReadHandlers
{
    template<class T>
    static ScriptFieldOperation Single() { return &JSONReadValueSingle<T>; }
    template<class T>
    static ScriptFieldOperation Array() { return &JSONReadValueArray<T>; }
    template<class T>
    static ScriptFieldOperation Buffer() { return &JSONReadFixedBuffer<T>; }
    template<class T>
    static ScriptFieldOperation EngineSingle() { return &JSONReadEngineSingle<T>; }
    template<class T>
    static ScriptFieldOperation EngineArray() { return &JSONReadEngineArray<T>; }
    static constexpr ScriptFieldOperation kStringSingle = &JSONReadStringSingle;
    static constexpr ScriptFieldOperation kStringArray = &JSONReadStringArray;
    static constexpr ScriptFieldOperation kObjectSingle = &JSONReadEngineObjectSingle;
    static constexpr ScriptFieldOperation kObjectArray = &JSONReadEngineObjectArray;
    static constexpr ScriptFieldOperation kNestedSingle = &JSONReadNestedSingle;
    static constexpr ScriptFieldOperation kNestedArray = &JSONReadNestedArray;
    static constexpr ScriptFieldOperation kCallback = &JSONReadSerializationCallback;
    static constexpr ScriptFieldOperation kWrapper = &JSONFieldArrayWrapper<true>;
};

template<class H, class T>
ScriptFieldTypeRow JSONFieldValueRow(ScriptingClassPtr klass, bool fixedBuffer, uint32_t metaFlags = 0)
{
    return MakeScriptFieldTypeRow(klass, H::template Single<T>(), H::template Array<T>(), fixedBuffer ? H::template Buffer<T>() : nullptr,
                        metaFlags);
}

// The rows in their fixed order. RectOffset and the GUI style are the GUI
// module's and are not in these tables.
template<class H>
void JSONFieldFillTable(ScriptFieldCallbackTable& table)
{
    table.Reset();
    ScriptingImagePtr corlib = ScriptingGetCorlib();
    auto system = [corlib](const char* name) { return ScriptingImageClassFromName(corlib, "System", name); };
    CoreScriptingClasses empty = {};
    const CoreScriptingClasses* coreTable = GetCoreScriptingClasses();
    const CoreScriptingClasses& core = coreTable != nullptr ? *coreTable : empty;

    table.AddLoadedRow(JSONFieldValueRow<H, int32_t>(system("Int32"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, uint8_t>(system("Boolean"), true, kScriptFieldBoolMetaFlag));
    table.AddLoadedRow(JSONFieldValueRow<H, float>(system("Single"), true));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("String"), H::kStringSingle, H::kStringArray, nullptr));
    table.AddLoadedRow(JSONFieldValueRow<H, Vector3f>(core.vector3, false));
    table.AddLoadedRow(JSONFieldValueRow<H, int3_storage>(core.vector3Int, false));
    table.AddLoadedRow(JSONFieldValueRow<H, Vector2f>(core.vector2, false));
    table.AddLoadedRow(JSONFieldValueRow<H, int2_storage>(core.vector2Int, false));
    table.AddLoadedRow(JSONFieldValueRow<H, Quaternionf>(core.quaternion, false));
    table.AddLoadedRow(JSONFieldValueRow<H, ColorRGBAf>(core.color, false));
    table.AddLoadedRow(JSONFieldValueRow<H, AABB>(core.bounds, false));
    table.AddLoadedRow(JSONFieldValueRow<H, BoundsInt>(core.boundsInt, false));
    table.AddLoadedRow(JSONFieldValueRow<H, uint8_t>(system("Byte"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, int16_t>(system("Int16"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, int64_t>(system("Int64"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, uint16_t>(system("Char"), true, kScriptFieldCharMetaFlag));
    table.AddLoadedRow(JSONFieldValueRow<H, Vector4f>(core.vector4, false));
    table.AddLoadedRow(JSONFieldValueRow<H, Rectf>(core.rect, false));
    table.AddLoadedRow(JSONFieldValueRow<H, RectInt>(core.rectInt, false));
    table.AddLoadedRow(JSONFieldValueRow<H, Matrix4x4f>(core.matrix4x4, false));
    table.AddLoadedRow(JSONFieldValueRow<H, ColorRGBA32>(core.color32, false));
    table.AddLoadedRow(JSONFieldValueRow<H, BitField>(core.layerMask, false));
    table.AddLoadedRow(JSONFieldValueRow<H, JSONPropertyName>(core.propertyName, false));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.animationCurve, H::template EngineSingle<AnimationCurve>(),
                                        H::template EngineArray<AnimationCurve>(), nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.gradient, H::template EngineSingle<Gradient>(), H::template EngineArray<Gradient>(), nullptr));
    table.AddLoadedRow(JSONFieldValueRow<H, int8_t>(system("SByte"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, uint16_t>(system("UInt16"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, uint32_t>(system("UInt32"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, uint64_t>(system("UInt64"), true));
    table.AddLoadedRow(JSONFieldValueRow<H, double>(system("Double"), true));

    table.serializationCallback = H::kCallback;
    table.arrayWrapper = H::kWrapper;
    table.nestedClassRow = MakeScriptFieldTypeRow(nullptr, H::kNestedSingle, H::kNestedArray, nullptr);
    table.engineObjectRow = MakeScriptFieldTypeRow(core.object, H::kObjectSingle, H::kObjectArray, nullptr, 0, 1);
}
}  // namespace

static_assert(sizeof(Matrix4x4f) == 64 && sizeof(AABB) == 24 && sizeof(ColorRGBAf) == 16 && sizeof(BoundsInt) == 24,
              "engine values share the script structs' layouts");

void JSONWriteTransfer::RegisterScriptHandlers(ScriptFieldCallbackTable& table)
{
    JSONFieldFillTable<JSONWriteHandlers>(table);
}

void JSONReadTransfer::RegisterScriptHandlers(ScriptFieldCallbackTable& table)
{
    JSONFieldFillTable<JSONReadHandlers>(table);
}

void JSONWriteTransfer::TransferScriptObject(JSONWriteTransfer& writer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                             CodeScriptCache* cache)
{
    TransferScriptObjectWithKey(&writer, kScriptFieldKeyJsonWrite, object, klass, cache);
}

void JSONReadTransfer::TransferScriptObject(JSONReadTransfer& reader, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                            CodeScriptCache* cache)
{
    TransferScriptObjectWithKey(&reader, kScriptFieldKeyJsonRead, object, klass, cache);
}
