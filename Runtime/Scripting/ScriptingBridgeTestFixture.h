#pragma once
// Test support for the scripting bridge (included by tests only): script
// classes of a facade assembly, module assemblies and a game assembly
// (registered in CodeManagerTests.cpp, beside the shared stand-ins of
// ScriptApiTestClasses.h), engine classes that stand for them, and a fixture
// that starts the object model with the script manager's classes registered.
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"

class CodeBehaviour;

// --- script classes ----------------------------------------------------------

namespace BridgeTest
{
namespace Core = ScriptApiTest::Core;

// "NuvexEngine.dll": the facade, with one class of its own.
class FacadeMarker : public ScriptingObject
{
};

// "NuvexEngine.BridgeTestModule.dll", module "BridgeTest".
class Tile : public Core::Object  // NuvexEngine.Tilemaps.BridgeTile
{
};
class AudioClip : public Core::Object  // NuvexEngine.Audio.BridgeClip
{
};
class VideoClip : public Core::Object  // NuvexEngine.Video.BridgeClip
{
};
class NotAnObject : public ScriptingObject  // NuvexEngine.BridgeNotObject
{
};
class Shared : public Core::Object  // NuvexEngine.BridgeShared
{
};
class EngineCamera : public Core::Component  // NuvexEngine.Camera
{
};

// "NuvexEngine.PhysicsModule.dll" and "NuvexEngine.Physics2DModule.dll".
class Collision : public ScriptingObject
{
};
class Collision2D : public ScriptingObject
{
};

// "Bridge.Game.dll": game script classes.
class PlainCamera : public ScriptingObject  // Game.Camera
{
};
class ScriptCamera : public Core::CodeBehaviour  // GameScripts.Camera
{
};
class Settings : public Core::ScriptableObject  // Game.Settings
{
};
class Unnamespaced : public Core::ScriptableObject  // Unnamespaced (no namespace)
{
};
class ScriptTextAsset : public Core::ScriptableObject  // GameScripts.TextAsset
{
};
class Unique : public Core::CodeBehaviour  // Game.Unique
{
};
class Throws : public Core::CodeBehaviour  // Game.Throws
{
};
class Plain : public Core::CodeBehaviour  // Game.Plain
{
};
} // namespace BridgeTest

// --- engine classes ----------------------------------------------------------

