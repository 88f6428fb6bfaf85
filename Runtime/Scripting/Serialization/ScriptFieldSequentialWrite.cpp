#include "Runtime/Scripting/Serialization/ScriptFieldSequentialWrite.h"

#include <cstring>
#include <string>
#include <type_traits>
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Interfaces/IMGUIModule.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Scripting/Serialization/ScriptFieldEngineTypes.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

void WriteRectOffsetSequential(SequentialWriteTransfer& transfer, const RectOffset& value)
{
    CachedBlockWriter& cache = transfer.GetCachedWriter();
    cache.Write(value.left);
    cache.Write(value.right);
    cache.Write(value.top);
    cache.Write(value.bottom);
}

namespace
{
void SeqWriteReferenceID(SequentialWriteTransfer& transfer, int32_t instanceID, const char* name, const char* typeName)
{
    TransferInstanceIDReference(transfer, instanceID, name, typeName, 0);
}

void SeqWriteFloatColor(CachedBlockWriter& cache, const ColorRGBAf& color)
{
    cache.Write(color.r);
    cache.Write(color.g);
    cache.Write(color.b);
    cache.Write(color.a);
}

void SeqWriteBool(CachedBlockWriter& cache, bool value)
{
    const uint8_t byte = value ? 1 : 0;
    cache.Write(byte);
}
}  // namespace

void WriteGUIStyleSequential(SequentialWriteTransfer& transfer, const GUIStyle& value)
{
    CachedBlockWriter& cache = transfer.GetCachedWriter();
    core::string name = value.name;
    transfer.Transfer(name, "m_Name");  // the string aligns itself
    transfer.Align();
    for (const GUIStyleState& state : value.states)
    {
        SeqWriteReferenceID(transfer, state.background, "m_Background", "PPtr<Texture2D>");
        SeqWriteFloatColor(cache, state.textColor);
    }
    WriteRectOffsetSequential(transfer, value.border);
    WriteRectOffsetSequential(transfer, value.margin);
    WriteRectOffsetSequential(transfer, value.padding);
    WriteRectOffsetSequential(transfer, value.overflow);
    SeqWriteReferenceID(transfer, value.font, "m_Font", "PPtr<Font>");
    cache.Write(value.fontSize);
    cache.Write(value.fontStyle);
    cache.Write(value.alignment);
    SeqWriteBool(cache, value.wordWrap);
    SeqWriteBool(cache, value.richText);
    transfer.Align();
    cache.Write(value.textClipping);
    cache.Write(value.imagePosition);
    cache.Write(value.contentOffset.x);
    cache.Write(value.contentOffset.y);
    cache.Write(value.fixedWidth);
    cache.Write(value.fixedHeight);
    SeqWriteBool(cache, value.stretchWidth);
    SeqWriteBool(cache, value.stretchHeight);
    transfer.Align();
}

namespace
{
typedef ScriptFieldDescriptor SeqWriteDescriptor;
typedef ScriptFieldTransferArgs SeqWriteArgs;

// Read when a value has no object behind it (a nested value that could not
// be made): it is written as zeros, so that the stream keeps its shape.
alignas(16) const uint8_t kSeqWriteZeros[64] = {};

inline SequentialWriteTransfer& SeqWriter(const SeqWriteArgs& args)
{
    return *static_cast<SequentialWriteTransfer*>(args.backend);
}

inline const void* SeqWriteFieldAddress(const SeqWriteDescriptor& d, const SeqWriteArgs& args)
{
    return args.base != nullptr ? GetScriptFieldAddress(args, d.fieldOffset) : kSeqWriteZeros;
}

template<class T>
T SeqWriteLoad(const SeqWriteDescriptor& d, const SeqWriteArgs& args)
{
    T value;
    memcpy(&value, SeqWriteFieldAddress(d, args), sizeof(T));
    return value;
}

// The elements of the array the wrapper resolved: a null array counts 0.
inline int32_t SeqWriteArrayCount(const ScriptArrayRef& reference)
{
    return reference.array != nullptr && reference.count > 0 ? reference.count : 0;
}

// --- plain values ---------------------------------------------------------------

template<size_t kSize, bool kAlign>
void SeqWritePlainSingle(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    SequentialWriteTransfer& transfer = SeqWriter(args);
    transfer.GetCachedWriter().Write(SeqWriteFieldAddress(d, args), kSize);
    if constexpr (kAlign)
        transfer.Align();
}

// The column-major matrix as 16 floats row by row (e00, e01, ... e33).
void SeqWriteMatrixFrom(CachedBlockWriter& cache, const void* source)
{
    float matrix[16];
    memcpy(matrix, source, sizeof(matrix));
    float rows[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            rows[row * 4 + column] = matrix[column * 4 + row];
    cache.Write(rows, sizeof(rows));
}

void SeqWriteMatrixSingle(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    SeqWriteMatrixFrom(SeqWriter(args).GetCachedWriter(), SeqWriteFieldAddress(d, args));
}

enum SeqWriteArrayKind
{
    kSeqWriteArrayRaw,
    kSeqWriteArrayMatrix,
    kSeqWriteArrayAlignEach
};

template<size_t kSize, int kKind>
void SeqWritePlainArray(const SeqWriteDescriptor&, SeqWriteArgs& args)
{
    SequentialWriteTransfer& transfer = SeqWriter(args);
    CachedBlockWriter& cache = transfer.GetCachedWriter();
    const ScriptArrayRef& reference = *args.arrayRef;
    const int32_t count = SeqWriteArrayCount(reference);
    cache.Write(count);
    const char* data = count > 0 ? static_cast<const char*>(ScriptingArrayElementAddress(reference.array, 0, kSize)) : nullptr;
    if constexpr (kKind == kSeqWriteArrayMatrix)
    {
        for (int32_t i = 0; i < count; ++i)
            SeqWriteMatrixFrom(cache, data + i * kSize);
    }
    else if constexpr (kKind == kSeqWriteArrayAlignEach)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            cache.Write(data + i * kSize, kSize);
            transfer.Align();
        }
    }
    else if (count > 0)
    {
        cache.WriteLarge(data, static_cast<uint64_t>(count) * kSize);
    }
    transfer.Align();
}

