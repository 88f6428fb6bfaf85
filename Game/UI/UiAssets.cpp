#include "Game/UI/UiAssets.h"
#include "Game/Core/AssetLoader.h"
#include "Game/UI/RewardSlotView.h"
#include "Game/UI/UiWidgets.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Object.h"

namespace
{
Game::IUiAssetSource* g_UiAssetSource = nullptr;

ScriptingObject* UiAssetsFromLoader(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name, ScriptingClassPtr klass)
{
    // The loader hands out engine objects only; one of another class than
    // the element asked for is no answer.
    ScriptingObject* asset = Game::AssetLoader::LoadWithSub<NuvexEngine::Object>(kind, folder, ScriptingStringNew(""), name);
    return asset != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(asset), klass) ? asset : nullptr;
}

template<class T>
T* UiAssetsLoad(const char* folder, const char* name)
{
    ScriptingStringPtr folderText = ScriptingStringNew(folder);
    ScriptingStringPtr nameText = ScriptingStringNew(name);
    ScriptingClassPtr klass = ScriptingClassOf<T>();
    ScriptingObject* asset = g_UiAssetSource != nullptr ? g_UiAssetSource->Load(Game::UiAssets::kAssetKind, folderText, nameText, klass)
                                                        : UiAssetsFromLoader(Game::UiAssets::kAssetKind, folderText, nameText, klass);
    // A source that answers with another class is not trusted either.
    return asset != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(asset), klass) ? static_cast<T*>(asset) : nullptr;
}
}  // namespace

namespace Game
{
void SetUiAssetSource(IUiAssetSource* source) { g_UiAssetSource = source; }

SpriteAtlas* UiAssets::LoadSpriteSet() { return UiAssetsLoad<SpriteAtlas>(kSpriteSetFolder, kSpriteSetA); }

SpriteAtlas* UiAssets::LoadSpriteSetB() { return UiAssetsLoad<SpriteAtlas>(kSpriteSetFolder, kSpriteSetB); }

SpriteAtlas* UiAssets::LoadSpriteSetC() { return UiAssetsLoad<SpriteAtlas>(kSpriteSetFolder, kSpriteSetC); }

RewardSlotView* UiAssets::LoadPanelPrefabC() { return UiAssetsLoad<RewardSlotView>(kPanelFolder, kRewardSlotPrefab); }
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UiAssets, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UiAssets", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::UiAssets, LoadSpriteSet);
NUVEX_SCRIPT_METHOD(Game::UiAssets, LoadSpriteSetB);
NUVEX_SCRIPT_METHOD(Game::UiAssets, LoadSpriteSetC);
NUVEX_SCRIPT_METHOD(Game::UiAssets, LoadPanelPrefabC);
