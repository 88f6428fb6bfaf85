#include "Runtime/Scripting/Serialization/ScriptFieldSequentialRead.h"

#include <cstdio>
#include <cstring>
#include <type_traits>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Interfaces/IMGUIModule.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Scripting/Serialization/ScriptFieldEngineTypes.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

namespace
{
typedef ScriptFieldDescriptor SeqReadDescriptor;
typedef ScriptFieldTransferArgs SeqReadArgs;

inline SequentialReadTransfer& SeqReader(const SeqReadArgs& args)
{
    return *static_cast<SequentialReadTransfer*>(args.backend);
}

inline void* SeqFieldAddress(const SeqReadDescriptor& d, const SeqReadArgs& args)
{
    return GetScriptFieldAddress(args, d.fieldOffset);
}

// A stored count is believed only when the bytes left can hold `count`
// elements of at least `minimumSize` bytes; otherwise one error and nothing
// is read or allocated for it.
bool SeqReadCountFits(SequentialReadTransfer& transfer, int32_t count, uint64_t minimumSize, const SeqReadDescriptor& d)
{
    const uint64_t left = transfer.GetCachedReader().GetBytesLeftInRange();
    if (count >= 0 && static_cast<uint64_t>(count) * minimumSize <= left)
        return true;
    char message[512];
    snprintf(message, sizeof(message),
             "Invalid stored count %d for script field '%s' (%llu bytes left); the field keeps its value",
             count, d.fieldName != nullptr ? d.fieldName : "", static_cast<unsigned long long>(left));
    ErrorString(message);
    return false;
}

int32_t SeqReadCount(SequentialReadTransfer& transfer)
{
    int32_t count = 0;
    transfer.GetCachedReader().Read(count);
    return count;
}

// --- plain values ---------------------------------------------------------------

template<size_t kSize, bool kAlign>
void SeqReadPlainSingle(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    transfer.GetCachedReader().Read(SeqFieldAddress(d, args), kSize);
    if constexpr (kAlign)
        transfer.Align();
}

// Booleans are stored as one byte; any non-zero byte reads as true.
void SeqReadBoolSingle(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    uint8_t byte = 0;
    transfer.GetCachedReader().Read(byte);
    const uint8_t value = byte != 0 ? 1 : 0;
    memcpy(SeqFieldAddress(d, args), &value, 1);
    transfer.Align();
}

// 16 floats row by row (e00, e01, ... e33) into the column-major matrix.
void SeqReadMatrixInto(SequentialReadTransfer& transfer, float* matrix)
{
    float rows[16];
    transfer.GetCachedReader().Read(rows, sizeof(rows));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix[column * 4 + row] = rows[row * 4 + column];
}

void SeqReadMatrixSingle(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    float matrix[16];
    SeqReadMatrixInto(SeqReader(args), matrix);
    memcpy(SeqFieldAddress(d, args), matrix, sizeof(matrix));
}

// Arrays of plain values: the count, the elements as raw bytes straight
// into the (kept or new) managed array, alignment.
enum SeqReadArrayKind
{
    kSeqReadArrayRaw,
    kSeqReadArrayBool,
    kSeqReadArrayMatrix,
    kSeqReadArrayAlignEach
};

template<size_t kSize, int kKind, bool kAlignAgain>
void SeqReadPlainArray(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    CachedBlockReader& cache = transfer.GetCachedReader();
    const int32_t count = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, count, kSize, d))
        return;
    ScriptArrayRef& reference = *args.arrayRef;
    ResizeScriptArray(reference, d.valueClass, count);
    if (reference.array == nullptr)
        return;
    char* data = count > 0 ? static_cast<char*>(ScriptingArrayElementAddress(reference.array, 0, kSize)) : nullptr;
    if constexpr (kKind == kSeqReadArrayMatrix)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            float matrix[16];
            SeqReadMatrixInto(transfer, matrix);
            memcpy(data + i * kSize, matrix, sizeof(matrix));
        }
    }
    else if constexpr (kKind == kSeqReadArrayAlignEach)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            cache.Read(data + i * kSize, kSize);
            transfer.Align();
        }
    }
    else if (count > 0)
    {
        cache.ReadLarge(data, static_cast<uint64_t>(count) * kSize);
        if constexpr (kKind == kSeqReadArrayBool)
            for (int32_t i = 0; i < count; ++i)
                data[i] = data[i] != 0 ? 1 : 0;
    }
    transfer.Align();
    if constexpr (kAlignAgain)
        transfer.Align();
}