// Fixed-size buffers: as many elements as the buffer's struct holds.
template<size_t kSize>
void SeqWriteFixedBuffer(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    SequentialWriteTransfer& transfer = SeqWriter(args);
    CachedBlockWriter& cache = transfer.GetCachedWriter();
    const int32_t valueSize = ScriptingClassGetValueSize(d.valueClass);
    const int32_t count = valueSize > 0 ? valueSize / static_cast<int32_t>(kSize) : 0;
    cache.Write(count);
    if (args.base != nullptr)
    {
        if (count > 0)
            cache.WriteLarge(GetScriptFieldAddress(args, d.fieldOffset), static_cast<uint64_t>(count) * kSize);
    }
    else
    {
        for (int32_t i = 0; i < count; ++i)
            cache.Write(kSeqWriteZeros, kSize);
    }
    transfer.Align();
}

// --- strings ----------------------------------------------------------------------

void SeqWriteString(SequentialWriteTransfer& transfer, ScriptingStringPtr string)
{
    CachedBlockWriter& cache = transfer.GetCachedWriter();
    if (string == nullptr)
    {
        const int32_t empty = 0;
        cache.Write(empty);
        transfer.Align();
        return;
    }
    const std::string utf8 = ScriptingStringToUtf8(string);
    const int32_t length = static_cast<int32_t>(utf8.size());
    cache.Write(length);
    if (length > 0)
        cache.WriteLarge(utf8.data(), utf8.size());
    transfer.Align();
}

void SeqWriteStringSingle(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    SeqWriteString(SeqWriter(args), SeqWriteLoad<ScriptingStringPtr>(d, args));
}

void SeqWriteStringArray(const SeqWriteDescriptor&, SeqWriteArgs& args)
{
    SequentialWriteTransfer& transfer = SeqWriter(args);
    const ScriptArrayRef& reference = *args.arrayRef;
    const int32_t count = SeqWriteArrayCount(reference);
    transfer.GetCachedWriter().Write(count);
    for (int32_t i = 0; i < count; ++i)
        SeqWriteString(transfer, static_cast<ScriptingStringPtr>(ScriptingArrayGetObject(reference.array, i)));
    transfer.Align();
}

// --- engine reference types -----------------------------------------------------------

template<class T>
T SeqWriteDefaultEngineValue()
{
    if constexpr (std::is_same_v<T, RectOffset>)
        return RectOffset{0, 0, 0, 0};
    else
        return T();
}

template<class T>
void SeqWriteEngineValue(SequentialWriteTransfer& transfer, T& value)
{
    if constexpr (std::is_same_v<T, RectOffset>)
        WriteRectOffsetSequential(transfer, value);
    else if constexpr (std::is_same_v<T, GUIStyle>)
        WriteGUIStyleSequential(transfer, value);
    else
        value.Transfer(transfer);
}

