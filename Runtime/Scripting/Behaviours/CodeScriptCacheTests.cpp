#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Scripting/ScriptingBridgeTestFixture.h"

class CodeObject;
class Collider;

// Script classes of the message cache's tests: engine classes of the core
// and physics modules that message parameters name, and game scripts of
// every shape the cache sorts out.
namespace CacheTest
{
namespace Core = ScriptApiTest::Core;

class Texture : public Core::Object
{
};
class RenderTexture : public Texture
{
};
class Collider : public Core::Component
{
};
enum class TerrainChangedFlags : int32_t
{
    Heightmap = 1
};

// Every fixed slot the engine names, each as a plain method.
class Everything : public Core::CodeBehaviour
{
public:
    void Update() {}
    void LateUpdate() {}
    void FixedUpdate() {}
    void Awake() {}
    void InternalAwake() {}
    void Start() {}
    void Main() {}
    void OnRenderObject() {}
    void OnEnable() {}
    void OnDisable() {}
    void OnDisableINTERNAL() {}
    void OnRenderImage(RenderTexture*, RenderTexture*) {}
    void OnDrawGizmos() {}
    void OnGUI() {}
    void OnValidate() {}
    void OnDestroy() {}
    void OnAudioFilterRead(ScriptingArrayOf<float>*, int32_t) {}
    void OnDidApplyAnimationProperties() {}
    void OnStateEnter() {}
};

class Coroutines : public Core::CodeBehaviour
{
public:
    ScriptingIEnumerator* Start() { return nullptr; }
    ScriptingIEnumerator* Main() { return nullptr; }
    ScriptingIEnumerator* Update() { return nullptr; }
};

class TakesParameters : public Core::CodeBehaviour
{
public:
    void Update(int32_t) {}
    void Start(int32_t) {}
};

class Base : public Core::CodeBehaviour
{
public:
    void Awake() {}
    void OnEnable() {}
    static void Update() {}
};
class HidesAwake : public Base
{
public:
    void Awake() {}
};
class InheritsAwake : public Base
{
public:
    void OnGUI() {}
    void OnGUI(int32_t) {}
};

class Abstract : public Core::CodeBehaviour
{
};
class Generic : public Core::CodeBehaviour
{
};
class NotAScript : public Core::Component
{
};
class Data : public Core::ScriptableObject
{
};

class ImageEffects : public Core::CodeBehaviour
{
public:
    void OnRenderImage(Texture*, Texture*) {}
};
class BadImageEffects : public Core::CodeBehaviour
{
public:
    void OnRenderImage(int32_t, int32_t) {}
};
class OneImageEffect : public Core::CodeBehaviour
{
public:
    void OnRenderImage(RenderTexture*) {}
};

class Listener : public Core::CodeBehaviour
{
public:
    void OnTransformParentChanged(int32_t) {}
    void OnApplicationPause(bool, int32_t) {}
    void OnApplicationFocus(int32_t) {}
    void OnLevelWasLoaded(int32_t) {}
    void OnJointBreak(float) {}
    void OnBecameVisible() {}
    void OnTerrainChanged(TerrainChangedFlags) {}
    void OnTriggerEnter(Core::Component*) {}
    void OnTriggerExit(Collider*) {}
    void OnTriggerStay(BridgeTest::EngineCamera*) {}
    void OnCollisionEnter(ScriptingObject*) {}
    void OnCacheTestAnything(Core::GameObject*) {}
};
} // namespace CacheTest

#define CACHE_TEST_CORE "NuvexEngine.CoreModule.dll"
#define CACHE_TEST_GAME "Bridge.Game.dll"
NUVEX_SCRIPT_CLASS(CacheTest::Texture, ScriptApiTest::Core::Object, CACHE_TEST_CORE, "NuvexEngine", "Texture");
NUVEX_SCRIPT_CLASS(CacheTest::RenderTexture, CacheTest::Texture, CACHE_TEST_CORE, "NuvexEngine", "RenderTexture");
NUVEX_SCRIPT_ENUM(CacheTest::TerrainChangedFlags, CACHE_TEST_CORE, "NuvexEngine", "TerrainChangedFlags");
NUVEX_SCRIPT_CLASS(CacheTest::Collider, ScriptApiTest::Core::Component, "NuvexEngine.PhysicsModule.dll", "NuvexEngine", "Collider");

