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
