#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/TransferEntries.h"
#include <type_traits>

using namespace objecttests;

// A named object with a payload whose transfer can misbehave on purpose.
class VectorCopyProbe : public NamedObject
{
public:
    VectorCopyProbe(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<VectorCopyProbe>(); }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        transfer.Transfer(m_Value, "m_Value");
        if constexpr (std::is_same_v<TransferFunction, SequentialWriteTransfer>)
        {
            if (m_EndsTheStreamItself)
                transfer.GetCachedWriter().CompleteWriting();
        }
        if constexpr (std::is_same_v<TransferFunction, SequentialReadTransfer>)
        {
            if (m_SkipsPastTheEnd)
                transfer.GetCachedReader().Skip(64);
        }
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES

    int32_t m_Value = 0;
    bool m_EndsTheStreamItself = false;
    bool m_SkipsPastTheEnd = false;
};

NUVEX_DEFINE_TRANSFER_ENTRIES(VectorCopyProbe)

namespace
{
class ObjectVectorCopyTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<VectorCopyProbe, NamedObject>({"VectorCopyProbe", "", "Tests", 15101});
    }
};

TEST_F(ObjectVectorCopyTest, AnObjectCopiesThroughAByteArray)
{
    VectorCopyProbe* source = Make<VectorCopyProbe>();
    source->SetName("Bats");
    source->m_Value = 0x01020304;
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.resize_initialized(1000, 0xEE);
    WriteObjectToVector(*source, bytes, 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<uint8_t>{4, 0, 0, 0, 'B', 'a', 't', 's', 4, 3, 2, 1}))
        << "the array is emptied first and ends with exactly the bytes written";

    VectorCopyProbe* copy = Make<VectorCopyProbe>();
    EXPECT_EQ(ReadObjectFromVector(*copy, bytes, 0), 12u) << "the read answers the bytes it consumed";
    EXPECT_STREQ(copy->GetName(), "Bats");
    EXPECT_EQ(copy->m_Value, 0x01020304);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(ObjectVectorCopyTest, AWriteThatDoesNotCompleteIsReported)
{
    VectorCopyProbe* source = Make<VectorCopyProbe>();
    source->m_EndsTheStreamItself = true;
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(*source, bytes, 0);
    EXPECT_EQ(m_Log.Count("Error while writing serialized data."), 1);
}

TEST_F(ObjectVectorCopyTest, AReadThatEndsBeyondTheArrayIsReported)
{
    VectorCopyProbe* source = Make<VectorCopyProbe>();
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(*source, bytes, 0);
    VectorCopyProbe* copy = Make<VectorCopyProbe>();
    copy->m_SkipsPastTheEnd = true;
    EXPECT_GT(ReadObjectFromVector(*copy, bytes, 0), bytes.size()) << "where the read ended";
    EXPECT_EQ(m_Log.Count("Error while reading serialized data."), 1);

    m_Log.Clear();
    dynamic_array<uint8_t> truncated(kMemTempAlloc);
    truncated.push_back(9);
    VectorCopyProbe* partial = Make<VectorCopyProbe>();
    partial->m_Value = 77;
    ReadObjectFromVector(*partial, truncated, 0);
    EXPECT_EQ(partial->m_Value, 0) << "what lies past the data reads as zeros";
    EXPECT_EQ(m_Log.Count("Error while reading serialized data."), 0) << "the cursor did not move past the array";
    EXPECT_GE(m_Log.Count("The file 'MemoryStream' is corrupted! Remove it and launch nuvex again!\n[Position out of bounds!]"), 1);
}
} // namespace
