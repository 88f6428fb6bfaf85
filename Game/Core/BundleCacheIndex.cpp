#include "Game/Core/BundleCacheIndex.h"
#include <string>
#include "Game/Core/AppConfig.h"
#include "Game/Core/AssetLoader.h"
#include "Game/Core/BundleVersionList.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Resources.h"

namespace
{
Game::IBundleAssetAccess* g_BundleAssetAccess = nullptr;

bool BundleCacheIsEmptyText(ScriptingStringPtr text)
{
    return text == nullptr || ScriptingStringLength(text) == 0;
}

ScriptingStringPtr BundleCacheJoin(ScriptingStringPtr a, ScriptingStringPtr b)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = a;
    args->Begin()[1] = b;
    return ScriptStringFormat(Game::BundleCacheIndex::kPathFormat, args);
}

ScriptingStringPtr BundleCacheReplace(ScriptingStringPtr text, const std::u16string& from, const std::u16string& to)
{
    std::u16string units(ScriptingStringChars(text), static_cast<size_t>(ScriptingStringLength(text)));
    for (size_t at = units.find(from); at != std::u16string::npos; at = units.find(from, at + to.size()))
        units.replace(at, from.size(), to);
    return ScriptingStringNewUTF16(units.data(), static_cast<int>(units.size()));
}

int32_t BundleCacheMode()
{
    return Game::AppConfig::get_Current()->BundleMode;
}

// A typed array of the class holding the engine's objects (which the
// engine already matched to the class).
ScriptingArrayPtr BundleCacheTypedArray(ScriptingArrayPtr objects, ScriptingClassPtr klass)
{
    if (objects == nullptr)
        return nullptr;
    const int length = ScriptingArrayLength(objects);
    ScriptingArrayPtr typed = ScriptingArrayNew(klass, sizeof(ScriptingObjectPtr), static_cast<uint64_t>(length));
    for (int i = 0; i < length; ++i)
    {
        ScriptingObjectPtr object = ScriptingArrayGetObject(objects, i);
        if (object != nullptr && !ScriptingClassIsSubclassOf(ScriptingObjectGetClass(object), klass))
            ScriptingRaiseCorlibException("System", "InvalidCastException", "Specified cast is not valid.");
        ScriptingArraySetObject(typed, i, object);
    }
    return typed;
}
}  // namespace

