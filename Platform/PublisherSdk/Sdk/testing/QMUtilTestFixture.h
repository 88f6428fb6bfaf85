#pragma once
// A fixture for the SDK's utilities: a user-defaults store, a keychain
// file, a Documents folder and a vendor identifier of the test's own, the
// beta service, the system log silenced, the clock fixed, and a shell whose
// folders lie in the test's temporary folder.
#include "Platform/Host/iOS/HostAlerts.h"
#include "Platform/Host/iOS/HostDateFormatter.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostIdentifierForVendor.h"
#include "Platform/Host/iOS/HostKeychain.h"
#include "Platform/Host/iOS/HostMailComposer.h"
#include "Platform/Host/iOS/HostPhotoAlbum.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Runtime/Utilities/PlatformShell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

class QMUtilTestShell : public IPlatformShell
{
public:
    std::string contents;
    std::string documents;
    std::string caches;
    std::string library;
    const char* GetApplicationContentsPath() override { return contents.c_str(); }
    const char* GetUserDocumentsDirectory() override { return documents.c_str(); }
    const char* GetUserCachesDirectory() override { return caches.c_str(); }
    const char* GetUserLibraryDirectory() override { return library.c_str(); }
    const char* GetAdvertisingIdentifier() override { return nullptr; }
    bool IsAdvertisingTrackingEnabled() override { return false; }
    double GetTimeSinceStartup() override { return 0.0; }
    void ShowBlockingDebugMessage(const char*) override {}
};

class QMUtilTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Root = testing::TempDir() + "qmutil-" + std::to_string(::getpid());
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root);
        m_Shell.contents = m_Root + "/bundle";
        m_Shell.documents = m_Root + "/Documents";
        m_Shell.caches = m_Root + "/Caches";
        m_Shell.library = m_Root + "/Library";
        m_PreviousShell = SetPlatformShell(&m_Shell);
        m_Defaults = std::make_unique<HostUserDefaults>(m_Root + "/Library/Preferences/defaults.txt");
        m_PreviousDefaults = SetStandardUserDefaults(m_Defaults.get());
        SetHostKeychainFile(m_Root + "/Library/Keychains/generic-passwords");
        SetHostIdentifierForVendorFile(m_Root + "/Library/Preferences/identifier-for-vendor");
        GetQMSDK().setServiceMode(kQMServiceModeBeta);
        GetQMSDK().setPlatformType(-1);
        QMLog::clearLogs();
        m_PreviousSink = SetSystemLogSink([](const char*) {});
        ResetHostRunLoopForTests();
    }
    void TearDown() override
    {
        ResetHostRunLoopForTests();
        SetSystemLogSink(m_PreviousSink);
        QMLog::clearLogs();
        GetQMSDK().setPlatformType(-1);
        GetQMSDK().setGameRootViewController(nullptr);
        SetHostPreferredLanguagesForTests(nullptr);
        SetNSDateClockForTests(nullptr);
        SetNSTimeZoneOffsetForTests(nullptr);
        SetHostIdentifierForVendorFile("");
        SetHostKeychainFile("");
        SetStandardUserDefaults(m_PreviousDefaults);
        SetPlatformShell(m_PreviousShell);
        std::filesystem::remove_all(m_Root);
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_Root;
    QMUtilTestShell m_Shell;
    IPlatformShell* m_PreviousShell = nullptr;
    std::unique_ptr<HostUserDefaults> m_Defaults;
    HostUserDefaults* m_PreviousDefaults = nullptr;
    std::function<void(const char*)> m_PreviousSink;
};

// Alerts, mail and the album reset around each test.
class QMUtilPresentationTest : public QMUtilTest
{
protected:
    void SetUp() override
    {
        QMUtilTest::SetUp();
        ResetHostAlertsForTests();
        ResetHostMailForTests();
        SetHostPhotoAlbumFolder(m_Root + "/Photos");
    }
    void TearDown() override
    {
        ResetHostAlertsForTests();
        ResetHostMailForTests();
        SetHostPhotoAlbumFolder("");
        QMUtilTest::TearDown();
    }
    std::vector<std::string> ActionTitles(UIViewController& root)
    {
        std::vector<std::string> titles;
        if (auto* alert = dynamic_cast<UIAlertController*>(root.presentedViewController()))
            for (const UIAlertAction& action : alert->actions())
                titles.push_back(action.title);
        return titles;
    }
};
