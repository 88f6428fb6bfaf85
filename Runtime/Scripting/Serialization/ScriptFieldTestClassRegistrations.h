#pragma once
// Registrations and helpers of ScriptFieldTestClasses.h. Include in exactly
// one source of an executable.
#include <memory>
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClasses.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/CachedBlockWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"

namespace ScriptFieldTest
{
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}

namespace
{
std::vector<std::unique_ptr<::AnimationCurve>>& CurvePeers()
{
    static std::vector<std::unique_ptr<::AnimationCurve>> s_Peers;
    return s_Peers;
}
std::vector<std::unique_ptr<::Gradient>>& GradientPeers()
{
    static std::vector<std::unique_ptr<::Gradient>> s_Peers;
    return s_Peers;
}
std::vector<std::unique_ptr<::RectOffset>>& OffsetPeers()
{
    static std::vector<std::unique_ptr<::RectOffset>> s_Peers;
    return s_Peers;
}
std::vector<std::unique_ptr<::GUIStyle>>& StylePeers()
{
    static std::vector<std::unique_ptr<::GUIStyle>> s_Peers;
    return s_Peers;
}
}  // namespace

void ReleasePeers()
{
    CurvePeers().clear();
    GradientPeers().clear();
    OffsetPeers().clear();
    StylePeers().clear();
}

void Engine::AnimationCurve::Construct()
{
    CurvePeers().emplace_back(new ::AnimationCurve());
    m_Ptr = CurvePeers().back().get();
}
void Engine::Gradient::Construct()
{
    GradientPeers().emplace_back(new ::Gradient());
    m_Ptr = GradientPeers().back().get();
}
void Engine::RectOffset::Construct()
{
    OffsetPeers().emplace_back(new ::RectOffset{0, 0, 0, 0});
    m_Ptr = OffsetPeers().back().get();
}
void TestGUIStyle::Construct()
{
    StylePeers().emplace_back(new ::GUIStyle());
    m_Ptr = StylePeers().back().get();
}
void TestGUIStyle::InternalOnAfterDeserialize()
{
    Calls().push_back("InternalOnAfterDeserialize " + std::string(m_Ptr != nullptr ? Peer()->name.c_str() : ""));
}
ScriptingClassPtr TestIMGUIModule::GetGUIStyleClass()
{
    return ScriptingClassOf<TestGUIStyle>();
}

int32_t Game::Selection::staticInt;

void Game::WithCallbacks::OnBeforeSerialize() { Calls().push_back("inner before"); }
void Game::WithCallbacks::OnAfterDeserialize() { Calls().push_back("inner after " + std::to_string(value)); }
void Game::OuterCallbacks::OnBeforeSerialize() { Calls().push_back("outer before"); }
void Game::OuterCallbacks::OnAfterDeserialize() { Calls().push_back("outer after " + std::to_string(value)); }
void Game::Everything::OnBeforeSerialize() {}
void Game::Everything::OnAfterDeserialize() { Calls().push_back("everything after"); }

