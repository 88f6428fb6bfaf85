// Runs the project's own game server by hand, for development against a
// running game: on 127.0.0.1, on the given port or one the kernel picks.
//
//   gameserver [--config <AppConfig.txt>] [--port <n>] [--accept <byte>]
//              [--hello-value <n>] [--reply <opcode>:<hex payload>]...
//              [--login]
//
// The protocol identifier comes from the app configuration the game reads
// (its "HelloGuidText"; by default Data/Resources/Config/AppConfig.txt).
// Each --reply answers every frame of the opcode with opcode + 1 and the
// payload. --login plays the game-level login whole: 7001 answered with
// 7002 (go on), 7006 with 7007 and the three login data messages 7008,
// 7009 and 8008 of a sample user. Every received frame is printed; the
// server stops when its standard input closes.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <rapidjson/document.h>
#include "Game/Net/testing/GameServer.h"
#include "Game/Net/testing/LoginReplies.h"

namespace
{
bool GameServerHex(const std::string& text, std::vector<uint8_t>& out)
{
    if (text.size() % 2 != 0)
        return false;
    for (size_t i = 0; i < text.size(); i += 2)
    {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2)
            return false;
        out.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

int GameServerUsage()
{
    std::fprintf(stderr, "usage: gameserver [--config <AppConfig.txt>] [--port <n>] [--accept <byte>] [--hello-value <n>] "
                         "[--reply <opcode>:<hex payload>]... [--login]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    std::string configPath = "Data/Resources/Config/AppConfig.txt";
    NetTesting::GameServerOptions options;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> replies;
    bool login = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (option == "--login")
        {
            login = true;
            continue;
        }
        if (i + 1 >= argc)
            return GameServerUsage();
        const std::string value = argv[++i];
        if (option == "--config")
            configPath = value;
        else if (option == "--port")
            options.port = static_cast<uint16_t>(std::atoi(value.c_str()));
        else if (option == "--accept")
            options.acceptByte = static_cast<uint8_t>(std::atoi(value.c_str()));
        else if (option == "--hello-value")
            options.helloValue = std::atoi(value.c_str());
        else if (option == "--reply")
        {
            const size_t colon = value.find(':');
            std::vector<uint8_t> payload;
            if (colon == std::string::npos || !GameServerHex(value.substr(colon + 1), payload))
                return GameServerUsage();
            replies.emplace_back(static_cast<uint16_t>(std::atoi(value.substr(0, colon).c_str())), payload);
        }
        else
            return GameServerUsage();
    }

    std::ifstream file(configPath);
    if (!file)
    {
        std::fprintf(stderr, "gameserver: cannot read %s\n", configPath.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The member the game's AppConfig record reads.
    rapidjson::Document config;
    config.Parse(text.str().c_str());
    if (config.HasParseError() || !config.IsObject())
    {
        std::fprintf(stderr, "gameserver: %s is not a JSON object\n", configPath.c_str());
        return 1;
    }
    const auto member = config.FindMember("HelloGuidText");
    if (member != config.MemberEnd() && member->value.IsString())
        options.helloGuidText = member->value.GetString();
    uint8_t guid[16];
    if (!NetTesting::GuidBytes(options.helloGuidText, guid))
    {
        std::fprintf(stderr, "gameserver: %s has no GUID in \"HelloGuidText\"\n", configPath.c_str());
        return 1;
    }

    NetTesting::GameServer server(options);
    if (!server.IsRunning())
    {
        std::fprintf(stderr, "gameserver: cannot listen on port %u\n", options.port);
        return 1;
    }
    if (login)
        NetTesting::ScriptLogin(server);
    for (const auto& reply : replies)
    {
        NetTesting::ServerBatch batch;
        NetTesting::ServerFrame frame;
        frame.opcode = static_cast<uint16_t>(reply.first + 1);
        frame.payload = reply.second;
        batch.frames.push_back(frame);
        server.Script(reply.first, batch);
    }
    std::printf("gameserver: listening on 127.0.0.1:%u\n", server.Port());
    std::fflush(stdout);

    std::atomic<bool> done{false};
    std::thread input([&done] {
        while (std::fgetc(stdin) != EOF)
        {
        }
        done = true;
    });
    size_t printedFrames = 0;
    size_t printedErrors = 0;
    while (!done.load())
    {
        server.WaitForFrames(printedFrames + 1, 250);
        const std::vector<NetTesting::ReceivedFrame> frames = server.Frames();
        for (; printedFrames < frames.size(); ++printedFrames)
        {
            const NetTesting::ReceivedFrame& frame = frames[printedFrames];
            std::printf("connection %d: opcode %u, mode %u, sequence %u, %zu payload bytes\n", frame.connection, frame.opcode, frame.mode,
                        frame.sequence, frame.payload.size());
        }
        const std::vector<std::string> errors = server.Errors();
        for (; printedErrors < errors.size(); ++printedErrors)
            std::printf("error: %s\n", errors[printedErrors].c_str());
        std::fflush(stdout);
    }
    input.join();
    server.Stop();
    return 0;
}
