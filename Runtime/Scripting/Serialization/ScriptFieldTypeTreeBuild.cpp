#include "Runtime/Scripting/Serialization/ScriptFieldTypeTreeBuild.h"

#include <string>
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Interfaces/IMGUIModule.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

namespace
{
typedef ScriptFieldDescriptor TtbDescriptor;
typedef ScriptFieldTransferArgs TtbArgs;
// Describes one value: the node `name` at `address` (null for a temporary:
// no byte offset) with the given meta flags, and its children.
typedef void (*TtbDescribe)(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags);

constexpr int32_t kTtbColorComponentMeta = kHideInEditorMask;
constexpr int32_t kTtbBitFieldMeta = 0x400000 | kHideInEditorMask;

inline TypeTreeBuildTransfer& TtbTree(const TtbArgs& args)
{
    return *static_cast<TypeTreeBuildTransfer*>(args.backend);
}

inline const char* TtbFieldAddress(const TtbDescriptor& d, const TtbArgs& args)
{
    return args.base != nullptr ? static_cast<const char*>(GetScriptFieldAddress(args, d.fieldOffset)) : nullptr;
}

inline const char* TtbOffset(const char* address, int offset)
{
    return address != nullptr ? address + offset : nullptr;
}

void TtbLeaf(TypeTreeBuildTransfer& tree, const char* name, const char* type, const void* address, int32_t metaFlags, int32_t size)
{
    tree.BeginTransfer(name, type, address, metaFlags);
    tree.SetByteSize(size);
    tree.EndTransfer();
}

// --- value shapes ---------------------------------------------------------------

template<const char* const* kType, int32_t kSize>
void TtbBasic(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    TtbLeaf(tree, name, *kType, address, metaFlags, kSize);
}

// A node of `count` 4-byte components of one type.
void TtbComponents(TypeTreeBuildTransfer& tree, const char* name, const char* type, const char* address, int32_t metaFlags,
                   int16_t version, const char* componentType, const char* const* names, int count, int32_t componentMeta)
{
    tree.BeginTransfer(name, type, address, metaFlags);
    if (version != 0)
        tree.SetVersion(version);
    for (int i = 0; i < count; ++i)
        TtbLeaf(tree, names[i], componentType, TtbOffset(address, i * 4), componentMeta, 4);
    tree.EndTransfer();
}

const char* const kTtbXYZW[] = {"x", "y", "z", "w"};
const char* const kTtbRGBA[] = {"r", "g", "b", "a"};
const char* const kTtbRectNames[] = {"x", "y", "width", "height"};
const char* const kTtbOffsetNames[] = {"m_Left", "m_Right", "m_Top", "m_Bottom"};
const char* const kTtbMatrixNames[] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
                                       "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};

template<int kCount>
void TtbFloatVector(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    const char* type = kCount == 2 ? CommonString::kVector2f : kCount == 3 ? CommonString::kVector3f : CommonString::kVector4f;
    TtbComponents(tree, name, type, address, metaFlags | kTransferFloatVectorMetaFlag, 0, CommonString::kFloat, kTtbXYZW, kCount, 0);
}

void TtbQuaternion(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    TtbComponents(tree, name, CommonString::kQuaternionf, address, metaFlags | kTransferFloatVectorMetaFlag, 0, CommonString::kFloat,
                  kTtbXYZW, 4, 0);
}

template<int kCount>
void TtbIntVector(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    TtbComponents(tree, name, kCount == 2 ? "int2_storage" : "int3_storage", address, metaFlags | kTransferFloatVectorMetaFlag, 0,
                  CommonString::kInt, kTtbXYZW, kCount, 0);
}

void TtbFloatColor(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    TtbComponents(tree, name, CommonString::kColorRGBA, address, metaFlags | kTransferFloatVectorMetaFlag, 0, CommonString::kFloat,
                  kTtbRGBA, 4, kTtbColorComponentMeta);
}

void TtbBounds(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    tree.BeginTransfer(name, "AABB", address, metaFlags);
    TtbFloatVector<3>(tree, "m_Center", address, 0);
    TtbFloatVector<3>(tree, "m_Extent", TtbOffset(address, 12), 0);
    tree.EndTransfer();
}

void TtbBoundsInt(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    tree.BeginTransfer(name, "BoundsInt", address, metaFlags);
    TtbIntVector<3>(tree, "m_Position", address, 0);
    TtbIntVector<3>(tree, "m_Size", TtbOffset(address, 12), 0);
    tree.EndTransfer();
}

void TtbRect(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    TtbComponents(tree, name, CommonString::kRectf, address, metaFlags, 2, CommonString::kFloat, kTtbRectNames, 4, 0);
}

void TtbRectInt(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    TtbComponents(tree, name, CommonString::kRectInt, address, metaFlags, 0, CommonString::kInt, kTtbRectNames, 4, 0);
}

void TtbMatrix(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    // Stored row by row from the column-major matrix: e<row><column> lies at
    // column * 4 + row.
    tree.BeginTransfer(name, "Matrix4x4f", address, metaFlags);
    for (int i = 0; i < 16; ++i)
    {
        const int row = i / 4;
        const int column = i % 4;
        TtbLeaf(tree, kTtbMatrixNames[i], CommonString::kFloat, TtbOffset(address, (column * 4 + row) * 4), 0, 4);
    }
    tree.EndTransfer();
}

void TtbColor32(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    const char* const names[] = {"rgba"};
    TtbComponents(tree, name, CommonString::kColorRGBA, address, metaFlags, 2, CommonString::kUnsignedInt, names, 1,
                  kTtbColorComponentMeta);
}

void TtbLayerMask(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    const char* const names[] = {"m_Bits"};
    TtbComponents(tree, name, "BitField", address, metaFlags, 2, CommonString::kUnsignedInt, names, 1, kTtbBitFieldMeta);
}

void TtbPropertyName(TypeTreeBuildTransfer& tree, const char* name, const char* address, int32_t metaFlags)
{
    tree.BeginTransfer(name, CommonString::kString, address, metaFlags);
    TtbLeaf(tree, "id", CommonString::kInt, address, 0, 4);
    tree.Align();
    tree.EndTransfer();
}

void TtbString(TypeTreeBuildTransfer& tree, const char* name, const char*, int32_t metaFlags)
{
    tree.TransferString(nullptr, name, metaFlags);
}

void TtbRectOffset(TypeTreeBuildTransfer& tree, const char* name, const char*, int32_t metaFlags)
{
    TtbComponents(tree, name, "RectOffset", nullptr, metaFlags, 0, CommonString::kInt, kTtbOffsetNames, 4, 0);
}

void TtbCurve(TypeTreeBuildTransfer& tree, const char* name, const char*, int32_t metaFlags)
{
    // The default curve: no keys and its default wrap settings; only the
    // shape is described, which is the same for every curve.
    static const char* const kKeyNames[] = {"time", "value", "inSlope", "outSlope", "weightedMode", "inWeight", "outWeight"};
    tree.BeginTransfer(name, "AnimationCurve", nullptr, metaFlags);
    tree.SetVersion(2);
    tree.BeginTransfer("m_Curve", CommonString::kVector, nullptr, kHideInEditorMask);
    tree.BeginArrayTransfer(CommonString::kArray, CommonString::kArray, nullptr, 0);
    tree.BeginTransfer(CommonString::kData, "Keyframe", nullptr, 0);
    tree.SetVersion(3);
    for (int i = 0; i < 7; ++i)
        TtbLeaf(tree, kKeyNames[i], i == 4 ? CommonString::kInt : CommonString::kFloat, nullptr, 0, 4);
    tree.EndTransfer();
    tree.EndArrayTransfer();
    tree.Align();
    tree.EndTransfer();
    TtbLeaf(tree, "m_PreInfinity", CommonString::kInt, nullptr, kHideInEditorMask, 4);
    TtbLeaf(tree, "m_PostInfinity", CommonString::kInt, nullptr, kHideInEditorMask, 4);
    TtbLeaf(tree, "m_RotationOrder", CommonString::kInt, nullptr, kHideInEditorMask, 4);
    tree.EndTransfer();
}

void TtbGradient(TypeTreeBuildTransfer& tree, const char* name, const char*, int32_t metaFlags)
{
    static const char* const kKeys[] = {"key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7"};
    static const char* const kColorTimes[] = {"ctime0", "ctime1", "ctime2", "ctime3", "ctime4", "ctime5", "ctime6", "ctime7"};
    static const char* const kAlphaTimes[] = {"atime0", "atime1", "atime2", "atime3", "atime4", "atime5", "atime6", "atime7"};
    tree.BeginTransfer(name, "Gradient", nullptr, metaFlags);
    tree.SetVersion(2);
    for (const char* key : kKeys)
        TtbFloatColor(tree, key, nullptr, kHideInEditorMask);
    for (const char* time : kColorTimes)
        TtbLeaf(tree, time, CommonString::kUInt16, nullptr, kHideInEditorMask, 2);
    for (const char* time : kAlphaTimes)
        TtbLeaf(tree, time, CommonString::kUInt16, nullptr, kHideInEditorMask, 2);
    TtbLeaf(tree, "m_Mode", CommonString::kInt, nullptr, 0, 4);
    TtbLeaf(tree, "m_NumColorKeys", CommonString::kUInt8, nullptr, 0, 1);
    TtbLeaf(tree, "m_NumAlphaKeys", CommonString::kUInt8, nullptr, 0, 1);
    tree.Align();
    tree.EndTransfer();
}

// An object reference: "m_FileID" and "m_PathID" under `type`.
void TtbReference(TypeTreeBuildTransfer& tree, const char* name, const char* type, int32_t metaFlags)
{
    int32_t instanceID = 0;
    TransferInstanceIDReference(tree, instanceID, name, type, metaFlags);
}

void TtbGUIStyle(TypeTreeBuildTransfer& tree, const char* name, const char*, int32_t metaFlags)
{
    static const char* const kStates[] = {"m_Normal", "m_Hover", "m_Active", "m_Focused",
                                          "m_OnNormal", "m_OnHover", "m_OnActive", "m_OnFocused"};
    tree.BeginTransfer(name, "GUIStyle", nullptr, metaFlags);
    tree.TransferString(nullptr, "m_Name", 0);
    tree.Align();
    for (const char* state : kStates)
    {
        tree.BeginTransfer(state, "GUIStyleState", nullptr, 0);
        TtbReference(tree, "m_Background", "PPtr<Texture2D>", 0);
        TtbFloatColor(tree, "m_TextColor", nullptr, 0);
        tree.EndTransfer();
    }
    TtbRectOffset(tree, "m_Border", nullptr, 0);
    TtbRectOffset(tree, "m_Margin", nullptr, 0);
    TtbRectOffset(tree, "m_Padding", nullptr, 0);
    TtbRectOffset(tree, "m_Overflow", nullptr, 0);
    TtbReference(tree, "m_Font", "PPtr<Font>", 0);
    TtbLeaf(tree, "m_FontSize", CommonString::kInt, nullptr, 0, 4);
    TtbLeaf(tree, "m_FontStyle", CommonString::kInt, nullptr, 0, 4);
    TtbLeaf(tree, "m_Alignment", CommonString::kInt, nullptr, 0, 4);
    TtbLeaf(tree, "m_WordWrap", CommonString::kBool, nullptr, 0, 1);
    TtbLeaf(tree, "m_RichText", CommonString::kBool, nullptr, 0, 1);
    tree.Align();
    TtbLeaf(tree, "m_TextClipping", CommonString::kInt, nullptr, 0, 4);
    TtbLeaf(tree, "m_ImagePosition", CommonString::kInt, nullptr, 0, 4);
    TtbFloatVector<2>(tree, "m_ContentOffset", nullptr, 0);
    TtbLeaf(tree, "m_FixedWidth", CommonString::kFloat, nullptr, 0, 4);
    TtbLeaf(tree, "m_FixedHeight", CommonString::kFloat, nullptr, 0, 4);
    TtbLeaf(tree, "m_StretchWidth", CommonString::kBool, nullptr, 0, 1);
    TtbLeaf(tree, "m_StretchHeight", CommonString::kBool, nullptr, 0, 1);
    tree.Align();
    tree.EndTransfer();
}

// --- operations ----------------------------------------------------------------------

template<TtbDescribe kDescribe, bool kAlign>
void TtbSingle(const TtbDescriptor& d, TtbArgs& args)
{
    TypeTreeBuildTransfer& tree = TtbTree(args);
    kDescribe(tree, d.fieldName, TtbFieldAddress(d, args), static_cast<int32_t>(d.metaFlags));
    if constexpr (kAlign)
        tree.Align();
}

// The array shape: "vector" > "Array" ("size", then one element as "data"),
// aligned after the array; 1- and 2-byte elements align once more after the
// "vector". Also the shape of a fixed buffer.
template<TtbDescribe kDescribe, bool kSmall>
void TtbArray(const TtbDescriptor& d, TtbArgs& args)
{
    TypeTreeBuildTransfer& tree = TtbTree(args);
    tree.BeginTransfer(d.fieldName, CommonString::kVector, nullptr, static_cast<int32_t>(d.metaFlags));
    tree.BeginArrayTransfer(CommonString::kArray, CommonString::kArray, nullptr, 0);
    kDescribe(tree, CommonString::kData, nullptr, 0);
    tree.EndArrayTransfer();
    tree.Align();
    tree.EndTransfer();
    if constexpr (kSmall)
        tree.Align();
}

// "PPtr<$" + class name + ">", in a string that grows with the name.
std::string TtbReferenceTypeName(ScriptingClassPtr klass)
{
    const char* className = klass != nullptr ? ScriptingClassGetName(klass) : nullptr;
    std::string type = "PPtr<$";
    type += className != nullptr ? className : "";
    type += '>';
    return type;
}

void TtbEngineObjectSingle(const TtbDescriptor& d, TtbArgs& args)
{
    const std::string type = TtbReferenceTypeName(d.valueClass);
    TtbReference(TtbTree(args), d.fieldName, type.c_str(), static_cast<int32_t>(d.metaFlags));
}

void TtbEngineObjectArray(const TtbDescriptor& d, TtbArgs& args)
{
    TypeTreeBuildTransfer& tree = TtbTree(args);
    const std::string type = TtbReferenceTypeName(d.valueClass);
    tree.BeginTransfer(d.fieldName, CommonString::kVector, nullptr, static_cast<int32_t>(d.metaFlags));
    tree.BeginArrayTransfer(CommonString::kArray, CommonString::kArray, nullptr, 0);
    TtbReference(tree, CommonString::kData, type.c_str(), 0);
    tree.EndArrayTransfer();
    tree.EndTransfer();
}

void TtbNestedSingle(const TtbDescriptor& d, TtbArgs& args)
{
    TypeTreeBuildTransfer& tree = TtbTree(args);
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    tree.BeginTransfer(d.fieldName, d.typeName != nullptr ? d.typeName : "", nullptr, static_cast<int32_t>(d.metaFlags));
    // A struct is described in place; a null reference-typed field gets its
    // new default instance; without an owner, a struct is described from a
    // new unstored value and a class from no object at all.
    ScriptFieldTransferArgs nested = GetOrCreateNestedScriptObject(d, args);
    RunScriptFieldCommands(group, args.backend, nested);
    tree.EndTransfer();
}

void TtbNestedArray(const TtbDescriptor& d, TtbArgs& args)
{
    TypeTreeBuildTransfer& tree = TtbTree(args);
    ScriptFieldCursor group = TakeScriptFieldChildCommands(*args.cursor, d.childCount);
    const char* className = d.valueClass != nullptr ? ScriptingClassGetName(d.valueClass) : nullptr;
    const char* dataType = className != nullptr ? className : "Generic Code";
    const char* outerType = d.elementClassName != nullptr ? d.elementClassName : dataType;
    tree.BeginTransfer(d.fieldName, outerType, nullptr, static_cast<int32_t>(d.metaFlags));
    tree.BeginArrayTransfer(CommonString::kArray, CommonString::kArray, nullptr, 0);
    tree.BeginTransfer(CommonString::kData, dataType, nullptr, 0);
    ScriptFieldTransferArgs element = {1, nullptr, d.valueClass, -1, nullptr, nullptr, nullptr};
    RunScriptFieldCommands(group, args.backend, element);
    tree.EndTransfer();
    tree.EndArrayTransfer();
    tree.EndTransfer();
}

void TtbArrayWrapper(const TtbDescriptor& d, TtbArgs& args)
{
    // The shape of an array does not depend on its contents: nothing is
    // resolved, and nothing is created for a null array or list.
    ScriptArrayRef reference = {nullptr, -1};
    ScriptArrayRef* outer = args.arrayRef;
    args.arrayRef = &reference;
    d.elementOperation(d, args);
    args.arrayRef = outer;
}

// Serialization-callback commands always carry the before or the after
// flag: nothing runs and nothing is described during a build.
void TtbSerializationCallback(const TtbDescriptor& d, TtbArgs& args)
{
    if (d.before || d.after)
        return;
    InvokeScriptSerializationCallback(d, args);
}

// --- the table ----------------------------------------------------------------------------

// A row of plain numbers: its single value, arrays and fixed buffers.
template<TtbDescribe kDescribe, bool kSmall>
ScriptFieldTypeRow TtbNumberRow(ScriptingClassPtr klass, uint32_t metaFlags = 0)
{
    return MakeScriptFieldTypeRow(klass, &TtbSingle<kDescribe, kSmall>, &TtbArray<kDescribe, kSmall>, &TtbArray<kDescribe, kSmall>, metaFlags);
}

template<TtbDescribe kDescribe>
ScriptFieldTypeRow TtbValueRow(ScriptingClassPtr klass, uint8_t marker = 0)
{
    return MakeScriptFieldTypeRow(klass, &TtbSingle<kDescribe, false>, &TtbArray<kDescribe, false>, nullptr, 0, marker);
}

}  // namespace

