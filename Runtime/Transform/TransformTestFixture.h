#pragma once
// Test support for the transform library (included by tests only): a fixture
// that starts the object model with the real Transform and RectTransform
// classes the way engine initialisation does, a component that records the
// engine messages it receives, fake scenes, and sequential transfer
// backends that know the math value types.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Transform/RectTransform.h"
#include "Runtime/Transform/SceneRootList.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformChangeDispatch.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Transform/TransformJobs.h"
#include "Runtime/Transform/TransformRegistration.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace transformtests
{
using objecttests::LogCapture;

// What MessageRecorder components heard: "<game object name>:<message>".
inline std::vector<std::string>& HeardMessages()
{
    static std::vector<std::string> s_Heard;
    return s_Heard;
}

// A component that notes the transform messages its game object receives.
class MessageRecorder : public Nuvex::Component
{
public:
    MessageRecorder(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<MessageRecorder>(); }

    void Note(const char* message) { HeardMessages().push_back(std::string(GetName()) + ":" + message); }
    void OnBeforeParentChanged() { Note("OnBeforeTransformParentChanged"); }
    void OnParentChanged() { Note("OnTransformParentChanged"); }
    void OnChildrenChanged() { Note("OnTransformChildrenChanged"); }
    void OnDimensionsChanged()
    {
        Note("OnRectTransformDimensionsChange");
        if (s_OnDimensionsChanged != nullptr)
            s_OnDimensionsChanged(*this);
    }
    void OnRemoved() { Note("OnRectTransformRemoved"); }

    static inline void (*s_OnDimensionsChanged)(MessageRecorder& recorder) = nullptr;
};

// Another component class, for interest that follows component types.
class Marker : public Nuvex::Component
{
public:
    Marker(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<Marker>(); }
};

// A scene as the transforms see it: a root list and a culling mask.
struct FakeScene
{
    SceneRootList roots;
    int32_t cullingMask = 0;
    std::vector<Transform*> announcedRoots;
};

struct FakeSceneManager
{
    static inline FakeScene* s_Active = nullptr;
    static inline FakeScene* s_Loading = nullptr;

    static NuvexScene* AsScene(FakeScene* s) { return reinterpret_cast<NuvexScene*>(s); }
    static FakeScene* Of(NuvexScene* s) { return reinterpret_cast<FakeScene*>(s); }

    static void Install()
    {
        TransformSceneServices services;
        services.getActiveScene = []() { return AsScene(s_Active); };
        services.getSceneBeingLoaded = []() { return AsScene(s_Loading); };
        services.getRootList = [](NuvexScene* scene) { return &Of(scene)->roots; };
        services.didAddRoot = [](NuvexScene* scene, Transform& t) { Of(scene)->announcedRoots.push_back(&t); };
        services.getCullingMask = [](NuvexScene* scene) { return Of(scene)->cullingMask; };
        SetTransformSceneServices(services);
    }
};

// Starts the object model with the transform classes and shuts it down.
class TransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HeardMessages().clear();
        MessageRecorder::s_OnDimensionsChanged = nullptr;
        SetInstanceIDCounterForTesting(-10);
        FakeSceneManager::s_Active = &m_Scene;
        FakeSceneManager::s_Loading = nullptr;
        FakeSceneManager::Install();
        ExecuteInitializations();
        RegisterCoreValueTypes();
        RegisterObjectModelClasses();
        RegisterTransformClasses();
        RegisterNativeClass<MessageRecorder, Nuvex::Component>({"MessageRecorder", "", "Tests", 20001});
        RegisterNativeClass<Marker, Nuvex::Component>({"Marker", "", "Tests", 20002});
        RegisterTypes();
        InitializeDerivedFromInfo();
        GetMessageHandler().Initialize(TypeOf<Object>());
        InitializeManagerSlotClasses();
        BeforeClassInitialization();
        CallInitializeClass();
        RegisterMessageCallback<MessageRecorder, &MessageRecorder::OnBeforeParentChanged>(kOnBeforeTransformParentChanged);
        RegisterMessageCallback<MessageRecorder, &MessageRecorder::OnParentChanged>(kOnTransformParentChanged);
        RegisterMessageCallback<MessageRecorder, &MessageRecorder::OnChildrenChanged>(kOnTransformChildrenChanged);
        RegisterMessageCallback<MessageRecorder, &MessageRecorder::OnDimensionsChanged>(kOnRectTransformDimensionsChange);
        RegisterMessageCallback<MessageRecorder, &MessageRecorder::OnRemoved>(kOnRectTransformRemoved);
        CallPostInitializeClass();
        GetMessageHandler().ResolveCallbacks();
        m_Log.Clear();
    }

    void TearDown() override
    {
        DestroyEverything();
        for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
            SetManagerBySlot(slot, nullptr);
        GetMessageHandler().Cleanup();
        CallCleanupClass();
        ExecuteCleanups();
        SetTransformSceneServices(TransformSceneServices());
        SetTransformJobServices(TransformJobServices());
        SetRectTransformServices(RectTransformServices());
        FakeSceneManager::s_Active = nullptr;
        FakeSceneManager::s_Loading = nullptr;
    }

    // Classes of the test, before the numbering.
    virtual void RegisterTypes() {}
    // Runs after the numbering and before the classes' start-up callbacks.
    virtual void BeforeClassInitialization() {}

    // Any order: a destroyed root frees its block, and nothing reads a
    // block through a transform that is not its root.
    static void DestroyEverything()
    {
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<Object>(), objects);
        for (Object* object : objects)
            DestroyObjectImmediateInternal(object);
    }

    template<typename T>
    static T* Make()
    {
        return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
    }

    // A game object with a transform (or a rect transform), active unless
    // asked otherwise, optionally with a MessageRecorder.
    static GameObject* MakeGameObject(const char* name, bool active = true, bool rect = false, bool recorder = false)
    {
        GameObject* go = Make<GameObject>();
        go->SetName(name);
        Transform* t = rect ? static_cast<Transform*>(Make<RectTransform>()) : Make<Transform>();
        go->AddComponentAtEnd(t);
        if (recorder)
            go->AddComponentAtEnd(Make<MessageRecorder>());
        if (active)
            go->Activate();
        return go;
    }
    static Transform& TransformOf(GameObject& go) { return static_cast<Transform&>(go.GetComponentAtIndex(0)); }

    // A transform named `name` under `parent` (null: a root), keeping its
    // local values.
    static Transform* MakeTransform(const char* name, Transform* parent = nullptr, bool rect = false,
                                    bool recorder = false)
    {
        GameObject* go = MakeGameObject(name, true, rect, recorder);
        Transform* t = &TransformOf(*go);
        if (parent != nullptr)
            t->SetParent(parent, kLocalPositionStays);
        return t;
    }
    static RectTransform* MakeRect(const char* name, Transform* parent = nullptr, bool recorder = false)
    {
        return static_cast<RectTransform*>(MakeTransform(name, parent, true, recorder));
    }

    static TransformChangeDispatch& Dispatch() { return *GetTransformChangeDispatch(); }
    static TransformHierarchyChangeDispatch& HierarchyDispatch() { return *GetTransformHierarchyChangeDispatch(); }

    // Checks the block invariants: one depth-first list from slot 0 that
    // matches the children lists, subtree sizes, parent indices, every
    // transform pointing at its slot, and the free list holding the rest.
    static void ExpectConsistentBlock(const Transform& root)
    {
        const TransformAccess access = root.GetTransformAccessNoSync();
        ASSERT_NE(access.hierarchy, nullptr);
        const TransformHierarchy& h = *access.hierarchy;
        ASSERT_EQ(access.index, 0u) << "the root sits in slot 0";
        std::vector<const Transform*> preorder;
        std::vector<const Transform*> stack{&root};
        while (!stack.empty())
        {
            const Transform* t = stack.back();
            stack.pop_back();
            preorder.push_back(t);
            for (int32_t c = t->GetChildrenCount(); c-- > 0;)
                stack.push_back(t->GetChild(c));
        }
        ASSERT_EQ(h.deepChildCounts[0], preorder.size());
        int32_t slot = 0;
        int32_t previous = -1;
        for (const Transform* t : preorder)
        {
            ASSERT_NE(slot, -1) << "the list ends early";
            EXPECT_EQ(h.prevIndices[slot], previous);
            EXPECT_EQ(h.transforms[slot], t);
            EXPECT_EQ(t->GetTransformAccessNoSync().hierarchy, &h);
            EXPECT_EQ(t->GetTransformAccessNoSync().index, static_cast<uint32_t>(slot));
            const Transform* father = t->GetParent();
            EXPECT_EQ(h.parentIndices[slot], father == nullptr ? -1 : static_cast<int32_t>(father->GetTransformAccessNoSync().index));
            uint32_t size = 0;
            std::vector<const Transform*> sub{t};
            while (!sub.empty())
            {
                const Transform* s = sub.back();
                sub.pop_back();
                ++size;
                for (int32_t c = 0; c < s->GetChildrenCount(); ++c)
                    sub.push_back(s->GetChild(c));
            }
            EXPECT_EQ(h.deepChildCounts[slot], size);
            previous = slot;
            slot = h.nextIndices[slot];
        }
        EXPECT_EQ(slot, -1) << "the list goes on past the tree";
        uint32_t freeCount = 0;
        for (int32_t f = h.firstFree; f != -1 && freeCount <= h.capacity; f = h.nextIndices[f])
            ++freeCount;
        EXPECT_EQ(freeCount + preorder.size(), h.capacity);
    }

    LogCapture m_Log;
    FakeScene m_Scene;
};

