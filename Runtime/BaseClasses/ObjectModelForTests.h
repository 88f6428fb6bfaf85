#pragma once
// Test support for the object model (included by tests only): a fixture that
// starts the object model the way engine initialisation does and shuts it
// down again, a capture of log entries, a stand-in transform hierarchy, and
// small sequential transfer backends that write and read the byte layouts.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <vector>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/BaseClasses/TransformHierarchyHooks.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

class Transform;
class RectTransform;

// A class with nothing but its identity, for registry and lookup tests.
#define OBJECTTEST_CLASS(NAME, BASE)                                                     \
    class NAME : public BASE                                                            \
    {                                                                                   \
    public:                                                                             \
        NAME(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {}          \
        const NativeTypeRecord* GetType() const override { return TypeOf<NAME>(); }     \
    };

namespace objecttests
{
struct LoggedEntry
{
    std::string message;
    int32_t mode;
    int32_t instanceID;
};

// Every log entry of the test, kept instead of printed.
class LogCapture
{
public:
    LogCapture()
    {
        s_Current = this;
        SetLogEntryObserver(&Observe);
        SetLogConsoleCallback(&Silence);
    }
    ~LogCapture()
    {
        SetLogEntryObserver(nullptr);
        SetLogConsoleCallback(nullptr);
        s_Current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LoggedEntry>& Entries() const { return m_Entries; }
    void Clear() { m_Entries.clear(); }
    // The number of entries whose message equals `text`.
    int Count(const std::string& text) const
    {
        int n = 0;
        for (const LoggedEntry& e : m_Entries)
            n += e.message == text ? 1 : 0;
        return n;
    }
    const LoggedEntry* Find(const std::string& text) const
    {
        for (const LoggedEntry& e : m_Entries)
            if (e.message == text)
                return &e;
        return nullptr;
    }

private:
    static void Observe(const DebugLogEntry& entry)
    {
        if (s_Current != nullptr)
            s_Current->m_Entries.push_back({entry.message != nullptr ? entry.message : "", entry.mode, entry.instanceID});
    }
    static bool Silence(int, const char*, va_list) { return false; }

    static inline LogCapture* s_Current = nullptr;
    std::vector<LoggedEntry> m_Entries;
};

// A transform stand-in: parent and ordered children, kept by the hooks below.
class TestTransform : public Nuvex::Component
{
public:
    TestTransform(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<Transform>(); }

    void SetParent(TestTransform* parent)
    {
        if (m_Parent != nullptr)
            m_Parent->RemoveChild(this);
        m_Parent = parent;
        if (parent != nullptr)
            parent->m_Children.push_back(this);
    }
    void RemoveChild(TestTransform* child)
    {
        for (size_t i = 0; i < m_Children.size(); ++i)
            if (m_Children[i] == child)
            {
                m_Children.erase(m_Children.begin() + i);
                return;
            }
    }
    ~TestTransform() override
    {
        SetParent(nullptr);
        for (TestTransform* child : m_Children)
            child->m_Parent = nullptr;
    }

    TestTransform* m_Parent = nullptr;
    std::vector<TestTransform*> m_Children;
    int m_PoseCopies = 0; // how often a merge copied a pose into this one
};

class TestRectTransform : public TestTransform
{
public:
    TestRectTransform(MemLabelId label, ObjectCreationMode mode) : TestTransform(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<RectTransform>(); }
};

inline TestTransform* AsTestTransform(Nuvex::Component& c)
{
    return static_cast<TestTransform*>(&c);
}

inline TransformHierarchyHooks MakeTestTransformHooks()
{
    TransformHierarchyHooks hooks;
    hooks.getParent = [](Nuvex::Component& t) -> Nuvex::Component* { return AsTestTransform(t)->m_Parent; };
    hooks.getChildCount = [](Nuvex::Component& t) { return static_cast<int32_t>(AsTestTransform(t)->m_Children.size()); };
    hooks.getChild = [](Nuvex::Component& t, int32_t i) -> Nuvex::Component* { return AsTestTransform(t)->m_Children[i]; };
    hooks.merge = [](Nuvex::Component& from, Nuvex::Component& into, bool copyPose) {
        TestTransform* a = AsTestTransform(from);
        TestTransform* b = AsTestTransform(into);
        std::vector<TestTransform*> children = a->m_Children;
        for (TestTransform* child : children)
            child->SetParent(b);
        if (copyPose)
            ++b->m_PoseCopies;
    };
    return hooks;
}

// Starts the object model as engine initialisation does (registration,
// numbering, message numbering, manager slots, class callbacks, handler
// matrix) and shuts it down after the test. Derived fixtures register their
// own classes in RegisterTypes and their message handlers in RegisterHandlers.
class ObjectModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetInstanceIDCounterForTesting(-10);
        ExecuteInitializations();
        RegisterCoreValueTypes();
        RegisterObjectModelClasses();
        RegisterTransformStandIns();
        RegisterTypes();
        InitializeDerivedFromInfo();
        GetMessageHandler().Initialize(TypeOf<Object>());
        InitializeManagerSlotClasses();
        CallInitializeClass();
        RegisterHandlers();
        CallPostInitializeClass();
        GetMessageHandler().ResolveCallbacks();
        SetTransformHierarchyHooks(MakeTestTransformHooks());
        m_StartupLog = m_Log.Entries();
        m_Log.Clear();
    }

    void TearDown() override
    {
        DestroyEverything();
        for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
            SetManagerBySlot(slot, nullptr);
        SetExecutionRestrictions(kNoRestriction);
        GetMessageHandler().Cleanup();
        CallCleanupClass();
        ExecuteCleanups();
        SetTransformHierarchyHooks(TransformHierarchyHooks());
        SetPersistentManager(nullptr);
    }

    virtual void RegisterTypes() {}
    virtual void RegisterHandlers() {}

    static void DestroyEverything()
    {
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<Object>(), objects);
        for (Object* object : objects)
            DestroyObjectImmediateInternal(object);
    }

    // A registered object of class T (which must be registered).
    template<typename T>
    static T* Make()
    {
        return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
    }
    static Nuvex::Component* MakeOfType(const NativeTypeRecord* type)
    {
        return static_cast<Nuvex::Component*>(ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault));
    }
    static TestTransform* MakeTransform() { return static_cast<TestTransform*>(MakeOfType(TypeOf<Transform>())); }
    static TestRectTransform* MakeRectTransform() { return static_cast<TestRectTransform*>(MakeOfType(TypeOf<RectTransform>())); }

    // A game object with a transform, active unless asked otherwise.
    static GameObject* MakeGameObject(const char* name, bool active = true)
    {
        GameObject* go = Make<GameObject>();
        go->SetName(name);
        go->AddComponentAtEnd(MakeTransform());
        if (active)
            go->Activate();
        return go;
    }
    static TestTransform* TransformOf(GameObject& go) { return AsTestTransform(go.GetComponentAtIndex(0)); }

    LogCapture m_Log;
    // What start-up logged (registration, numbering, handler resolution).
    std::vector<LoggedEntry> m_StartupLog;

