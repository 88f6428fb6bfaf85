#include "Game/Data/NamedId.h"
#include <string>
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::NamedIdTextLookup g_NamedIdTextLookup = nullptr;
}  // namespace

namespace Game
{
void SetNamedIdTextLookup(NamedIdTextLookup lookup)
{
    g_NamedIdTextLookup = lookup;
}

ScriptingStringPtr NamedId::ToString() const
{
    ScriptingStringPtr name = g_NamedIdTextLookup != nullptr ? g_NamedIdTextLookup(m_Id, 0) : nullptr;
    if (name != nullptr && ScriptingStringLength(name) != 0)
        return name;
    return ScriptingStringNew(std::to_string(m_Id).c_str());
}

int32_t NamedId::GetHashCode() const
{
    ScriptingStringPtr text = ToString();
    std::u16string units(ScriptingStringChars(text), static_cast<size_t>(ScriptingStringLength(text)));
    for (char16_t& c : units)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return ScriptObjectGetHashCode(ScriptingStringNewUTF16(units.data(), static_cast<int>(units.size())));
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::NamedId, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NamedId");
NUVEX_SCRIPT_FIELD(Game::NamedId, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NamedId, get_Id);
NUVEX_SCRIPT_METHOD(Game::NamedId, ToString);
NUVEX_SCRIPT_METHOD(Game::NamedId, GetHashCode);
