#pragma once
// Script classes of the script-field tests, the fuzz target and the
// benchmark: stand-ins for the engine's core module classes
// ("NuvexEngine.CoreModule.dll"), a GUI style class ("NuvexEngine.IMGUIModule.dll")
// and game classes ("ScriptFieldTest.Game.dll"). Registered by
// ScriptFieldTestClassRegistrations.h, which exactly one source of each
// executable includes. Also: helpers that build stored bytes and read them
// into a managed object, and a fixture base that installs the tables.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/Interfaces/IMGUIModule.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"

template<int N>
struct ScriptingCorlibTag;  // keys of core library classes without a C++ type

namespace ScriptFieldTest
{
inline constexpr const char* kCoreModule = "NuvexEngine.CoreModule.dll";
inline constexpr const char* kIMGUIModule = "NuvexEngine.IMGUIModule.dll";
inline constexpr const char* kGame = "ScriptFieldTest.Game.dll";

// Every call a test class records (callbacks, style post-load steps).
std::vector<std::string>& Calls();

// --- the core module ----------------------------------------------------------

namespace Engine
{
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};
class Component : public Object
{
};
class Behaviour : public Component
{
};
class CodeBehaviour : public Behaviour
{
};
class ScriptableObject : public Object
{
};
class Texture : public Object
{
};
class SerializeField : public ScriptingAttribute
{
};
class SerializePrivateVariables : public ScriptingAttribute
{
};
class ISerializationCallbackReceiver
{
public:
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;

protected:
    ~ISerializationCallbackReceiver() = default;
};

struct Vector2
{
    float x, y;
};
struct Vector3
{
    float x, y, z;
};
struct Quaternion
{
    float x, y, z, w;
};
struct Color
{
    float r, g, b, a;
};
// Column-major: m00, m10, m20, m30, m01 ...
struct Matrix4x4
{
    float m[16];
};
struct Vector3Int
{
    int32_t x, y, z;
};
struct Vector2Int
{
    int32_t x, y;
};
struct Vector4
{
    float x, y, z, w;
};
struct Bounds
{
    Vector3 center, extent;
};
struct BoundsInt
{
    Vector3Int position, size;
};
struct Rect
{
    float x, y, width, height;
};
struct RectInt
{
    int32_t x, y, width, height;
};
struct Color32
{
    uint8_t r, g, b, a;
};
struct LayerMask
{
    uint32_t mask;
};
struct PropertyName
{
    int32_t id;
};

// Wrappers of native values: the peer is the first field. Peers are kept
// in a list the tests own (the collector's heap is no root for leak checks).
class AnimationCurve : public ScriptingObject
{
public:
    void* m_Ptr;  // the peer (System.IntPtr)
    ::AnimationCurve* Peer() const { return static_cast<::AnimationCurve*>(m_Ptr); }
    void Construct();
};
class Gradient : public ScriptingObject
{
public:
    void* m_Ptr;  // the peer (System.IntPtr)
    ::Gradient* Peer() const { return static_cast<::Gradient*>(m_Ptr); }
    void Construct();
};
class RectOffset : public ScriptingObject
{
public:
    void* m_Ptr;  // the peer (System.IntPtr)
    ::RectOffset* Peer() const { return static_cast<::RectOffset*>(m_Ptr); }
    void Construct();
};
// A generic reference class the rules know by name only.
class ExposedReferenceOfTexture : public ScriptingObject
{
public:
    Texture* defaultValue;
};
class ExposedReferenceDefinition : public ScriptingObject
{
};
}  // namespace Engine

// The immediate-mode GUI's style class; its post-load step is recorded.
class TestGUIStyle : public ScriptingObject
{
public:
    void* m_Ptr;  // the peer (System.IntPtr)
    ::GUIStyle* Peer() const { return static_cast<::GUIStyle*>(m_Ptr); }
    void Construct();
    void InternalOnAfterDeserialize();
};

// Stands for the immediate-mode GUI module.
class TestIMGUIModule : public IIMGUI
{
public:
    ScriptingClassPtr GetGUIStyleClass() override;
};

// Peers made by the wrappers' constructors, freed by ReleasePeers.
void ReleasePeers();

// --- game classes -------------------------------------------------------------

