#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>
#include "Game/Data/TuningTables.h"
#include "Game/UI/GameUiTestSupport.h"
#include "Game/UI/GameUtil.h"

namespace
{
using Game::GameUtil;

class GameUtilTests : public GameUiTesting::GameUiFixture
{
protected:
    void SetUp() override
    {
        GameUiFixture::SetUp();
        m_Folder = std::filesystem::temp_directory_path() / ("game-util-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Engine().persistentDataPath = m_Folder.string();
        Game::Singleton<GameUtil>::s_Instance = nullptr;
        GameUtil::s_LastTimeScale = 0.0f;
    }
    void TearDown() override
    {
        ScriptListClear(Game::BallTuning::get_Instance()->m_Values);
        ScriptListClear(Game::MatchTuning::get_Instance()->m_Values);
        std::filesystem::remove_all(m_Folder);
        GameUiFixture::TearDown();
    }
    static void SetScale(float lowest, float highest)
    {
        auto* values = Game::BallTuning::get_Instance()->m_Values;
        ScriptListClear(values);
        ScriptListAdd(values, highest);
        ScriptListAdd(values, lowest);
    }
    std::vector<std::string> LogLines() const
    {
        std::ifstream in(m_Folder / "error_log.txt", std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }
    std::filesystem::path m_Folder;
};

TEST_F(GameUtilTests, ClampsOntoTheRatingScale)
{
    SetScale(1.0f, 99.0f);
    GameUtil* util = GameUtil::get_Instance();
    EXPECT_FLOAT_EQ(99.0f, util->ClampToScale(120.5f));
    EXPECT_FLOAT_EQ(1.0f, util->ClampToScale(-3.0f));
    EXPECT_EQ(50, util->ClampToScaleInt(50));
    SetScale(0.5f, 99.9f);
    EXPECT_EQ(99, util->ClampToScaleInt(100)) << "bounds truncate toward zero";
    EXPECT_EQ(0, util->ClampToScaleInt(-4));
    SetScale(80.0f, 20.0f);
    EXPECT_FLOAT_EQ(80.0f, util->ClampToScale(50.0f)) << "an inverted scale yields the lower bound";
}

TEST_F(GameUtilTests, FactorsAreZeroUntilResetThenTheMatchValues)
{
    GameUtil* util = GameUtil::get_Instance();
    EXPECT_EQ(0.0f, util->get_FactorA());
    EXPECT_EQ(0.0f, util->get_FactorC());
    EXPECT_EQ(0.0f, GameUtil::get_LastTimeScale());
    ScriptListAdd(Game::MatchTuning::get_Instance()->m_Values, 2.5f);
    util->ResetValues();
    EXPECT_FLOAT_EQ(0.055f, util->get_FactorA());
    EXPECT_FLOAT_EQ(0.17f, util->get_FactorB());
    EXPECT_FLOAT_EQ(2.5f, util->get_FactorC());
    EXPECT_EQ(130.0f, util->LimitD());
    EXPECT_EQ(20.0f, util->GetViewAngle());
}

TEST_F(GameUtilTests, EachAppendAddsADatedLineAndTheFirstCreatesTheFile)
{
    GameUtil* util = GameUtil::get_Instance();
    util->AppendErrorLog(ScriptingStringNew("first"));
    util->AppendErrorLog(ScriptingStringNew("second"));
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(2u, lines.size());
    const std::regex dated(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} \| (first|second))");
    EXPECT_TRUE(std::regex_match(lines[0], dated)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], dated)) << lines[1];
    EXPECT_NE(std::string::npos, lines[1].find("second"));
}

TEST_F(GameUtilTests, TheLogKeepsItsNewestLines)
{
    GameUtil* util = GameUtil::get_Instance();
    {
        std::ofstream seed(m_Folder / "error_log.txt", std::ios::binary);
        for (int i = 0; i < GameUtil::kErrorLogMaxLines; ++i)
            seed << "old " << i << '\n';
    }
    util->AppendErrorLog(ScriptingStringNew("two\nlines"));
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(static_cast<size_t>(GameUtil::kErrorLogMaxLines), lines.size());
    EXPECT_EQ("old 2", lines.front()) << "the two oldest lines were dropped";
    EXPECT_EQ("lines", lines.back());
}

TEST_F(GameUtilTests, AFolderThatCannotBeWrittenRaisesIOException)
{
    Engine().persistentDataPath = (m_Folder / "missing").string();
    try
    {
        GameUtil::get_Instance()->AppendErrorLog(ScriptingStringNew("lost"));
        FAIL() << "no exception";
    }
    catch (const ScriptingManagedException& e)
    {
        EXPECT_STREQ("IOException", ScriptingClassGetName(ScriptingObjectGetClass(e.GetException())));
    }
}
}  // namespace
