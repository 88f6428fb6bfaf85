#include <gtest/gtest.h>
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/TagManager.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/BuiltinResourceTestHelpers.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/ScriptBindings/BindingTestFixture.h"
#include "Runtime/ScriptBindings/ResourcesBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Scripting/ScriptingObject.h"

using namespace lifecycletests;

namespace LifecycleScripts
{
class Component;
class GameObject;
class BoxCollider;
class Rigidbody;
class Collider;
class EngineObject;
} // namespace LifecycleScripts
namespace LS = LifecycleScripts;

namespace
{
class ResourcesUnloadOperation : public AsyncOperation
{
public:
    explicit ResourcesUnloadOperation(MemLabelId label) : AsyncOperation(label) {}
    bool IsDone() const override { return false; }
    float GetProgress() const override { return 0.0f; }
};

class FakeTable : public IResourceTable
{
public:
    int32_t GetEntryCount() override { return static_cast<int32_t>(entries.size()); }
    const char* GetEntryPath(int32_t i) override { return entries[i].first.c_str(); }
    int32_t GetEntryInstanceID(int32_t i) override { return entries[i].second; }
    void LoadDependencies(int32_t id) override { loaded.push_back(id); }

    std::vector<std::pair<std::string, int32_t>> entries; // key order
    std::vector<int32_t> loaded;
};

class ResourcesBindings : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        SetResourceTable(&m_Table);
        m_Scripts.wrapperClass = ScriptingClassOf<LS::EngineObject>();
        m_Scripts.wrapperClasses[TypeOf<GameObject>()] = ScriptingClassOf<LS::GameObject>();
        m_Scripts.wrapperClasses[TypeOf<::BoxCollider>()] = ScriptingClassOf<LS::BoxCollider>();
        m_Prefab = MakeGameObject("Crate");
        m_Box = Attach(*m_Prefab, TypeOf<::BoxCollider>());
        m_Asset = m_Scripts.AddScript(nullptr, "Tune");
        m_Table.entries = {{"audio/tune", m_Asset->GetInstanceID()},
                           {"props/crate", m_Prefab->GetInstanceID()},
                           {"props/crate", 424242},
                           {"propsextra/barrel", m_Asset->GetInstanceID()}};
    }
    void TearDown() override
    {
        SetResourceTable(nullptr);
        LifecycleTest::TearDown();
    }

    static ScriptingSystemTypeObjectPtr TypeObject(ScriptingClassPtr klass) { return ScriptingClassGetTypeObject(klass); }

    FakeTable m_Table;
    GameObject* m_Prefab = nullptr;
    Nuvex::Component* m_Box = nullptr;
    Object* m_Asset = nullptr;
};
} // namespace

TEST_F(ResourcesBindings, LoadFindsTheObjectOrAComponentOfTheRequestedClass)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr prefab = Resources_Bindings::Load("Props\\Crate", TypeObject(ScriptingClassOf<LS::GameObject>()), &exception);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(ScriptingObjectGetNativePtr(prefab), m_Prefab);
    EXPECT_EQ(m_Table.loaded, (std::vector<int32_t>{m_Prefab->GetInstanceID()})) << "dependencies loaded before use";

    ScriptingObjectPtr box = Resources_Bindings::Load("props/crate", TypeObject(ScriptingClassOf<LS::Collider>()), &exception);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ScriptingObjectGetNativePtr(box), m_Box);
    EXPECT_EQ(Resources_Bindings::Load("props/crate", TypeObject(ScriptingClassOf<LS::Rigidbody>()), &exception), nullptr);
    EXPECT_EQ(Resources_Bindings::Load("props", TypeObject(ScriptingClassOf<LS::GameObject>()), &exception), nullptr)
        << "Load takes exact paths only";
    EXPECT_EQ(exception, nullptr);
}

