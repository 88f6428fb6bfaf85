#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/DataTable.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
void BallFlightTuning::Construct()
{
    Singleton<BallFlightTuning>::Construct();
    m_Values = ScriptNewArray<float>(kCount);
}

float BallFlightTuning::Get(int32_t index)
{
    BallFlightTuning* tuning = get_Instance();
    if (index < 0)
        ScriptingRaiseException(ScriptingCreateIndexOutOfRangeException("Index was outside the bounds of the array."));
    if (index >= kCount)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = ScriptBox(index);
        args->Begin()[1] = tuning->CountText();
        GameLog::ErrorFormat(ScriptingStringNew("BallFlightTuning: index {0} outside the {1} values"), args);
        return 0.0f;
    }
    return tuning->m_Values->Begin()[index];
}

bool BallFlightTuning::Set(int32_t index, float value)
{
    if (index < 0 || index >= kCount)
        return false;
    m_Values->Begin()[index] = value;
    return true;
}

bool BallFlightTuning::Load()
{
    int32_t row = 0;
    return DataTables::LoadRows(DataTables::Label(), ScriptingStringNew(kAssetName), [this, &row](TableRow* columns) {
        // Set refuses the rows past the seventh.
        Set(row++, DataColumns::Single(columns, 0));
    });
}

ScriptingStringPtr BallFlightTuning::CountText()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(static_cast<int32_t>(m_Values->Length()));
    return ScriptStringFormat("{0}", args);
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::BallFlightTuning);
NUVEX_SCRIPT_CLASS(Game::BallFlightTuning, Game::Singleton<Game::BallFlightTuning>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallFlightTuning");
NUVEX_SCRIPT_FIELD(Game::BallFlightTuning, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BallFlightTuning, Get);
NUVEX_SCRIPT_METHOD(Game::BallFlightTuning, Set);
NUVEX_SCRIPT_METHOD(Game::BallFlightTuning, Load);
NUVEX_SCRIPT_METHOD(Game::BallFlightTuning, CountText);