// Fixed-size buffers in structs: a stored array of which as many elements as
// the buffer holds are taken (the rest are skipped; missing ones leave the
// buffer's old contents).
template<size_t kSize, bool kBool>
void SeqReadFixedBuffer(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    CachedBlockReader& cache = transfer.GetCachedReader();
    const int32_t count = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, count, kSize, d))
        return;
    const int32_t room = ScriptingClassGetValueSize(d.valueClass) / static_cast<int32_t>(kSize);
    const int32_t taken = count < room ? count : (room > 0 ? room : 0);
    char* buffer = static_cast<char*>(SeqFieldAddress(d, args));
    if (taken > 0)
        cache.ReadLarge(buffer, static_cast<uint64_t>(taken) * kSize);
    if constexpr (kBool)
        for (int32_t i = 0; i < taken; ++i)
            buffer[i] = buffer[i] != 0 ? 1 : 0;
    if (count > taken)
        cache.Skip(static_cast<uint64_t>(count - taken) * kSize);
    transfer.Align();
    if constexpr (kSize < 4)
        transfer.Align();
}

// --- strings ----------------------------------------------------------------------

// One stored string into `text` (zero-terminated; a zero byte inside ends
// the managed string). False for a bad length, with nothing read.
bool SeqReadStringText(SequentialReadTransfer& transfer, const SeqReadDescriptor& d, dynamic_array<char>& text)
{
    const int32_t length = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, length, 1, d))
        return false;
    text.resize_uninitialized(static_cast<size_t>(length) + 1);
    if (length > 0)
        transfer.GetCachedReader().ReadLarge(text.data(), static_cast<uint64_t>(length));
    text[static_cast<size_t>(length)] = '\0';
    transfer.Align();
    return true;
}

void SeqReadStringSingle(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    CachedBlockReader& cache = transfer.GetCachedReader();
    const int32_t length = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, length, 1, d))
        return;
    ScriptingStringPtr string;
    char small[256];
    if (length < static_cast<int32_t>(sizeof(small)))
    {
        // Most stored strings are short: no temporary allocation for them.
        if (length > 0)
            cache.ReadLarge(small, static_cast<uint64_t>(length));
        small[length] = '\0';
        string = ScriptingStringNew(small);
    }
    else
    {
        dynamic_array<char> text(kMemTempAlloc);
        text.resize_uninitialized(static_cast<size_t>(length) + 1);
        cache.ReadLarge(text.data(), static_cast<uint64_t>(length));
        text[static_cast<size_t>(length)] = '\0';
        string = ScriptingStringNew(text.data());
    }
    transfer.Align();
    memcpy(SeqFieldAddress(d, args), &string, sizeof(string));
}

void SeqReadStringArray(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    const int32_t count = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, count, 4, d))
        return;
    // Every string is read before the array changes, so that a bad length
    // inside leaves the field as it was.
    dynamic_array<char> texts(kMemTempAlloc);
    dynamic_array<uint32_t> starts(kMemTempAlloc);
    starts.resize_uninitialized(static_cast<size_t>(count));
    dynamic_array<char> text(kMemTempAlloc);
    for (int32_t i = 0; i < count; ++i)
    {
        if (!SeqReadStringText(transfer, d, text))
            return;
        starts[i] = static_cast<uint32_t>(texts.size());
        for (char c : text)
            texts.push_back(c);
    }
    transfer.Align();
    ScriptArrayRef& reference = *args.arrayRef;
    ResizeScriptArray(reference, d.valueClass, count);
    if (reference.array == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
        ScriptingArraySetObject(reference.array, i, ScriptingStringNew(texts.data() + starts[i]));
}