TEST_F(ResourcesBindings, ComponentSearchExceptionIsHandedBack)
{
    m_Scripts.throwFromComponentSearch = true;
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(Resources_Bindings::Load("props/crate", TypeObject(ScriptingClassOf<LS::Collider>()), &exception), nullptr);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ScriptingExceptionGetMessage(exception), "GetComponent requires that the requested component derives from Component");
}

TEST_F(ResourcesBindings, LoadAllListsMatchesUnderThePathInTableOrder)
{
    ScriptingExceptionPtr exception = nullptr;
    dynamic_array<Object*, alignof(Object*)> found(kMemTempAlloc);
    Resources_Bindings::LoadAll("", TypeObject(ScriptingClassOf<LS::EngineObject>()), found, &exception);
    EXPECT_EQ(std::vector<Object*>(found.begin(), found.end()), (std::vector<Object*>{m_Asset, m_Prefab, m_Asset}))
        << "the unloaded entry is skipped";

    found.clear();
    Resources_Bindings::LoadAll("Props/", TypeObject(ScriptingClassOf<LS::Collider>()), found, &exception);
    EXPECT_EQ(std::vector<Object*>(found.begin(), found.end()), (std::vector<Object*>{m_Box}))
        << "a game object adds its component";
    EXPECT_EQ(exception, nullptr);
}

// "props" holds props/crate but not propsextra/barrel, however it is written.
TEST_F(ResourcesBindings, LoadAllTakesTheFolderAndWhatLiesBelowIt)
{
    for (const char* folder : {"props", "PROPS", "props/", "Props\\"})
    {
        ScriptingExceptionPtr exception = nullptr;
        dynamic_array<Object*, alignof(Object*)> found(kMemTempAlloc);
        Resources_Bindings::LoadAll(folder, TypeObject(ScriptingClassOf<LS::EngineObject>()), found, &exception);
        EXPECT_EQ(std::vector<Object*>(found.begin(), found.end()), (std::vector<Object*>{m_Prefab})) << folder;
    }
}

std::string ResourcesTestParamName(ScriptingExceptionPtr exception)
{
    const ScriptingExceptionObject* object = static_cast<const ScriptingExceptionObject*>(exception);
    return object != nullptr ? ScriptingStringToUtf8(object->m_ParamName) : "";
}

TEST_F(ResourcesBindings, NullArgumentsAreNamedInTheException)
{
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(Resources_Bindings::Load("props/crate", nullptr, &exception), nullptr);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ResourcesTestParamName(exception), "systemTypeInstance");

    dynamic_array<Object*, alignof(Object*)> found(kMemTempAlloc);
    exception = nullptr;
    Resources_Bindings::LoadAll(nullptr, TypeObject(ScriptingClassOf<LS::EngineObject>()), found, &exception);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ResourcesTestParamName(exception), "path");
    exception = nullptr;
    Resources_Bindings::LoadAll("", nullptr, found, &exception);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ResourcesTestParamName(exception), "systemTypeInstance");
    EXPECT_TRUE(found.empty());

    exception = nullptr;
    EXPECT_EQ(Resources_Bindings::GetBuiltinResource(nullptr, "Arial.ttf", &exception), nullptr);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ResourcesTestParamName(exception), "type");
}

TEST_F(ResourcesBindings, LoadAllStopsAtAComponentSearchException)
{
    m_Scripts.throwFromComponentSearch = true;
    ScriptingExceptionPtr exception = nullptr;
    dynamic_array<Object*, alignof(Object*)> found(kMemTempAlloc);
    Resources_Bindings::LoadAll("", TypeObject(ScriptingClassOf<LS::Collider>()), found, &exception);
    ASSERT_NE(exception, nullptr);
    EXPECT_TRUE(found.empty());
}

// Through the registered internal calls, over the script classes of the
// binding fixture and a TextAsset class in its core module.
namespace ResourcesTestScripts
{
class TextAsset : public ScriptComponentTest::Object
{
};
// Script assets, and a class derived from theirs that no engine type is named after.
class CodeScript : public TextAsset
{
};
class SkinAsset : public CodeScript
{
};
} // namespace ResourcesTestScripts