uint64_t ReadScriptObject(const std::vector<uint8_t>& bytes, ScriptingObjectPtr object, ScriptingClassPtr klass,
                          CodeScriptCache* cache, uint32_t flags)
{
    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    CachedBlockWriter writer;
    writer.InitWrite(blocks);
    if (!bytes.empty())
        writer.Write(bytes.data(), bytes.size());
    writer.CompleteWriting();
    MemoryCacherReadBlocks cacher(blocks.GetBlocks(), blocks.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    SequentialReadTransfer read;
    read.SetFlags(flags);
    read.GetCachedReader().InitRead(cacher, 0, blocks.GetFileLength());
    TransferScriptObjectSequentialRead(read, object, klass, cache);
    return read.GetCachedReader().End();
}

std::vector<uint8_t> WriteScriptObject(ScriptingObjectPtr object, ScriptingClassPtr klass, CodeScriptCache* cache, uint32_t flags)
{
    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    SequentialWriteTransfer write(flags);
    write.GetCachedWriter().InitWrite(blocks);
    TransferScriptObjectSequentialWrite(write, object, klass, cache);
    write.GetCachedWriter().CompleteWriting();
    std::vector<uint8_t> bytes(static_cast<size_t>(blocks.GetFileLength()));
    MemoryCacherReadBlocks cacher(blocks.GetBlocks(), blocks.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    CachedBlockReader reader;
    reader.InitRead(cacher, 0, blocks.GetFileLength());
    if (!bytes.empty())
        reader.Read(bytes.data(), bytes.size());
    reader.End();
    return bytes;
}

namespace
{
TestIMGUIModule s_ScriptFieldTestIMGUI;

bool ScriptFieldTestIsScriptImage(ScriptingImagePtr image)
{
    return image != nullptr && (image == ScriptingAssemblyOpen(kGame) || image == ScriptingAssemblyOpen(kCoreModule) ||
                                image == ScriptingAssemblyOpen(kIMGUIModule));
}
int32_t ScriptFieldTestFindScript(ScriptingClassPtr klass)
{
    return klass == ScriptingClassOf<Game::Link<7>>() ? 4242 : 0;
}
const ScriptFieldScriptManagerSeam s_ScriptFieldTestSeam{&ScriptFieldTestIsScriptImage, &ScriptFieldTestFindScript};
}  // namespace

std::vector<LoggedEntry>& Logged()
{
    static std::vector<LoggedEntry> s_Logged;
    return s_Logged;
}

namespace
{
void ScriptFieldTestObserveLog(const DebugLogEntry& entry)
{
    Logged().push_back({entry.message != nullptr ? entry.message : "", entry.mode, entry.instanceID});
}
bool ScriptFieldTestSilenceConsole(int, const char*, va_list)
{
    return false;
}
}  // namespace

void CaptureLog(bool on)
{
    Logged().clear();
    SetLogEntryObserver(on ? &ScriptFieldTestObserveLog : nullptr);
    SetLogConsoleCallback(on ? &ScriptFieldTestSilenceConsole : nullptr);
}

void InstallScriptFieldTables()
{
    // The core module's table is built once; the stand-in assemblies lack
    // most of its classes, which it would report.
    SetLogConsoleCallback(&ScriptFieldTestSilenceConsole);
    GetCoreScriptingClasses();
    SetLogConsoleCallback(nullptr);
    SetIMGUIInterface(&s_ScriptFieldTestIMGUI);
    SetScriptFieldScriptManagerSeam(&s_ScriptFieldTestSeam);
    ClearScriptFieldCallbackTables();
    RegisterScriptFieldCallbackTables();
}

void UninstallScriptFieldTables()
{
    ClearScriptFieldCallbackTables();
    SetScriptFieldScriptManagerSeam(nullptr);
    SetIMGUIInterface(nullptr);
    Calls().clear();
}
}  // namespace ScriptFieldTest

// --- registrations ----------------------------------------------------------------

namespace SFTE = ScriptFieldTest::Engine;
namespace SFTG = ScriptFieldTest::Game;

NUVEX_SCRIPT_CLASS(SFTE::Object, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Object", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(SFTE::Object, m_CachedPtr, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(SFTE::Object, m_InstanceID, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(SFTE::Component, SFTE::Object, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Component");
NUVEX_SCRIPT_CLASS(SFTE::Behaviour, SFTE::Component, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_CLASS(SFTE::CodeBehaviour, SFTE::Behaviour, "NuvexEngine.CoreModule.dll", "NuvexEngine", "CodeBehaviour");
NUVEX_SCRIPT_CLASS(SFTE::ScriptableObject, SFTE::Object, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ScriptableObject");
NUVEX_SCRIPT_CLASS(SFTE::Texture, SFTE::Object, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Texture");
NUVEX_SCRIPT_CLASS(SFTE::SerializeField, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine", "SerializeField");
NUVEX_SCRIPT_CLASS(SFTE::SerializePrivateVariables, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine", "SerializePrivateVariables");
NUVEX_SCRIPT_INTERFACE(SFTE::ISerializationCallbackReceiver, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ISerializationCallbackReceiver");
NUVEX_SCRIPT_METHOD_AS(SFTE::ISerializationCallbackReceiver, "OnBeforeSerialize", &SFTE::ISerializationCallbackReceiver::OnBeforeSerialize,
                       kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(SFTE::ISerializationCallbackReceiver, "OnAfterDeserialize", &SFTE::ISerializationCallbackReceiver::OnAfterDeserialize,
                       kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_STRUCT(SFTE::Vector2, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(SFTE::Vector2, x);
NUVEX_SCRIPT_FIELD(SFTE::Vector2, y);
NUVEX_SCRIPT_STRUCT(SFTE::Vector3, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(SFTE::Vector3, x);
NUVEX_SCRIPT_FIELD(SFTE::Vector3, y);
NUVEX_SCRIPT_FIELD(SFTE::Vector3, z);
NUVEX_SCRIPT_STRUCT(SFTE::Quaternion, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Quaternion", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Color, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Color", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Matrix4x4, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Matrix4x4", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Vector3Int, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3Int", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Vector2Int, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2Int", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Vector4, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector4", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Bounds, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Bounds", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::BoundsInt, "NuvexEngine.CoreModule.dll", "NuvexEngine", "BoundsInt", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Rect, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Rect", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::RectInt, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RectInt", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::Color32, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Color32", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::LayerMask, "NuvexEngine.CoreModule.dll", "NuvexEngine", "LayerMask", kScriptingClassSerializable);
NUVEX_SCRIPT_STRUCT(SFTE::PropertyName, "NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyName", kScriptingClassSerializable);
NUVEX_SCRIPT_CLASS(SFTE::AnimationCurve, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "AnimationCurve", kScriptingClassSerializable | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(SFTE::AnimationCurve, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(SFTE::Gradient, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Gradient", kScriptingClassSerializable | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(SFTE::Gradient, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(SFTE::RectOffset, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RectOffset", kScriptingClassSerializable | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(SFTE::RectOffset, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(SFTE::ExposedReferenceDefinition, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ExposedReference`1",
                   kScriptingClassSerializable | kScriptingClassGenericDefinition);
NUVEX_SCRIPT_CLASS(SFTE::ExposedReferenceOfTexture, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ExposedReference`1",
                   kScriptingClassSerializable | kScriptingClassGenericInstance);
NUVEX_SCRIPT_FIELD(SFTE::ExposedReferenceOfTexture, defaultValue);

NUVEX_SCRIPT_CLASS(ScriptFieldTest::TestGUIStyle, ScriptingObject, "NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUIStyle", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(ScriptFieldTest::TestGUIStyle, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(ScriptFieldTest::TestGUIStyle, InternalOnAfterDeserialize);

// Game classes.
#define SFT_GAME_CLASS(T, Parent, name, ...) NUVEX_SCRIPT_CLASS(SFTG::T, Parent, "ScriptFieldTest.Game.dll", "Game", name __VA_OPT__(, __VA_ARGS__))
#define SFT_GAME_FIELD(T, member, ...) NUVEX_SCRIPT_FIELD(SFTG::T, member __VA_OPT__(, __VA_ARGS__))

SFT_GAME_CLASS(Callback, ScriptingDelegate, "Callback", kScriptingClassSerializable);
NUVEX_SCRIPT_CLASS(SFTG::Dictionary, ScriptingObject, "mscorlib.dll", "System.Collections.Generic", "Dictionary`2",
                   kScriptingClassSerializable | kScriptingClassGenericInstance);
SFT_GAME_CLASS(Wrapper, ScriptingObject, "Wrapper`1", kScriptingClassSerializable | kScriptingClassGenericInstance);
SFT_GAME_FIELD(Wrapper, value);
NUVEX_SCRIPT_ENUM(SFTG::ByteMode, "ScriptFieldTest.Game.dll", "Game", "ByteMode");
NUVEX_SCRIPT_ENUM(SFTG::LongMode, "ScriptFieldTest.Game.dll", "Game", "LongMode");

SFT_GAME_CLASS(Selection, SFTE::CodeBehaviour, "Selection");
SFT_GAME_FIELD(Selection, publicInt);
SFT_GAME_FIELD(Selection, privateInt, kScriptingFieldPrivate);
SFT_GAME_FIELD(Selection, privateSerialized, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD_ATTRIBUTE(SFTG::Selection, privateSerialized, SFTE::SerializeField);
NUVEX_SCRIPT_STATIC_FIELD(SFTG::Selection, staticInt);
SFT_GAME_FIELD(Selection, initOnly, kScriptingFieldPublic | kScriptingFieldInitOnly);
SFT_GAME_FIELD(Selection, notSerialized, kScriptingFieldPublic | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_REGISTRAR(ScriptingFieldRegistration{ScriptingKeyOf<SFTG::Selection>(), "k.Dotted", &ScriptingTypeOf<int32_t>::Resolve,
                                                  NUVEX_SCRIPT_OFFSETOF(SFTG::Selection, dotted), kScriptingFieldPublic, nullptr});
SFT_GAME_FIELD(Selection, dictionary);
SFT_GAME_FIELD(Selection, callback);
SFT_GAME_FIELD(Selection, self);
SFT_GAME_FIELD(Selection, texture);
SFT_GAME_CLASS(SelfPlain, ScriptingObject, "SelfPlain", kScriptingClassSerializable);
SFT_GAME_FIELD(SelfPlain, next);
SFT_GAME_FIELD(SelfPlain, value);
SFT_GAME_CLASS(SelfObject, SFTE::CodeBehaviour, "SelfObject");
SFT_GAME_FIELD(SelfObject, other);
SFT_GAME_CLASS(PrivateVariables, ScriptingObject, "PrivateVariables", kScriptingClassSerializable);
SFT_GAME_FIELD(PrivateVariables, hidden, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS_ATTRIBUTE(SFTG::PrivateVariables, SFTE::SerializePrivateVariables);
SFT_GAME_CLASS(PrivateHolder, SFTE::CodeBehaviour, "PrivateHolder");
SFT_GAME_FIELD(PrivateHolder, data);

SFT_GAME_CLASS(BaseData, SFTE::CodeBehaviour, "BaseData");
SFT_GAME_FIELD(BaseData, first);
SFT_GAME_CLASS(DerivedData, SFTG::BaseData, "DerivedData");
SFT_GAME_FIELD(DerivedData, second);

SFT_GAME_CLASS(Enums, SFTE::CodeBehaviour, "Enums");
SFT_GAME_FIELD(Enums, small);
SFT_GAME_FIELD(Enums, big);

SFT_GAME_CLASS(Plain, ScriptingObject, "Plain", kScriptingClassSerializable);
SFT_GAME_FIELD(Plain, value);
SFT_GAME_CLASS(Referencing, ScriptingObject, "Referencing", kScriptingClassSerializable);
SFT_GAME_FIELD(Referencing, texture);
NUVEX_SCRIPT_STRUCT(SFTG::FixedInts, "ScriptFieldTest.Game.dll", "Game", "FixedInts", kScriptingClassSerializable);
SFT_GAME_FIELD(FixedInts, FixedElementField);
NUVEX_SCRIPT_STRUCT(SFTG::FixedHolder, "ScriptFieldTest.Game.dll", "Game", "FixedHolder", kScriptingClassSerializable);
SFT_GAME_FIELD(FixedHolder, buffer);
NUVEX_SCRIPT_FIELD_ATTRIBUTE(SFTG::FixedHolder, buffer, ScriptingCorlibTag<21>);  // FixedBufferAttribute
SFT_GAME_CLASS(ReferencesOnly, SFTE::CodeBehaviour, "ReferencesOnly");
SFT_GAME_FIELD(ReferencesOnly, number);
SFT_GAME_FIELD(ReferencesOnly, texture);
SFT_GAME_FIELD(ReferencesOnly, plain);
SFT_GAME_FIELD(ReferencesOnly, referencing);
SFT_GAME_FIELD(ReferencesOnly, fixedHolder);
SFT_GAME_FIELD(ReferencesOnly, exposed);
SFT_GAME_FIELD(ReferencesOnly, wrapper);

SFT_GAME_CLASS(WithCallbacks, ScriptingObject, "WithCallbacks", kScriptingClassSerializable);
SFT_GAME_FIELD(WithCallbacks, value);
NUVEX_SCRIPT_IMPLEMENTS(SFTG::WithCallbacks, SFTE::ISerializationCallbackReceiver);
NUVEX_SCRIPT_METHOD_AS(SFTG::WithCallbacks, "OnBeforeSerialize", &SFTG::WithCallbacks::OnBeforeSerialize, kScriptingMethodVirtual);
NUVEX_SCRIPT_METHOD_AS(SFTG::WithCallbacks, "OnAfterDeserialize", &SFTG::WithCallbacks::OnAfterDeserialize, kScriptingMethodVirtual);
SFT_GAME_CLASS(OuterCallbacks, SFTE::CodeBehaviour, "OuterCallbacks");
SFT_GAME_FIELD(OuterCallbacks, inner);
SFT_GAME_FIELD(OuterCallbacks, value);
NUVEX_SCRIPT_IMPLEMENTS(SFTG::OuterCallbacks, SFTE::ISerializationCallbackReceiver);
NUVEX_SCRIPT_METHOD_AS(SFTG::OuterCallbacks, "OnBeforeSerialize", &SFTG::OuterCallbacks::OnBeforeSerialize, kScriptingMethodVirtual);
NUVEX_SCRIPT_METHOD_AS(SFTG::OuterCallbacks, "OnAfterDeserialize", &SFTG::OuterCallbacks::OnAfterDeserialize, kScriptingMethodVirtual);

#define SFT_LINK(N)                                                                                                   \
    NUVEX_SCRIPT_CLASS(SFTG::Link<N>, ScriptingObject, "ScriptFieldTest.Game.dll", "Game", "Link" #N, kScriptingClassSerializable); \
    NUVEX_SCRIPT_FIELD(SFTG::Link<N>, value);                                                                         \
    NUVEX_SCRIPT_FIELD(SFTG::Link<N>, next)
SFT_LINK(0);
SFT_LINK(1);
SFT_LINK(2);
SFT_LINK(3);
SFT_LINK(4);
SFT_LINK(5);
SFT_LINK(6);
SFT_LINK(7);
SFT_LINK(8);
#undef SFT_LINK
NUVEX_SCRIPT_CLASS(SFTG::Link<9>, ScriptingObject, "ScriptFieldTest.Game.dll", "Game", "Link9", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(SFTG::Link<9>, value);
SFT_GAME_CLASS(ChainRoot, SFTE::CodeBehaviour, "ChainRoot");
SFT_GAME_FIELD(ChainRoot, root);

NUVEX_SCRIPT_STRUCT(SFTG::Point, "ScriptFieldTest.Game.dll", "Game", "Point", kScriptingClassSerializable);
SFT_GAME_FIELD(Point, x);
SFT_GAME_FIELD(Point, y);
SFT_GAME_CLASS(Item, ScriptingObject, "Item", kScriptingClassSerializable);
SFT_GAME_FIELD(Item, id);
SFT_GAME_FIELD(Item, label);
NUVEX_SCRIPT_LIST(int32_t);
NUVEX_SCRIPT_LIST(SFTG::Item*);
NUVEX_SCRIPT_LIST(ScriptingListOf<int32_t>*);
SFT_GAME_CLASS(Collections, SFTE::CodeBehaviour, "Collections");
SFT_GAME_FIELD(Collections, ints);
SFT_GAME_FIELD(Collections, intList);
SFT_GAME_FIELD(Collections, items);
SFT_GAME_FIELD(Collections, itemList);
SFT_GAME_FIELD(Collections, points);
SFT_GAME_FIELD(Collections, jagged);
SFT_GAME_FIELD(Collections, listOfLists);

SFT_GAME_CLASS(Layout, SFTE::CodeBehaviour, "Layout");
SFT_GAME_FIELD(Layout, a);
SFT_GAME_FIELD(Layout, b);
SFT_GAME_FIELD(Layout, c);
SFT_GAME_FIELD(Layout, letter);
SFT_GAME_FIELD(Layout, letters);
SFT_GAME_FIELD(Layout, text);
SFT_GAME_FIELD(Layout, texts);
SFT_GAME_FIELD(Layout, position);
SFT_GAME_FIELD(Layout, matrix);
SFT_GAME_FIELD(Layout, mode);
SFT_GAME_FIELD(Layout, ratio);
SFT_GAME_FIELD(Layout, big);

NUVEX_SCRIPT_STRUCT(SFTG::Inner, "ScriptFieldTest.Game.dll", "Game", "Inner", kScriptingClassSerializable);
SFT_GAME_FIELD(Inner, a);
SFT_GAME_FIELD(Inner, offset);
NUVEX_SCRIPT_STRUCT(SFTG::Outer, "ScriptFieldTest.Game.dll", "Game", "Outer", kScriptingClassSerializable);
SFT_GAME_FIELD(Outer, before);
SFT_GAME_FIELD(Outer, inner);
SFT_GAME_CLASS(Structs, SFTE::CodeBehaviour, "Structs");
SFT_GAME_FIELD(Structs, outer);
SFT_GAME_FIELD(Structs, item);
SFT_GAME_FIELD(Structs, fixedHolder);

SFT_GAME_CLASS(EngineTypes, SFTE::CodeBehaviour, "EngineTypes");
SFT_GAME_FIELD(EngineTypes, curve);
SFT_GAME_FIELD(EngineTypes, gradient);
SFT_GAME_FIELD(EngineTypes, offset);
SFT_GAME_FIELD(EngineTypes, style);
SFT_GAME_FIELD(EngineTypes, styles);
SFT_GAME_FIELD(EngineTypes, offsets);
SFT_GAME_FIELD(EngineTypes, curves);

SFT_GAME_CLASS(References, SFTE::CodeBehaviour, "References");
SFT_GAME_FIELD(References, texture);
SFT_GAME_FIELD(References, textures);

SFT_GAME_CLASS(Everything, SFTE::CodeBehaviour, "Everything");
NUVEX_SCRIPT_IMPLEMENTS(SFTG::Everything, SFTE::ISerializationCallbackReceiver);
NUVEX_SCRIPT_METHOD_AS(SFTG::Everything, "OnBeforeSerialize", &SFTG::Everything::OnBeforeSerialize, kScriptingMethodVirtual);
NUVEX_SCRIPT_METHOD_AS(SFTG::Everything, "OnAfterDeserialize", &SFTG::Everything::OnAfterDeserialize, kScriptingMethodVirtual);
SFT_GAME_FIELD(Everything, flag);
SFT_GAME_FIELD(Everything, number);
SFT_GAME_FIELD(Everything, real);
SFT_GAME_FIELD(Everything, text);
SFT_GAME_FIELD(Everything, position);
SFT_GAME_FIELD(Everything, size);
SFT_GAME_FIELD(Everything, rotation);
SFT_GAME_FIELD(Everything, tint);
SFT_GAME_FIELD(Everything, byteValue);
SFT_GAME_FIELD(Everything, shortValue);
SFT_GAME_FIELD(Everything, longValue);
SFT_GAME_FIELD(Everything, letter);
SFT_GAME_FIELD(Everything, matrix);
SFT_GAME_FIELD(Everything, curve);
SFT_GAME_FIELD(Everything, gradient);
SFT_GAME_FIELD(Everything, offset);
SFT_GAME_FIELD(Everything, sbyteValue);
SFT_GAME_FIELD(Everything, ushortValue);
SFT_GAME_FIELD(Everything, uintValue);
SFT_GAME_FIELD(Everything, ulongValue);
SFT_GAME_FIELD(Everything, doubleValue);
SFT_GAME_FIELD(Everything, style);
SFT_GAME_FIELD(Everything, mode);
SFT_GAME_FIELD(Everything, texture);
SFT_GAME_FIELD(Everything, ints);
SFT_GAME_FIELD(Everything, flags);
SFT_GAME_FIELD(Everything, texts);
SFT_GAME_FIELD(Everything, matrices);
SFT_GAME_FIELD(Everything, intList);
SFT_GAME_FIELD(Everything, itemList);
SFT_GAME_FIELD(Everything, items);
SFT_GAME_FIELD(Everything, points);
SFT_GAME_FIELD(Everything, textures);
SFT_GAME_FIELD(Everything, styles);
SFT_GAME_FIELD(Everything, gradients);
SFT_GAME_FIELD(Everything, outer);
SFT_GAME_FIELD(Everything, fixedHolder);
SFT_GAME_FIELD(Everything, item);

NUVEX_SCRIPT_STRUCT(SFTG::Flagged, "ScriptFieldTest.Game.dll", "Game", "Flagged", kScriptingClassSerializable);
SFT_GAME_FIELD(Flagged, a);
SFT_GAME_FIELD(Flagged, b);
NUVEX_SCRIPT_STRUCT(SFTG::FixedShorts, "ScriptFieldTest.Game.dll", "Game", "FixedShorts", kScriptingClassSerializable);
SFT_GAME_FIELD(FixedShorts, FixedElementField);
NUVEX_SCRIPT_STRUCT(SFTG::ShortsHolder, "ScriptFieldTest.Game.dll", "Game", "ShortsHolder", kScriptingClassSerializable);
SFT_GAME_FIELD(ShortsHolder, buffer);
NUVEX_SCRIPT_FIELD_ATTRIBUTE(SFTG::ShortsHolder, buffer, ScriptingCorlibTag<21>);  // FixedBufferAttribute
SFT_GAME_FIELD(ShortsHolder, after);
SFT_GAME_CLASS(AllRows, SFTE::CodeBehaviour, "AllRows");
SFT_GAME_FIELD(AllRows, i32);
SFT_GAME_FIELD(AllRows, flag);
SFT_GAME_FIELD(AllRows, real);
SFT_GAME_FIELD(AllRows, text);
SFT_GAME_FIELD(AllRows, v3);
SFT_GAME_FIELD(AllRows, v3i);
SFT_GAME_FIELD(AllRows, v2);
SFT_GAME_FIELD(AllRows, v2i);
SFT_GAME_FIELD(AllRows, rotation);
SFT_GAME_FIELD(AllRows, color);
SFT_GAME_FIELD(AllRows, bounds);
SFT_GAME_FIELD(AllRows, boundsInt);
SFT_GAME_FIELD(AllRows, u8);
SFT_GAME_FIELD(AllRows, i16);
SFT_GAME_FIELD(AllRows, i64);
SFT_GAME_FIELD(AllRows, letter);
SFT_GAME_FIELD(AllRows, v4);
SFT_GAME_FIELD(AllRows, rect);
SFT_GAME_FIELD(AllRows, rectInt);
SFT_GAME_FIELD(AllRows, matrix);
SFT_GAME_FIELD(AllRows, color32);
SFT_GAME_FIELD(AllRows, mask);
SFT_GAME_FIELD(AllRows, property);
SFT_GAME_FIELD(AllRows, curve);
SFT_GAME_FIELD(AllRows, gradient);
SFT_GAME_FIELD(AllRows, offset);
SFT_GAME_FIELD(AllRows, i8);
SFT_GAME_FIELD(AllRows, u16);
SFT_GAME_FIELD(AllRows, u32);
SFT_GAME_FIELD(AllRows, u64);
SFT_GAME_FIELD(AllRows, f64);
SFT_GAME_FIELD(AllRows, style);
SFT_GAME_FIELD(AllRows, texture);
SFT_GAME_FIELD(AllRows, flags);
SFT_GAME_FIELD(AllRows, shorts);
SFT_GAME_FIELD(AllRows, letters);
SFT_GAME_FIELD(AllRows, doubles);
SFT_GAME_FIELD(AllRows, texts);
SFT_GAME_FIELD(AllRows, properties);
SFT_GAME_FIELD(AllRows, matrices);
SFT_GAME_FIELD(AllRows, boundsArray);
SFT_GAME_FIELD(AllRows, intList);
SFT_GAME_FIELD(AllRows, textures);
SFT_GAME_FIELD(AllRows, curves);
SFT_GAME_FIELD(AllRows, gradients);
SFT_GAME_FIELD(AllRows, offsets);
SFT_GAME_FIELD(AllRows, styles);
SFT_GAME_FIELD(AllRows, items);
SFT_GAME_FIELD(AllRows, itemList);
SFT_GAME_FIELD(AllRows, points);
SFT_GAME_FIELD(AllRows, outer);
SFT_GAME_FIELD(AllRows, item);
SFT_GAME_FIELD(AllRows, flagged);
SFT_GAME_FIELD(AllRows, shortsHolder);
SFT_GAME_FIELD(AllRows, fixedHolder);
NUVEX_SCRIPT_CLASS(SFTG::AVeryLongTextureClassNameThatGoesOnAndOnPastTheEndOfEveryFixedSizeBufferForTypeNamesOfObjectReferencesInTypeTreesAndThenSomeMore,
                   SFTE::Texture, "ScriptFieldTest.Game.dll", "Game",
                   "AVeryLongTextureClassNameThatGoesOnAndOnPastTheEndOfEveryFixedSizeBufferForTypeNamesOfObjectReferencesInTypeTreesAndThenSomeMore");
SFT_GAME_CLASS(LongNames, SFTE::CodeBehaviour, "LongNames");
SFT_GAME_FIELD(LongNames, texture);

SFT_GAME_CLASS(Bench, SFTE::CodeBehaviour, "Bench");
SFT_GAME_FIELD(Bench, i0);
SFT_GAME_FIELD(Bench, i1);
SFT_GAME_FIELD(Bench, i2);
SFT_GAME_FIELD(Bench, i3);
SFT_GAME_FIELD(Bench, i4);
SFT_GAME_FIELD(Bench, i5);
SFT_GAME_FIELD(Bench, i6);
SFT_GAME_FIELD(Bench, i7);
SFT_GAME_FIELD(Bench, i8);
SFT_GAME_FIELD(Bench, i9);
SFT_GAME_FIELD(Bench, f0);
SFT_GAME_FIELD(Bench, f1);
SFT_GAME_FIELD(Bench, f2);
SFT_GAME_FIELD(Bench, f3);
SFT_GAME_FIELD(Bench, f4);
SFT_GAME_FIELD(Bench, f5);
SFT_GAME_FIELD(Bench, f6);
SFT_GAME_FIELD(Bench, f7);
SFT_GAME_FIELD(Bench, f8);
SFT_GAME_FIELD(Bench, f9);
SFT_GAME_FIELD(Bench, v0);
SFT_GAME_FIELD(Bench, v1);
SFT_GAME_FIELD(Bench, v2);
SFT_GAME_FIELD(Bench, v3);
SFT_GAME_FIELD(Bench, v4);
SFT_GAME_FIELD(Bench, v5);
SFT_GAME_FIELD(Bench, v6);
SFT_GAME_FIELD(Bench, v7);
SFT_GAME_FIELD(Bench, values);
SFT_GAME_FIELD(Bench, name);

SFT_GAME_CLASS(LayoutV1, SFTE::CodeBehaviour, "LayoutV1");
SFT_GAME_FIELD(LayoutV1, keep);
SFT_GAME_FIELD(LayoutV1, removed);
SFT_GAME_FIELD(LayoutV1, oldName);
SFT_GAME_FIELD(LayoutV1, retyped);
SFT_GAME_FIELD(LayoutV1, text);
SFT_GAME_CLASS(LayoutV2, SFTE::CodeBehaviour, "LayoutV2");
SFT_GAME_FIELD(LayoutV2, keep);
SFT_GAME_FIELD(LayoutV2, newName);
SFT_GAME_FIELD(LayoutV2, retyped);
SFT_GAME_FIELD(LayoutV2, added);
SFT_GAME_FIELD(LayoutV2, text);
#undef SFT_GAME_CLASS
#undef SFT_GAME_FIELD