private:
    static void RegisterTransformStandIns()
    {
        RegisterNativeClass<TestTransform, Nuvex::Component>({"Transform", "", "Core", 4}, &TypeContainer<Transform>::rtti);
        RegisterNativeClass<TestRectTransform, TestTransform>({"RectTransform", "UI", "UI", 224},
                                                              &TypeContainer<RectTransform>::rtti);
        // The stand-in's own record names the real base for derived classes.
        TypeContainer<RectTransform>::rtti.base = TypeOf<Transform>();
    }
};

// Sequential transfer backends over a byte vector.
template<typename T>
struct IsDynamicArray : std::false_type
{
};
template<typename T, size_t A>
struct IsDynamicArray<dynamic_array<T, A>> : std::true_type
{
};

struct FieldRecord
{
    std::string name;
    int32_t metaFlags;
    int depth;
};

class TestSequentialWriter
{
public:
    explicit TestSequentialWriter(uint32_t flags = 0) : m_Flags(flags) {}

    bool IsReading() const { return false; }
    bool IsWriting() const { return true; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetVersion(int32_t version) { m_Version = version; }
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
    int32_t Version() const { return m_Version; }
    // The names of the fields at one nesting depth, in order.
    std::vector<std::string> FieldNames(int depth = 0) const
    {
        std::vector<std::string> names;
        for (const FieldRecord& f : m_Fields)
            if (f.depth == depth)
                names.push_back(f.name);
        return names;
    }

private:
    template<typename T>
    void Write(T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            m_Bytes.push_back(value ? 1 : 0);
        }
        else if constexpr (std::is_arithmetic_v<T>)
        {
            const size_t at = m_Bytes.size();
            m_Bytes.resize(at + sizeof(T));
            std::memcpy(m_Bytes.data() + at, &value, sizeof(T));
        }
        else if constexpr (std::is_same_v<T, core::string>)
        {
            int32_t length = static_cast<int32_t>(value.size());
            Write(length);
            m_Bytes.insert(m_Bytes.end(), value.begin(), value.end());
            Align();
        }
        else if constexpr (IsDynamicArray<T>::value)
        {
            int32_t count = static_cast<int32_t>(value.size());
            Write(count);
            for (auto& element : value)
                Transfer(element, "data");
        }
        else
        {
            value.Transfer(*this);
        }
    }