// Sequential transfer backends over a byte vector that also know the math
// value types (x, y[, z[, w]] floats).
struct FieldRecord
{
    std::string name;
    int32_t metaFlags;
    int depth;
};

template<typename T>
struct IsArray : std::false_type
{
};
template<typename T, size_t A>
struct IsArray<dynamic_array<T, A>> : std::true_type
{
};

class TestWriter
{
public:
    explicit TestWriter(uint32_t flags = 0) : m_Flags(flags) {}

    bool IsReading() const { return false; }
    bool IsWriting() const { return true; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetVersion(int32_t) {}
    bool IsVersionSmallerOrEqual(int32_t) const { return false; }
    bool DidReadLastProperty() const { return true; }
    int32_t RemapInstanceID(int32_t id, int32_t) { return id; }
    bool IsWritingPPtrBack() const { return false; }
    void Align()
    {
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
    }

    template<typename T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        m_Fields.push_back({name, metaFlags, m_Depth});
        ++m_Depth;
        Write(value);
        --m_Depth;
    }

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    const std::vector<FieldRecord>& Fields() const { return m_Fields; }
    std::vector<std::string> FieldNames(int depth) const
    {
        std::vector<std::string> names;
        for (const FieldRecord& f : m_Fields)
            if (f.depth == depth)
                names.push_back(f.name);
        return names;
    }
    int32_t MetaFlagsOf(const std::string& name) const
    {
        for (const FieldRecord& f : m_Fields)
            if (f.name == name)
                return f.metaFlags;
        return -1;
    }

private:
    void Floats(float* f, int count)
    {
        static const char* const kNames[] = {"x", "y", "z", "w"};
        for (int i = 0; i < count; ++i)
            Transfer(f[i], kNames[i]);
    }
    template<typename T>
    void Write(T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
        {
            const size_t at = m_Bytes.size();
            m_Bytes.resize(at + sizeof(T));
            std::memcpy(m_Bytes.data() + at, &value, sizeof(T));
        }
        else if constexpr (std::is_same_v<T, Vector2f>)
            Floats(value.GetPtr(), 2);
        else if constexpr (std::is_same_v<T, Vector3f>)
            Floats(value.GetPtr(), 3);
        else if constexpr (std::is_same_v<T, Quaternionf>)
            Floats(value.GetPtr(), 4);
        else if constexpr (IsArray<T>::value)
        {
            int32_t count = static_cast<int32_t>(value.size());
            Write(count);
            for (auto& element : value)
                Transfer(element, "data");
        }
        else
            value.Transfer(*this);
    }

