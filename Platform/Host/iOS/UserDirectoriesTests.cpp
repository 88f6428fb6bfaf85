#include "Platform/Host/iOS/UserDirectories.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{
std::map<std::string, std::string> s_Environment;

const char* ReadFakeEnvironment(const char* name)
{
    auto it = s_Environment.find(name);
    return it != s_Environment.end() ? it->second.c_str() : nullptr;
}

TEST(UserDirectories, ComeFromXdgBaseDirectoriesOrHome)
{
    struct Case
    {
        std::map<std::string, std::string> environment;
        const char* documents;
        const char* caches;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/nuvex", "/home/ann/.cache/nuvex"},
        {{{"HOME", "/home/ann/"}}, "/home/ann/.local/share/nuvex", "/home/ann/.cache/nuvex"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/cache/"}},
         "/data/nuvex", "/cache/nuvex"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative"}, {"XDG_CACHE_HOME", ""}},
         "/home/ann/.local/share/nuvex", "/home/ann/.cache/nuvex"},
        {{{"XDG_DATA_HOME", "/data"}}, "/data/nuvex", ""},
        {{{"HOME", "relative"}}, "", ""},
        {{{"HOME", "/"}}, "/.local/share/nuvex", "/.cache/nuvex"},
        {{}, "", ""},
    };
    for (const Case& c : cases)
    {
        s_Environment = c.environment;
        EXPECT_EQ(ResolveUserDirectory(UserDirectoryKind::kDocuments, &ReadFakeEnvironment), c.documents);
        EXPECT_EQ(ResolveUserDirectory(UserDirectoryKind::kCaches, &ReadFakeEnvironment), c.caches);
    }
}
}

TEST(UserDirectories, LibraryComesFromXdgStateHomeOrHome)
{
    struct Case
    {
        std::map<std::string, std::string> environment;
        const char* library;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/state/nuvex"},
        {{{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "/state/"}}, "/state/nuvex"},
        {{{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "relative"}}, "/home/ann/.local/state/nuvex"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}}, "/home/ann/.local/state/nuvex"},
        {{}, ""},
    };
    for (const Case& c : cases)
    {
        s_Environment = c.environment;
        EXPECT_EQ(ResolveUserDirectory(UserDirectoryKind::kLibrary, &ReadFakeEnvironment), c.library);
    }
}