NUVEX_SCRIPT_CLASS(CacheTest::Everything, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "Everything");
NUVEX_SCRIPT_METHOD(CacheTest::Everything, Update);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, LateUpdate);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, FixedUpdate);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, Awake);
NUVEX_SCRIPT_METHOD_AS(CacheTest::Everything, "__internalAwake", &CacheTest::Everything::InternalAwake);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, Start);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, Main);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnRenderObject);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnEnable);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnDisable);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnDisableINTERNAL);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnRenderImage);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnDrawGizmos);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnGUI);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnValidate);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnDestroy);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnAudioFilterRead);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnDidApplyAnimationProperties);
NUVEX_SCRIPT_METHOD(CacheTest::Everything, OnStateEnter);

NUVEX_SCRIPT_CLASS(CacheTest::Coroutines, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "Coroutines");
NUVEX_SCRIPT_METHOD(CacheTest::Coroutines, Start);
NUVEX_SCRIPT_METHOD(CacheTest::Coroutines, Main);
NUVEX_SCRIPT_METHOD(CacheTest::Coroutines, Update);
NUVEX_SCRIPT_CLASS(CacheTest::TakesParameters, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "TakesParameters");
NUVEX_SCRIPT_METHOD(CacheTest::TakesParameters, Update);
NUVEX_SCRIPT_METHOD(CacheTest::TakesParameters, Start);
NUVEX_SCRIPT_CLASS(CacheTest::Base, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "Base");
NUVEX_SCRIPT_METHOD(CacheTest::Base, Awake);
NUVEX_SCRIPT_METHOD(CacheTest::Base, OnEnable);
NUVEX_SCRIPT_METHOD(CacheTest::Base, Update);
NUVEX_SCRIPT_CLASS(CacheTest::HidesAwake, CacheTest::Base, CACHE_TEST_GAME, "CacheTests", "HidesAwake");
NUVEX_SCRIPT_METHOD(CacheTest::HidesAwake, Awake);
NUVEX_SCRIPT_CLASS(CacheTest::InheritsAwake, CacheTest::Base, CACHE_TEST_GAME, "CacheTests", "InheritsAwake");
NUVEX_SCRIPT_METHOD_AS(CacheTest::InheritsAwake, "OnGUI", static_cast<void (CacheTest::InheritsAwake::*)()>(&CacheTest::InheritsAwake::OnGUI));
NUVEX_SCRIPT_METHOD_AS(CacheTest::InheritsAwake, "OnGUI", static_cast<void (CacheTest::InheritsAwake::*)(int32_t)>(&CacheTest::InheritsAwake::OnGUI));
NUVEX_SCRIPT_CLASS(CacheTest::Abstract, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "Abstract", kScriptingClassAbstract);
NUVEX_SCRIPT_CLASS(CacheTest::Generic, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "Generic`1", kScriptingClassGenericDefinition);
NUVEX_SCRIPT_CLASS(CacheTest::NotAScript, ScriptApiTest::Core::Component, CACHE_TEST_GAME, "CacheTests", "NotAScript");
NUVEX_SCRIPT_CLASS(CacheTest::Data, ScriptApiTest::Core::ScriptableObject, CACHE_TEST_GAME, "CacheTests", "Data");
NUVEX_SCRIPT_CLASS(CacheTest::ImageEffects, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "ImageEffects");
NUVEX_SCRIPT_METHOD(CacheTest::ImageEffects, OnRenderImage);
NUVEX_SCRIPT_CLASS(CacheTest::BadImageEffects, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "BadImageEffects");
NUVEX_SCRIPT_METHOD(CacheTest::BadImageEffects, OnRenderImage);
NUVEX_SCRIPT_CLASS(CacheTest::OneImageEffect, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "OneImageEffect");
NUVEX_SCRIPT_METHOD(CacheTest::OneImageEffect, OnRenderImage);
NUVEX_SCRIPT_CLASS(CacheTest::Listener, ScriptApiTest::Core::CodeBehaviour, CACHE_TEST_GAME, "CacheTests", "Listener");
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnTransformParentChanged);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnApplicationPause);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnApplicationFocus);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnLevelWasLoaded);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnJointBreak);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnBecameVisible);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnTerrainChanged);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnTriggerEnter);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnTriggerExit);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnTriggerStay);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnCollisionEnter);
NUVEX_SCRIPT_METHOD(CacheTest::Listener, OnCacheTestAnything);
#undef CACHE_TEST_CORE
#undef CACHE_TEST_GAME

