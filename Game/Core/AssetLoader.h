#pragma once
// AssetLoader, the least form the data tables need until the asset loader
// lands: a text asset of kind 5 (the table text assets, bundle mode 0, no
// sub-folder) by name, and a text asset by resource path, each answered as
// a fresh copy of its bytes (what TextAsset.bytes gives) or null when the
// asset is missing.
//
// Seam: the assets come from an ITextAssetSource installed at start-up. With
// none installed every asset is missing. FolderTextAssetSource reads a
// folder packed by Tools/DataBuilder (Tables/<name>.txt, and
// Resources/<path>.txt for resource paths). The owner of the asset loader
// replaces LoadTextAssetBytes with Load<TextAsset>(kind, folder, name) over
// the asset bundles and LoadResourceTextBytes with Resources.Load<TextAsset>,
// and the readers then take TextAsset.bytes of what comes back.
#include <cstdint>
#include <string>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// Where the least loader finds text assets.
class ITextAssetSource
{
public:
    virtual ~ITextAssetSource() = default;
    // A new byte array holding the asset's content, or null when missing.
    virtual ScriptingArrayOf<uint8_t>* LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name) = 0;
    virtual ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) = 0;
};

// Null uninstalls; the source is not owned.
void SetTextAssetSource(ITextAssetSource* source);
ITextAssetSource* GetTextAssetSource();

// A folder as Tools/DataBuilder packs it. Kind 5 only; names and paths are
// refused (missing) when they could leave the folder: empty, absolute,
// holding "..", a back-slash or a NUL.
class FolderTextAssetSource : public ITextAssetSource
{
public:
    explicit FolderTextAssetSource(std::string root) : m_Root(std::move(root)) {}
    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name) override;
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) override;

private:
    std::string m_Root;
};

class AssetLoader : public ScriptingObject
{
public:
    // Table text assets.
    static constexpr int32_t kTableTextKind = 5;

    static ScriptingArrayOf<uint8_t>* LoadTextAssetBytes(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name);
    static ScriptingArrayOf<uint8_t>* LoadResourceTextBytes(ScriptingStringPtr path);
};
}  // namespace Game
