#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Scripting/ScriptingBridgeTestFixture.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

using namespace bridgetests;

namespace
{
class TextAssetTest : public ScriptingBridgeTest
{
protected:
    static TextAsset* MakeAsset(const char* name, const std::string& content)
    {
        TextAsset* asset = Make<TextAsset>();
        asset->SetName(name);
        asset->SetScript(core::string(content.data(), content.size(), kMemString));
        return asset;
    }
    static std::string ContentOf(const TextAsset& asset) { return std::string(asset.GetScript().data(), asset.GetScript().size()); }
    static std::string BytesOf(ScriptingArrayPtr array)
    {
        const int length = ScriptingArrayLength(array);
        return length == 0 ? std::string() : std::string(static_cast<const char*>(ScriptingArrayElementAddress(array, 0, 1)), length);
    }
};

const std::string kTextAssetTestBytes("row\0one\x01\xff\0", 11);
}  // namespace

TEST_F(TextAssetTest, ANewAssetIsEmptyAndSetScriptTakesACopyOfAnyBytes)
{
    TextAsset* asset = Make<TextAsset>();
    EXPECT_TRUE(asset->GetScript().empty());
    core::string source(kTextAssetTestBytes.data(), kTextAssetTestBytes.size(), kMemString);
    asset->SetScript(source);
    source[0] = 'X';
    EXPECT_EQ(ContentOf(*asset), kTextAssetTestBytes) << "zeros inside kept, the source's change not seen";
    EXPECT_EQ(asset->GetScript().get_memory_label().identifier, kMemString.identifier);
}

TEST_F(TextAssetTest, TheSerializedFormIsTheNameThenTheBytesEachPaddedToFour)
{
    TextAsset* asset = MakeAsset("table", kTextAssetTestBytes);
    BridgeBytes expected;
    expected.Text("table").Text(kTextAssetTestBytes);
    EXPECT_EQ(WriteObjectBytes(*asset), expected.Get());
}

TEST_F(TextAssetTest, BytesWithZerosInsideRoundTripUnchanged)
{
    TextAsset* asset = MakeAsset("servers", kTextAssetTestBytes);
    TextAsset* copy = Make<TextAsset>();
    EXPECT_FALSE(ReadObjectBytes(*copy, WriteObjectBytes(*asset)));
    EXPECT_STREQ(copy->GetName(), "servers");
    EXPECT_EQ(ContentOf(*copy), kTextAssetTestBytes);

    TextAsset* empty = MakeAsset("empty", "");
    TextAsset* emptyCopy = MakeAsset("before", "old");
    EXPECT_FALSE(ReadObjectBytes(*emptyCopy, WriteObjectBytes(*empty)));
    EXPECT_TRUE(emptyCopy->GetScript().empty()) << "empty content is content too";
}

TEST_F(TextAssetTest, TheBytesArrayHoldsACopyOfEveryByteAndIsEmptyNotNullWhenEmpty)
{
    MakeLoadedManager();
    TextAsset* asset = MakeAsset("data", kTextAssetTestBytes);
    ScriptingArrayPtr bytes = asset->GetBytesArray();
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(ScriptingArrayGetElementClass(bytes), GetScriptingManagerClassTable().byte);
    EXPECT_EQ(BytesOf(bytes), kTextAssetTestBytes);
    static_cast<char*>(ScriptingArrayElementAddress(bytes, 0, 1))[0] = 'X';
    EXPECT_EQ(ContentOf(*asset), kTextAssetTestBytes) << "a copy";

    ScriptingArrayPtr none = MakeAsset("none", "")->GetBytesArray();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(ScriptingArrayLength(none), 0);
}

TEST_F(TextAssetTest, TheBytesArrayNeedsNoScriptManager)
{
    ScriptingArrayPtr bytes = MakeAsset("early", "abc")->GetBytesArray();
    ASSERT_NE(bytes, nullptr);
    EXPECT_STREQ(ScriptingClassGetName(ScriptingArrayGetElementClass(bytes)), "Byte");
    EXPECT_EQ(BytesOf(bytes), "abc");
}

TEST_F(TextAssetTest, CorruptDataIsReportedAndKeepsTheNameAndContent)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"content longer than the data", BridgeBytes().Text("new").Int32(64).Raw("abcd", 4).Get()},
        {"a negative length", BridgeBytes().Text("new").Int32(-2).Get()},
        {"a name longer than the data", BridgeBytes().Int32(1 << 30).Get()},
        {"data that ends after the name", BridgeBytes().Text("new").Get()},
    };
    TextAsset* asset = MakeAsset("kept", kTextAssetTestBytes);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Log.Clear();
        EXPECT_TRUE(ReadObjectBytes(*asset, c.bytes));
        EXPECT_STREQ(asset->GetName(), "kept");
        EXPECT_EQ(ContentOf(*asset), kTextAssetTestBytes);
        const std::string message =
            "TextAsset 'kept': its serialized data is corrupt (a length runs past the end of the data); the asset keeps its "
            "previous content.";
        ASSERT_EQ(m_Log.Count(message), 1);
        EXPECT_EQ(m_Log.Find(message)->mode, kLogModeError);
        EXPECT_EQ(m_Log.Find(message)->instanceID, asset->GetInstanceID());
    }
}

TEST_F(TextAssetTest, RoundTripsThroughEveryBackend)
{
    TextAsset* asset = MakeAsset("servers", kTextAssetTestBytes);
    TextAsset* viaTree = MakeAsset("before", "old");
    transfertests::ExpectTransferRoundTrip(*asset, *Make<TextAsset>(), *viaTree);
    EXPECT_STREQ(viaTree->GetName(), "servers");
    EXPECT_EQ(ContentOf(*viaTree), kTextAssetTestBytes);
}

TEST_F(TextAssetTest, CorruptDataReadThroughItsTreeIsReportedAndKeepsTheNameAndContent)
{
    TextAsset* asset = MakeAsset("kept", kTextAssetTestBytes);
    TypeTree tree;
    GenerateTypeTree(*asset, tree, 0);
    const std::vector<uint8_t> cases[] = {
        BridgeBytes().Text("new").Int32(64).Raw("abcd", 4).Get(),
        BridgeBytes().Text("new").Int32(-2).Get(),
        BridgeBytes().Int32(1 << 30).Get(),
        BridgeBytes().Int32(0x7FFFFFFF).Raw("abcd", 4).Get(),
    };
    for (const std::vector<uint8_t>& bytes : cases)
    {
        m_Log.Clear();
        EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*asset, tree, bytes, 0));
        EXPECT_STREQ(asset->GetName(), "kept");
        EXPECT_EQ(ContentOf(*asset), kTextAssetTestBytes);
        EXPECT_EQ(m_Log.Count("TextAsset 'kept': its serialized data is corrupt (a length runs past the end of the data); "
                              "the asset keeps its previous content."),
                  1);
    }
}

TEST_F(TextAssetTest, RemappingFindsNoReference)
{
    class CountReferences : public GenerateIDFunctor
    {
    public:
        int32_t GenerateInstanceID(int32_t instanceID, int32_t) override
        {
            ++count;
            return instanceID;
        }
        int count = 0;
    };
    TextAsset* asset = MakeAsset("plain", "text");
    CountReferences functor;
    PPtrRemapTransfer remap(0, &functor, true);
    asset->VirtualTransfer(remap);
    EXPECT_EQ(functor.count, 0);
    EXPECT_EQ(ContentOf(*asset), "text");
}