// --- engine reference types ---------------------------------------------------------

template<class T>
void SeqReadEngineValue(SequentialReadTransfer& transfer, T& value)
{
    if constexpr (std::is_same_v<T, RectOffset>)
        ReadRectOffsetSequential(transfer, value);
    else if constexpr (std::is_same_v<T, GUIStyle>)
        ReadGUIStyleSequential(transfer, value);
    else
        value.Transfer(transfer);
    if constexpr (std::is_same_v<T, Gradient>)
        value.ClampLoadedKeyCounts();  // stored key counts are outside data
}

// The fewest bytes one stored value takes (bounds the count of an array).
template<class T>
constexpr uint64_t SeqReadEngineValueMinimumSize()
{
    if constexpr (std::is_same_v<T, RectOffset>)
        return 16;
    else if constexpr (std::is_same_v<T, GUIStyle>)
        return 4 + 8 * (12 + 16) + 4 * 16 + 12 + 3 * 4 + 4 + 2 * 4 + 8 + 8 + 4;
    else if constexpr (std::is_same_v<T, Gradient>)
        return 8 * 16 + 16 * 2 + 4 + 2;
    else
        return 16;  // a curve: its key count and three integers
}

template<class T>
T SeqReadDefaultEngineValue()
{
    if constexpr (std::is_same_v<T, RectOffset>)
        return RectOffset{0, 0, 0, 0};
    else
        return T();
}

template<class T>
void SeqReadEngineSingle(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    T value = SeqReadDefaultEngineValue<T>();
    SeqReadEngineValue(SeqReader(args), value);
    if (args.base == nullptr)
        return;
    ScriptingObjectPtr object;
    void* address = SeqFieldAddress(d, args);
    memcpy(&object, address, sizeof(object));
    CopyScriptValueFromNative(object, d.valueClass, value);
    memcpy(address, &object, sizeof(object));
    if constexpr (std::is_same_v<T, GUIStyle>)
        InvokeGUIStyleInternalOnAfterDeserialize(object);
}

template<class T>
void SeqReadEngineArray(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    const int32_t count = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, count, SeqReadEngineValueMinimumSize<T>(), d))
        return;
    dynamic_array<T> values(kMemTempAlloc);
    values.resize_initialized(static_cast<size_t>(count), SeqReadDefaultEngineValue<T>());
    for (T& value : values)
        SeqReadEngineValue(transfer, value);
    transfer.Align();
    ScriptArrayRef& reference = *args.arrayRef;
    CopyScriptArrayFromNative(reference, d.valueClass, values);
    if constexpr (std::is_same_v<T, GUIStyle>)
        if (reference.array != nullptr)
            for (int32_t i = 0; i < reference.count; ++i)
                InvokeGUIStyleInternalOnAfterDeserialize(ScriptingArrayGetObject(reference.array, i));
}

// --- engine objects -------------------------------------------------------------------

int32_t SeqReadReference(SequentialReadTransfer& transfer)
{
    CachedBlockReader& cache = transfer.GetCachedReader();
    int32_t fileID = 0;
    int64_t pathID = 0;
    cache.Read(fileID);
    cache.Read(pathID);
    if ((transfer.GetFlags() & kTransferFromSerializedFile) == 0)
        return fileID;
    int32_t instanceID = 0;
    LocalFileIdentifierToInstanceID(LocalIdentifier{fileID, pathID}, instanceID);
    return instanceID;
}

void SeqReadEngineObjectSingle(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    const int32_t instanceID = SeqReadReference(transfer);
    ScriptingObjectPtr object = ScriptObjectFromInstanceIDOfClass(instanceID, d.valueClass, transfer.GetFlags());
    memcpy(SeqFieldAddress(d, args), &object, sizeof(object));
}

