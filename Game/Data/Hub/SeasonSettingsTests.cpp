#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/Hub/SeasonSettings.h"

using Game::SeasonSettings;

namespace
{
SeasonSettings* SeasonSettingsFilled()
{
    SeasonSettings* settings = ScriptNew<SeasonSettings>();
    settings->m_ProgressStep = 5;
    settings->m_DayFlag = 1;
    settings->m_Phase = 4;
    settings->m_Day = 33;
    settings->m_UserTeamId = 301;
    settings->m_SeasonTypeId = 7;
    settings->m_PendingPhase = 5;
    settings->m_PendingDay = 34;
    settings->m_RequestValueA = 8;
    settings->m_RequestValueB = 9;
    settings->m_BracketFormatId = 3;
    settings->m_ExtraFlag = true;
    settings->m_MatchdayIndex = 2;
    settings->m_MatchdayLimit = 6;
    return settings;
}
}  // namespace

TEST(SeasonSettings, ANewRecordHoldsZeros)
{
    SeasonSettings* settings = ScriptNew<SeasonSettings>();
    EXPECT_EQ(0, settings->m_Phase);
    EXPECT_EQ(0, settings->m_BracketFormatId);
    EXPECT_FALSE(settings->m_ExtraFlag);
    EXPECT_TRUE(settings->IsValid());
}

TEST(SeasonSettings, SetSeasonStartsAtPhaseZeroWithFormatOneAndCountersCleared)
{
    SeasonSettings* settings = SeasonSettingsFilled();
    settings->SetSeason(302, 11);
    EXPECT_EQ(302, settings->m_UserTeamId);
    EXPECT_EQ(11, settings->m_SeasonTypeId);
    EXPECT_EQ(0, settings->m_Phase) << "0, not the 9 of Reset";
    EXPECT_EQ(0, settings->m_DayFlag);
    EXPECT_EQ(0, settings->m_PendingPhase);
    EXPECT_EQ(0, settings->m_PendingDay);
    EXPECT_EQ(0, settings->m_MatchdayIndex);
    EXPECT_EQ(0, settings->m_MatchdayLimit);
    EXPECT_EQ(1, settings->m_BracketFormatId);
    EXPECT_EQ(33, settings->m_Day) << "the day is left";
    EXPECT_EQ(8, settings->m_RequestValueA);
}

TEST(SeasonSettings, SetPhaseKeepsThePendingValuesEqualToTheCurrentOnes)
{
    SeasonSettings* settings = SeasonSettingsFilled();
    settings->SetPending(6, 40);
    EXPECT_EQ(6, settings->m_PendingPhase);
    EXPECT_EQ(40, settings->m_PendingDay);
    EXPECT_TRUE(settings->IsDayFlagClear()) << "SetPending clears the day flag";
    settings->SetPhase(3, 41, 1);
    EXPECT_EQ(3, settings->m_Phase);
    EXPECT_EQ(3, settings->m_PendingPhase);
    EXPECT_EQ(41, settings->m_Day);
    EXPECT_EQ(41, settings->m_PendingDay);
    EXPECT_TRUE(settings->IsDayFlagSet());
    settings->SetPhaseInfo(2, 12, 50);
    EXPECT_EQ(2, settings->m_Phase);
    EXPECT_EQ(12, settings->m_SeasonTypeId);
    EXPECT_EQ(50, settings->m_Day);
    EXPECT_TRUE(settings->IsPhase2());
    EXPECT_TRUE(settings->IsRegularPhase());
    settings->m_Phase = 3;
    EXPECT_FALSE(settings->IsRegularPhase());
    EXPECT_FALSE(settings->IsPendingFinal());
    settings->m_PendingPhase = 7;
    EXPECT_TRUE(settings->IsPendingFinal());
}

TEST(SeasonSettings, ResetMeansNoSeasonAndKeepsItsFiveFields)
{
    SeasonSettings* settings = SeasonSettingsFilled();
    settings->Reset();
    EXPECT_EQ(9, settings->m_Phase);
    EXPECT_EQ(9, settings->m_PendingPhase);
    EXPECT_EQ(0, settings->m_PendingDay);
    EXPECT_EQ(0, settings->m_DayFlag);
    EXPECT_EQ(0, settings->m_RequestValueA);
    EXPECT_EQ(0, settings->m_RequestValueB);
    EXPECT_FALSE(settings->m_ExtraFlag);
    EXPECT_EQ(0, settings->m_MatchdayIndex);
    EXPECT_EQ(0, settings->m_MatchdayLimit);
    EXPECT_EQ(5, settings->m_ProgressStep);
    EXPECT_EQ(33, settings->m_Day);
    EXPECT_EQ(301, settings->m_UserTeamId);
    EXPECT_EQ(7, settings->m_SeasonTypeId);
    EXPECT_EQ(3, settings->m_BracketFormatId);
}

TEST(SeasonSettings, RequestValuesAreStoredOnlyWhenPositive)
{
    struct Case
    {
        int32_t a, b;
        bool flag;
        int32_t expectedA, expectedB;
    };
    const Case cases[] = {{0, -3, true, 8, 9}, {4, 0, false, 4, 9}, {-1, 6, true, 8, 6}, {2, 3, false, 2, 3}};
    for (const Case& c : cases)
    {
        SeasonSettings* settings = SeasonSettingsFilled();
        settings->m_ExtraFlag = !c.flag;
        settings->SetRequestValues(c.a, c.b, c.flag);
        EXPECT_EQ(c.expectedA, settings->m_RequestValueA) << c.a << ", " << c.b;
        EXPECT_EQ(c.expectedB, settings->m_RequestValueB) << c.a << ", " << c.b;
        EXPECT_EQ(c.flag, settings->m_ExtraFlag) << "the flag is always taken";
    }
    SeasonSettings* settings = SeasonSettingsFilled();
    settings->SetRequestValueA(0);
    EXPECT_EQ(8, settings->m_RequestValueA);
    settings->SetRequestValueA(12);
    EXPECT_EQ(12, settings->m_RequestValueA);
}

TEST(SeasonSettings, TheStepAndDayFlagSettersLogTheOldAndNewValue)
{
    GameLogTesting::Recorder log;
    SeasonSettings* settings = SeasonSettingsFilled();
    settings->SetProgressStep(SeasonSettings::kStepAdvanced);
    settings->SetDayFlag(0);
    EXPECT_EQ(2, settings->m_ProgressStep);
    EXPECT_EQ(0, settings->m_DayFlag);
    ASSERT_EQ(2, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_EQ((std::vector<std::string>{"5", "2"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"1", "0"}), log.Entries()[1].args);
}