// A message whose parameter is any managed object.
ScriptMessageId kOnCacheTestAnything("OnCacheTestAnything", kSendToScripts, TypeOf<CodeObject>());

namespace
{
using namespace bridgetests;
namespace CacheCore = ScriptApiTest::Core;

// Stands for the physics module's Collider, so that the message parameters
// naming it have an engine type.
class CacheTestCollider : public Nuvex::Component
{
public:
    CacheTestCollider(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<::Collider>(); }
};

std::vector<CodeScriptCache*>& CreatedCaches()
{
    static std::vector<CodeScriptCache*> s_Created;
    return s_Created;
}

void NoteCreatedCache(CodeScriptCache* cache)
{
    CreatedCaches().push_back(cache);
}

ScriptingMethodPtr CacheTestMethod(ScriptingClassPtr klass, const char* name)
{
    return ScriptingFindMethod(klass, name, -1, 0);
}

class CodeScriptCacheTest : public ScriptingBridgeTest
{
protected:
    void SetUp() override
    {
        ScriptingBridgeTest::SetUp();
        CreateManagedAttributeManager();
        MakeLoadedManager();
        m_Log.Clear();
        CreatedCaches().clear();
    }
    void TearDown() override
    {
        for (CodeScriptCache* cache : m_Owned)
            cache->Release();
        GetGlobalCallbacks().scriptCacheCreated.Unregister(&NoteCreatedCache);
        DestroyManagedAttributeManager();
        ScriptingBridgeTest::TearDown();
    }
    void RegisterTypes() override
    {
        ScriptingBridgeTest::RegisterTypes();
        RegisterNativeClass<CacheTestCollider, Nuvex::Component>({"Collider", "", "Physics", 56}, &TypeContainer<::Collider>::rtti);
    }

    // A cache owned by the test (released at its end).
    CodeScriptCache* Build(ScriptingClassPtr klass, int32_t executionOrder = 0)
    {
        CodeScriptCache* cache = CreateCodeScriptCache(klass, nullptr, executionOrder);
        m_Owned.push_back(cache);
        return cache;
    }
    template<typename T>
    CodeScriptCache* Build()
    {
        return Build(ScriptingClassOf<T>());
    }
    static int32_t Slot(const ScriptMessageId& message) { return CodeScriptCache::MessageSlot(message.GetMessageID()); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const objecttests::LoggedEntry& entry : m_Log.Entries())
            messages.push_back(entry.message);
        return messages;
    }

    std::vector<CodeScriptCache*> m_Owned;
};