template<class T>
void SeqWriteEngineSingle(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    T value = SeqWriteDefaultEngineValue<T>();
    if (args.base != nullptr)
    {
        // A null field receives a new default object, which is then written.
        void* address = GetScriptFieldAddress(args, d.fieldOffset);
        ScriptingObjectPtr object;
        memcpy(&object, address, sizeof(object));
        CopyScriptValueToNative(object, d.valueClass, value);
        memcpy(address, &object, sizeof(object));
    }
    SeqWriteEngineValue(SeqWriter(args), value);
}

template<class T>
void SeqWriteEngineArray(const SeqWriteDescriptor&, SeqWriteArgs& args)
{
    SequentialWriteTransfer& transfer = SeqWriter(args);
    const ScriptArrayRef& reference = *args.arrayRef;
    const int32_t count = SeqWriteArrayCount(reference);
    dynamic_array<T> values(kMemTempAlloc);
    CopyScriptArrayToNative(count > 0 ? reference.array : nullptr, values);
    transfer.GetCachedWriter().Write(count);
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(values.size()); ++i)
        SeqWriteEngineValue(transfer, values[i]);
    transfer.Align();
}

// --- engine objects -------------------------------------------------------------------

inline int32_t SeqWriteInstanceIDOf(ScriptingObjectPtr object)
{
    return object != nullptr ? ScriptingObjectGetInstanceID(object) : 0;
}

void SeqWriteEngineObjectSingle(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    const int32_t instanceID = SeqWriteInstanceIDOf(SeqWriteLoad<ScriptingObjectPtr>(d, args));
    SeqWriteReferenceID(SeqWriter(args), instanceID, d.fieldName, "PPtr<Object>");
}

void SeqWriteEngineObjectArray(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    SequentialWriteTransfer& transfer = SeqWriter(args);
    const ScriptArrayRef& reference = *args.arrayRef;
    const int32_t count = SeqWriteArrayCount(reference);
    dynamic_array<int32_t> instanceIDs(kMemTempAlloc);
    instanceIDs.resize_uninitialized(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        instanceIDs[i] = SeqWriteInstanceIDOf(ScriptingArrayGetObject(reference.array, i));
    transfer.GetCachedWriter().Write(count);
    for (int32_t i = 0; i < count; ++i)
        SeqWriteReferenceID(transfer, instanceIDs[i], d.fieldName, "PPtr<Object>");
    transfer.Align();
}

// --- nested classes, arrays, callbacks --------------------------------------------------

void SeqWriteNestedSingle(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    ScriptFieldTransferArgs nested = GetOrCreateNestedScriptObject(d, args);
    // Without an object the children write zeros: the stream keeps its shape.
    RunScriptFieldCommands(group, args.backend, nested);
}

void SeqWriteNestedArray(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    ScriptArrayRef reference = *args.arrayRef;
    reference.count = SeqWriteArrayCount(reference);
    SeqWriter(args).GetCachedWriter().Write(reference.count);
    ScriptArrayElementIterator elements;
    elements.Init(reference, d.valueClass, group);
    while (elements.Next())
        RunScriptFieldCommands(elements.childCursor, args.backend, elements.elementArgs);
}

void SeqWriteArrayWrapper(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    // A null array or list is written as empty; the field stays null.
    ScriptArrayRef reference = {nullptr, 0};
    if (args.base != nullptr)
    {
        ScriptArrayAccessor accessor;
        accessor.Init(args, d);
        reference = accessor.Get();
    }
    ScriptArrayRef* outer = args.arrayRef;
    args.arrayRef = &reference;
    d.elementOperation(d, args);
    args.arrayRef = outer;
}

void SeqWriteSerializationCallback(const SeqWriteDescriptor& d, SeqWriteArgs& args)
{
    if (!d.before)
        return;  // OnAfterDeserialize never runs on writing
    if (SeqWriter(args).GetFlags() & kTransferNoScriptSerializationCallbacks)
        return;
    InvokeScriptSerializationCallback(d, args);
}

// --- the table ----------------------------------------------------------------------------

template<size_t kSize>
ScriptFieldTypeRow SeqWriteValueRow(ScriptingClassPtr klass)
{
    return MakeScriptFieldTypeRow(klass, &SeqWritePlainSingle<kSize, false>, &SeqWritePlainArray<kSize, kSeqWriteArrayRaw>, nullptr);
}

template<size_t kSize, bool kAlign>
ScriptFieldTypeRow SeqWriteNumberRow(ScriptingClassPtr klass, uint32_t metaFlags = 0)
{
    return MakeScriptFieldTypeRow(klass, &SeqWritePlainSingle<kSize, kAlign>, &SeqWritePlainArray<kSize, kSeqWriteArrayRaw>,
                       &SeqWriteFixedBuffer<kSize>, metaFlags);
}

template<class T>
ScriptFieldTypeRow SeqWriteEngineRow(ScriptingClassPtr klass, uint8_t marker = 0)
{
    return MakeScriptFieldTypeRow(klass, &SeqWriteEngineSingle<T>, &SeqWriteEngineArray<T>, nullptr, 0, marker);
}
}  // namespace

