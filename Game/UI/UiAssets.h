#pragma once
// UiAssets: the interface's fixed assets, loaded by name (kind 0, a fixed
// folder, no sub-folder, a fixed name): the shared sprite sets A, B and C
// and the reward slot prefab. Each load answers null for a missing asset.
// Main thread only.
//
// Seam: the widgets here are the game's own headless elements, not engine
// objects, so the loads go through an IUiAssetSource. None installed, the
// asset loader's typed load of an engine object answers, accepted only when
// it is of the wanted class; the interface's builder (and the tests)
// install a source that holds the elements themselves.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class RewardSlotView;
class SpriteAtlas;

class IUiAssetSource
{
public:
    virtual ~IUiAssetSource() = default;
    // The asset of the kind, folder and name when it is of the class (or
    // derives from it); null otherwise.
    virtual ScriptingObject* Load(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name, ScriptingClassPtr klass) = 0;
};

// Null reinstalls the asset loader's loads; the source is not owned.
void SetUiAssetSource(IUiAssetSource* source);

class UiAssets : public ScriptingObject
{
public:
    static constexpr int32_t kAssetKind = 0;
    static constexpr const char* kSpriteSetFolder = "Atlases";
    static constexpr const char* kSpriteSetA = "CommonIcons";
    static constexpr const char* kSpriteSetB = "PartIcons";
    static constexpr const char* kSpriteSetC = "MarketIcons";
    static constexpr const char* kPanelFolder = "Panels";
    static constexpr const char* kRewardSlotPrefab = "RewardSlot";

    // The shared sprite set (A), used with UIHelper::TrySetAtlasSprite.
    static SpriteAtlas* LoadSpriteSet();
    // The model-part and option icons' sprite set.
    static SpriteAtlas* LoadSpriteSetB();
    // The market listings' sprite set.
    static SpriteAtlas* LoadSpriteSetC();
    // The reward slot prefab's view; the caller instantiates it.
    static RewardSlotView* LoadPanelPrefabC();
};
}  // namespace Game