TEST_F(CodeScriptCacheTest, KindsHaveTheirTexts)
{
    struct Case
    {
        int32_t kind;
        const char* text;
    };
    const Case cases[] = {
        {-7, "The referenced script (Pitcher) on this Behaviour is missing!"},
        {-6, "The class named 'Pitcher' is generic. Generic CodeBehaviours are not supported!"},
        {-5, "The class named 'Pitcher' is an interface. The script can't be an interface!"},
        {-4, "The class named 'Pitcher' is abstract. The script class can't be abstract!"},
        {-3, "The class named 'Pitcher' does not exist!"},
        {-2, "The class named 'Pitcher' is not derived from CodeBehaviour or ScriptableObject!"},
        {-1, "The class named 'Pitcher' is not yet initialized!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatScriptKindError(c.kind, "Pitcher"), c.text) << c.kind;
    EXPECT_EQ(FormatScriptKindError(-7, ""), "The referenced script (Unknown) on this Behaviour is missing!");
    for (int32_t kind : {0, 1, 2, 3, -8})
        EXPECT_EQ(ScriptKindErrorText(kind), nullptr) << kind;
    EXPECT_TRUE(IsValidScriptKind(2) && IsScriptableObjectKind(2)) << "2 counts as a scriptable object";
}

TEST_F(CodeScriptCacheTest, KindComesFromTheClass)
{
    struct Case
    {
        ScriptingClassPtr klass;
        int32_t kind;
        const char* what;
    };
    const Case cases[] = {
        {nullptr, kScriptKindMissing, "no class"},
        {ScriptingClassOf<CacheTest::Abstract>(), kScriptKindAbstract, "abstract"},
        {ScriptingClassOf<CacheTest::Generic>(), kScriptKindGeneric, "generic definition"},
        {ScriptingClassOf<CacheTest::Everything>(), kScriptKindBehaviour, "a script component"},
        {ScriptingClassOf<CacheTest::Data>(), kScriptKindScriptableObject, "a data object"},
        {ScriptingClassOf<CacheTest::NotAScript>(), kScriptKindNotDerived, "neither"},
    };
    for (const Case& c : cases)
    {
        CodeScriptCache* cache = Build(c.klass);
        EXPECT_EQ(cache->GetKind(), c.kind) << c.what;
        EXPECT_EQ(cache->GetClass(), c.klass) << c.what;
        EXPECT_EQ(cache->GetKey(), ~static_cast<uint64_t>(reinterpret_cast<uintptr_t>(c.klass))) << c.what;
        EXPECT_EQ(cache->GetMethods() == nullptr, c.kind < 0) << c.what << ": only valid kinds get a table";
    }
    EXPECT_TRUE(m_Log.Entries().empty()) << "an invalid class is not an error of the cache";
}

TEST_F(CodeScriptCacheTest, FixedSlotsHoldTheirMethods)
{
    ScriptingClassPtr klass = ScriptingClassOf<CacheTest::Everything>();
    CodeScriptCache* cache = Build(klass);
    ASSERT_EQ(cache->GetMethodCount(), kScriptFixedSlotCount + GetMessageList().size());
    struct Case
    {
        int32_t slot;
        const char* name;
    };
    const Case cases[] = {
        {0, "Update"},           {1, "LateUpdate"},      {2, "FixedUpdate"},  {3, "Awake"},          {4, "__internalAwake"},
        {5, "Start"},            {6, "Main"},            {7, "OnRenderObject"}, {8, "OnEnable"},      {9, "OnDisable"},
        {10, "OnDisableINTERNAL"}, {11, "Start"},        {12, "Main"},        {13, "OnRenderImage"}, {14, "OnDrawGizmos"},
        {15, "OnGUI"},           {16, "OnValidate"},     {17, "OnDestroy"},   {18, "OnAudioFilterRead"},
        {19, "OnDidApplyAnimationProperties"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(cache->GetMethod(c.slot), CacheTestMethod(klass, c.name)) << c.slot;
        EXPECT_NE(cache->GetMethod(c.slot), nullptr) << c.slot;
        EXPECT_STREQ(GetScriptMessageSlotName(c.slot), c.name);
    }
    for (int32_t slot = 20; slot < kScriptFixedSlotCount; ++slot)
    {
        EXPECT_EQ(cache->GetMethod(slot), nullptr) << "no module named slot " << slot;
        EXPECT_EQ(GetScriptMessageSlotName(slot), nullptr);
    }
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(CodeScriptCacheTest, StartAndMainMayBeCoroutinesOtherSlotsMayNot)
{
    ScriptingClassPtr klass = ScriptingClassOf<CacheTest::Coroutines>();
    CodeScriptCache* cache = Build(klass);
    EXPECT_EQ(cache->GetMethod(kSlotStartCoroutine), CacheTestMethod(klass, "Start"));
    EXPECT_EQ(cache->GetMethod(kSlotMainCoroutine), CacheTestMethod(klass, "Main"));
    EXPECT_EQ(cache->GetMethod(kSlotStart), nullptr) << "left empty without a word";
    EXPECT_EQ(cache->GetMethod(kSlotMain), nullptr);
    EXPECT_EQ(cache->GetMethod(kSlotUpdate), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Script error (Coroutines): Update() can not be a coroutine."}));
    EXPECT_TRUE(MethodReturnsEnumerator(CacheTestMethod(klass, "Start")));
    EXPECT_FALSE(MethodReturnsEnumerator(CacheTestMethod(ScriptingClassOf<CacheTest::Everything>(), "Start")));
}

TEST_F(CodeScriptCacheTest, MethodsWithParametersAreRefusedOncePerSlot)
{
    CodeScriptCache* cache = Build<CacheTest::TakesParameters>();
    for (int32_t slot : {kSlotUpdate, kSlotStart, kSlotStartCoroutine})
        EXPECT_EQ(cache->GetMethod(slot), nullptr) << slot;
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Script error (TakesParameters): Update() can not take parameters.",
                                                   "Script error (TakesParameters): Start() can not take parameters.",
                                                   "Script error (TakesParameters): Start() can not take parameters."}))
        << "Start is refused for slot 5 and again for slot 11";
    for (const objecttests::LoggedEntry& entry : m_Log.Entries())
        EXPECT_EQ(entry.mode, kLogModeError);
}

TEST_F(CodeScriptCacheTest, TheMostDerivedDeclarationWins)
{
    ScriptingClassPtr base = ScriptingClassOf<CacheTest::Base>();
    ScriptingClassPtr hides = ScriptingClassOf<CacheTest::HidesAwake>();
    ScriptingClassPtr inherits = ScriptingClassOf<CacheTest::InheritsAwake>();
    CodeScriptCache* hiding = Build(hides);
    EXPECT_EQ(hiding->GetMethod(kSlotAwake), ScriptingFindMethod(hides, "Awake", -1, kScriptingMethodNoBaseClasses));
    EXPECT_NE(hiding->GetMethod(kSlotAwake), CacheTestMethod(base, "Awake"));
    EXPECT_EQ(hiding->GetMethod(kSlotOnEnable), CacheTestMethod(base, "OnEnable")) << "a base method the class does not hide";

    CodeScriptCache* inheriting = Build(inherits);
    EXPECT_EQ(inheriting->GetMethod(kSlotAwake), CacheTestMethod(base, "Awake"));
    EXPECT_EQ(inheriting->GetMethod(kSlotUpdate), nullptr) << "a static Update is not a message";
    ScriptingMethodPtr gui = inheriting->GetMethod(kSlotOnGUI);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(ScriptingMethodGetParamCount(gui), 0) << "of two OnGUI, the one declared first";
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(CodeScriptCacheTest, ImageEffectAndAudioFilterParametersAreChecked)
{
    CodeScriptCache* good = Build<CacheTest::Everything>();
    EXPECT_NE(good->GetMethod(kSlotOnRenderImage), nullptr) << "two RenderTexture";
    EXPECT_NE(good->GetMethod(kSlotOnAudioFilterRead), nullptr) << "float[] and int";
    EXPECT_NE(Build<CacheTest::ImageEffects>()->GetMethod(kSlotOnRenderImage), nullptr)
        << "two Texture: RenderTexture derives from the parameter class";
    EXPECT_TRUE(m_Log.Entries().empty());

    EXPECT_EQ(Build<CacheTest::BadImageEffects>()->GetMethod(kSlotOnRenderImage), nullptr);
    EXPECT_EQ(Build<CacheTest::OneImageEffect>()->GetMethod(kSlotOnRenderImage), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Script error(BadImageEffects): OnRenderImage.\nThe function parameters have to be of type: "
                              "RenderTexture and RenderTexture.\nThe function will be ignored.",
                              "Script error (OneImageEffect): OnRenderImage.\nThe function must have exactly 2 parameters.\nThe "
                              "function will be ignored.",
                          }));
}

TEST_F(CodeScriptCacheTest, ValidateMethodParametersAcceptsSystemObject)
{
    ScriptingClassPtr klass = ScriptingClassOf<CacheTest::Listener>();
    ScriptingClassPtr renderTexture = ScriptingClassOf<CacheTest::RenderTexture>();
    const ScriptingClassPtr expected[1] = {renderTexture};
    Object* context = Make<TextAsset>();
    EXPECT_TRUE(ValidateMethodParameters(CacheTestMethod(klass, "OnCollisionEnter"), klass, expected, 1, context));
    EXPECT_FALSE(ValidateMethodParameters(CacheTestMethod(klass, "OnTriggerExit"), klass, expected, 1, context));
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].message,
              "Script error(Listener): OnTriggerExit.\nThe function parameters have to be of type: RenderTexture.\nThe function "
              "will be ignored.");
    EXPECT_EQ(m_Log.Entries()[0].instanceID, context->GetInstanceID()) << "logged against the object given";
}

