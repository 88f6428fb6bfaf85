#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/Hub/TeamViewModel.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/UserProfile.h"

namespace
{
using Game::TeamViewModel;

std::vector<float> TeamViewLine(ScriptingArrayOf<float>* line)
{
    return line != nullptr ? std::vector<float>(line->Begin(), line->Begin() + line->Length()) : std::vector<float>{};
}

TEST(TeamViewModelTest, GetAnswersTheOpenScreensModelOrAFreshOne)
{
    TeamViewModel::s_OpenModel = nullptr;
    TeamViewModel* fresh = TeamViewModel::Get();
    ASSERT_NE(nullptr, fresh);
    EXPECT_NE(fresh, TeamViewModel::Get()) << "while closed every reply fills a model of its own";
    EXPECT_EQ(nullptr, fresh->m_User);
    ASSERT_NE(nullptr, fresh->m_Team);
    EXPECT_EQ(nullptr, fresh->m_Team->m_Players);
    EXPECT_EQ(nullptr, fresh->m_FirstLine) << "the lines are made on first use";
    EXPECT_EQ(nullptr, fresh->m_SecondLine);

    TeamViewModel::s_OpenModel = fresh;
    EXPECT_EQ(fresh, TeamViewModel::Get());
    TeamViewModel::s_OpenModel = nullptr;
}

TEST(TeamViewModelTest, LinesAreMadeOnFirstUseAndTakeTheirSevenValues)
{
    TeamViewModel* model = ScriptNew<TeamViewModel>();
    EXPECT_EQ(nullptr, model->GetLine(2));
    EXPECT_EQ(nullptr, model->GetLine(-1));
    ScriptingArrayOf<float>* first = model->GetLine(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, model->GetLine(0)) << "made once";
    EXPECT_EQ(std::vector<float>(7, 0.0f), TeamViewLine(first));
    EXPECT_EQ(nullptr, model->m_SecondLine) << "the other line is still unmade";

    model->SetLine(1, 41, 3, 1, 0, 75.0f, 6, 7);
    model->SetLine(5, 1, 1, 1, 1, 1.0f, 1, 1);
    EXPECT_EQ((std::vector<float>{41, 3, 1, 0, 75, 6, 7}), TeamViewLine(model->m_SecondLine));
    EXPECT_EQ(std::vector<float>(7, 0.0f), TeamViewLine(model->m_FirstLine)) << "an index other than 0 or 1 sets nothing";
}

TEST(TeamViewModelTest, ResetClearsTheUserTheSummaryValuesAndZeroesTheLinesItHas)
{
    TeamViewModel* model = ScriptNew<TeamViewModel>();
    model->m_User = ScriptNew<Game::UserProfile>();
    Game::PlayerStore* players = ScriptNew<Game::PlayerStore>();
    model->m_Team->m_Players = players;
    model->m_Team->m_TeamId = 12;
    model->m_Summary1 = 1;
    model->m_Summary2 = 2;
    model->m_Summary3 = 3;
    model->m_Summary4 = 4;
    model->m_Summary5 = 5;
    model->m_Summary6 = 6;
    model->SetLine(0, 1, 2, 3, 4, 5.0f, 6, 7);
    model->Reset();
    EXPECT_EQ(nullptr, model->m_User);
    EXPECT_EQ((std::vector<int32_t>(6, 0)), (std::vector<int32_t>{model->m_Summary1, model->m_Summary2, model->m_Summary3, model->m_Summary4,
                                                                  model->m_Summary5, model->m_Summary6}));
    EXPECT_EQ(std::vector<float>(7, 0.0f), TeamViewLine(model->m_FirstLine));
    EXPECT_EQ(nullptr, model->m_SecondLine) << "a line not made stays unmade";
    EXPECT_EQ(players, model->m_Team->m_Players) << "the team is the reply's to replace";
    EXPECT_EQ(12, model->m_Team->m_TeamId);
}
}  // namespace
