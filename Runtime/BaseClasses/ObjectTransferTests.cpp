#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

using namespace objecttests;

namespace
{
// File identifiers: file 1, path ID 1000 + the negated instance ID.
class ObjectTransferFileMapping : public IPersistentManager
{
public:
    void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out) override
    {
        out.fileID = instanceID != 0 ? 1 : 0;
        out.pathID = instanceID != 0 ? 1000 + (-instanceID) : 0;
    }
    void LocalIdentifierToInstanceID(const LocalIdentifier& local, int32_t& out) override
    {
        out = local.pathID != 0 ? -static_cast<int32_t>(local.pathID - 1000) : 0;
    }
};

// One reference field.
struct ObjectTransferHolder
{
    int32_t target = 0;
    static const char* GetTypeString() { return "Holder"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferInstanceIDReference(transfer, target, "m_Target", "PPtr<Material>", kNoTransferFlags);
    }
};

class ObjectTransferTest : public ObjectModelTest
{
protected:
    void TearDown() override
    {
        SetPersistentManager(nullptr);
        ObjectModelTest::TearDown();
    }

    static std::vector<uint8_t> Write(ObjectTransferHolder& holder, uint32_t flags)
    {
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        MemoryCacheWriter sink(bytes);
        SequentialWriteTransfer write(flags);
        write.GetCachedWriter().InitWrite(sink);
        holder.Transfer(write);
        write.GetCachedWriter().CompleteWriting();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    static ObjectTransferHolder Read(const std::vector<uint8_t>& bytes, uint32_t flags)
    {
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.assign(bytes.data(), bytes.data() + bytes.size());
        MemoryCacheReader source(data);
        SequentialReadTransfer read;
        read.SetFlags(flags);
        read.GetCachedReader().InitRead(source, 0, data.size());
        ObjectTransferHolder holder;
        holder.Transfer(read);
        read.GetCachedReader().End();
        return holder;
    }
};

TEST_F(ObjectTransferTest, AReferenceIsFourBytesOfFileIDAndEightOfPathID)
{
    ObjectTransferFileMapping mapping;
    SetPersistentManager(&mapping);
    ObjectTransferHolder holder;
    holder.target = -24;

    std::vector<uint8_t> expected;
    PutInt32(expected, -24);
    PutInt64(expected, 0);
    EXPECT_EQ(Write(holder, 0), expected) << "outside a file: the instance ID, then a path ID of 0";
    EXPECT_EQ(Read(expected, 0).target, -24);

    std::vector<uint8_t> inFile;
    PutInt32(inFile, 1);
    PutInt64(inFile, 1024);
    EXPECT_EQ(Write(holder, kTransferFromSerializedFile), inFile) << "in a file: the local identifier, no padding";
    EXPECT_EQ(Read(inFile, kTransferFromSerializedFile).target, -24);
    std::vector<uint8_t> pathIgnored;
    PutInt32(pathIgnored, -30);
    PutInt64(pathIgnored, 77);
    EXPECT_EQ(Read(pathIgnored, 0).target, -30) << "outside a file the path ID is ignored";
}

TEST_F(ObjectTransferTest, AReferenceIsDescribedAsFileIDAndPathID)
{
    ObjectTransferHolder holder;
    TypeTree tree;
    TypeTreeBuildTransfer build(tree, 0, nullptr, 0);
    build.BeginTransfer("Base", "Holder", nullptr, 0);
    holder.Transfer(build);
    build.EndTransfer();
    const TypeTreeCursor reference = tree.Root().FindByPath("m_Target");
    EXPECT_STREQ(reference.Type(), "PPtr<Material>");
    EXPECT_EQ(reference.GetNode().m_ByteSize, 12);
    const TypeTreeCursor fileID = reference.FindByPath("m_FileID");
    const TypeTreeCursor pathID = reference.FindByPath("m_PathID");
    EXPECT_STREQ(fileID.Type(), "int");
    EXPECT_STREQ(pathID.Type(), "SInt64");
    EXPECT_EQ(fileID.GetNode().m_MetaFlag, 0x800001u);
    EXPECT_EQ(pathID.GetNode().m_MetaFlag, 0x800001u);
    EXPECT_EQ(pathID.GetNode().m_ByteSize, 8);
}

TEST_F(ObjectTransferTest, AReferenceReadThroughATreeWidensAPathIDStoredAsInt)
{
    RegisterStandardConverters();
    ObjectTransferFileMapping mapping;
    SetPersistentManager(&mapping);
    // A stored reference whose path ID is an "int".
    TypeTree tree;
    tree.SetNameString(tree.Root(), "Base");
    tree.SetTypeString(tree.Root(), "Holder");
    const TypeTreeCursor reference = tree.AddChildNode(tree.Root());
    tree.SetNameString(reference, "m_Target");
    tree.SetTypeString(reference, "PPtr<Material>");
    tree.GetNode(reference).m_ByteSize = 8;
    for (const char* name : {"m_FileID", "m_PathID"})
    {
        const TypeTreeCursor field = tree.AddChildNode(reference);
        tree.SetNameString(field, name);
        tree.SetTypeString(field, "int");
        tree.GetNode(field).m_ByteSize = 4;
    }
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    const int32_t stored[2] = {1, 1040};
    bytes.assign(reinterpret_cast<const uint8_t*>(stored), reinterpret_cast<const uint8_t*>(stored) + 8);
    MemoryCacheReader source(bytes);
    TypeTreeReadTransfer read;
    read.GetCachedReader().InitRead(source, 0, bytes.size());
    read.Setup(tree.Root(), 0, bytes.size(), kTransferFromSerializedFile, kMemTempAlloc);
    ObjectTransferHolder holder;
    read.BeginTransfer("Base", "Holder", nullptr, 0);
    holder.Transfer(read);
    read.EndTransfer();
    read.GetCachedReader().End();
    EXPECT_EQ(holder.target, -40);
}
} // namespace