void RegisterSequentialWriteScriptCallbacks(ScriptFieldCallbackTable& table)
{
    table.Reset();
    ScriptingImagePtr corlib = ScriptingGetCorlib();
    auto system = [corlib](const char* name) { return ScriptingImageClassFromName(corlib, "System", name); };
    CoreScriptingClasses empty = {};
    const CoreScriptingClasses* coreTable = GetCoreScriptingClasses();
    const CoreScriptingClasses& core = coreTable != nullptr ? *coreTable : empty;

    table.AddLoadedRow(SeqWriteNumberRow<4, false>(system("Int32")));
    // A boolean is the one byte that holds it.
    table.AddLoadedRow(SeqWriteNumberRow<1, true>(system("Boolean"), kScriptFieldBoolMetaFlag));
    table.AddLoadedRow(SeqWriteNumberRow<4, false>(system("Single")));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("String"), &SeqWriteStringSingle, &SeqWriteStringArray, nullptr));
    table.AddLoadedRow(SeqWriteValueRow<12>(core.vector3));
    table.AddLoadedRow(SeqWriteValueRow<12>(core.vector3Int));
    table.AddLoadedRow(SeqWriteValueRow<8>(core.vector2));
    table.AddLoadedRow(SeqWriteValueRow<8>(core.vector2Int));
    table.AddLoadedRow(SeqWriteValueRow<16>(core.quaternion));
    table.AddLoadedRow(SeqWriteValueRow<16>(core.color));
    table.AddLoadedRow(SeqWriteValueRow<24>(core.bounds));
    table.AddLoadedRow(SeqWriteValueRow<24>(core.boundsInt));
    table.AddLoadedRow(SeqWriteNumberRow<1, true>(system("Byte")));
    table.AddLoadedRow(SeqWriteNumberRow<2, true>(system("Int16")));
    table.AddLoadedRow(SeqWriteNumberRow<8, false>(system("Int64")));
    table.AddLoadedRow(SeqWriteNumberRow<2, true>(system("Char"), kScriptFieldCharMetaFlag));
    table.AddLoadedRow(SeqWriteValueRow<16>(core.vector4));
    table.AddLoadedRow(SeqWriteValueRow<16>(core.rect));
    table.AddLoadedRow(SeqWriteValueRow<16>(core.rectInt));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.matrix4x4, &SeqWriteMatrixSingle, &SeqWritePlainArray<64, kSeqWriteArrayMatrix>, nullptr));
    table.AddLoadedRow(SeqWriteValueRow<4>(core.color32));
    table.AddLoadedRow(SeqWriteValueRow<4>(core.layerMask));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.propertyName, &SeqWritePlainSingle<4, true>, &SeqWritePlainArray<4, kSeqWriteArrayAlignEach>, nullptr));
    table.AddLoadedRow(SeqWriteEngineRow<AnimationCurve>(core.animationCurve));
    table.AddLoadedRow(SeqWriteEngineRow<Gradient>(core.gradient));
    table.AddLoadedRow(SeqWriteEngineRow<RectOffset>(core.rectOffset));
    table.AddLoadedRow(SeqWriteNumberRow<1, true>(system("SByte")));
    table.AddLoadedRow(SeqWriteNumberRow<2, true>(system("UInt16")));
    table.AddLoadedRow(SeqWriteNumberRow<4, false>(system("UInt32")));
    table.AddLoadedRow(SeqWriteNumberRow<8, false>(system("UInt64")));
    table.AddLoadedRow(SeqWriteNumberRow<8, false>(system("Double")));
    if (IIMGUI* imgui = GetIMGUIInterface())
        table.AddLoadedRow(SeqWriteEngineRow<GUIStyle>(imgui->GetGUIStyleClass(), 1));

    table.serializationCallback = &SeqWriteSerializationCallback;
    table.arrayWrapper = &SeqWriteArrayWrapper;
    table.nestedClassRow = MakeScriptFieldTypeRow(nullptr, &SeqWriteNestedSingle, &SeqWriteNestedArray, nullptr);
    table.engineObjectRow = MakeScriptFieldTypeRow(core.object, &SeqWriteEngineObjectSingle, &SeqWriteEngineObjectArray, nullptr, 0, 1);
}
