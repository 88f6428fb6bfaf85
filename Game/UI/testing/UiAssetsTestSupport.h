#pragma once
// Test support of the interface's fixed assets (included by tests only):
// while a ScopedUiAssets lives it is the installed UI asset source and
// answers from the objects added to it by "folder/name" (any letter case).
// Every "folder/name" asked for is recorded.
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "Game/UI/UiAssets.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace UiAssetsTesting
{
class ScopedUiAssets : public Game::IUiAssetSource
{
public:
    ScopedUiAssets() { Game::SetUiAssetSource(this); }
    ~ScopedUiAssets() override
    {
        Game::SetUiAssetSource(nullptr);
        for (auto& entry : m_Objects)
            ScriptingGCHandleFree(entry.second);
    }
    ScopedUiAssets(const ScopedUiAssets&) = delete;
    ScopedUiAssets& operator=(const ScopedUiAssets&) = delete;

    template<class T>
    T* Add(const std::string& path, T* object)
    {
        Remove(path);
        m_Objects[Lower(path)] = ScriptingGCHandleNew(object, false);
        return object;
    }
    void Remove(const std::string& path)
    {
        auto it = m_Objects.find(Lower(path));
        if (it == m_Objects.end())
            return;
        ScriptingGCHandleFree(it->second);
        m_Objects.erase(it);
    }
    const std::vector<std::string>& Loads() const { return m_Loads; }
    void ClearLoads() { m_Loads.clear(); }

    ScriptingObject* Load(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name, ScriptingClassPtr klass) override
    {
        const std::string asked = ScriptingStringToUtf8(folder) + "/" + ScriptingStringToUtf8(name);
        m_Loads.push_back(asked);
        auto it = m_Objects.find(Lower(asked));
        if (kind != Game::UiAssets::kAssetKind || it == m_Objects.end())
            return nullptr;
        ScriptingObjectPtr object = ScriptingGCHandleGetTarget(it->second);
        return ScriptingClassIsSubclassOf(ScriptingObjectGetClass(object), klass) ? static_cast<ScriptingObject*>(object) : nullptr;
    }

private:
    static std::string Lower(std::string text)
    {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

    std::map<std::string, ScriptingGCHandle> m_Objects;
    std::vector<std::string> m_Loads;
};
}  // namespace UiAssetsTesting
