#pragma once
// GameUtil: named numbers of the match code and screens, the two clamps
// onto the rating scale (BallTuning entries 1 and 0), the last positive
// time scale, and the local error log file. Main thread only.
#include "Game/Core/Singleton.h"

namespace Game
{
class GameUtil : public Singleton<GameUtil>
{
public:
    float FactorA;
    float FactorB;
    float FactorC;

    static inline float s_LastTimeScale = 0.0f;

    // The error log: a file directly under the persistent data path.
    static constexpr const char* kErrorLogFileName = "/error_log.txt";
    static constexpr const char* kErrorLogTimeFormat = "%Y-%m-%d %H:%M:%S";
    static constexpr const char* kErrorLogSeparator = " | ";
    // The log keeps its newest lines only: oldest lines are dropped beyond this.
    static constexpr int32_t kErrorLogMaxLines = 1000;

    void Construct() { Singleton<GameUtil>::Construct(); }

    float GetTuning1();
    float GetTuning0();
    float get_FactorA() { return FactorA; }
    void set_FactorA(float value) { FactorA = value; }
    float get_FactorB() { return FactorB; }
    void set_FactorB(float value) { FactorB = value; }
    float get_FactorC() { return FactorC; }
    void set_FactorC(float value) { FactorC = value; }
    float LimitA() { return 50.0f; }
    float LimitB() { return 70.0f; }
    float LimitC() { return 90.0f; }
    float LimitD() { return 130.0f; }
    static float get_LastTimeScale() { return s_LastTimeScale; }
    static void set_LastTimeScale(float value) { s_LastTimeScale = value; }
    float GetViewAngle() { return 20.0f; }
    float GetSpan() { return 8.0f; }
    float GetRandomDelayMin() { return 3.0f; }
    float GetRandomDelayMax() { return 6.0f; }
    float GetConstantE() { return 3.5f; }
    float GetConstantF() { return 14.0f; }
    float GetConstantG() { return 6.0f; }
    float GetConstantH() { return 20.0f; }
    // FactorA 0.055, FactorB 0.17, FactorC MatchTuning entry 0, in that order.
    void ResetValues();
    // The value clamped into [GetTuning1, GetTuning0], the lower bound
    // tested first; the int form truncates both bounds toward zero.
    int32_t ClampToScaleInt(int32_t value);
    float ClampToScale(float value);
    // Appends "<local date and time><separator><text>" as one line, opening
    // and closing the file each call, and keeps the newest
    // kErrorLogMaxLines lines. A file that cannot be read or written raises
    // System.IO.IOException.
    void AppendErrorLog(ScriptingStringPtr text);
};
}  // namespace Game