void SeqReadEngineObjectArray(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    SequentialReadTransfer& transfer = SeqReader(args);
    const int32_t count = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, count, 12, d))
        return;
    dynamic_array<int32_t> instanceIDs(kMemTempAlloc);
    instanceIDs.resize_uninitialized(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        instanceIDs[i] = SeqReadReference(transfer);
    transfer.Align();
    ScriptArrayRef& reference = *args.arrayRef;
    ResizeScriptArray(reference, d.valueClass, count);
    if (reference.array == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
        ScriptingArraySetObject(reference.array, i, ScriptObjectFromInstanceIDOfClass(instanceIDs[i], d.valueClass, transfer.GetFlags()));
}

// --- nested classes, arrays, callbacks --------------------------------------------------

void SeqReadNestedSingle(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    ScriptFieldTransferArgs nested = GetOrCreateNestedScriptObject(d, args);
    if (nested.base == nullptr)
        return;  // no object could be made: nothing to read into
    RunScriptFieldCommands(group, args.backend, nested);
}

void SeqReadNestedArray(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    SequentialReadTransfer& transfer = SeqReader(args);
    const int32_t count = SeqReadCount(transfer);
    if (!SeqReadCountFits(transfer, count, 1, d))
        return;
    ScriptArrayRef& reference = *args.arrayRef;
    ResizeScriptArray(reference, d.valueClass, count);
    ScriptArrayElementIterator elements;
    elements.Init(reference, d.valueClass, group);
    while (elements.Next())
        RunScriptFieldCommands(elements.childCursor, args.backend, elements.elementArgs);
}

void SeqReadArrayWrapper(const SeqReadDescriptor& d, SeqReadArgs& args)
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
    if (reference.count != -1)
        accessor.Set(reference);
}

void SeqReadSerializationCallback(const SeqReadDescriptor& d, SeqReadArgs& args)
{
    if (d.before)
        return;  // OnBeforeSerialize never runs on reading
    if (SeqReader(args).GetFlags() & kTransferNoScriptSerializationCallbacks)
        return;
    InvokeScriptSerializationCallback(d, args);
}

}  // namespace

