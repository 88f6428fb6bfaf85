#include "Runtime/Scripting/Serialization/ScriptFieldTypeTreeRead.h"

#include <cstring>
#include <type_traits>
#include <utility>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Interfaces/IMGUIModule.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/StorageValueTypes.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Scripting/Serialization/ScriptFieldEngineTypes.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

namespace
{
typedef ScriptFieldDescriptor TtrDescriptor;
typedef ScriptFieldTransferArgs TtrArgs;

constexpr int32_t kTtrAnyStoredType = 1;
const char kTtrAnyReference[] = "PPtr<$>";

inline TypeTreeReadTransfer& TtrReader(const TtrArgs& args)
{
    return *static_cast<TypeTreeReadTransfer*>(args.backend);
}

inline void* TtrFieldAddress(const TtrDescriptor& d, const TtrArgs& args)
{
    return GetScriptFieldAddress(args, d.fieldOffset);
}

// The stored "id" of a property name, under a node typed "string".
struct TtrPropertyName
{
    int32_t id = 0;
    static const char* GetTypeString() { return CommonString::kString; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(id, "id");
    }
};

// Elements of arrays of offsets and styles, read by their own readers.
struct TtrRectOffsetElement
{
    RectOffset value{0, 0, 0, 0};
    static const char* GetTypeString() { return "RectOffset"; }
    void Transfer(TypeTreeReadTransfer& transfer) { ReadRectOffsetTypeTree(transfer, value); }
};
struct TtrGUIStyleElement
{
    GUIStyle value;
    static const char* GetTypeString() { return "GUIStyle"; }
    void Transfer(TypeTreeReadTransfer& transfer) { ReadGUIStyleTypeTree(transfer, value); }
};

// One stored reference as an element of a vector.
struct TtrReferenceElement
{
    int32_t instanceID = 0;
    static const char* GetTypeString() { return kTtrAnyReference; }
    void Transfer(TypeTreeReadTransfer& transfer)
    {
        SerializedPPtrFields fields{kTtrAnyReference};
        fields.Transfer(transfer);
        if ((transfer.GetFlags() & kTransferFromSerializedFile) != 0)
            LocalFileIdentifierToInstanceID(LocalIdentifier{fields.m_FileID, fields.m_PathID}, instanceID);
        else
            instanceID = fields.m_FileID;
    }
};

template<class T>
const char* TtrTypeName()
{
    if constexpr (serialize_traits::kFloatComponents<T> != 0)
        return serialize_traits::FloatVectorTypeName<T>();
    else
        return T::GetTypeString();
}

// The stored "vector" `name` into `values` (any stored type accepted; the
// elements by the rules of TypeTreeReadTransfer). False when the field is
// absent or its read ended the read: then the field must stay as it was.
template<class T>
bool TtrReadVector(TypeTreeReadTransfer& transfer, const char* name, dynamic_array<T>& values)
{
    ConversionFunction conversion = nullptr;
    const int result = transfer.BeginTransfer(name, CommonString::kVector, &conversion, kTtrAnyStoredType);
    if (result == 0)
        return false;
    transfer.ReadActiveField(values, result);
    transfer.EndTransfer();
    return !transfer.DidReadPastEnd();
}

// A string node: found as "string" into `text`; another stored type is
// converted when it can be and otherwise gives an empty text. False when the
// field is absent (or the read ended).
bool TtrReadString(TypeTreeReadTransfer& transfer, const char* name, core::string& text)
{
    ConversionFunction conversion = nullptr;
    const int result = transfer.BeginTransfer(name, CommonString::kString, &conversion, 0);
    if (result == 0)
        return false;
    core::string value;
    if (result > 0)
        transfer.ReadActiveField(value, result);
    else if (conversion != nullptr)
        conversion(&value, transfer);
    transfer.EndTransfer();
    if (transfer.DidReadPastEnd())
        return false;
    text = std::move(value);
    return true;
}

// A member that is an engine value type, taken whatever its stored type.
template<class T>
void TtrReadValueMember(TypeTreeReadTransfer& transfer, const char* name, T& value)
{
    ConversionFunction conversion = nullptr;
    const int result = transfer.BeginTransfer(name, TtrTypeName<T>(), &conversion, kTtrAnyStoredType);
    if (result == 0)
        return;
    transfer.ReadActiveField(value, result);
    transfer.EndTransfer();
}

// --- plain numbers ----------------------------------------------------------------

template<class T>
void TtrPlainSingle(const TtrDescriptor& d, TtrArgs& args)
{
    if (args.base == nullptr)
        return;
    void* address = TtrFieldAddress(d, args);
    T value;
    memcpy(&value, address, sizeof(T));
    TtrReader(args).Transfer(value, d.fieldName);
    memcpy(address, &value, sizeof(T));
}

void TtrBoolSingle(const TtrDescriptor& d, TtrArgs& args)
{
    if (args.base == nullptr)
        return;
    void* address = TtrFieldAddress(d, args);
    uint8_t value;
    memcpy(&value, address, 1);
    TtrReader(args).Transfer(value, d.fieldName);
    value = value != 0 ? 1 : 0;
    memcpy(address, &value, 1);
}

template<class T, bool kBool>
void TtrPlainArray(const TtrDescriptor& d, TtrArgs& args)
{
    dynamic_array<T> values(kMemTempAlloc);
    if (!TtrReadVector(TtrReader(args), d.fieldName, values))
        return;
    ScriptArrayRef& reference = *args.arrayRef;
    const int32_t count = static_cast<int32_t>(values.size());
    ResizeScriptArray(reference, d.valueClass, count);
    if (reference.array == nullptr || count == 0)
        return;
    char* data = static_cast<char*>(ScriptingArrayElementAddress(reference.array, 0, sizeof(T)));
    memcpy(data, values.data(), values.size() * sizeof(T));
    if constexpr (kBool)
        for (int32_t i = 0; i < count; ++i)
            data[i] = data[i] != 0 ? 1 : 0;
}

template<class T, bool kBool>
void TtrFixedBuffer(const TtrDescriptor& d, TtrArgs& args)
{
    dynamic_array<T> values(kMemTempAlloc);
    if (args.base == nullptr || !TtrReadVector(TtrReader(args), d.fieldName, values))
        return;
    const int32_t room = ScriptingClassGetValueSize(d.valueClass) / static_cast<int32_t>(sizeof(T));
    const int32_t count = static_cast<int32_t>(values.size());
    const int32_t taken = count < room ? count : (room > 0 ? room : 0);
    if (taken <= 0)
        return;
    if constexpr (kBool)
        for (int32_t i = 0; i < taken; ++i)
            values[i] = values[i] != 0 ? 1 : 0;
    memcpy(TtrFieldAddress(d, args), values.data(), static_cast<size_t>(taken) * sizeof(T));
}

// --- strings -----------------------------------------------------------------------

void TtrStringSingle(const TtrDescriptor& d, TtrArgs& args)
{
    if (args.base == nullptr)
        return;
    core::string text;
    if (!TtrReadString(TtrReader(args), d.fieldName, text))
        return;
    ScriptingStringPtr string = ScriptingStringNewWithLength(text.c_str(), text.size());
    memcpy(TtrFieldAddress(d, args), &string, sizeof(string));
}

void TtrStringArray(const TtrDescriptor& d, TtrArgs& args)
{
    dynamic_array<core::string> texts(kMemTempAlloc);
    if (!TtrReadVector(TtrReader(args), d.fieldName, texts))
        return;
    EngineStringsToScriptStringArray(*args.arrayRef, d.valueClass, texts);
}

// --- engine value types ----------------------------------------------------------------

// `Native` has the layout of the script struct: the field is read in place
// through a native copy.
template<class Native>
void TtrValueSingle(const TtrDescriptor& d, TtrArgs& args)
{
    if (args.base == nullptr)
        return;
    void* address = TtrFieldAddress(d, args);
    Native value;
    memcpy(static_cast<void*>(&value), address, sizeof(Native));
    TtrReadValueMember(TtrReader(args), d.fieldName, value);
    memcpy(address, static_cast<const void*>(&value), sizeof(Native));
}

template<class Native>
void TtrValueArray(const TtrDescriptor& d, TtrArgs& args)
{
    TtrPlainArray<Native, false>(d, args);
}

// --- engine reference types -------------------------------------------------------------

template<class T>
struct TtrEngineValue
{
    typedef T Native;
    typedef T Element;
    static T Default() { return T(); }
    static void Read(TypeTreeReadTransfer& transfer, T& value) { value.Transfer(transfer); }
    static const T& FromElement(const T& element) { return element; }
};
template<>
struct TtrEngineValue<RectOffset>
{
    typedef RectOffset Native;
    typedef TtrRectOffsetElement Element;
    static RectOffset Default() { return RectOffset{0, 0, 0, 0}; }
    static void Read(TypeTreeReadTransfer& transfer, RectOffset& value) { ReadRectOffsetTypeTree(transfer, value); }
    static const RectOffset& FromElement(const Element& element) { return element.value; }
};
template<>
struct TtrEngineValue<GUIStyle>
{
    typedef GUIStyle Native;
    typedef TtrGUIStyleElement Element;
    static GUIStyle Default() { return GUIStyle(); }
    static void Read(TypeTreeReadTransfer& transfer, GUIStyle& value) { ReadGUIStyleTypeTree(transfer, value); }
    static const GUIStyle& FromElement(const Element& element) { return element.value; }
};

template<class T>
void TtrEngineFixLoaded(T& value)
{
    if constexpr (std::is_same_v<T, Gradient>)
        value.ClampLoadedKeyCounts();
    else
        (void)value;
}

template<class T>
const char* TtrEngineTypeName()
{
    if constexpr (std::is_same_v<T, RectOffset>)
        return "RectOffset";
    else if constexpr (std::is_same_v<T, GUIStyle>)
        return "GUIStyle";
    else
        return T::GetTypeString();
}

template<class T>
void TtrEngineSingle(const TtrDescriptor& d, TtrArgs& args)
{
    if (args.base == nullptr)
        return;
    TypeTreeReadTransfer& transfer = TtrReader(args);
    T value = TtrEngineValue<T>::Default();
    ConversionFunction conversion = nullptr;
    const int result = transfer.BeginTransfer(d.fieldName, TtrEngineTypeName<T>(), &conversion, kTtrAnyStoredType);
    if (result == 0)
        return;  // absent: the field is left untouched, null included
    TtrEngineValue<T>::Read(transfer, value);
    transfer.EndTransfer();
    if (transfer.DidReadPastEnd())
        return;
    TtrEngineFixLoaded(value);
    // The whole temporary is copied: members missing from the stored node
    // take the defaults, not the field's previous values.
    void* address = TtrFieldAddress(d, args);
    ScriptingObjectPtr object;
    memcpy(&object, address, sizeof(object));
    CopyScriptValueFromNative(object, d.valueClass, value);
    memcpy(address, &object, sizeof(object));
    if constexpr (std::is_same_v<T, GUIStyle>)
        InvokeGUIStyleInternalOnAfterDeserialize(object);
}

template<class T>
void TtrEngineArray(const TtrDescriptor& d, TtrArgs& args)
{
    typedef typename TtrEngineValue<T>::Element Element;
    dynamic_array<Element> elements(kMemTempAlloc);
    if (!TtrReadVector(TtrReader(args), d.fieldName, elements))
        return;
    dynamic_array<T> values(kMemTempAlloc);
    values.reserve(elements.size());
    for (const Element& element : elements)
    {
        values.push_back(TtrEngineValue<T>::FromElement(element));
        TtrEngineFixLoaded(values.back());
    }
    ScriptArrayRef& reference = *args.arrayRef;
    CopyScriptArrayFromNative(reference, d.valueClass, values);
    if constexpr (std::is_same_v<T, GUIStyle>)
        if (reference.array != nullptr)
            for (int32_t i = 0; i < reference.count; ++i)
                InvokeGUIStyleInternalOnAfterDeserialize(ScriptingArrayGetObject(reference.array, i));
}

// --- engine objects -----------------------------------------------------------------------

void TtrEngineObjectSingle(const TtrDescriptor& d, TtrArgs& args)
{
    if (args.base == nullptr)
        return;
    TypeTreeReadTransfer& transfer = TtrReader(args);
    int32_t instanceID = 0;
    if (!ReadInstanceIDReferenceTypeTree(transfer, d.fieldName, instanceID) || transfer.DidReadPastEnd())
        return;  // absent: keeps its value
    ScriptingObjectPtr object = ScriptObjectFromInstanceIDOfClass(instanceID, d.valueClass, transfer.GetFlags());
    memcpy(TtrFieldAddress(d, args), &object, sizeof(object));
}

void TtrEngineObjectArray(const TtrDescriptor& d, TtrArgs& args)
{
    TypeTreeReadTransfer& transfer = TtrReader(args);
    dynamic_array<TtrReferenceElement> references(kMemTempAlloc);
    if (!TtrReadVector(transfer, d.fieldName, references))
        return;
    ScriptArrayRef& reference = *args.arrayRef;
    const int32_t count = static_cast<int32_t>(references.size());
    ResizeScriptArray(reference, d.valueClass, count);
    if (reference.array == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
        ScriptingArraySetObject(reference.array, i,
                                ScriptObjectFromInstanceIDOfClass(references[i].instanceID, d.valueClass, transfer.GetFlags()));
}

// --- nested classes, arrays, callbacks ---------------------------------------------------

void TtrNestedSingle(const TtrDescriptor& d, TtrArgs& args)
{
    // Made first: a class-typed nested field is never null afterwards,
    // whether or not it was stored.
    ScriptFieldTransferArgs nested = GetOrCreateNestedScriptObject(d, args);
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    TypeTreeReadTransfer& transfer = TtrReader(args);
    ConversionFunction conversion = nullptr;
    // The class's name is the requested type of the node holding its
    // fields, so the renames registered for the class apply to them.
    const int result = transfer.BeginTransfer(d.fieldName, d.typeName != nullptr ? d.typeName : "", &conversion, kTtrAnyStoredType);
    if (result == 0)
        return;
    if (nested.base != nullptr)
        RunScriptFieldCommands(group, args.backend, nested);
    transfer.EndTransfer();
}

void TtrNestedArray(const TtrDescriptor& d, TtrArgs& args)
{
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    TypeTreeReadTransfer& transfer = TtrReader(args);
    const char* className = d.valueClass != nullptr ? ScriptingClassGetName(d.valueClass) : nullptr;
    const char* elementType = className != nullptr ? className : "Generic Code";
    ConversionFunction conversion = nullptr;
    const int result = transfer.BeginTransfer(d.fieldName, d.elementClassName != nullptr ? d.elementClassName : elementType,
                                              &conversion, kTtrAnyStoredType);
    if (result == 0)
        return;
    int32_t count = 0;
    // The stored count is checked against the bytes left before the managed
    // array is sized by it.
    if (transfer.BeginArrayTransfer(CommonString::kArray, CommonString::kArray, count) != 0)
    {
        ScriptArrayRef& reference = *args.arrayRef;
        ResizeScriptArray(reference, d.valueClass, count);
        ScriptArrayElementIterator elements;
        elements.Init(reference, d.valueClass, group);
        // Elements of a fixed stored size are found by stepping (the reader
        // computes element i's position from the first); others are found
        // one after the other from a cached position.
        for (int32_t index = 0; elements.Next() && !transfer.DidReadPastEnd(); ++index)
        {
            transfer.SetArrayElementIndex(index);
            const int found = transfer.BeginTransfer(CommonString::kData, elementType, &conversion, kTtrAnyStoredType);
            if (found == 0)
                break;
            RunScriptFieldCommands(elements.childCursor, args.backend, elements.elementArgs);
            transfer.EndTransfer();
        }
        transfer.EndArrayTransfer();
    }
    transfer.EndTransfer();
}

void TtrArrayWrapper(const TtrDescriptor& d, TtrArgs& args)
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

void TtrSerializationCallback(const TtrDescriptor& d, TtrArgs& args)
{
    if (d.before)
        return;  // OnBeforeSerialize never runs on reading
    if (TtrReader(args).GetFlags() & kTransferNoScriptSerializationCallbacks)
        return;
    InvokeScriptSerializationCallback(d, args);
}

// --- the table -----------------------------------------------------------------------------

template<class T>
ScriptFieldTypeRow TtrNumberRow(ScriptingClassPtr klass, uint32_t metaFlags = 0)
{
    return MakeScriptFieldTypeRow(klass, &TtrPlainSingle<T>, &TtrPlainArray<T, false>, &TtrFixedBuffer<T, false>, metaFlags);
}

ScriptFieldTypeRow TtrBoolRow(ScriptingClassPtr klass, uint32_t metaFlags)
{
    return MakeScriptFieldTypeRow(klass, &TtrBoolSingle, &TtrPlainArray<uint8_t, true>, &TtrFixedBuffer<uint8_t, true>, metaFlags);
}

template<class Native>
ScriptFieldTypeRow TtrValueRow(ScriptingClassPtr klass)
{
    return MakeScriptFieldTypeRow(klass, &TtrValueSingle<Native>, &TtrValueArray<Native>, nullptr);
}

template<class T>
ScriptFieldTypeRow TtrEngineRow(ScriptingClassPtr klass, uint8_t marker = 0)
{
    return MakeScriptFieldTypeRow(klass, &TtrEngineSingle<T>, &TtrEngineArray<T>, nullptr, 0, marker);
}

// The script structs' layouts are the native ones.
static_assert(sizeof(Vector3f) == 12 && sizeof(int3_storage) == 12 && sizeof(Vector2f) == 8 && sizeof(int2_storage) == 8 &&
                  sizeof(Quaternionf) == 16 && sizeof(ColorRGBAf) == 16 && sizeof(AABB) == 24 && sizeof(BoundsInt) == 24 &&
                  sizeof(Vector4f) == 16 && sizeof(Rectf) == 16 && sizeof(RectInt) == 16 && sizeof(Matrix4x4f) == 64 &&
                  sizeof(ColorRGBA32) == 4 && sizeof(BitField) == 4 && sizeof(TtrPropertyName) == 4,
              "script value types are read in place through their native forms");
}  // namespace

// --- the readers others call ---------------------------------------------------------------

bool ReadInstanceIDReferenceTypeTree(TypeTreeReadTransfer& transfer, const char* name, int32_t& instanceID)
{
    ConversionFunction conversion = nullptr;
    // Any stored reference type: an engine class ("PPtr<GameObject>") or a
    // script class ("PPtr<$Pitcher>") alike.
    const int result = transfer.BeginTransfer(name, kTtrAnyReference, &conversion, kTtrAnyStoredType);
    if (result == 0)
        return false;
    TtrReferenceElement element;
    element.Transfer(transfer);
    transfer.EndTransfer();
    instanceID = element.instanceID;
    return true;
}

void ReadRectOffsetTypeTree(TypeTreeReadTransfer& transfer, RectOffset& value)
{
    transfer.Transfer(value.left, "m_Left");
    transfer.Transfer(value.right, "m_Right");
    transfer.Transfer(value.top, "m_Top");
    transfer.Transfer(value.bottom, "m_Bottom");
}

void ReadGUIStyleTypeTree(TypeTreeReadTransfer& transfer, GUIStyle& value)
{
    static const char* const kStates[] = {"m_Normal", "m_Hover", "m_Active", "m_Focused",
                                          "m_OnNormal", "m_OnHover", "m_OnActive", "m_OnFocused"};
    static const char* const kOffsets[] = {"m_Border", "m_Margin", "m_Padding", "m_Overflow"};
    TtrReadString(transfer, "m_Name", value.name);
    for (int i = 0; i < 8; ++i)
    {
        ConversionFunction conversion = nullptr;
        if (transfer.BeginTransfer(kStates[i], "GUIStyleState", &conversion, kTtrAnyStoredType) == 0)
            continue;
        ReadInstanceIDReferenceTypeTree(transfer, "m_Background", value.states[i].background);
        TtrReadValueMember(transfer, "m_TextColor", value.states[i].textColor);
        transfer.EndTransfer();
    }
    RectOffset* const offsets[] = {&value.border, &value.margin, &value.padding, &value.overflow};
    for (int i = 0; i < 4; ++i)
    {
        ConversionFunction conversion = nullptr;
        if (transfer.BeginTransfer(kOffsets[i], "RectOffset", &conversion, kTtrAnyStoredType) == 0)
            continue;
        ReadRectOffsetTypeTree(transfer, *offsets[i]);
        transfer.EndTransfer();
    }
    ReadInstanceIDReferenceTypeTree(transfer, "m_Font", value.font);
    transfer.Transfer(value.fontSize, "m_FontSize");
    transfer.Transfer(value.fontStyle, "m_FontStyle");
    transfer.Transfer(value.alignment, "m_Alignment");
    transfer.Transfer(value.wordWrap, "m_WordWrap");
    transfer.Transfer(value.richText, "m_RichText");
    transfer.Transfer(value.textClipping, "m_TextClipping");
    transfer.Transfer(value.imagePosition, "m_ImagePosition");
    TtrReadValueMember(transfer, "m_ContentOffset", value.contentOffset);
    transfer.Transfer(value.fixedWidth, "m_FixedWidth");
    transfer.Transfer(value.fixedHeight, "m_FixedHeight");
    transfer.Transfer(value.stretchWidth, "m_StretchWidth");
    transfer.Transfer(value.stretchHeight, "m_StretchHeight");
}

void RegisterTypeTreeReadScriptCallbacks(ScriptFieldCallbackTable& table)
{
    table.Reset();
    ScriptingImagePtr corlib = ScriptingGetCorlib();
    auto system = [corlib](const char* name) { return ScriptingImageClassFromName(corlib, "System", name); };
    CoreScriptingClasses empty = {};
    const CoreScriptingClasses* coreTable = GetCoreScriptingClasses();
    const CoreScriptingClasses& core = coreTable != nullptr ? *coreTable : empty;

    table.AddLoadedRow(TtrNumberRow<int32_t>(system("Int32")));
    table.AddLoadedRow(TtrBoolRow(system("Boolean"), kScriptFieldBoolMetaFlag));
    table.AddLoadedRow(TtrNumberRow<float>(system("Single")));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("String"), &TtrStringSingle, &TtrStringArray, nullptr));
    table.AddLoadedRow(TtrValueRow<Vector3f>(core.vector3));
    table.AddLoadedRow(TtrValueRow<int3_storage>(core.vector3Int));
    table.AddLoadedRow(TtrValueRow<Vector2f>(core.vector2));
    table.AddLoadedRow(TtrValueRow<int2_storage>(core.vector2Int));
    table.AddLoadedRow(TtrValueRow<Quaternionf>(core.quaternion));
    table.AddLoadedRow(TtrValueRow<ColorRGBAf>(core.color));
    table.AddLoadedRow(TtrValueRow<AABB>(core.bounds));
    table.AddLoadedRow(TtrValueRow<BoundsInt>(core.boundsInt));
    table.AddLoadedRow(TtrNumberRow<uint8_t>(system("Byte")));
    table.AddLoadedRow(TtrNumberRow<int16_t>(system("Int16")));
    table.AddLoadedRow(TtrNumberRow<int64_t>(system("Int64")));
    table.AddLoadedRow(TtrNumberRow<uint16_t>(system("Char"), kScriptFieldCharMetaFlag));
    table.AddLoadedRow(TtrValueRow<Vector4f>(core.vector4));
    table.AddLoadedRow(TtrValueRow<Rectf>(core.rect));
    table.AddLoadedRow(TtrValueRow<RectInt>(core.rectInt));
    table.AddLoadedRow(TtrValueRow<Matrix4x4f>(core.matrix4x4));
    table.AddLoadedRow(TtrValueRow<ColorRGBA32>(core.color32));
    table.AddLoadedRow(TtrValueRow<BitField>(core.layerMask));
    table.AddLoadedRow(TtrValueRow<TtrPropertyName>(core.propertyName));
    table.AddLoadedRow(TtrEngineRow<AnimationCurve>(core.animationCurve));
    table.AddLoadedRow(TtrEngineRow<Gradient>(core.gradient));
    table.AddLoadedRow(TtrEngineRow<RectOffset>(core.rectOffset));
    table.AddLoadedRow(TtrNumberRow<int8_t>(system("SByte")));
    table.AddLoadedRow(TtrNumberRow<uint16_t>(system("UInt16")));
    table.AddLoadedRow(TtrNumberRow<uint32_t>(system("UInt32")));
    table.AddLoadedRow(TtrNumberRow<uint64_t>(system("UInt64")));
    table.AddLoadedRow(TtrNumberRow<double>(system("Double")));
    if (IIMGUI* imgui = GetIMGUIInterface())
        table.AddLoadedRow(TtrEngineRow<GUIStyle>(imgui->GetGUIStyleClass(), 1));

    table.serializationCallback = &TtrSerializationCallback;
    table.arrayWrapper = &TtrArrayWrapper;
    table.nestedClassRow = MakeScriptFieldTypeRow(nullptr, &TtrNestedSingle, &TtrNestedArray, nullptr);
    table.engineObjectRow = MakeScriptFieldTypeRow(core.object, &TtrEngineObjectSingle, &TtrEngineObjectArray, nullptr, 0, 1);
}