namespace Game
{
class Callback : public ScriptingDelegate
{
};
class Dictionary : public ScriptingObject  // System.Collections.Generic.Dictionary`2
{
};
class Wrapper : public ScriptingObject  // a generic instance of a game class, "Wrapper`1"
{
public:
    int32_t value;
};

enum class ByteMode : uint8_t
{
    Off = 0,
    On = 7
};
enum class LongMode : int64_t
{
    Huge = 1
};

class Selection : public Engine::CodeBehaviour
{
public:
    int32_t publicInt;
    int32_t privateInt;
    int32_t privateSerialized;
    static int32_t staticInt;
    int32_t initOnly;
    int32_t notSerialized;
    int32_t dotted;  // registered as "k.Dotted"
    Dictionary* dictionary;
    Callback* callback;
    Selection* self;
    Engine::Texture* texture;
};
class SelfPlain : public ScriptingObject  // serializable
{
public:
    SelfPlain* next;
    int32_t value;
};
class SelfObject : public Engine::CodeBehaviour
{
public:
    SelfObject* other;
};
class PrivateVariables : public ScriptingObject  // [SerializePrivateVariables], serializable
{
public:
    int32_t hidden;
};
class PrivateHolder : public Engine::CodeBehaviour
{
public:
    PrivateVariables* data;
};

class BaseData : public Engine::CodeBehaviour
{
public:
    int32_t first;
};
class DerivedData : public BaseData
{
public:
    int32_t second;
};

class Enums : public Engine::CodeBehaviour
{
public:
    ByteMode small;
    LongMode big;
};

class Plain : public ScriptingObject  // serializable, no references
{
public:
    int32_t value;
};
class Referencing : public ScriptingObject  // serializable, holds a reference
{
public:
    Engine::Texture* texture;
};
struct FixedInts  // the struct of a fixed buffer of four ints
{
    int32_t FixedElementField;
    int32_t rest[3];
};
struct FixedHolder
{
    FixedInts buffer;  // [FixedBuffer]
};
class ReferencesOnly : public Engine::CodeBehaviour
{
public:
    int32_t number;
    Engine::Texture* texture;
    Plain* plain;
    Referencing* referencing;
    FixedHolder fixedHolder;
    Engine::ExposedReferenceOfTexture* exposed;
    Wrapper* wrapper;
};

class WithCallbacks : public ScriptingObject, public Engine::ISerializationCallbackReceiver  // serializable
{
public:
    int32_t value;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;
};
class OuterCallbacks : public Engine::CodeBehaviour, public Engine::ISerializationCallbackReceiver
{
public:
    WithCallbacks* inner;
    int32_t value;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;
};

// A chain of nine distinct nested classes.
template<int N>
class Link : public ScriptingObject
{
public:
    int32_t value;
    Link<N + 1>* next;
};
template<>
class Link<9> : public ScriptingObject
{
public:
    int32_t value;
};
class ChainRoot : public Engine::CodeBehaviour
{
public:
    Link<0>* root;
};

struct Point  // serializable struct
{
    int32_t x;
    int32_t y;
};
class Item : public ScriptingObject  // serializable
{
public:
    int32_t id;
    ScriptingStringPtr label;
};
class Collections : public Engine::CodeBehaviour
{
public:
    ScriptingArrayOf<int32_t>* ints;
    ScriptingListOf<int32_t>* intList;
    ScriptingArrayOf<Item*>* items;
    ScriptingListOf<Item*>* itemList;
    ScriptingArrayOf<Point>* points;
    ScriptingArrayOf<ScriptingArrayOf<int32_t>*>* jagged;
    ScriptingListOf<ScriptingListOf<int32_t>*>* listOfLists;
};

class Layout : public Engine::CodeBehaviour
{
public:
    bool a;
    int32_t b;
    bool c;
    char16_t letter;
    ScriptingArrayOf<char16_t>* letters;
    ScriptingStringPtr text;
    ScriptingArrayOf<ScriptingStringPtr>* texts;
    Engine::Vector3 position;
    Engine::Matrix4x4 matrix;
    ByteMode mode;
    double ratio;
    int64_t big;
};

struct Inner
{
    int32_t a;
    Engine::Vector2 offset;
};
struct Outer
{
    int32_t before;
    Inner inner;
};
class Structs : public Engine::CodeBehaviour
{
public:
    Outer outer;
    Item* item;
    FixedHolder fixedHolder;
};

class EngineTypes : public Engine::CodeBehaviour
{
public:
    Engine::AnimationCurve* curve;
    Engine::Gradient* gradient;
    Engine::RectOffset* offset;
    TestGUIStyle* style;
    ScriptingArrayOf<TestGUIStyle*>* styles;
    ScriptingArrayOf<Engine::RectOffset*>* offsets;
    ScriptingArrayOf<Engine::AnimationCurve*>* curves;
};

class References : public Engine::CodeBehaviour
{
public:
    Engine::Texture* texture;
    ScriptingArrayOf<Engine::Texture*>* textures;
};

// Every row at once, for the fuzz target.
class Everything : public Engine::CodeBehaviour, public Engine::ISerializationCallbackReceiver
{
public:
    bool flag;
    int32_t number;
    float real;
    ScriptingStringPtr text;
    Engine::Vector3 position;
    Engine::Vector2 size;
    Engine::Quaternion rotation;
    Engine::Color tint;
    uint8_t byteValue;
    int16_t shortValue;
    int64_t longValue;
    char16_t letter;
    Engine::Matrix4x4 matrix;
    Engine::AnimationCurve* curve;
    Engine::Gradient* gradient;
    Engine::RectOffset* offset;
    int8_t sbyteValue;
    uint16_t ushortValue;
    uint32_t uintValue;
    uint64_t ulongValue;
    double doubleValue;
    TestGUIStyle* style;
    ByteMode mode;
    Engine::Texture* texture;
    ScriptingArrayOf<int32_t>* ints;
    ScriptingArrayOf<bool>* flags;
    ScriptingArrayOf<ScriptingStringPtr>* texts;
    ScriptingArrayOf<Engine::Matrix4x4>* matrices;
    ScriptingListOf<int32_t>* intList;
    ScriptingListOf<Item*>* itemList;
    ScriptingArrayOf<Item*>* items;
    ScriptingArrayOf<Point>* points;
    ScriptingArrayOf<Engine::Texture*>* textures;
    ScriptingArrayOf<TestGUIStyle*>* styles;
    ScriptingArrayOf<Engine::Gradient*>* gradients;
    Outer outer;
    FixedHolder fixedHolder;
    Item* item;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;
};

struct Flagged  // a 1-byte value before a 4-byte one
{
    bool a;
    int32_t b;
};
struct FixedShorts  // the struct of a fixed buffer of three shorts (value size 6)
{
    int16_t FixedElementField;
    int16_t rest[2];
};
struct ShortsHolder
{
    FixedShorts buffer;  // [FixedBuffer]
    int32_t after;
};

// One field of every row, arrays and lists of many rows, fixed buffers and
// nested classes: the class the write, read and tree must agree on.
class AllRows : public Engine::CodeBehaviour
{
public:
    int32_t i32;
    bool flag;
    float real;
    ScriptingStringPtr text;
    Engine::Vector3 v3;
    Engine::Vector3Int v3i;
    Engine::Vector2 v2;
    Engine::Vector2Int v2i;
    Engine::Quaternion rotation;
    Engine::Color color;
    Engine::Bounds bounds;
    Engine::BoundsInt boundsInt;
    uint8_t u8;
    int16_t i16;
    int64_t i64;
    char16_t letter;
    Engine::Vector4 v4;
    Engine::Rect rect;
    Engine::RectInt rectInt;
    Engine::Matrix4x4 matrix;
    Engine::Color32 color32;
    Engine::LayerMask mask;
    Engine::PropertyName property;
    Engine::AnimationCurve* curve;
    Engine::Gradient* gradient;
    Engine::RectOffset* offset;
    int8_t i8;
    uint16_t u16;
    uint32_t u32;
    uint64_t u64;
    double f64;
    TestGUIStyle* style;
    Engine::Texture* texture;
    ScriptingArrayOf<bool>* flags;
    ScriptingArrayOf<int16_t>* shorts;
    ScriptingArrayOf<char16_t>* letters;
    ScriptingArrayOf<double>* doubles;
    ScriptingArrayOf<ScriptingStringPtr>* texts;
    ScriptingArrayOf<Engine::PropertyName>* properties;
    ScriptingArrayOf<Engine::Matrix4x4>* matrices;
    ScriptingArrayOf<Engine::Bounds>* boundsArray;
    ScriptingListOf<int32_t>* intList;
    ScriptingArrayOf<Engine::Texture*>* textures;
    ScriptingArrayOf<Engine::AnimationCurve*>* curves;
    ScriptingArrayOf<Engine::Gradient*>* gradients;
    ScriptingArrayOf<Engine::RectOffset*>* offsets;
    ScriptingArrayOf<TestGUIStyle*>* styles;
    ScriptingArrayOf<Item*>* items;
    ScriptingListOf<Item*>* itemList;
    ScriptingArrayOf<Point>* points;
    Outer outer;
    Item* item;
    Flagged flagged;
    ShortsHolder shortsHolder;
    FixedHolder fixedHolder;
};

// A nested class whose name is longer than a 128-byte type-name buffer.
class AVeryLongTextureClassNameThatGoesOnAndOnPastTheEndOfEveryFixedSizeBufferForTypeNamesOfObjectReferencesInTypeTreesAndThenSomeMore
    : public Engine::Texture
{
};
class LongNames : public Engine::CodeBehaviour
{
public:
    AVeryLongTextureClassNameThatGoesOnAndOnPastTheEndOfEveryFixedSizeBufferForTypeNamesOfObjectReferencesInTypeTreesAndThenSomeMore* texture;
};

// The benchmark's class: 30 fields.
class Bench : public Engine::CodeBehaviour
{
public:
    int32_t i0, i1, i2, i3, i4, i5, i6, i7, i8, i9;
    float f0, f1, f2, f3, f4, f5, f6, f7, f8, f9;
    Engine::Vector3 v0, v1, v2, v3, v4, v5, v6, v7;
    ScriptingArrayOf<int32_t>* values;
    ScriptingStringPtr name;
};

// One class in two versions: since the first, "removed" went, "oldName" was
// renamed "newName", "retyped" went from int to float and "added" came.
class LayoutV1 : public Engine::CodeBehaviour
{
public:
    int32_t keep;
    int32_t removed;
    float oldName;
    int32_t retyped;
    ScriptingStringPtr text;
};
class LayoutV2 : public Engine::CodeBehaviour
{
public:
    int32_t keep;
    float newName;
    float retyped;
    int32_t added;
    ScriptingStringPtr text;
};
}  // namespace Game