TEST_F(CodeScriptCacheTest, EngineMessagesAreValidated)
{
    ScriptingClassPtr klass = ScriptingClassOf<CacheTest::Listener>();
    CodeScriptCache* cache = Build(klass);
    struct Case
    {
        const ScriptMessageId* message;
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {&kOnTransformParentChanged, false, "a message without parameter"},
        {&kOnApplicationPause, false, "two parameters"},
        {&kOnApplicationFocus, false, "int for bool"},
        {&kOnLevelWasLoaded, true, "int for int (deprecated)"},
        {&kOnJointBreak, true, "float for float"},
        {&kOnBecameVisible, true, "no parameter"},
        {&kOnTerrainChanged, true, "the script class the message names"},
        {&kOnTriggerEnter, true, "Component for Collider: the engine type range"},
        {&kOnTriggerExit, true, "Collider for Collider"},
        {&kOnTriggerStay, false, "Camera for Collider"},
        {&kOnCollisionEnter, true, "System.Object"},
        {&kOnCacheTestAnything, true, "any object"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(cache->GetMethod(Slot(*c.message)) != nullptr, c.accepted) << c.why;
        if (c.accepted)
        {
            EXPECT_EQ(cache->GetMethod(Slot(*c.message)), CacheTestMethod(klass, c.message->GetName())) << c.why;
        }
    }
    EXPECT_EQ(cache->GetMethod(Slot(kOnCollisionExit)), nullptr) << "a message the class does not answer";

    const std::vector<std::string> expected = {
        "OnApplicationFocus", "OnApplicationPause", "OnLevelWasLoaded", "OnTransformParentChanged", "OnTriggerStay"};
    std::vector<std::string> logged = Messages();
    std::sort(logged.begin(), logged.end());
    ASSERT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged[0], "OnLevelWasLoaded was found on Listener\nThis message has been deprecated and will be removed in a "
                         "later version of Nuvex.\nAdd a delegate to SceneManager.sceneLoaded instead to get notifications "
                         "after scene loading has completed");
    EXPECT_EQ(logged[1], "Script error: OnApplicationFocus\nThis message parameter has to be of type: bool\nThe message will be ignored.");
    EXPECT_EQ(logged[2], "Script error: OnApplicationPause\nThe message must have 0 or 1 parameters.\nThe message will be ignored.");
    EXPECT_EQ(logged[3],
              "Script error: OnTransformParentChanged\nThe message may not have any parameters.\nThe message will be ignored.");
    EXPECT_EQ(logged[4], "Script error: OnTriggerStay\nThis message parameter has to be of type: Collider\nThe message will be ignored.");
    for (const objecttests::LoggedEntry& entry : m_Log.Entries())
        EXPECT_EQ(entry.mode, entry.message.rfind("Script error", 0) == 0 ? kLogModeError : kLogModeScriptingWarning)
            << entry.message;
}

