#pragma once
// Test support of the asset loader (included by tests only): stand-ins for
// the engine natives the loader reaches through the script API (resources
// by path, text assets, the persistent data path, the hash text parse), a
// fresh loader and a configuration record per test.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/AppConfig.h"
#include "Game/Core/AssetLoader.h"
#include "Game/Core/JsonTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Utilities/Hash128.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Hash128.h"
#include "ScriptApi/Core/Resources.h"

namespace AssetLoaderTesting
{
// Engine objects at lower-case resource paths, kept alive by strong handles
// (the collector does not look into these containers).
struct StandInResources
{
    struct Entry
    {
        std::string path;
        ScriptingGCHandle handle;
        std::string text;  // for text assets
    };
    std::vector<Entry> entries;
    std::vector<std::string> loads;      // each Resources.Load path, as asked
    std::vector<std::string> loadAlls;   // each Resources.LoadAll path
    std::string persistentDataPath = "/nowhere";

    static StandInResources& Get()
    {
        static StandInResources s_Resources;
        return s_Resources;
    }
    void Clear()
    {
        for (Entry& e : entries)
            ScriptingGCHandleFree(e.handle);
        entries.clear();
        loads.clear();
        loadAlls.clear();
    }
    static std::string Lower(std::string text)
    {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    }
    NuvexEngine::Object* Add(const std::string& path, NuvexEngine::Object* object, const std::string& text = std::string())
    {
        entries.push_back({Lower(path), ScriptingGCHandleNew(object, false), text});
        return object;
    }
    NuvexEngine::TextAsset* AddText(const std::string& path, const std::string& text)
    {
        return static_cast<NuvexEngine::TextAsset*>(Add(path, Make<NuvexEngine::TextAsset>(), text));
    }
    // A script wrapper without an engine object behind it (no script code
    // runs: the engine classes' constructors reach the engine).
    template<class T>
    static T* Make()
    {
        return static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<T>()));
    }
    const Entry* Find(ScriptingObjectPtr object) const
    {
        for (const Entry& e : entries)
            if (ScriptingGCHandleGetTarget(e.handle) == object)
                return &e;
        return nullptr;
    }

    static ScriptingObjectPtr NativeLoad(ScriptingStringPtr path, ScriptingSystemTypeObjectPtr type)
    {
        StandInResources& self = Get();
        const std::string asked = ScriptingStringToUtf8(path);
        self.loads.push_back(asked);
        ScriptingClassPtr klass = ScriptingTypeObjectGetClass(type);
        for (const Entry& e : self.entries)
        {
            ScriptingObjectPtr object = ScriptingGCHandleGetTarget(e.handle);
            if (e.path == Lower(asked) && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(object), klass))
                return object;
        }
        return nullptr;
    }
    static ScriptingArrayPtr NativeLoadAll(ScriptingStringPtr path, ScriptingSystemTypeObjectPtr type)
    {
        StandInResources& self = Get();
        const std::string folder = Lower(ScriptingStringToUtf8(path));
        self.loadAlls.push_back(folder);
        ScriptingClassPtr klass = ScriptingTypeObjectGetClass(type);
        std::vector<ScriptingObjectPtr> found;
        for (const Entry& e : self.entries)
        {
            ScriptingObjectPtr object = ScriptingGCHandleGetTarget(e.handle);
            if ((e.path == folder || e.path.rfind(folder + "/", 0) == 0) && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(object), klass))
                found.push_back(object);
        }
        auto* array = ScriptNewArray<NuvexEngine::Object*>(static_cast<int>(found.size()));
        for (size_t i = 0; i < found.size(); ++i)
            array->Begin()[i] = static_cast<NuvexEngine::Object*>(found[i]);
        return array->AsArray();
    }
    static ScriptingStringPtr NativeText(ScriptingObjectPtr asset)
    {
        const Entry* e = Get().Find(asset);
        return ScriptingStringNewWithLength(e != nullptr ? e->text.data() : "", e != nullptr ? e->text.size() : 0);
    }
    static ScriptingArrayPtr NativeBytes(ScriptingObjectPtr asset)
    {
        const Entry* e = Get().Find(asset);
        const std::string text = e != nullptr ? e->text : std::string();
        auto* bytes = ScriptNewArray<uint8_t>(static_cast<int>(text.size()));
        for (size_t i = 0; i < text.size(); ++i)
            bytes->Begin()[i] = static_cast<uint8_t>(text[i]);
        return bytes->AsArray();
    }
    static ScriptingStringPtr NativePersistentDataPath() { return ScriptingStringNew(Get().persistentDataPath.c_str()); }
    static void NativeParseHash(ScriptingStringPtr text, NuvexEngine::Hash128* out)
    {
        const std::string utf8 = ScriptingStringToUtf8(text);
        const ::Hash128 hash = StringToHash128(core::string_ref(utf8.data(), utf8.size()));
        std::memcpy(static_cast<void*>(out), &hash, sizeof(hash));
    }

    static void Install()
    {
        AddInternalCall("NuvexEngine.Resources::Load", reinterpret_cast<const void*>(&NativeLoad));
        AddInternalCall("NuvexEngine.Resources::LoadAll", reinterpret_cast<const void*>(&NativeLoadAll));
        AddInternalCall("NuvexEngine.TextAsset::get_text", reinterpret_cast<const void*>(&NativeText));
        AddInternalCall("NuvexEngine.TextAsset::get_bytes", reinterpret_cast<const void*>(&NativeBytes));
        AddInternalCall("NuvexEngine.Application::get_persistentDataPath", reinterpret_cast<const void*>(&NativePersistentDataPath));
        AddInternalCall("NuvexEngine.Hash128::Parse_Injected", reinterpret_cast<const void*>(&NativeParseHash));
    }
};

// Every test starts with a new loader, no cached configuration, no text
// source and no resources.
class AssetLoaderFixture : public JsonTest::JsonFixture
{
protected:
    void SetUp() override
    {
        JsonFixture::SetUp();
        StandInResources::Install();
        Resources().Clear();
        Game::SetTextAssetSource(nullptr);
        Game::AppConfig::ClearCached();
        Game::Singleton<Game::AssetLoader>::s_Instance = nullptr;
    }
    void TearDown() override
    {
        Resources().Clear();
        Game::AppConfig::ClearCached();
        Game::Singleton<Game::AssetLoader>::s_Instance = nullptr;
        JsonFixture::TearDown();
    }

    static StandInResources& Resources() { return StandInResources::Get(); }
    static Game::AssetLoader* Loader() { return Game::AssetLoader::get_Instance(); }

    // A configuration record in place of the loaded one.
    static Game::AppConfig* UseConfig(int32_t bundleMode, bool assetLog = false)
    {
        Game::AppConfig* config = ScriptNew<Game::AppConfig>();
        config->BundleMode = bundleMode;
        config->AssetLog = assetLog;
        config->BundleServer = ScriptingStringNew("");
        Game::AppConfig::s_Cached = config;
        return config;
    }
    static ScriptingStringPtr Text(const char* utf8) { return ScriptingStringNew(utf8); }
    static std::string Utf8(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(null)"); }
};
}  // namespace AssetLoaderTesting
