#include "Game/Core/ResultCode.h"
#include <string>
#include "Game/Core/GameScriptClass.h"

NUVEX_SCRIPT_STRUCT(Game::ResultCode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ResultCode");
NUVEX_SCRIPT_FIELD(Game::ResultCode, m_Code);
NUVEX_SCRIPT_FIELD(Game::ResultCode, m_Detail);
NUVEX_SCRIPT_FIELD(Game::ResultCode, m_Message);

namespace
{
Game::ResultTextLookup s_ResultCodeErrorText = nullptr;
Game::ResultTextLookup s_ResultCodeLocalizedText = nullptr;

std::string ResultCodeText(Game::ResultTextLookup lookup, int32_t id)
{
    return lookup != nullptr ? ScriptingStringToUtf8(lookup(id)) : std::string();
}

// "<generic text> [<value>] <message>": the value is left out when there is
// none to show (code and kind both 0).
ScriptingStringPtr ResultCodeGeneric(const std::string* value, ScriptingStringPtr message)
{
    std::string text = ResultCodeText(s_ResultCodeLocalizedText, Game::ResultCode::kGenericTextId);
    if (value != nullptr)
        text += " [" + *value + "]";
    const std::string detail = ScriptingStringToUtf8(message);
    if (!detail.empty())
        text += " " + detail;
    return ScriptingStringNew(text.c_str());
}
}  // namespace

namespace Game
{
void SetResultTextLookups(ResultTextLookup errorText, ResultTextLookup localizedText)
{
    s_ResultCodeErrorText = errorText;
    s_ResultCodeLocalizedText = localizedText;
}

ScriptingStringPtr ResultCode::GetMessage() const
{
    if (m_Code != 0)
    {
        const std::string found = ResultCodeText(s_ResultCodeErrorText, m_Code);
        if (!found.empty())
            return ScriptingStringNew(found.c_str());
        const std::string code = std::to_string(m_Code);
        return ResultCodeGeneric(&code, m_Message);
    }
    if (m_Detail == kAlreadyPendingKind)
        return ScriptingStringNew(("Request still pending (" + std::to_string(m_Detail) + ")").c_str());
    if (m_Detail != 0)
    {
        const std::string kind = std::to_string(m_Detail);
        return ResultCodeGeneric(&kind, m_Message);
    }
    return ResultCodeGeneric(nullptr, m_Message);
}

ScriptingStringPtr ResultCode::ToString() const
{
    return ScriptingStringNew(("code " + std::to_string(m_Code) + " kind " + std::to_string(m_Detail)).c_str());
}
}  // namespace Game