namespace bridgetests
{
#define BRIDGETEST_CLASS(NAME, BASE)                                                    \
    class NAME : public BASE                                                            \
    {                                                                                   \
    public:                                                                             \
        NAME(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {}          \
        const NativeTypeRecord* GetType() const override { return TypeOf<NAME>(); }     \
    };
BRIDGETEST_CLASS(BridgeTile, EditorExtension)      // "BridgeTile", module BridgeTest
BRIDGETEST_CLASS(BridgeTileVariant, BridgeTile)    // no class of its own
BRIDGETEST_CLASS(BridgeClip, EditorExtension)      // "BridgeClip": Audio before Video
BRIDGETEST_CLASS(BridgeNotObject, EditorExtension) // its class is no NuvexEngine.Object
BRIDGETEST_CLASS(BridgeSharedA, EditorExtension)   // "BridgeShared" in native namespace A
BRIDGETEST_CLASS(BridgeSharedB, EditorExtension)   // "BridgeShared" in native namespace B
BRIDGETEST_CLASS(BridgeUnwrapped, EditorExtension) // no script class anywhere
BRIDGETEST_CLASS(BridgeCamera, Nuvex::Component)   // "Camera"
#undef BRIDGETEST_CLASS

// Stands for the engine's script component class: its wrapper is its script
// instance. It records its reset and set-up steps.
class BridgeCodeBehaviour : public Behaviour
{
public:
    BridgeCodeBehaviour(MemLabelId label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<CodeBehaviour>(); }
    bool HasScriptInstance() const override { return true; }
    void Reset() override { steps.push_back("Reset"); }
    void PostLoadSetup(int32_t mode) override
    {
        steps.push_back("PostLoadSetup " + std::to_string(mode));
        Behaviour::PostLoadSetup(mode);
    }
    std::vector<std::string> steps;

protected:
    void AddToManager() override {}
    void RemoveFromManager() override {}
};

// A native record outside the object tree that begins with its own handle.
struct BridgeOwnHandleRecord
{
    ManagedObjectHandle handle;
    int32_t payload = 0;
};

// The script component code's binding, as the tests provide it: a new
// instance when none is given, bound both ways; a behaviour without a game
// object is a data object.
inline std::vector<std::string>& BridgeBindings()
{
    static std::vector<std::string> s_Bindings;
    return s_Bindings;
}
inline bool BridgeBindScriptClass(Object& behaviour, ScriptingClassPtr klass, ScriptingObjectPtr instance)
{
    if (instance == nullptr)
        instance = ScriptingObjectNew(klass);
    if (instance == nullptr)
        return false;
    ScriptingObjectSetNativePtr(instance, &behaviour);
    behaviour.SetCachedScriptingObject(instance);
    BridgeBindings().push_back(ScriptingClassGetName(klass));
    return true;
}
inline bool BridgeIsDataObject(const Object& behaviour)
{
    return static_cast<const BridgeCodeBehaviour&>(behaviour).GetGameObjectPtr() == nullptr;
}

// --- serialized bytes --------------------------------------------------------

inline std::vector<uint8_t> WriteObjectBytes(Object& object, uint32_t options = 0)
{
    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    SequentialWriteTransfer write(options);
    write.GetCachedWriter().InitWrite(blocks);
    object.VirtualTransfer(write);
    write.GetCachedWriter().CompleteWriting();
    std::vector<uint8_t> bytes(blocks.GetFileLength());
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = blocks.GetBlocks()[i / BlockMemoryCacheWriter::kBlockSize][i % BlockMemoryCacheWriter::kBlockSize];
    return bytes;
}

// Reads the bytes into the object; answers whether the reader went past the end.
inline bool ReadObjectBytes(Object& object, const std::vector<uint8_t>& bytes, uint32_t options = 0)
{
    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    CachedBlockWriter writer;
    writer.InitWrite(blocks);
    if (!bytes.empty())
        writer.Write(bytes.data(), bytes.size());
    writer.CompleteWriting();
    MemoryCacherReadBlocks cacher(blocks.GetBlocks(), blocks.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    SequentialReadTransfer read;
    read.SetFlags(options);
    read.GetCachedReader().InitRead(cacher, 0, blocks.GetFileLength());
    object.VirtualTransfer(read);
    read.GetCachedReader().End();
    return read.DidReadPastEnd();
}

// Little-endian bytes as the sequential writer lays them out.
class BridgeBytes
{
public:
    BridgeBytes& Int32(int32_t value) { return Raw(&value, sizeof(value)); }
    BridgeBytes& Int64(int64_t value) { return Raw(&value, sizeof(value)); }
    BridgeBytes& Text(const std::string& text)
    {
        Int32(static_cast<int32_t>(text.size()));
        Raw(text.data(), text.size());
        return Align();
    }
    BridgeBytes& Align()
    {
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
        return *this;
    }
    BridgeBytes& Raw(const void* data, size_t size)
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        m_Bytes.insert(m_Bytes.end(), p, p + size);
        return *this;
    }
    const std::vector<uint8_t>& Get() const { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

// --- the fixture -------------------------------------------------------------

inline constexpr const char* kBridgeFacade = "NuvexEngine.dll";
inline constexpr const char* kBridgeCoreModule = "NuvexEngine.CoreModule.dll";
inline constexpr const char* kBridgeTestModule = "NuvexEngine.BridgeTestModule.dll";
inline constexpr const char* kBridgeGame = "Bridge.Game.dll";
// Module assemblies carry bit 1 of the type word: assembly 0 forwards to them.
inline constexpr int32_t kBridgeModuleType = 2;

// The object model started with the script manager's classes, the engine
// classes above and a stand-in CodeBehaviour registered; the script
// component binding installed. Objects are destroyed before the manager, so
// their wrappers are let go while it exists.
class ScriptingBridgeTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        objecttests::ObjectModelTest::SetUp();
        ScriptApiTest::Calls().clear();
        ScriptApiTest::ThrowNext() = false;
        ScriptApiTest::Core::StackTraces() = ScriptApiTest::Core::StackTraceUtilityState();
        BridgeBindings().clear();
        ScriptBehaviourBinding binding;
        binding.bindScriptClass = &BridgeBindScriptClass;
        binding.isDataObject = &BridgeIsDataObject;
        SetScriptBehaviourBinding(binding);
    }

    void TearDown() override
    {
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<Object>(), objects);
        for (Object* object : objects)
            if (!object->Is<CodeManager>())
                DestroyObjectImmediateInternal(object);
        objecttests::ObjectModelTest::TearDown();
        SetScriptBehaviourBinding(ScriptBehaviourBinding());
        ScriptApiTest::ThrowNext() = false;
    }