void RegisterTypeTreeBuildScriptCallbacks(ScriptFieldCallbackTable& table)
{
    table.Reset();
    ScriptingImagePtr corlib = ScriptingGetCorlib();
    auto system = [corlib](const char* name) { return ScriptingImageClassFromName(corlib, "System", name); };
    CoreScriptingClasses empty = {};
    const CoreScriptingClasses* coreTable = GetCoreScriptingClasses();
    const CoreScriptingClasses& core = coreTable != nullptr ? *coreTable : empty;

    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kInt, 4>, false>(system("Int32")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kUInt8, 1>, true>(system("Boolean"), kScriptFieldBoolMetaFlag));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kFloat, 4>, false>(system("Single")));
    table.AddLoadedRow(MakeScriptFieldTypeRow(system("String"), &TtbSingle<&TtbString, false>, &TtbArray<&TtbString, false>, nullptr));
    table.AddLoadedRow(TtbValueRow<&TtbFloatVector<3>>(core.vector3));
    table.AddLoadedRow(TtbValueRow<&TtbIntVector<3>>(core.vector3Int));
    table.AddLoadedRow(TtbValueRow<&TtbFloatVector<2>>(core.vector2));
    table.AddLoadedRow(TtbValueRow<&TtbIntVector<2>>(core.vector2Int));
    table.AddLoadedRow(TtbValueRow<&TtbQuaternion>(core.quaternion));
    table.AddLoadedRow(TtbValueRow<&TtbFloatColor>(core.color));
    table.AddLoadedRow(TtbValueRow<&TtbBounds>(core.bounds));
    table.AddLoadedRow(TtbValueRow<&TtbBoundsInt>(core.boundsInt));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kUInt8, 1>, true>(system("Byte")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kSInt16, 2>, true>(system("Int16")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kSInt64, 8>, false>(system("Int64")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kUInt16, 2>, true>(system("Char"), kScriptFieldCharMetaFlag));
    table.AddLoadedRow(TtbValueRow<&TtbFloatVector<4>>(core.vector4));
    table.AddLoadedRow(TtbValueRow<&TtbRect>(core.rect));
    table.AddLoadedRow(TtbValueRow<&TtbRectInt>(core.rectInt));
    table.AddLoadedRow(TtbValueRow<&TtbMatrix>(core.matrix4x4));
    table.AddLoadedRow(TtbValueRow<&TtbColor32>(core.color32));
    table.AddLoadedRow(TtbValueRow<&TtbLayerMask>(core.layerMask));
    table.AddLoadedRow(TtbValueRow<&TtbPropertyName>(core.propertyName));
    table.AddLoadedRow(TtbValueRow<&TtbCurve>(core.animationCurve));
    table.AddLoadedRow(TtbValueRow<&TtbGradient>(core.gradient));
    table.AddLoadedRow(TtbValueRow<&TtbRectOffset>(core.rectOffset));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kSInt8, 1>, true>(system("SByte")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kUInt16, 2>, true>(system("UInt16")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kUnsignedInt, 4>, false>(system("UInt32")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kUInt64, 8>, false>(system("UInt64")));
    table.AddLoadedRow(TtbNumberRow<&TtbBasic<&CommonString::kDouble, 8>, false>(system("Double")));
    if (IIMGUI* imgui = GetIMGUIInterface())
        table.AddLoadedRow(TtbValueRow<&TtbGUIStyle>(imgui->GetGUIStyleClass(), 1));

    table.serializationCallback = &TtbSerializationCallback;
    table.arrayWrapper = &TtbArrayWrapper;
    table.nestedClassRow = MakeScriptFieldTypeRow(nullptr, &TtbNestedSingle, &TtbNestedArray, nullptr);
    table.engineObjectRow = MakeScriptFieldTypeRow(core.object, &TtbEngineObjectSingle, &TtbEngineObjectArray, nullptr, 0, 1);
}
