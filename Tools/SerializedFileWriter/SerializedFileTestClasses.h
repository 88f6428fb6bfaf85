#pragma once
// Small stored classes for the serialized-file tests, benchmark and fuzz
// target: a named record with a value, a float and an array; a point; a
// script-component stand-in of class 114 (its fields before "m_Script" are
// of fixed size, as old files need to find the script) and the class 218 of
// the built-in resources' behaviours; a class stored under a former ID.
#include <cstdint>
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace serializedfiletools
{
inline constexpr int32_t kTestRecordClassID = 15201;
inline constexpr int32_t kTestPointClassID = 15202;
inline constexpr int32_t kTestRenamedClassID = 15203;
// The ID the renamed class had before.
inline constexpr int32_t kTestRenamedFormerClassID = 15299;
inline constexpr int32_t kTestBehaviourClassID = 114;
inline constexpr int32_t kTestResourceBehaviourClassID = 218;

class TestRecord : public NamedObject
{
public:
    TestRecord(MemLabelId label, ObjectCreationMode mode);
    const NativeTypeRecord* GetType() const override;
    void Reset() override;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    int32_t m_Value = 0;
    float m_Speed = 0.0f;
    dynamic_array<int32_t> m_Numbers;
    int32_t m_ResetCount = 0;
    // Trees built of this class for a layout comparison (transfer option
    // kTransferBuildTypeTreeForComparison), over all instances.
    static inline int32_t s_ComparisonBuilds = 0;
};

class TestPoint : public EditorExtension
{
public:
    TestPoint(MemLabelId label, ObjectCreationMode mode);
    const NativeTypeRecord* GetType() const override;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    int32_t m_X = 0;
    int32_t m_Y = 0;
};

class TestRenamed : public TestPoint
{
public:
    TestRenamed(MemLabelId label, ObjectCreationMode mode) : TestPoint(label, mode) {}
    const NativeTypeRecord* GetType() const override;
};

// Fields: "m_Enabled" (1 byte, aligned), "m_Script" (file ID and path ID,
// 32-bit each), "m_Name".
class TestBehaviour : public EditorExtension
{
public:
    TestBehaviour(MemLabelId label, ObjectCreationMode mode);
    const NativeTypeRecord* GetType() const override;
    bool HasScriptFields() const override { return true; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    uint8_t m_Enabled = 1;
    int32_t m_ScriptFileID = 0;
    int32_t m_ScriptPathID = 0;
    core::string m_Name;
    int32_t m_ConsistencyChecks = 0;
    int32_t m_PostLoadModes = -1;
    void CheckConsistency() override { ++m_ConsistencyChecks; }
    void PostLoadSetup(int32_t mode) override { m_PostLoadModes = mode; }
};

class TestResourceBehaviour : public TestBehaviour
{
public:
    TestResourceBehaviour(MemLabelId label, ObjectCreationMode mode) : TestBehaviour(label, mode) {}
    const NativeTypeRecord* GetType() const override;
};

// Registers the classes above (between the object model's registration and
// InitializeDerivedFromInfo).
void RegisterSerializedFileTestClasses();
} // namespace serializedfiletools
