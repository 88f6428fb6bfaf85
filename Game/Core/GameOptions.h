#pragma once
// GameOptions, the least form the game data needs until the application's
// options land: the stored value of an integer option, or the option's
// default when nothing is stored. Option 30 (the stadium variant that keys
// the stadium presets and object sets) defaults to 0, option 48 (the
// engine quality level) to 2, every other option to 0.
//
// Seam: the values come from an IGameOptionsStore installed by the owner of
// the options (saved settings); with none installed every option answers
// its default. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class IGameOptionsStore
{
public:
    virtual ~IGameOptionsStore() = default;
    // True with the stored value; false when the option holds none.
    virtual bool TryGetInt(int32_t option, int32_t& value) = 0;
    // Stores a value; a store that keeps nothing ignores it.
    virtual void SetInt(int32_t /*option*/, int32_t /*value*/) {}
    // True with the stored value of a float option (the volume settings).
    virtual bool TryGetFloat(int32_t /*option*/, float& /*value*/) { return false; }
};

// Null uninstalls; the store is not owned.
void SetGameOptionsStore(IGameOptionsStore* store);

class GameOptions : public ScriptingObject
{
public:
    static constexpr int32_t kStadiumVariant = 30;
    static constexpr int32_t kQualityLevel = 48;

    static int32_t GetInt(int32_t option);
    static int32_t DefaultInt(int32_t option);
    // An on/off option: on when its value is not 0.
    static bool GetBool(int32_t option) { return GetInt(option) != 0; }
    // Nothing is stored while no store is installed.
    static void SetInt(int32_t option, int32_t value);
    // The user's volume settings, options 11 to 14 (0 to 100; full volume,
    // 100, until one is stored); any other option answers -1.
    static constexpr int32_t kFirstVolumeOption = 11;
    static constexpr int32_t kLastVolumeOption = 14;
    static constexpr float kDefaultVolume = 100.0f;
    static float GetFloat(int32_t option);

    // The last fair batted ball of a play mode, kept in the preferences
    // store under keys of the mode's name (the prefix) and fixed suffixes:
    // the batter's player id, the contact point, the launch angle, the
    // spray angle and the exit speed.
    static void SaveBattedBall(ScriptingStringPtr prefix, int32_t batterId, float x, float y, float z, float launch, float spray, float speed);
    // False, the outs untouched, when the mode has none saved.
    static bool LoadBattedBall(ScriptingStringPtr prefix, NuvexEngine::Vector3& point, float& launch, float& spray, float& speed);
    // The saved batter's player id; 0 when none is saved.
    static int32_t LoadBattedBallBatter(ScriptingStringPtr prefix);
    static constexpr const char* kBattedBallBatterKey = "_BattedBallBatter";
    static constexpr const char* kBattedBallXKey = "_BattedBallX";
    static constexpr const char* kBattedBallYKey = "_BattedBallY";
    static constexpr const char* kBattedBallZKey = "_BattedBallZ";
    static constexpr const char* kBattedBallLaunchKey = "_BattedBallLaunch";
    static constexpr const char* kBattedBallSprayKey = "_BattedBallSpray";
    static constexpr const char* kBattedBallSpeedKey = "_BattedBallSpeed";

    // The palette key: the theme whose colour set the UI palette loads at
    // start-up (0, no theme, until the options set it).
    static inline int32_t s_PaletteKey = 0;
    static int32_t get_PaletteKey() { return s_PaletteKey; }
    static void set_PaletteKey(int32_t key) { s_PaletteKey = key; }

    // The two display options (0 and 1) the lobby shows from: kept for
    // the run, not saved; 0 until set, and any other index answers 0.
    static constexpr int32_t kDisplayOptions = 2;
    static inline int32_t s_DisplayOptions[kDisplayOptions] = {0, 0};
    static int32_t GetDisplayOption(int32_t index) { return index >= 0 && index < kDisplayOptions ? s_DisplayOptions[index] : 0; }
    static void SetDisplayOption(int32_t index, int32_t value)
    {
        if (index >= 0 && index < kDisplayOptions)
            s_DisplayOptions[index] = value;
    }
};
}  // namespace Game