// --- stored bytes ---------------------------------------------------------------

// Little-endian bytes as the sequential writer lays them out.
class StoredBytes
{
public:
    StoredBytes& Int32(int32_t value) { return Raw(&value, sizeof(value)); }
    StoredBytes& Int64(int64_t value) { return Raw(&value, sizeof(value)); }
    StoredBytes& Float(float value) { return Raw(&value, sizeof(value)); }
    StoredBytes& Double(double value) { return Raw(&value, sizeof(value)); }
    StoredBytes& Byte(uint8_t value) { return Raw(&value, 1); }
    StoredBytes& Int16(int16_t value) { return Raw(&value, 2); }
    StoredBytes& Text(const std::string& text)
    {
        Int32(static_cast<int32_t>(text.size()));
        Raw(text.data(), text.size());
        return Align();
    }
    StoredBytes& Reference(int32_t fileID, int64_t pathID = 0) { return Int32(fileID).Int64(pathID); }
    StoredBytes& Align()
    {
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
        return *this;
    }
    StoredBytes& Raw(const void* data, size_t size)
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        m_Bytes.insert(m_Bytes.end(), p, p + size);
        return *this;
    }
    const std::vector<uint8_t>& Get() const { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

// Reads `bytes` into the object through the sequential read entry point;
// answers the position the reader reached.
uint64_t ReadScriptObject(const std::vector<uint8_t>& bytes, ScriptingObjectPtr object, ScriptingClassPtr klass,
                          CodeScriptCache* cache = nullptr, uint32_t flags = 0);

// Writes the object through the sequential write entry point.
std::vector<uint8_t> WriteScriptObject(ScriptingObjectPtr object, ScriptingClassPtr klass, CodeScriptCache* cache = nullptr,
                                       uint32_t flags = 0);

// The log entries reported while capturing is on (kept off the console).
struct LoggedEntry
{
    std::string message;
    int32_t mode;
    int32_t instanceID;
};
std::vector<LoggedEntry>& Logged();
void CaptureLog(bool on);

// Installs the test module, the script-manager seam over the test images
// and the tables; Uninstall undoes it.
void InstallScriptFieldTables();
void UninstallScriptFieldTables();
}  // namespace ScriptFieldTest