    void RegisterTypes() override
    {
        RegisterBehaviourClasses();
        RegisterNativeClass<BridgeCodeBehaviour, Behaviour>({"CodeBehaviour", "", "Core", 114},
                                                            &TypeContainer<CodeBehaviour>::rtti);
        RegisterCodeManagerType();
        RegisterTextAssetType();
        RegisterNativeClass<BridgeTile, EditorExtension>({"BridgeTile", "", "BridgeTest", 31001});
        RegisterNativeClass<BridgeTileVariant, BridgeTile>({"BridgeTileVariant", "", "BridgeTest", 31002});
        RegisterNativeClass<BridgeClip, EditorExtension>({"BridgeClip", "", "BridgeTest", 31003});
        RegisterNativeClass<BridgeNotObject, EditorExtension>({"BridgeNotObject", "", "BridgeTest", 31004});
        RegisterNativeClass<BridgeSharedA, EditorExtension>({"BridgeShared", "A", "BridgeTest", 31005});
        RegisterNativeClass<BridgeSharedB, EditorExtension>({"BridgeShared", "B", "BridgeTest", 31006});
        RegisterNativeClass<BridgeUnwrapped, EditorExtension>({"BridgeUnwrapped", "", "BridgeTest", 31007});
        RegisterNativeClass<BridgeCamera, Nuvex::Component>({"Camera", "", "BridgeTest", 31008});
    }

    // A stand-in script component (registered as CodeBehaviour).
    static BridgeCodeBehaviour* MakeCodeBehaviour()
    {
        return static_cast<BridgeCodeBehaviour*>(
            ProduceObject(TypeOf<CodeBehaviour>(), TypeOf<CodeBehaviour>(), 0, kMemBaseObject, kCreateObjectDefault));
    }
    // A script manager over the assemblies, not yet set up.
    static CodeManager* MakeManager(const std::vector<const char*>& names, const std::vector<int32_t>& types)
    {
        CodeManager* manager = Make<CodeManager>();
        manager->SetAssemblies(names.data(), types.data(), names.size());
        return manager;
    }
    // The facade, the core module and the test module (both forwarded to),
    // and the game assembly; set up.
    static CodeManager* MakeLoadedManager()
    {
        CodeManager* manager = MakeManager({kBridgeFacade, kBridgeCoreModule, kBridgeTestModule, "NuvexEngine.PhysicsModule.dll",
                                            "NuvexEngine.Physics2DModule.dll", kBridgeGame},
                                           {0, kBridgeModuleType, kBridgeModuleType, kBridgeModuleType, kBridgeModuleType, 0});
        manager->PostLoadSetup(kDefaultPostLoadSetup);
        return manager;
    }
};
} // namespace bridgetests
