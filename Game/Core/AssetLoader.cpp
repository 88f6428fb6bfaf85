#include "Game/Core/AssetLoader.h"
#include <cstdio>
#include <cstring>
#include "Game/Core/AppConfig.h"
#include "Game/Core/BundleVersionList.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/Resources.h"

namespace
{
Game::ITextAssetSource* g_TextAssetSource = nullptr;

bool AssetLoaderIsSafeRelative(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    for (;;)
    {
        const size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

ScriptingArrayOf<uint8_t>* AssetLoaderReadFile(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    std::string content;
    char block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof(block), file)) > 0)
        content.append(block, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return nullptr;
    ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int>(content.size()));
    if (!content.empty())
        std::memcpy(bytes->Begin(), content.data(), content.size());
    return bytes;
}
}  // namespace

namespace Game
{
void SetTextAssetSource(ITextAssetSource* source)
{
    g_TextAssetSource = source;
}

ITextAssetSource* GetTextAssetSource()
{
    return g_TextAssetSource;
}

ScriptingArrayOf<uint8_t>* FolderTextAssetSource::LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
{
    if (kind != AssetLoader::kTableTextKind || name == nullptr)
        return nullptr;
    std::string relative = ScriptingStringToUtf8(name);
    if (folder != nullptr && ScriptingStringLength(folder) > 0)
        relative = ScriptingStringToUtf8(folder) + "/" + relative;
    if (!AssetLoaderIsSafeRelative(relative))
        return nullptr;
    return AssetLoaderReadFile(m_Root + "/Tables/" + relative + ".txt");
}

ScriptingArrayOf<uint8_t>* FolderTextAssetSource::LoadResource(ScriptingStringPtr path)
{
    if (path == nullptr)
        return nullptr;
    const std::string relative = ScriptingStringToUtf8(path);
    if (!AssetLoaderIsSafeRelative(relative))
        return nullptr;
    return AssetLoaderReadFile(m_Root + "/Resources/" + relative + ".txt");
}

void AssetLoader::Construct()
{
    Singleton<AssetLoader>::Construct();
    m_Cache = ScriptNew<BundleCacheIndex>();
    m_Cache->Construct(this);
    m_VersionList = ScriptNew<BundleVersionList>();
    m_FetchCallback = nullptr;
}

ScriptingStringPtr AssetLoader::KindFolder(int32_t kind)
{
    static const char* const kNames[] = {"Prefabs", "Sprites", "Sounds", "Textures", "Materials", "Tables"};
    if (kind >= 0 && kind < static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0])))
        return ScriptingStringNew(kNames[kind]);
    return ScriptingStringNew(std::to_string(kind).c_str());
}

bool AssetLoader::TryGetCached(ScriptingStringPtr bundleName, ScriptingObject*& bundle)
{
    bundle = nullptr;
    return bundleName != nullptr && m_Cache->m_Bundles->TryGetValue(bundleName, bundle);
}

bool AssetLoader::IsCached(ScriptingStringPtr bundleName)
{
    ScriptingObject* bundle = nullptr;
    return TryGetCached(bundleName, bundle);
}

void AssetLoader::StartBundleFetch(int32_t requestState, ScriptingSystemAction* callback, int32_t kind)
{
    m_FetchCallback = callback;
    const int32_t mode = AppConfig::get_Current()->BundleMode;
    if (mode == 0)
    {
        if (callback != nullptr)
            callback->Invoke();
    }
    else if (mode == 1)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = ScriptBox(requestState);
        args->Begin()[1] = ScriptBox(kind);
        GameLog::WarningFormat(ScriptingStringNew(kDownloadStageMissing), args);
    }
}

ScriptingStringPtr AssetLoader::BundleFilePath(ScriptingStringPtr fileName)
{
    if (!BundleVersionEntry::IsSafeFileName(fileName))
        return nullptr;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = NuvexEngine::Application::get_persistentDataPath();
    args->Begin()[1] = fileName;
    return ScriptStringFormat(kBundleFileFormat, args);
}

