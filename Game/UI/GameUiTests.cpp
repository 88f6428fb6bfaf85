#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/UI/GameUi.h"

namespace
{
using Strings = std::vector<std::string>;

TEST(GameUi, TheDefaultRecordsEveryCallAndAnswersNotOpen)
{
    Game::SetGameUi(nullptr);
    Game::RecordingGameUi& ui = Game::DefaultGameUi();
    ui.Calls().clear();
    Game::IGameUi& seam = Game::GameUi();
    EXPECT_EQ(&ui, &seam);
    seam.ShowMessage(0, ScriptingStringNew("hello"));
    seam.ForceHideWaitIndicator();
    EXPECT_FALSE(seam.HolderBackKey());
    seam.CloseHolderScreens();
    seam.BackAll();
    seam.OpenScreen(91, 1, 2);
    seam.StopMusic();
    seam.ResumeMusicIfSilent();
    seam.PlayEffect(104, true, 0.5f, 0.0f);
    seam.StopEffect(104, 1.5f);
    seam.StopAllEffects();
    EXPECT_EQ((Strings{"ShowMessage 0 hello", "ForceHideWaitIndicator", "HolderBackKey", "CloseHolderScreens", "BackAll", "OpenScreen 91 1 2",
                       "StopMusic", "ResumeMusicIfSilent", "PlayEffect 104 1 0.5 0", "StopEffect 104 1.5", "StopAllEffects"}),
              ui.Calls());
    ui.Calls().clear();
}

TEST(GameUi, TheWaitIndicatorCountsShowsAndHidesAndThePopupTakesBothTexts)
{
    Game::RecordingGameUi ui;
    ui.ShowWaitIndicator(true, nullptr);
    ui.ShowWaitIndicator(true, ScriptingStringNew("Loading"));
    EXPECT_EQ(2, ui.WaitCount());
    ui.ShowWaitIndicator(false, nullptr);
    EXPECT_EQ(1, ui.WaitCount());
    ui.ForceHideWaitIndicator();
    EXPECT_EQ(0, ui.WaitCount());
    ui.ShowMessagePopup(0, ScriptingStringNew("Not enough coins."), ScriptingStringNew("Error"));
    EXPECT_EQ((Strings{"WaitIndicator 1 ", "WaitIndicator 1 Loading", "WaitIndicator 0 ", "ForceHideWaitIndicator", "MessagePopup 0 Not enough coins. | Error"}),
              ui.Calls());
}

TEST(GameUi, TheReplyHandlingsScreenSeamsRecordAndAnswerNotOpen)
{
    Game::RecordingGameUi ui;
    ui.ShowText(0, 950105, 1.5f);
    EXPECT_FALSE(ui.IsHolderScreenPresent(76));
    ui.CloseHolderScreen(76);
    ui.HideHolderScreen(18);
    EXPECT_FALSE(ui.IsSystemDialogOpen());
    ui.RefreshTopBar();
    EXPECT_FALSE(ui.IsScreenOpen(10));
    ui.RefreshLobbyPage(16);
    EXPECT_EQ((Strings{"ShowText 0 950105 1.5", "HolderScreenPresent 76", "CloseHolderScreen 76", "HideHolderScreen 18", "SystemDialogOpen",
                       "RefreshTopBar", "ScreenOpen 10", "RefreshLobbyPage 16"}),
              ui.Calls());
}

TEST(GameUi, AnInstalledSeamAnswersUntilRemoved)
{
    Game::RecordingGameUi installed;
    Game::SetGameUi(&installed);
    Game::GameUi().StopMusic();
    Game::SetGameUi(nullptr);
    Game::GameUi().StopMusic();
    EXPECT_EQ((Strings{"StopMusic"}), installed.Calls());
    EXPECT_EQ((Strings{"StopMusic"}), Game::DefaultGameUi().Calls());
    Game::DefaultGameUi().Calls().clear();
}
}  // namespace