void RegisterSequentialReadScriptCallbacks(ScriptFieldCallbackTable& table)
{
    table.Reset();
    ScriptingImagePtr corlib = ScriptingGetCorlib();
    auto system = [corlib](const char* name) { return ScriptingImageClassFromName(corlib, "System", name); };
    CoreScriptingClasses empty = {};
    const CoreScriptingClasses* coreTable = GetCoreScriptingClasses();
    const CoreScriptingClasses& core = coreTable != nullptr ? *coreTable : empty;

    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Int32"), &SeqReadPlainSingle<4, false>, &SeqReadPlainArray<4, kSeqReadArrayRaw, false>,
                                    &SeqReadFixedBuffer<4, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Boolean"), &SeqReadBoolSingle, &SeqReadPlainArray<1, kSeqReadArrayBool, true>,
                                    &SeqReadFixedBuffer<1, true>, kScriptFieldBoolMetaFlag));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Single"), &SeqReadPlainSingle<4, false>, &SeqReadPlainArray<4, kSeqReadArrayRaw, false>,
                                    &SeqReadFixedBuffer<4, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("String"), &SeqReadStringSingle, &SeqReadStringArray, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.vector3, &SeqReadPlainSingle<12, false>, &SeqReadPlainArray<12, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.vector3Int, &SeqReadPlainSingle<12, false>, &SeqReadPlainArray<12, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.vector2, &SeqReadPlainSingle<8, false>, &SeqReadPlainArray<8, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.vector2Int, &SeqReadPlainSingle<8, false>, &SeqReadPlainArray<8, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.quaternion, &SeqReadPlainSingle<16, false>, &SeqReadPlainArray<16, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.color, &SeqReadPlainSingle<16, false>, &SeqReadPlainArray<16, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.bounds, &SeqReadPlainSingle<24, false>, &SeqReadPlainArray<24, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.boundsInt, &SeqReadPlainSingle<24, false>, &SeqReadPlainArray<24, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Byte"), &SeqReadPlainSingle<1, true>, &SeqReadPlainArray<1, kSeqReadArrayRaw, true>,
                                    &SeqReadFixedBuffer<1, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Int16"), &SeqReadPlainSingle<2, true>, &SeqReadPlainArray<2, kSeqReadArrayRaw, true>,
                                    &SeqReadFixedBuffer<2, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Int64"), &SeqReadPlainSingle<8, false>, &SeqReadPlainArray<8, kSeqReadArrayRaw, false>,
                                    &SeqReadFixedBuffer<8, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Char"), &SeqReadPlainSingle<2, true>, &SeqReadPlainArray<2, kSeqReadArrayRaw, true>,
                                    &SeqReadFixedBuffer<2, false>, kScriptFieldCharMetaFlag));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.vector4, &SeqReadPlainSingle<16, false>, &SeqReadPlainArray<16, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.rect, &SeqReadPlainSingle<16, false>, &SeqReadPlainArray<16, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.rectInt, &SeqReadPlainSingle<16, false>, &SeqReadPlainArray<16, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.matrix4x4, &SeqReadMatrixSingle, &SeqReadPlainArray<64, kSeqReadArrayMatrix, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.color32, &SeqReadPlainSingle<4, false>, &SeqReadPlainArray<4, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.layerMask, &SeqReadPlainSingle<4, false>, &SeqReadPlainArray<4, kSeqReadArrayRaw, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.propertyName, &SeqReadPlainSingle<4, true>, &SeqReadPlainArray<4, kSeqReadArrayAlignEach, false>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.animationCurve, &SeqReadEngineSingle<AnimationCurve>, &SeqReadEngineArray<AnimationCurve>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.gradient, &SeqReadEngineSingle<Gradient>, &SeqReadEngineArray<Gradient>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(core.rectOffset, &SeqReadEngineSingle<RectOffset>, &SeqReadEngineArray<RectOffset>, nullptr));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("SByte"), &SeqReadPlainSingle<1, true>, &SeqReadPlainArray<1, kSeqReadArrayRaw, true>,
                                    &SeqReadFixedBuffer<1, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("UInt16"), &SeqReadPlainSingle<2, true>, &SeqReadPlainArray<2, kSeqReadArrayRaw, true>,
                                    &SeqReadFixedBuffer<2, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("UInt32"), &SeqReadPlainSingle<4, false>, &SeqReadPlainArray<4, kSeqReadArrayRaw, false>,
                                    &SeqReadFixedBuffer<4, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("UInt64"), &SeqReadPlainSingle<8, false>, &SeqReadPlainArray<8, kSeqReadArrayRaw, false>,
                                    &SeqReadFixedBuffer<8, false>));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("Double"), &SeqReadPlainSingle<8, false>, &SeqReadPlainArray<8, kSeqReadArrayRaw, false>,
                                    &SeqReadFixedBuffer<8, false>));
    if (IIMGUI* imgui = GetIMGUIInterface())
        table.AddLoadedRow(MakeScriptFieldTypeRow(imgui->GetGUIStyleClass(), &SeqReadEngineSingle<GUIStyle>, &SeqReadEngineArray<GUIStyle>,
                                        nullptr, 0, 1));

    table.serializationCallback = &SeqReadSerializationCallback;
    table.arrayWrapper = &SeqReadArrayWrapper;
    table.nestedClassRow = MakeScriptFieldTypeRow(nullptr, &SeqReadNestedSingle, &SeqReadNestedArray, nullptr);
    table.engineObjectRow = MakeScriptFieldTypeRow(core.object, &SeqReadEngineObjectSingle, &SeqReadEngineObjectArray, nullptr, 0, 1);
}