NUVEX_SCRIPT_CLASS(ResourcesTestScripts::TextAsset, ScriptComponentTest::Object, "NuvexEngine.CoreModule.dll", "NuvexEngine",
                   "TextAsset");
NUVEX_SCRIPT_CLASS(ResourcesTestScripts::CodeScript, ResourcesTestScripts::TextAsset, "NuvexEngine.CoreModule.dll",
                   "NuvexEngine", "CodeScript");
NUVEX_SCRIPT_CLASS(ResourcesTestScripts::SkinAsset, ResourcesTestScripts::CodeScript, "NuvexEngine.CoreModule.dll",
                   "NuvexEngine", "SkinAsset");

namespace
{
class ResourcesScriptTable : public IResourceTable
{
public:
    int32_t GetEntryCount() override { return static_cast<int32_t>(entries.size()); }
    const char* GetEntryPath(int32_t i) override { return entries[i].first.c_str(); }
    int32_t GetEntryInstanceID(int32_t i) override { return entries[i].second; }
    AsyncOperation* UnloadUnusedAssets() override
    {
        ++unloads;
        return NewAsyncOperation<ResourcesUnloadOperation>(kMemDefault);
    }

    std::vector<std::pair<std::string, int32_t>> entries;
    int unloads = 0;
};

class ResourcesScriptCalls : public bindingtests::BindingFixture
{
protected:
    void SetUp() override
    {
        BindingFixture::SetUp();
        SetResourceTable(&m_Table);
        ScriptBindingClasses classes;
        classes.asyncOperation = ScriptingClassOf<ScriptComponentTest::Object>();
        SetScriptBindingClasses(classes);
    }
    void TearDown() override
    {
        SetScriptBindingClasses(ScriptBindingClasses());
        SetResourceTable(nullptr);
        BindingFixture::TearDown();
    }
    template<typename F>
    static F Call(const char* name)
    {
        F function = reinterpret_cast<F>(RuntimeResolveInternalCall(name));
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    ResourcesScriptTable m_Table;
};

TEST_F(ResourcesScriptCalls, LoadAllAnswersAnArrayOfTheGeneralObjectClass)
{
    GameObject* crate = MakeGameObject("Crate");
    GameObject* barrel = MakeGameObject("Barrel");
    m_Table.entries = {{"props/barrel", barrel->GetInstanceID()}, {"props/crate", crate->GetInstanceID()}};
    auto loadAll = Call<ScriptingArrayPtr (*)(ScriptingStringPtr, ScriptingSystemTypeObjectPtr)>("NuvexEngine.Resources::LoadAll");
    ScriptingArrayPtr all = loadAll(ScriptingStringNew("Props"), TypeObjectOf<BindingTest::GameObject>());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(ScriptingArrayGetElementClass(all), ScriptingClassOf<ScriptComponentTest::Object>());
    EXPECT_EQ(NamesIn(all), (std::vector<std::string>{"Barrel", "Crate"}));

    ScriptingExceptionPtr raised = Raised([&] { loadAll(nullptr, TypeObjectOf<BindingTest::GameObject>()); });
    EXPECT_EQ(ClassOf(raised), "ArgumentNullException");
    EXPECT_EQ(ParamNameOf(raised), "path");
    raised = Raised([&] { loadAll(ScriptingStringNew(""), nullptr); });
    EXPECT_EQ(ParamNameOf(raised), "systemTypeInstance");

    auto load = Call<ScriptingObjectPtr (*)(ScriptingStringPtr, ScriptingSystemTypeObjectPtr)>("NuvexEngine.Resources::Load");
    EXPECT_EQ(NameOf(load(ScriptingStringNew("PROPS\\CRATE"), TypeObjectOf<BindingTest::GameObject>())), "Crate");
    EXPECT_EQ(ParamNameOf(Raised([&] { load(nullptr, nullptr); })), "systemTypeInstance");
    EXPECT_EQ(load(nullptr, TypeObjectOf<BindingTest::GameObject>()), nullptr) << "a null path reads as empty";
}

TEST_F(ResourcesScriptCalls, BuiltinResourcesComeFromTheBuiltinIndex)
{
    builtinresourcetests::FakeResourceFile file;
    file.classes[12001] = TypeOf<CodeScript>();
    SetPersistentManager(&file);
    struct Restore
    {
        ~Restore()
        {
            GetBuiltinResourceManager().DestroyAllResources();
            SetPersistentManager(nullptr);
        }
    } restore;
    GetBuiltinResourceManager().InitializeResources();
    auto builtin = Call<ScriptingObjectPtr (*)(ScriptingSystemTypeObjectPtr, ScriptingStringPtr)>(
        "NuvexEngine.Resources::GetBuiltinResource");
    m_Log.Clear(); // what the fixture's start-up reported

    ScriptingObjectPtr skin = builtin(TypeObjectOf<ResourcesTestScripts::CodeScript>(), ScriptingStringNew("GUISkin"));
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(NativeOf(skin), nullptr);
    EXPECT_EQ(NativeOf(skin)->GetInstanceID(), file.IDOf(12001));
    EXPECT_EQ(ScriptingObjectGetClass(skin), ScriptingClassOf<ResourcesTestScripts::CodeScript>());
    EXPECT_TRUE(m_Log.Entries().empty());

    // A class the object's wrapper does not derive from: null, nothing more logged.
    EXPECT_EQ(builtin(TypeObjectOf<ResourcesTestScripts::SkinAsset>(), ScriptingStringNew("GUISkin")), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty());
    // A class of another engine type: that pair is not in the index.
    EXPECT_EQ(builtin(TypeObjectOf<ResourcesTestScripts::TextAsset>(), ScriptingStringNew("GUISkin")), nullptr);
    EXPECT_EQ(m_Log.Count("The resource GUISkin could not be loaded from the resource file!"), 1);
    // A class no engine type stands for finds no entry either.
    EXPECT_EQ(builtin(TypeObjectOf<BindingTest::Scoreboard>(), ScriptingStringNew("Cube.fbx")), nullptr);
    EXPECT_EQ(m_Log.Count("The resource Cube.fbx could not be loaded from the resource file!"), 1);

    // An empty name is refused before the index is consulted.
    const size_t loads = file.loads.size();
    m_Log.Clear();
    ScriptingExceptionPtr raised =
        Raised([&] { builtin(TypeObjectOf<ResourcesTestScripts::CodeScript>(), ScriptingStringNew("")); });
    EXPECT_EQ(ClassOf(raised), "ArgumentException");
    EXPECT_EQ(ScriptingExceptionGetMessage(raised), "Invalid path");
    EXPECT_EQ(file.loads.size(), loads);
    EXPECT_TRUE(m_Log.Entries().empty());
    EXPECT_EQ(ParamNameOf(Raised([&] { builtin(nullptr, ScriptingStringNew("x")); })), "type");
}

TEST_F(ResourcesScriptCalls, UnloadingUnusedAssets)
{
    auto unload = Call<ScriptingObjectPtr (*)()>("NuvexEngine.Resources::UnloadUnusedAssets");
    ScriptingObjectPtr operation = unload();
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(operation), ScriptingClassOf<ScriptComponentTest::Object>());
    EXPECT_EQ(m_Table.unloads, 1);
    // What the managed object's finaliser does.
    AsyncOperation_InternalDestroy(static_cast<AsyncOperation*>(ScriptingObjectGetNativePtr(operation)));
    SetResourceTable(nullptr);
    EXPECT_EQ(unload(), nullptr) << "no resource manager, no operation";
}

TEST_F(ResourcesScriptCalls, TextAssetsGiveTheirBytesAsTextAndAsACopy)
{
    TextAsset* asset = Make<TextAsset>();
    const std::string stored("name,score\n\xe6\x98\x9f,12\0tail", 21);
    asset->SetScript(core::string(stored.data(), stored.size()));
    ScriptingObjectPtr wrapper = Wrap(asset);
    auto getText = Call<ScriptingStringPtr (*)(ScriptingObjectPtr)>("NuvexEngine.TextAsset::get_text");
    auto getBytes = Call<ScriptingArrayPtr (*)(ScriptingObjectPtr)>("NuvexEngine.TextAsset::get_bytes");
    EXPECT_EQ(ScriptingStringToUtf8(getText(wrapper)), stored);
    ScriptingArrayPtr bytes = getBytes(wrapper);
    ASSERT_EQ(ScriptingArrayLength(bytes), static_cast<int>(stored.size()));
    EXPECT_EQ(std::string(static_cast<const char*>(ScriptingArrayElementAddress(bytes, 0, 1)), stored.size()), stored);
    static_cast<char*>(ScriptingArrayElementAddress(bytes, 0, 1))[0] = 'N';
    EXPECT_EQ(asset->GetScript()[0], 'n') << "the array is a copy";

    asset->SetScript(core::string());
    EXPECT_EQ(ScriptingArrayLength(getBytes(wrapper)), 0);
    EXPECT_EQ(ScriptingStringToUtf8(getText(wrapper)), "");

    EXPECT_EQ(ClassOf(Raised([&] { getText(nullptr); })), "NullReferenceException");
    EXPECT_EQ(ClassOf(Raised([&] { getBytes(DestroyedWrapper("Gone")); })), "NullReferenceException");
}

TEST_F(ResourcesScriptCalls, ScriptCreatedDataObjects)
{
    auto fromType = Call<ScriptingObjectPtr (*)(ScriptingSystemTypeObjectPtr)>(
        "NuvexEngine.ScriptableObject::CreateScriptableObjectInstanceFromType");
    ScriptingObjectPtr settings = fromType(TypeObjectOf<ScriptComponentTest::Settings>());
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(NativeOf(settings), nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(settings), ScriptingClassOf<ScriptComponentTest::Settings>());
    EXPECT_EQ(ParamNameOf(Raised([&] { fromType(nullptr); })), "type");

    // `new` in script code: the engine object is made behind the wrapper.
    auto create = Call<void (*)(ScriptingObjectPtr)>("NuvexEngine.ScriptableObject::CreateScriptableObject");
    ScriptingObjectPtr made = ScriptingObjectNew(ScriptingClassOf<ScriptComponentTest::Settings>());
    create(made);
    EXPECT_NE(NativeOf(made), nullptr);
}

TEST_F(ResourcesScriptCalls, LayerNamesAndSortingLayerValues)
{
    TagManager* tags = Make<TagManager>();
    SetManagerBySlot(kTagManagerSlot, tags);
    auto nameToLayer = Call<int32_t (*)(ScriptingStringPtr)>("NuvexEngine.LayerMask::NameToLayer");
    auto layerValue = Call<int32_t (*)(int32_t)>("NuvexEngine.SortingLayer::GetLayerValueFromID");
    EXPECT_EQ(nameToLayer(ScriptingStringNew("Water")), 4);
    EXPECT_EQ(nameToLayer(ScriptingStringNew("UI")), 5);
    EXPECT_EQ(nameToLayer(ScriptingStringNew("Bleachers")), -1);
    EXPECT_EQ(nameToLayer(nullptr), -1);
    EXPECT_EQ(layerValue(0), 0);
    EXPECT_EQ(layerValue(777), 0);
    SetManagerBySlot(kTagManagerSlot, nullptr);
    EXPECT_EQ(nameToLayer(ScriptingStringNew("Water")), -1);
}
} // namespace
