#include "Game/UI/GameUtil.h"
#include <ctime>
#include <deque>
#include <fstream>
#include <string>
#include "Game/Data/TuningTables.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/Mathf.h"

namespace Game
{
float GameUtil::GetTuning1()
{
    return BallTuning::Get(1);
}

float GameUtil::GetTuning0()
{
    return BallTuning::Get(0);
}

void GameUtil::ResetValues()
{
    FactorA = 0.055f;
    FactorB = 0.17f;
    FactorC = MatchTuning::Get(0);
}

int32_t GameUtil::ClampToScaleInt(int32_t value)
{
    return NuvexEngine::Mathf::Clamp(value, static_cast<int32_t>(GetTuning1()), static_cast<int32_t>(GetTuning0()));
}

float GameUtil::ClampToScale(float value)
{
    return NuvexEngine::Mathf::Clamp(value, GetTuning1(), GetTuning0());
}

void GameUtil::AppendErrorLog(ScriptingStringPtr text)
{
    const std::string path = ScriptingStringToUtf8(ScriptNotNull(NuvexEngine::Application::get_persistentDataPath())) + kErrorLogFileName;
    const std::time_t now = std::time(nullptr);
    char stamp[64] = {};
    if (const std::tm* local = std::localtime(&now))
        std::strftime(stamp, sizeof(stamp), kErrorLogTimeFormat, local);
    const std::string entry = std::string(stamp) + kErrorLogSeparator + (text != nullptr ? ScriptingStringToUtf8(text) : std::string());

    // The log is rewritten with its newest lines so that it stays bounded;
    // it is small, and written only when something went wrong.
    std::deque<std::string> lines;
    {
        std::ifstream in(path, std::ios::binary);
        if (in.is_open())
        {
            std::string line;
            while (std::getline(in, line))
                lines.push_back(line);
            if (in.bad())
                ScriptingRaiseCorlibException("System.IO", "IOException", "Could not read the error log \"%s\".", path.c_str());
        }
    }
    size_t start = 0;
    for (size_t i = 0; i <= entry.size(); ++i)
        if (i == entry.size() || entry[i] == '\n')
        {
            lines.push_back(entry.substr(start, i - start));
            start = i + 1;
        }
    while (lines.size() > static_cast<size_t>(kErrorLogMaxLines))
        lines.pop_front();

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        ScriptingRaiseCorlibException("System.IO", "IOException", "Could not open the error log \"%s\".", path.c_str());
    for (const std::string& line : lines)
        out << line << '\n';
    out.close();
    if (out.fail())
        ScriptingRaiseCorlibException("System.IO", "IOException", "Could not write the error log \"%s\".", path.c_str());
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::GameUtil);
NUVEX_SCRIPT_CLASS(Game::GameUtil, Game::Singleton<Game::GameUtil>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameUtil");
NUVEX_SCRIPT_FIELD(Game::GameUtil, FactorA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GameUtil, FactorB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GameUtil, FactorC, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameUtil, s_LastTimeScale, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetTuning1);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetTuning0);
NUVEX_SCRIPT_METHOD(Game::GameUtil, get_FactorA);
NUVEX_SCRIPT_METHOD(Game::GameUtil, set_FactorA);
NUVEX_SCRIPT_METHOD(Game::GameUtil, get_FactorB);
NUVEX_SCRIPT_METHOD(Game::GameUtil, set_FactorB);
NUVEX_SCRIPT_METHOD(Game::GameUtil, get_FactorC);
NUVEX_SCRIPT_METHOD(Game::GameUtil, set_FactorC);
NUVEX_SCRIPT_METHOD(Game::GameUtil, LimitA);
NUVEX_SCRIPT_METHOD(Game::GameUtil, LimitB);
NUVEX_SCRIPT_METHOD(Game::GameUtil, LimitC);
NUVEX_SCRIPT_METHOD(Game::GameUtil, LimitD);
NUVEX_SCRIPT_METHOD(Game::GameUtil, get_LastTimeScale);
NUVEX_SCRIPT_METHOD(Game::GameUtil, set_LastTimeScale);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetViewAngle);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetSpan);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetRandomDelayMin);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetRandomDelayMax);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetConstantE);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetConstantF);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetConstantG);
NUVEX_SCRIPT_METHOD(Game::GameUtil, GetConstantH);
NUVEX_SCRIPT_METHOD(Game::GameUtil, ResetValues);
NUVEX_SCRIPT_METHOD(Game::GameUtil, ClampToScaleInt);
NUVEX_SCRIPT_METHOD(Game::GameUtil, ClampToScale);
NUVEX_SCRIPT_METHOD(Game::GameUtil, AppendErrorLog);
