#pragma once
// What the tests of the shell's views share: a fresh screen manager, main
// screen, window state, shell flags, splash and bundle per test, and a
// delegate whose frame hooks count.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "Classes/Display/DisplayManager.h"
#include "Classes/Shell/ShellEnvironment.h"
#include "Classes/UI/NuvexAppController+ViewHandling.h"
#include "Classes/UI/NuvexViewController.h"
#include "Classes/UI/SplashScreen.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"

namespace shell_view_test
{
// A delegate whose frame hooks only count.
class CountingAppController : public NuvexAppControllerViewHandling
{
public:
    void repaint() override { ++repaints; }
    void runFrame() override { ++frames; }
    int repaints = 0;
    int frames = 0;
};

class ShellViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetAll();
        m_Screen = &CreateScreenManager();
        m_Bundle = std::filesystem::temp_directory_path() /
                   ("nuvex_shell_view_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Bundle);
        SetNSBundleMainBundlePath(m_Bundle.string());
        NuvexSetSystemVersionFlags("11.2");
    }
    void TearDown() override
    {
        ResetAll();
        std::filesystem::remove_all(m_Bundle);
    }
    void ResetAll()
    {
        ResetNuvexSplashScreenForTests();
        ResetNuvexStatusBarKeysForTests();
        ResetNuvexShellStateForTests();
        DisplayManager::Destroy();
        DestroyScreenManager();
        ResetIPhoneScreenStateForTests();
        ResetHostWindowsForTests();
        ResetHostScreensForTests();
        ResetHostUIKitForTests();
        SetNSBundleMainBundlePath("");
        NuvexSetSystemVersionFlags("0");
    }
    // The bundle's information keys.
    void WriteInfoKeys(const HostUserDefaults& keys)
    {
        std::ofstream(m_Bundle / kHostBundleInfoFileName, std::ios::binary) << keys.SaveToText();
        SetNSBundleMainBundlePath(m_Bundle.string());
    }
    // A file that is a PNG as far as its header goes.
    void WritePng(const std::string& name, uint32_t width, uint32_t height)
    {
        const uint8_t bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   uint8_t(width >> 24), uint8_t(width >> 16), uint8_t(width >> 8), uint8_t(width),
                                   uint8_t(height >> 24), uint8_t(height >> 16), uint8_t(height >> 8), uint8_t(height)};
        std::ofstream(m_Bundle / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
    // Engine orientations 1-4 enabled for autorotation.
    void EnableOrientations(std::initializer_list<int32_t> orientations)
    {
        m_Screen->SetIsOrientationEnabled(0xF, false);
        for (int32_t orientation : orientations)
            m_Screen->SetIsOrientationEnabled(1u << (orientation - 1), true);
    }
    ScreenManagerIPhone* m_Screen = nullptr;
    std::filesystem::path m_Bundle;
};
} // namespace shell_view_test