bool AssetLoader::BundleFileExists(ScriptingStringPtr fileName)
{
    ScriptingStringPtr path = BundleFilePath(fileName);
    return path != nullptr && IsFileCreated(ScriptingStringToUtf8(path).c_str());
}

bool AssetLoader::ParseVersionList(ScriptingStreamReader* reader)
{
    // The whole text, lines joined by "\n": line ends are white space to
    // JSON, and a line end inside a string is an error either way.
    std::u16string text;
    for (ScriptingStringPtr line = ScriptNotNull(reader)->ReadLine(); line != nullptr; line = reader->ReadLine())
    {
        if (!text.empty())
            text.push_back(u'\n');
        text.append(ScriptingStringChars(line), static_cast<size_t>(ScriptingStringLength(line)));
    }
    return m_VersionList->ParseDocument(ScriptingStringNewUTF16(text.data(), static_cast<int>(text.size())));
}

void AssetLoader::OnAtlasRequested(ScriptingStringPtr tag, ScriptingSystemAction1<ScriptingObject*>* callback)
{
    NuvexEngine::Object* atlas = LoadWithSub<NuvexEngine::Object>(0, ScriptingStringNew(kAtlasFolder), ScriptingStringNew(""), tag);
    if (atlas != nullptr && callback != nullptr)
        callback->Invoke(atlas);
}

ScriptingArrayOf<uint8_t>* ResourcesTextAssetSource::LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
{
    NuvexEngine::TextAsset* asset = AssetLoader::Load<NuvexEngine::TextAsset>(kind, folder, name);
    return asset != nullptr ? asset->get_bytes() : nullptr;
}

ScriptingArrayOf<uint8_t>* ResourcesTextAssetSource::LoadResource(ScriptingStringPtr path)
{
    NuvexEngine::TextAsset* asset = NuvexEngine::Resources::Load<NuvexEngine::TextAsset>(path);
    return asset != nullptr ? asset->get_bytes() : nullptr;
}

ScriptingArrayOf<uint8_t>* AssetLoader::LoadTextAssetBytes(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return g_TextAssetSource != nullptr ? g_TextAssetSource->LoadAsset(kind, folder, name) : nullptr;
}

ScriptingArrayOf<uint8_t>* AssetLoader::LoadResourceTextBytes(ScriptingStringPtr path)
{
    return g_TextAssetSource != nullptr ? g_TextAssetSource->LoadResource(path) : nullptr;
}

ScriptingStringPtr AssetLoader::LoadResourceText(ScriptingStringPtr path)
{
    if (g_TextAssetSource != nullptr)
    {
        ScriptingArrayOf<uint8_t>* bytes = g_TextAssetSource->LoadResource(path);
        if (bytes == nullptr)
            return nullptr;
        return ScriptingStringNewWithLength(reinterpret_cast<const char*>(bytes->Begin()), static_cast<size_t>(bytes->Length()));
    }
    NuvexEngine::TextAsset* asset = NuvexEngine::Resources::Load<NuvexEngine::TextAsset>(path);
    return asset != nullptr ? asset->get_text() : nullptr;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::AssetLoader);
NUVEX_SCRIPT_ENUM(Game::AssetKind, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AssetKind");
NUVEX_SCRIPT_CLASS(Game::AssetLoader, Game::Singleton<Game::AssetLoader>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AssetLoader");
NUVEX_SCRIPT_FIELD(Game::AssetLoader, m_Cache, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AssetLoader, m_VersionList, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AssetLoader, m_FetchCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, KindFolder);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, TryGetCached);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, IsCached);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, get_VersionList);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, StartBundleFetch);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, BundleFilePath);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, BundleFileExists);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, ParseVersionList);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, OnAtlasRequested);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, LoadTextAssetBytes);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, LoadResourceTextBytes);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, LoadResourceText);
