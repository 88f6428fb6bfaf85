#include <cstring>
#include "Modules/AssetBundle/AssetBundleBindings.h"
#include "Modules/AssetBundle/AssetBundleLoadTestHelpers.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
using namespace bundleloadtests;
using shelltest::ScopedLogCapture;

class AssetBundleBindingsTest : public AssetBundleLoadTest
{
protected:
    static ScriptingArrayPtr ManagedBytes(const Bytes& bytes)
    {
        ScriptingClassPtr byteClass = ScriptingClassFromName("mscorlib.dll", "System", "Byte");
        ScriptingArrayPtr array = ScriptingArrayNew(byteClass, 1, bytes.size());
        if (!bytes.empty())
            std::memcpy(ScriptingArrayElementAddress(array, 0, 1), bytes.data(), bytes.size());
        return array;
    }
    // A receiver as the bindings read it: the native object in the first field.
    ScriptingObjectPtr Receiver(Object* native)
    {
        std::memset(m_Receiver, 0, sizeof(m_Receiver));
        std::memcpy(m_Receiver + kScriptingObjectHeaderSize, &native, sizeof(native));
        return reinterpret_cast<ScriptingObjectPtr>(m_Receiver);
    }
    static std::string Raised(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const ScriptingManagedException& e)
        {
            return std::string(ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()))) + ": " +
                   ScriptingExceptionGetMessage(e.GetException());
        }
        return "nothing raised";
    }

    alignas(16) char m_Receiver[kScriptingObjectHeaderSize + sizeof(void*)];
};

TEST_F(AssetBundleBindingsTest, NoBytesGiveNullWithoutALoadAndFaultyBytesGiveNullWithTheLoadersLog)
{
    {
        ScopedLogCapture log;
        EXPECT_EQ(AssetBundle_Bindings::LoadFromMemory_Internal(nullptr, 0), nullptr);
        EXPECT_EQ(AssetBundle_Bindings::LoadFromMemory_Internal(ManagedBytes({}), 0), nullptr);
        EXPECT_TRUE(log.GetEntries().empty()) << "no operation was made";
    }
    const Bytes archive = BundleArchive(SimpleBundle("faulty"), kCompressionLz4);
    const uint32_t crc = DataCrc(archive);
    {
        ScopedLogCapture log;
        EXPECT_EQ(AssetBundle_Bindings::LoadFromMemory_Internal(ManagedBytes(archive), crc + 1), nullptr);
        EXPECT_TRUE(Logged(log, FormatString("CRC Mismatch. Provided %x, calculated %x from data. Will not load AssetBundle 'Memory'",
                                             crc + 1, crc)
                                    .c_str()));
    }
    {
        ScopedLogCapture log;
        const Bytes truncated(archive.begin(), archive.end() - 50);
        EXPECT_EQ(AssetBundle_Bindings::LoadFromMemory_Internal(ManagedBytes(truncated), 0), nullptr);
        EXPECT_TRUE(Logged(log, "Failed to decompress data for the AssetBundle 'Memory'."));
    }
    EXPECT_FALSE(m_Manager->IsStreamLoaded("archive:/CAB-faulty/CAB-faulty"));
}

TEST_F(AssetBundleBindingsTest, AStreamedSceneBundleRefusesBothAssetLoads)
{
    assetbundletests::BundleDesc scenes = SimpleBundle("scenes");
    scenes.streamed = true;
    scenes.assets = {{"assets/scenes/main.nuvex", 2}};
    const Bytes archive = BundleArchive(scenes);
    AssetBundle* bundle = LoadFromMemory(archive.data(), archive.size(), 0);
    ASSERT_NE(bundle, nullptr);
    ScriptingSystemTypeObjectPtr type = ScriptingClassGetTypeObject(ScriptingClassFromName("mscorlib.dll", "System", "Object"));
    const std::string refused = "InvalidOperationException: This method cannot be used on a streamed scene AssetBundle.";
    EXPECT_EQ(Raised([&] { AssetBundle_Bindings::LoadAsset_Internal(Receiver(bundle), ScriptingStringNew("main"), type); }),
              refused);
    EXPECT_EQ(Raised([&] {
                  AssetBundle_Bindings::LoadAssetWithSubAssets_Internal(Receiver(bundle), ScriptingStringNew("main"), type);
              }),
              refused);
    EXPECT_EQ(Raised([&] { AssetBundle_Bindings::LoadAsset_Internal(nullptr, ScriptingStringNew("main"), type); }),
              "NullReferenceException: ");
    bundle->Unload(true, true);
}

TEST_F(AssetBundleBindingsTest, TheNativesAreRegisteredUnderTheirManagedNames)
{
    RegisterAssetBundleInternalCalls();
    for (const char* name : {"NuvexEngine.AssetBundle::LoadFromMemory_Internal", "NuvexEngine.AssetBundle::LoadAsset_Internal",
                             "NuvexEngine.AssetBundle::LoadAssetWithSubAssets_Internal"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
} // namespace