    uint32_t m_Flags;
    int m_Depth = 0;
    std::vector<uint8_t> m_Bytes;
    std::vector<FieldRecord> m_Fields;
};

class TestReader
{
public:
    explicit TestReader(std::vector<uint8_t> bytes, uint32_t flags = 0) : m_Bytes(std::move(bytes)), m_Flags(flags) {}

    bool IsReading() const { return true; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetVersion(int32_t) {}
    bool IsVersionSmallerOrEqual(int32_t) const { return false; }
    bool DidReadLastProperty() const { return true; }
    int32_t RemapInstanceID(int32_t id, int32_t) { return id; }
    bool IsWritingPPtrBack() const { return false; }
    void Align() { m_Position = (m_Position + 3) & ~size_t(3); }

    template<typename T>
    void Transfer(T& value, const char*, int32_t = 0)
    {
        Read(value);
    }

    size_t Position() const { return m_Position; }
    bool ReadPastEnd() const { return m_ReadPastEnd; }

private:
    void ReadBytes(void* out, size_t count)
    {
        if (m_Position + count > m_Bytes.size())
        {
            m_ReadPastEnd = true;
            std::memset(out, 0, count);
            m_Position = m_Bytes.size();
            return;
        }
        std::memcpy(out, m_Bytes.data() + m_Position, count);
        m_Position += count;
    }
    template<typename T>
    void Read(T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            ReadBytes(&value, sizeof(T));
        else if constexpr (std::is_same_v<T, Vector2f> || std::is_same_v<T, Vector3f> || std::is_same_v<T, Quaternionf>)
            ReadBytes(value.GetPtr(), sizeof(T));
        else if constexpr (IsArray<T>::value)
        {
            int32_t count = 0;
            Read(count);
            value.clear();
            if (count < 0 || static_cast<size_t>(count) > m_Bytes.size())
            {
                m_ReadPastEnd = true;
                return;
            }
            value.resize_initialized(static_cast<size_t>(count));
            for (auto& element : value)
                Read(element);
        }
        else
            value.Transfer(*this);
    }

    std::vector<uint8_t> m_Bytes;
    uint32_t m_Flags;
    size_t m_Position = 0;
    bool m_ReadPastEnd = false;
};

inline void PutFloat(std::vector<uint8_t>& out, float f)
{
    uint8_t b[4];
    std::memcpy(b, &f, 4);
    out.insert(out.end(), b, b + 4);
}

// True when every component is within `tolerance`.
inline bool Near(const Vector3f& a, const Vector3f& b, float tolerance = 1e-4f)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}
} // namespace transformtests
