#include <gtest/gtest.h>
#include <map>
#include "Game/Core/GameOptions.h"

namespace
{
class GameOptionsTestStore : public Game::IGameOptionsStore
{
public:
    std::map<int32_t, int32_t> values;
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        auto it = values.find(option);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
};

TEST(GameOptions, AnswersTheStoredValueOrTheOptionsDefault)
{
    EXPECT_EQ(0, Game::GameOptions::GetInt(Game::GameOptions::kStadiumVariant)) << "no store: defaults";
    EXPECT_EQ(2, Game::GameOptions::GetInt(Game::GameOptions::kQualityLevel));
    EXPECT_EQ(0, Game::GameOptions::GetInt(7));

    GameOptionsTestStore store;
    store.values[Game::GameOptions::kQualityLevel] = 0;
    store.values[Game::GameOptions::kStadiumVariant] = 3;
    Game::SetGameOptionsStore(&store);
    EXPECT_EQ(0, Game::GameOptions::GetInt(Game::GameOptions::kQualityLevel)) << "a stored 0 is not the default";
    EXPECT_EQ(3, Game::GameOptions::GetInt(Game::GameOptions::kStadiumVariant));
    EXPECT_EQ(0, Game::GameOptions::GetInt(7));
    store.values.erase(Game::GameOptions::kQualityLevel);
    EXPECT_EQ(2, Game::GameOptions::GetInt(Game::GameOptions::kQualityLevel)) << "nothing stored: the default";
    Game::SetGameOptionsStore(nullptr);
    EXPECT_EQ(0, Game::GameOptions::GetInt(Game::GameOptions::kStadiumVariant));
}

TEST(GameOptions, ThePaletteKeyIsAPlainStaticStartingAtZero)
{
    EXPECT_EQ(0, Game::GameOptions::get_PaletteKey());
    Game::GameOptions::set_PaletteKey(3);
    EXPECT_EQ(3, Game::GameOptions::get_PaletteKey());
    Game::GameOptions::set_PaletteKey(0);
}
}  // namespace

namespace
{
class GameOptionsFloatStore : public Game::IGameOptionsStore
{
public:
    std::map<int32_t, float> floats;
    bool TryGetInt(int32_t, int32_t&) override { return false; }
    bool TryGetFloat(int32_t option, float& value) override
    {
        auto it = floats.find(option);
        if (it == floats.end())
            return false;
        value = it->second;
        return true;
    }
};
}  // namespace

TEST(GameOptions, VolumeSettingsAreFloatOptionsElevenToFourteenAndEveryOtherKeyReadsMinusOne)
{
    EXPECT_EQ(100.0f, Game::GameOptions::GetFloat(12)) << "nothing stored: full volume";
    GameOptionsFloatStore store;
    store.floats[11] = 0.0f;
    store.floats[14] = 35.0f;
    store.floats[15] = 50.0f;
    Game::SetGameOptionsStore(&store);
    EXPECT_EQ(0.0f, Game::GameOptions::GetFloat(11));
    EXPECT_EQ(35.0f, Game::GameOptions::GetFloat(14));
    EXPECT_EQ(100.0f, Game::GameOptions::GetFloat(13));
    EXPECT_EQ(-1.0f, Game::GameOptions::GetFloat(15)) << "outside the volume keys even when stored";
    EXPECT_EQ(-1.0f, Game::GameOptions::GetFloat(10));
    Game::SetGameOptionsStore(nullptr);
}
