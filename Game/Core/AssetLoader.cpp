#include "Game/Core/AssetLoader.h"
#include <cstdio>
#include <cstring>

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

ScriptingArrayOf<uint8_t>* AssetLoader::LoadTextAssetBytes(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return g_TextAssetSource != nullptr ? g_TextAssetSource->LoadAsset(kind, folder, name) : nullptr;
}

ScriptingArrayOf<uint8_t>* AssetLoader::LoadResourceTextBytes(ScriptingStringPtr path)
{
    return g_TextAssetSource != nullptr ? g_TextAssetSource->LoadResource(path) : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AssetLoader, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AssetLoader");
NUVEX_SCRIPT_METHOD(Game::AssetLoader, LoadTextAssetBytes);
NUVEX_SCRIPT_METHOD(Game::AssetLoader, LoadResourceTextBytes);
