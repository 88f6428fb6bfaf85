#pragma once
// Test support: an appearance asset source that has no asset, for tests
// that set a match up without the engine's asset natives. Installed while a
// ScopedNoAppearanceAssets lives.
#include "Game/Match/Actors/AppearanceCatalog.h"

namespace ActorTesting
{
class NoAppearanceAssets : public Game::IAppearanceAssetSource
{
public:
    ScriptingObject* Load(Game::AppearanceAssetType, ScriptingStringPtr, ScriptingStringPtr) override { return nullptr; }
    ScriptingArrayOf<ScriptingObject*>* LoadAll(Game::AppearanceAssetType, ScriptingStringPtr) override { return nullptr; }
    ScriptingStringPtr NameOf(ScriptingObject*) override { return nullptr; }
    ScriptingObject* Instantiate(ScriptingObject*) override { return nullptr; }
    ScriptingStringPtr DataPath() override { return nullptr; }
};

class ScopedNoAppearanceAssets
{
public:
    ScopedNoAppearanceAssets() { Game::SetAppearanceAssetSource(&m_Source); }
    ~ScopedNoAppearanceAssets() { Game::SetAppearanceAssetSource(nullptr); }
    ScopedNoAppearanceAssets(const ScopedNoAppearanceAssets&) = delete;
    ScopedNoAppearanceAssets& operator=(const ScopedNoAppearanceAssets&) = delete;

private:
    NoAppearanceAssets m_Source;
};
}  // namespace ActorTesting