TEST_F(CodeScriptCacheTest, ExecutionOrderComesFromTheAttributeWhenNotGiven)
{
    EXPECT_EQ(Build(ScriptingClassOf<CacheTest::Everything>(), 0)->GetExecutionOrder(), 7) << "the attribute's answer";
    EXPECT_EQ(Build(ScriptingClassOf<CacheTest::Everything>(), -30)->GetExecutionOrder(), -30);
    m_Log.Clear();
    EXPECT_EQ(Build(ScriptingClassOf<BridgeTest::Throws>(), 0)->GetExecutionOrder(), 0) << "a throwing attribute query gives 0";
    EXPECT_EQ(m_Log.Entries().size(), 1u) << "its exception is logged";
}

TEST_F(CodeScriptCacheTest, CreatedCachesAreAnnounced)
{
    ASSERT_TRUE(GetGlobalCallbacks().scriptCacheCreated.Register(&NoteCreatedCache));
    CodeScriptCache* cache = Build<CacheTest::Everything>();
    Build<CacheTest::Abstract>();
    EXPECT_EQ(CreatedCaches(), (std::vector<CodeScriptCache*>{cache})) << "finished caches of valid classes only";
    EXPECT_EQ(CreatedCaches()[0]->GetExecutionOrder(), 7) << "announced complete";
}

