#include "Game/Data/Hub/TeamViewModel.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/UserProfile.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TeamViewTeam::Construct()
{
    ScriptingObject::Construct();
    m_TeamId = 0;
    m_Players = nullptr;
    m_FirstFlag = false;
    m_SecondFlag = false;
}

void TeamViewModel::Construct()
{
    ScriptingObject::Construct();
    m_Team = ScriptNew<TeamViewTeam>();
    m_FirstLine = nullptr;
    m_SecondLine = nullptr;
    Reset();
}

TeamViewModel* TeamViewModel::Get()
{
    return s_OpenModel != nullptr ? s_OpenModel : ScriptNew<TeamViewModel>();
}

void TeamViewModel::Reset()
{
    m_User = nullptr;
    m_Summary1 = 0;
    m_Summary2 = 0;
    m_Summary3 = 0;
    m_Summary4 = 0;
    m_Summary5 = 0;
    m_Summary6 = 0;
    for (ScriptingArrayOf<float>* line : {m_FirstLine, m_SecondLine})
        if (line != nullptr)
            for (int32_t i = 0; i < line->Length(); ++i)
                line->Begin()[i] = 0.0f;
}

ScriptingArrayOf<float>* TeamViewModel::GetLine(int32_t which)
{
    if (which != 0 && which != 1)
        return nullptr;
    ScriptingArrayOf<float>*& line = which == 0 ? m_FirstLine : m_SecondLine;
    if (line == nullptr)
        line = ScriptNewArray<float>(kLineEntries);
    return line;
}

void TeamViewModel::SetLine(int32_t which, int32_t id, int32_t wins, int32_t second, int32_t third, float percentage, int32_t furtherA, int32_t furtherB)
{
    ScriptingArrayOf<float>* line = GetLine(which);
    if (line == nullptr)
        return;
    float* values = line->Begin();
    values[kLineId] = static_cast<float>(id);
    values[kLineWins] = static_cast<float>(wins);
    values[kLineSecond] = static_cast<float>(second);
    values[kLineThird] = static_cast<float>(third);
    values[kLinePercentage] = percentage;
    values[kLineFurtherA] = static_cast<float>(furtherA);
    values[kLineFurtherB] = static_cast<float>(furtherB);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamViewTeam, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamViewTeam");
NUVEX_SCRIPT_FIELD(Game::TeamViewTeam, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamViewTeam, m_Players);
NUVEX_SCRIPT_FIELD(Game::TeamViewTeam, m_FirstFlag);
NUVEX_SCRIPT_FIELD(Game::TeamViewTeam, m_SecondFlag);
NUVEX_SCRIPT_CLASS(Game::TeamViewModel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamViewModel");
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_User);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_Team);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_Summary1);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_Summary2);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_Summary3);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_Summary4);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_Summary5);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_Summary6);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_FirstLine);
NUVEX_SCRIPT_FIELD(Game::TeamViewModel, m_SecondLine);
NUVEX_SCRIPT_METHOD(Game::TeamViewModel, Get);
NUVEX_SCRIPT_METHOD(Game::TeamViewModel, Reset);
NUVEX_SCRIPT_METHOD(Game::TeamViewModel, GetLine);
NUVEX_SCRIPT_METHOD(Game::TeamViewModel, SetLine);
