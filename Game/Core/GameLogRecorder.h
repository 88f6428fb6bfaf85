#pragma once
// Test helper: records the game's log calls while it lives (one recorder at
// a time), each entry as its kind, its format text and its arguments' text
// forms.
#include <string>
#include <vector>
#include "Game/Core/GameLog.h"

namespace GameLogTesting
{
struct Entry
{
    Game::GameLogKind kind;
    std::string text;
    std::vector<std::string> args;
};

class Recorder
{
public:
    Recorder()
    {
        Current() = this;
        Game::SetGameLogObserver(&Observe);
    }
    ~Recorder()
    {
        Game::SetGameLogObserver(nullptr);
        Current() = nullptr;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<Entry>& Entries() const { return m_Entries; }
    int Count(Game::GameLogKind kind) const
    {
        int n = 0;
        for (const Entry& e : m_Entries)
            n += e.kind == kind ? 1 : 0;
        return n;
    }
    void Clear() { m_Entries.clear(); }

private:
    static Recorder*& Current()
    {
        static Recorder* current = nullptr;
        return current;
    }
    static void Observe(Game::GameLogKind kind, ScriptingStringPtr text, ScriptingObjectArray* args)
    {
        Entry entry{kind, text != nullptr ? ScriptingStringToUtf8(text) : std::string(), {}};
        if (args != nullptr)
            for (int32_t i = 0; i < args->Length(); ++i)
                entry.args.push_back(ScriptingStringToUtf8(ScriptObjectToString(args->Begin()[i])));
        Current()->m_Entries.push_back(std::move(entry));
    }

    std::vector<Entry> m_Entries;
};
}  // namespace GameLogTesting