TEST_F(CodeScriptCacheTest, SharedCachesLeaveTheTableWithTheirLastUser)
{
    CodeManager& manager = GetCodeManager();
    ScriptingClassPtr klass = ScriptingClassOf<CacheTest::Everything>();
    CodeScriptCache* first = AcquireCodeScriptCache(klass, nullptr, 0);
    CodeScriptCache* second = AcquireCodeScriptCache(klass, nullptr, 12);
    EXPECT_EQ(first, second) << "one cache per class";
    EXPECT_EQ(manager.GetScriptCacheTable().Find(klass), first);
    EXPECT_EQ(first->GetReferenceCount(), 3) << "the table and two users";
    EXPECT_EQ(first->GetExecutionOrder(), 12) << "a non-zero order replaces the shared one";
    EXPECT_EQ(GetOrCreateCodeScriptCache(klass, nullptr, 0), first) << "no reference taken";
    EXPECT_EQ(first->GetExecutionOrder(), 12) << "0 leaves it";

    second->Release();
    EXPECT_EQ(manager.GetScriptCacheTable().Find(klass), first);
    first->Release();
    EXPECT_EQ(manager.GetScriptCacheTable().Find(klass), nullptr) << "only the table held it: removed and freed";

    CodeScriptCache* again = AcquireCodeScriptCache(klass, nullptr, 0);
    EXPECT_EQ(again->GetReferenceCount(), 2) << "built anew";
    EXPECT_EQ(again->GetExecutionOrder(), 7);
    again->Release();
    EXPECT_EQ(manager.GetScriptCacheTable().GetCount(), 0u);
}

TEST_F(CodeScriptCacheTest, SlotResolversRegisteredByModulesAreUsed)
{
    static std::vector<std::string> s_Resolved;
    s_Resolved.clear();
    const ScriptMessageSlotResolver resolver = [](ScriptingClassPtr klass, ScriptingMethodPtr method, Object*) -> ScriptingMethodPtr {
        s_Resolved.push_back(std::string(ScriptingClassGetName(klass)) + "." + ScriptingMethodGetName(method));
        return method;
    };
    RegisterScriptMessageSlot(kSlotOnStateEnter, resolver, "OnStateEnter");
    RegisterScriptMessageSlot(kScriptFixedSlotCount, resolver, "OutOfRange");
    ScriptingClassPtr klass = ScriptingClassOf<CacheTest::Everything>();
    CodeScriptCache* cache = Build(klass);
    RegisterScriptMessageSlot(kSlotOnStateEnter, nullptr, nullptr);
    EXPECT_EQ(cache->GetMethod(kSlotOnStateEnter), CacheTestMethod(klass, "OnStateEnter"));
    EXPECT_EQ(s_Resolved, (std::vector<std::string>{"Everything.OnStateEnter"}));
    EXPECT_EQ(Build(klass)->GetMethod(kSlotOnStateEnter), nullptr) << "unnamed again";
}
} // namespace
