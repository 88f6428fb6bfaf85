#include "Modules/AssetBundle/AssetBundleLoadFromAsyncOperation.h"
#include "Modules/AssetBundle/AssetBundleLoadTestHelpers.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
using namespace bundleloadtests;
using shelltest::ScopedLogCapture;

class AssetBundleLoadFromAsyncOperationTest : public AssetBundleLoadTest
{
protected:
    AssetBundleLoadFromMemoryAsyncOperation* NewOperation()
    {
        AssetBundleLoadFromMemoryAsyncOperation* operation =
            NewAsyncOperation<AssetBundleLoadFromMemoryAsyncOperation>(kMemFile);
        EXPECT_EQ(operation->GetRefCount(), 2) << "the creator's and the operation's own";
        return operation;
    }
    static void Drop(AssetBundleLoadFromAsyncOperation* operation)
    {
        operation->Release();
        operation->Release();
    }
    std::string WriteArchive(const std::string& name, const Bytes& archive)
    {
        return m_Folder.WriteFile(name, std::string(archive.begin(), archive.end()));
    }
};

TEST_F(AssetBundleLoadFromAsyncOperationTest, EveryResultCodeHasItsMessageAndTheFirstStays)
{
    const std::pair<int32_t, const char*> codes[] = {
        {1, "Cancelled loading AssetBundle 'Memory'."},
        {2, "AssetBundle 'Memory' has invalid crc!"},
        {3, "Failed to initialize cache for the AssetBundle 'Memory'."},
        {4, "The 'Memory' file is not a valid AssetBundle."},
        {5, "The AssetBundle 'Memory' can't be loaded because it doesn't have serialized data."},
        {6, "The AssetBundle 'Memory' can't be loaded because it was not built with the right version or build target."},
        {7, "The AssetBundle 'Memory' can't be loaded because another AssetBundle with the same files is already loaded."},
        {8, "Failed to read data for the AssetBundle 'Memory'."},
        {9, "Failed to decompress data for the AssetBundle 'Memory'."},
        {10, "The AssetBundle 'Memory' can't be loaded because of internal error."},
    };
    for (const auto& code : codes)
    {
        AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
        EXPECT_FALSE(operation->IsDone());
        operation->SetResult(code.first);
        operation->SetResult(code.first == 9 ? 2 : 9, "later");
        EXPECT_EQ(operation->GetResult(), code.first);
        EXPECT_EQ(operation->GetMessage(), code.second);
        EXPECT_TRUE(operation->IsDone());
        ScopedLogCapture log;
        operation->ReportResult();
        EXPECT_EQ(log.GetEntries().size(), code.first == 1 ? 0u : 1u) << "a cancel is not logged";
        Drop(operation);
    }
    AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
    operation->SetResult(6, "its own message");
    EXPECT_EQ(operation->GetMessage(), "its own message");
    Drop(operation);
}

TEST_F(AssetBundleLoadFromAsyncOperationTest, OpenArchiveChecksTheCrcAndSaysWhenToConvert)
{
    const assetbundletests::BundleDesc bundleDesc = SimpleBundle();
    const Bytes raw = BundleArchive(bundleDesc);
    const Bytes streamed = BundleArchive(bundleDesc, kCompressionLzma, true);
    const std::string rawPath = WriteArchive("raw.bundle", raw);
    const uint32_t crc = DataCrc(raw);

    AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
    EXPECT_EQ(operation->OpenArchive(rawPath.c_str(), 0, true), 0);
    EXPECT_GT(operation->GetCompressedSize(), 3000u) << "raw blocks: the whole data space";
    operation->SetExpectedCrc(crc);
    EXPECT_EQ(operation->OpenArchive(rawPath.c_str(), 0, true), 0) << "the right CRC";
    EXPECT_EQ(operation->OpenArchive(WriteArchive("streamed.bundle", streamed).c_str(), 0, true), 1);
    EXPECT_EQ(operation->GetArchiveReader(), nullptr);
    {
        ScopedLogCapture log;
        EXPECT_EQ(operation->OpenArchive(WriteArchive("junk.bundle", archivetest::Contents(500, 1, true)).c_str(), 0, true), -1);
    }
    EXPECT_EQ(operation->GetResult(), 0) << "an unreadable archive sets no result";
    operation->SetExpectedCrc(crc ^ 1);
    EXPECT_EQ(operation->OpenArchive(rawPath.c_str(), 0, true), -1);
    EXPECT_EQ(operation->GetResult(), kAssetBundleLoadInvalidCrc);
    EXPECT_EQ(operation->GetMessage(),
              FormatString("CRC Mismatch. Provided %x, calculated %x from data. Will not load AssetBundle 'Memory'", crc ^ 1, crc)
                  .c_str());
    Drop(operation);
}

