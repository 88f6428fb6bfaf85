// publisherservice <state folder> [<player folder>]
//
// Runs the loopback publisher service (LoopbackPublisherService.h) on
// 127.0.0.1, on a port the kernel picks, for the sample game
// (PublisherServiceSample.h), until SIGINT or SIGTERM.
//
// It makes a certificate authority of its own and a leaf certificate for
// 127.0.0.1 signed by it, serves HTTPS with the leaf and writes only the
// authority's certificate (PEM) to "<state folder>/authority.pem"; the keys
// stay in memory. With a player folder it writes the player's bundle
// settings there ("Info.keys"): the SDK's configuration host
// ("QMSDKConfigHost", "127.0.0.1:<port>") and the authority file the player
// trusts beside the system's store ("NuvexTrustedAuthorityFile"); when it
// stops it puts both settings back as they were. Certificate checks are
// never turned off on either side.
//
// Prints "publisherservice: serving ..." once it listens (scripts wait for
// that line) and a summary when it stops. Exits 0 after a signal, 1 when it
// could not start or write its files, 2 on bad arguments.
#include <csignal>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pthread.h>
#include <string>
#include <vector>

#include "Classes/PlayerServices.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Tools/LoopbackPublisherService/LoopbackPublisherService.h"
#include "Tools/LoopbackPublisherService/PublisherServiceSample.h"

namespace
{
// A bundle setting as it was before the service wrote it.
struct PublisherServiceSetting
{
    std::string key;
    std::optional<HostDefaultsValue> before;
};

bool PublisherServiceWriteSettings(const std::string& file, const std::string& host, const std::string& authority,
                                   std::vector<PublisherServiceSetting>& saved)
{
    HostUserDefaults keys(file);
    for (const char* key : {kQMSettingConfigHostKey, kPlayerTrustedAuthorityKey})
    {
        PublisherServiceSetting setting{key, std::nullopt};
        if (const HostDefaultsValue* value = keys.Find(key))
            setting.before = *value;
        saved.push_back(setting);
    }
    keys.SetString(kQMSettingConfigHostKey, host);
    keys.SetString(kPlayerTrustedAuthorityKey, authority);
    return keys.Synchronize();
}

void PublisherServiceRestoreSettings(const std::string& file, const std::vector<PublisherServiceSetting>& saved)
{
    HostUserDefaults keys(file);
    for (const PublisherServiceSetting& setting : saved)
    {
        if (!setting.before)
            keys.Remove(setting.key);
        else if (setting.before->kind == HostDefaultsValue::kString)
            keys.SetString(setting.key, setting.before->text);
        else
            keys.SetNumber(setting.key, setting.before->typeCode, setting.before->integer, setting.before->real);
    }
    if (!keys.Synchronize())
        std::fprintf(stderr, "publisherservice: %s could not be written back\n", file.c_str());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::fprintf(stderr, "usage: publisherservice <state folder> [<player folder>]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path state = fs::absolute(argv[1], error);
    fs::create_directories(state, error);
    if (error)
    {
        std::fprintf(stderr, "publisherservice: the state folder %s cannot be made: %s\n", argv[1], error.message().c_str());
        return 1;
    }

    // The signals are taken by sigwait below: blocked before any thread of
    // the server starts, so none of them is interrupted by one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LoopbackHttp::TlsIdentity identity = LoopbackHttp::MakeTlsIdentity("127.0.0.1", false);
    const std::string authority = (state / LoopbackPublisher::kSampleAuthorityFileName).string();
    {
        std::ofstream out(authority, std::ios::binary | std::ios::trunc);
        out << identity.authorityPem;
        if (!out)
        {
            std::fprintf(stderr, "publisherservice: %s cannot be written\n", authority.c_str());
            return 1;
        }
    }
    LoopbackPublisher::Service service(identity, LoopbackPublisher::kSampleGameKey);
    if (!service.IsRunning())
    {
        std::fprintf(stderr, "publisherservice: no port to listen on\n");
        return 1;
    }

    std::string settingsFile;
    std::vector<PublisherServiceSetting> saved;
    if (argc == 3)
    {
        settingsFile = (fs::absolute(argv[2], error) / kHostBundleInfoFileName).string();
        if (!PublisherServiceWriteSettings(settingsFile, service.Host(), authority, saved))
        {
            std::fprintf(stderr, "publisherservice: %s cannot be written\n", settingsFile.c_str());
            return 1;
        }
    }
    std::printf("%s the game '%s' at %s (authority %s%s%s)\n", LoopbackPublisher::kSampleReadyLine, LoopbackPublisher::kSampleGameKey,
                service.BaseUrl().c_str(), authority.c_str(), settingsFile.empty() ? "" : "; player settings ",
                settingsFile.c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);

    const size_t requests = service.Requests().size();
    const size_t users = service.UserCount();
    if (!settingsFile.empty())
        PublisherServiceRestoreSettings(settingsFile, saved);
    std::printf("publisherservice: stopped (%s) after %zu requests from %zu user%s\n", strsignal(signal), requests, users,
                users == 1 ? "" : "s");
    std::fflush(stdout);
    return 0;
}