namespace Game
{
void SetBundleAssetAccess(IBundleAssetAccess* access)
{
    g_BundleAssetAccess = access;
}

void BundleCacheIndex::Construct(AssetLoader* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
    m_Bundles = ScriptNew<ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>>();
    m_Bundles->Construct();
}

void BundleCacheIndex::SplitPath(ScriptingStringPtr path, ScriptingStringPtr name, ScriptingStringPtr& bundleName,
                                 ScriptingStringPtr& assetName)
{
    const int32_t length = name != nullptr ? ScriptingStringLength(name) : 0;
    const char16_t* units = name != nullptr ? ScriptingStringChars(name) : nullptr;
    int32_t lastPiece = 0;
    for (int32_t i = 0; i < length; ++i)
        if (units[i] == u'/')
            lastPiece = i + 1;
    assetName = lastPiece < length ? ScriptingStringNewUTF16(units + lastPiece, length - lastPiece) : name;
    bundleName = BundleCacheReplace(path != nullptr ? path : ScriptingStringNew(""), u"/", u"_");
}

ScriptingStringPtr BundleCacheIndex::ToLowerName(ScriptingStringPtr text)
{
    if (text == nullptr)
        return nullptr;
    std::u16string units(ScriptingStringChars(text), static_cast<size_t>(ScriptingStringLength(text)));
    for (char16_t& c : units)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return ScriptingStringNewUTF16(units.data(), static_cast<int>(units.size()));
}

ScriptingObject* BundleCacheIndex::LoadObject(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr subFolder,
                                              ScriptingStringPtr name, ScriptingClassPtr klass)
{
    ScriptingStringPtr path = AssetLoader::KindFolder(kind);
    if (!BundleCacheIsEmptyText(folder))
        path = BundleCacheJoin(path, folder);
    if (BundleCacheMode() == 1)
    {
        ScriptingStringPtr bundleName = nullptr;
        ScriptingStringPtr assetName = nullptr;
        SplitPath(path, name, bundleName, assetName);
        if (m_Owner != nullptr && m_Owner->m_VersionList != nullptr &&
            m_Owner->m_VersionList->FindByName(ToLowerName(bundleName)) != nullptr)
            return LoadCoreObject(path, name, klass);
    }
    if (!BundleCacheIsEmptyText(subFolder))
        path = BundleCacheJoin(path, subFolder);
    return LoadCoreObject(path, name, klass);
}

ScriptingObject* BundleCacheIndex::LoadCoreObject(ScriptingStringPtr path, ScriptingStringPtr name, ScriptingClassPtr klass)
{
    ScriptingStringPtr bundleName = nullptr;
    ScriptingStringPtr assetName = nullptr;
    SplitPath(path, name, bundleName, assetName);
    ScriptingObject* bundle = nullptr;
    ScriptingObject* asset = nullptr;
    if (m_Bundles->TryGetValue(ToLowerName(bundleName), bundle) && bundle != nullptr && g_BundleAssetAccess != nullptr)
        asset = g_BundleAssetAccess->LoadAsset(bundle, assetName, klass);
    if (asset == nullptr)
        asset = LoadResourceObject(path, name, klass);
    if (asset == nullptr && AppConfig::get_Current()->AssetLog)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = BundleCacheJoin(path, name);
        args->Begin()[1] = ScriptingStringNew(ScriptingClassGetName(klass));
        GameLog::WarningFormat(ScriptingStringNew(AssetLoader::kAssetMissingFormat), args);
    }
    return asset;
}

ScriptingObject* BundleCacheIndex::LoadResourceObject(ScriptingStringPtr folder, ScriptingStringPtr name, ScriptingClassPtr klass)
{
    return NuvexEngine::Resources::Load(BundleCacheJoin(folder, name), static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(klass)));
}

ScriptingArrayPtr BundleCacheIndex::LoadAllObjects(ScriptingStringPtr name, ScriptingClassPtr klass)
{
    const int32_t mode = BundleCacheMode();
    if (mode == 0)
        return LoadAllResourceObjects(name, klass);
    if (mode != 1)
        return nullptr;
    ScriptingStringPtr bundleName = ToLowerName(BundleCacheReplace(name != nullptr ? name : ScriptingStringNew(""), u"/", u"_"));
    ScriptingObject* bundle = nullptr;
    if (!m_Bundles->TryGetValue(bundleName, bundle) || bundle == nullptr || g_BundleAssetAccess == nullptr)
        return nullptr;
    return BundleCacheTypedArray(g_BundleAssetAccess->LoadAllAssets(bundle, klass), klass);
}

ScriptingArrayPtr BundleCacheIndex::LoadAllResourceObjects(ScriptingStringPtr name, ScriptingClassPtr klass)
{
    ScriptingArrayOf<NuvexEngine::Object*>* objects =
        NuvexEngine::Resources::LoadAll(name, static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(klass)));
    return BundleCacheTypedArray(objects != nullptr ? objects->AsArray() : nullptr, klass);
}
}  // namespace Game

NUVEX_SCRIPT_DICTIONARY(ScriptingStringPtr, ScriptingObject*);

NUVEX_SCRIPT_CLASS(Game::BundleCacheIndex, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BundleCacheIndex");
NUVEX_SCRIPT_FIELD(Game::BundleCacheIndex, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BundleCacheIndex, m_Bundles, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::BundleCacheIndex, static_cast<void (Game::BundleCacheIndex::*)(Game::AssetLoader*)>(&Game::BundleCacheIndex::Construct));
NUVEX_SCRIPT_METHOD(Game::BundleCacheIndex, SplitPath);
NUVEX_SCRIPT_METHOD(Game::BundleCacheIndex, ToLowerName);