TEST_F(AssetBundleLoadFromAsyncOperationTest, IntegrationFailuresEachHaveTheirCode)
{
    // 5: no node is a serialized file.
    {
        const Bytes plain = BundleArchive(SimpleBundle(), kCompressionNone, false, 0);
        AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
        ASSERT_EQ(operation->OpenArchive(WriteArchive("plain.bundle", plain).c_str(), 0, true), 0);
        EXPECT_FALSE(operation->IntegrateBundle());
        EXPECT_EQ(operation->GetResult(), kAssetBundleLoadNoSerializedData);
        Drop(operation);
    }
    // 6: the bundle fails the runtime check and is unloaded again.
    {
        assetbundletests::BundleDesc bundleDesc = SimpleBundle("old");
        bundleDesc.runtimeCompatibility = 0;
        AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
        ASSERT_EQ(operation->OpenArchive(WriteArchive("old.bundle", BundleArchive(bundleDesc)).c_str(), 0, true), 0);
        EXPECT_FALSE(operation->IntegrateBundle());
        EXPECT_EQ(operation->GetResult(), kAssetBundleLoadWrongVersionOrTarget);
        EXPECT_NE(operation->GetMessage().find("Memory"), core::string::npos) << operation->GetMessage().c_str();
        EXPECT_FALSE(m_Manager->IsStreamLoaded("archive:/CAB-old/CAB-old"));
        Drop(operation);
    }
    // 6: a serialized file that does not open; nothing stays mounted.
    {
        const Bytes junk = archivetest::MakeFSArchive({{"CAB-junk", archivetest::Contents(400, 3, true), kArchiveNodeSerializedFile}},
                                                      archivetest::FSOptions());
        AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
        ASSERT_EQ(operation->OpenArchive(WriteArchive("junk.bundle", junk).c_str(), 0, true), 0);
        ScopedLogCapture log;
        EXPECT_FALSE(operation->IntegrateBundle());
        EXPECT_EQ(operation->GetResult(), kAssetBundleLoadWrongVersionOrTarget);
        EXPECT_FALSE(m_Manager->IsStreamLoaded("archive:/CAB-junk/CAB-junk"));
        EXPECT_FALSE(IsFileCreated("archive:/CAB-junk/CAB-junk.resS")) << "unmounted again";
        Drop(operation);
    }
    // 7: the same files twice; the first bundle stays.
    {
        const assetbundletests::BundleDesc bundleDesc = SimpleBundle("twice");
        AssetBundle* first = LoadBundle(bundleDesc);
        ASSERT_NE(first, nullptr);
        AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
        ASSERT_EQ(operation->OpenArchive(WriteArchive("twice.bundle", BundleArchive(bundleDesc)).c_str(), 0, true), 0);
        EXPECT_FALSE(operation->IntegrateBundle());
        EXPECT_EQ(operation->GetResult(), kAssetBundleLoadSameFilesLoaded);
        EXPECT_TRUE(m_Manager->IsStreamLoaded("archive:/CAB-twice/CAB-twice"));
        EXPECT_NE(first->LoadAsset("assets/first.asset", assetbundletests::FakeRecordClass()), nullptr);
        Drop(operation);
    }
}

TEST_F(AssetBundleLoadFromAsyncOperationTest, IntegrationMountsRegistersAndHandsTheReaderOver)
{
    AssetBundleLoadFromMemoryAsyncOperation* operation = NewOperation();
    ASSERT_EQ(operation->OpenArchive(WriteArchive("ok.bundle", BundleArchive(SimpleBundle("ok"))).c_str(), 0, true), 0);
    ArchiveStorageReader* reader = operation->GetArchiveReader();
    EXPECT_TRUE(operation->IntegrateBundle());
    const int32_t id = operation->GetBundleInstanceID();
    ASSERT_NE(id, 0);
    EXPECT_EQ(operation->GetArchiveReader(), nullptr);
    AssetBundle* bundle = dynamic_cast<AssetBundle*>(ResolvePPtr(&id));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetArchiveReader(), reader);
    EXPECT_EQ(reader->GetMountPrefix(), "CAB-ok/");
    EXPECT_EQ(GetAssetBundleManager()->FindBundleByName("ok"), bundle);
    Object* asset = bundle->LoadAsset("assets/second.asset", assetbundletests::FakeRecordClass());
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(static_cast<assetbundletests::TestRecord*>(asset)->m_Value, 3);
    Drop(operation);
    bundle->Unload(true, true);
}
} // namespace