    uint32_t m_Flags;
    int32_t m_Version = 0;
    int m_Depth = 0;
    std::vector<uint8_t> m_Bytes;
    std::vector<FieldRecord> m_Fields;
};

class TestSequentialReader
{
public:
    // `storedVersion` 0 reads data of the current version; `absent` names
    // top-level fields the data lacks (as a type-tree reader would see).
    TestSequentialReader(std::vector<uint8_t> bytes, uint32_t flags = 0, int32_t storedVersion = 0,
                         std::set<std::string> absent = {})
        : m_Bytes(std::move(bytes)), m_Flags(flags), m_StoredVersion(storedVersion), m_Absent(std::move(absent))
    {
    }

    bool IsReading() const { return true; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetVersion(int32_t version) { m_Version = version; }
    bool IsVersionSmallerOrEqual(int32_t version) const { return m_StoredVersion != 0 && m_StoredVersion <= version; }
    bool DidReadLastProperty() const { return m_DidRead; }
    int32_t RemapInstanceID(int32_t id, int32_t) { return id; }
    bool IsWritingPPtrBack() const { return false; }
    void Align() { m_Position = (m_Position + 3) & ~size_t(3); }

    template<typename T>
    void Transfer(T& value, const char* name, int32_t = 0)
    {
        if (m_Depth == 0 && m_Absent.count(name) != 0)
        {
            m_DidRead = false;
            return;
        }
        ++m_Depth;
        Read(value);
        --m_Depth;
        m_DidRead = true;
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
        if constexpr (std::is_same_v<T, bool>)
        {
            uint8_t byte = 0;
            ReadBytes(&byte, 1);
            value = byte != 0;
        }
        else if constexpr (std::is_arithmetic_v<T>)
        {
            ReadBytes(&value, sizeof(T));
        }
        else if constexpr (std::is_same_v<T, core::string>)
        {
            int32_t length = 0;
            Read(length);
            if (length < 0 || m_Position + static_cast<size_t>(length) > m_Bytes.size())
            {
                m_ReadPastEnd = true;
                value.clear();
                return;
            }
            value.assign(reinterpret_cast<const char*>(m_Bytes.data() + m_Position), static_cast<size_t>(length));
            m_Position += static_cast<size_t>(length);
            Align();
        }
        else if constexpr (IsDynamicArray<T>::value)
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
                Transfer(element, "data");
        }
        else
        {
            value.Transfer(*this);
        }
    }

    std::vector<uint8_t> m_Bytes;
    uint32_t m_Flags;
    int32_t m_StoredVersion;
    std::set<std::string> m_Absent;
    int32_t m_Version = 0;
    size_t m_Position = 0;
    int m_Depth = 0;
    bool m_DidRead = true;
    bool m_ReadPastEnd = false;
};

// Little-endian byte builders for expected layouts.
inline void PutInt32(std::vector<uint8_t>& out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}
inline void PutInt64(std::vector<uint8_t>& out, int64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
}
inline void PutUInt16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutString(std::vector<uint8_t>& out, const std::string& s)
{
    PutInt32(out, static_cast<int32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    while (out.size() % 4 != 0)
        out.push_back(0);
}
inline void PadTo4(std::vector<uint8_t>& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}
} // namespace objecttests
