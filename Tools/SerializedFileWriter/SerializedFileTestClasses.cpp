#include "Tools/SerializedFileWriter/SerializedFileTestClasses.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferFlags.h"
#include <type_traits>

namespace serializedfiletools
{
TestRecord::TestRecord(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode), m_Numbers(label) {}
const NativeTypeRecord* TestRecord::GetType() const
{
    return TypeOf<TestRecord>();
}
void TestRecord::Reset()
{
    ++m_ResetCount;
    m_Value = 0;
    m_Speed = 0.0f;
    m_Numbers.clear();
}
template<typename TransferFunction>
void TestRecord::Transfer(TransferFunction& transfer)
{
    if constexpr (std::is_same_v<TransferFunction, TypeTreeBuildTransfer>)
    {
        if ((transfer.GetFlags() & kTransferBuildTypeTreeForComparison) != 0)
            ++s_ComparisonBuilds;
    }
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Value, "m_Value");
    transfer.Transfer(m_Speed, "m_Speed");
    transfer.Transfer(m_Numbers, "m_Numbers");
}
NUVEX_DEFINE_TRANSFER_ENTRIES(TestRecord)

TestPoint::TestPoint(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
const NativeTypeRecord* TestPoint::GetType() const
{
    return TypeOf<TestPoint>();
}
template<typename TransferFunction>
void TestPoint::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_X, "m_X");
    transfer.Transfer(m_Y, "m_Y");
}
NUVEX_DEFINE_TRANSFER_ENTRIES(TestPoint)

const NativeTypeRecord* TestRenamed::GetType() const
{
    return TypeOf<TestRenamed>();
}

TestBehaviour::TestBehaviour(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
const NativeTypeRecord* TestBehaviour::GetType() const
{
    return TypeOf<TestBehaviour>();
}
template<typename TransferFunction>
void TestBehaviour::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Enabled, "m_Enabled");
    transfer.Align();
    transfer.Transfer(m_ScriptFileID, "m_Script");
    transfer.Transfer(m_ScriptPathID, "m_ScriptPathID");
    transfer.Transfer(m_Name, "m_Name");
}
NUVEX_DEFINE_TRANSFER_ENTRIES(TestBehaviour)

const NativeTypeRecord* TestResourceBehaviour::GetType() const
{
    return TypeOf<TestResourceBehaviour>();
}

namespace
{
const int32_t kSerializedFileTestFormerID = kTestRenamedFormerClassID;
const NativeTypeAttribute kSerializedFileTestRenamedAttributes[] = {
    {kFormerClassIDAttributeKey, &kSerializedFileTestFormerID}};
} // namespace

void RegisterSerializedFileTestClasses()
{
    RegisterNativeClass<TestRecord, NamedObject>({"TestRecord", "", "Tests", kTestRecordClassID});
    RegisterNativeClass<TestPoint, EditorExtension>({"TestPoint", "", "Tests", kTestPointClassID});
    NativeClassInfo renamed{"TestRenamed", "", "Tests", kTestRenamedClassID};
    renamed.attributes = kSerializedFileTestRenamedAttributes;
    renamed.attributeCount = 1;
    RegisterNativeClass<TestRenamed, TestPoint>(renamed);
    RegisterNativeClass<TestBehaviour, EditorExtension>({"TestBehaviour", "", "Tests", kTestBehaviourClassID});
    RegisterNativeClass<TestResourceBehaviour, TestBehaviour>({"TestResourceBehaviour", "", "Tests", kTestResourceBehaviourClassID});
}
} // namespace serializedfiletools
