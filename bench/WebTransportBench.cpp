// The web transport against libcurl's easy interface: a 100 MiB download from
// a loopback server into the same counting callback, side by side.
#include "Classes/Nuvex/WWWConnection.h"
#include "Classes/Nuvex/WWWTransportCallbacks.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Tools/LoopbackHttpServer/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr size_t kWebBenchBytes = size_t(100) << 20;
constexpr size_t kWebBenchBlock = size_t(256) << 10;

LoopbackHttp::Server& WebBenchServer()
{
    static std::vector<char> block(kWebBenchBlock, 'n');
    static LoopbackHttp::Server server([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.SendHead(200, {{"Content-Length", std::to_string(kWebBenchBytes)}});
        for (size_t sent = 0; sent < kWebBenchBytes; sent += kWebBenchBlock)
        {
            if (!responder.SendBody(block.data(), kWebBenchBlock))
                return;
        }
    });
    return server;
}

// What both downloads deliver their bytes to.
struct WebBenchSink
{
    size_t bytes = 0;
    uint64_t mix = 0;
    void Add(const uint8_t* data, size_t length)
    {
        bytes += length;
        mix += data[0] + data[length - 1];
    }
};

struct WebBenchRequest
{
    WebBenchSink sink;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    int32_t error = 0;
};

const WWWTransportCallbacks& WebBenchCallbacks()
{
    static const WWWTransportCallbacks table = {
        nullptr,
        nullptr,
        nullptr,
        [](void* udata, const uint8_t* bytes, uint32_t length, uint32_t) {
            static_cast<WebBenchRequest*>(udata)->sink.Add(bytes, length);
        },
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        [](void* udata, int32_t code) { static_cast<WebBenchRequest*>(udata)->error = code; },
        [](void* udata) {
            auto* request = static_cast<WebBenchRequest*>(udata);
            std::lock_guard<std::mutex> guard(request->lock);
            request->done = true;
            request->finished.notify_all();
        },
    };
    return table;
}

void DownloadThroughTransport(benchmark::State& state)
{
    std::string url = WebBenchServer().Url("/big.bin");
    SetWWWTransportCallbacks(&WebBenchCallbacks());
    for (auto _ : state)
    {
        WebBenchRequest request;
        NuvexWWWConnectionDelegate* connection = NuvexCreateWWWConnection(&request, "GET", nullptr, url.c_str());
        NuvexSendWWWConnection(connection, nullptr, 0, std::numeric_limits<uint64_t>::max(), false);
        {
            std::unique_lock<std::mutex> guard(request.lock);
            request.finished.wait(guard, [&] { return request.done; });
        }
        NuvexDestroyWWWConnection(connection);
        if (request.error != 0 || request.sink.bytes != kWebBenchBytes)
            state.SkipWithError("download failed");
        benchmark::DoNotOptimize(request.sink.mix);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWebBenchBytes));
}

size_t WebBenchCurlWrite(char* data, size_t size, size_t count, void* sink)
{
    static_cast<WebBenchSink*>(sink)->Add(reinterpret_cast<const uint8_t*>(data), size * count);
    return size * count;
}

void DownloadThroughCurlEasy(benchmark::State& state)
{
    std::string url = WebBenchServer().Url("/big.bin");
    for (auto _ : state)
    {
        WebBenchSink sink;
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebBenchCurlWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
        CURLcode result = curl_easy_perform(easy);
        curl_easy_cleanup(easy);
        if (result != CURLE_OK || sink.bytes != kWebBenchBytes)
            state.SkipWithError("download failed");
        benchmark::DoNotOptimize(sink.mix);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWebBenchBytes));
}

// The two downloads take turns, round after round, so that a change in the
// machine's load falls on both; the ratio is that of their median times.
constexpr int kWebBenchRounds = 7;

void RegisterWebBenchRounds()
{
    for (int round = 0; round < kWebBenchRounds; ++round)
    {
        std::string suffix = "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(("Nuvex/Download100MiB" + suffix).c_str(), DownloadThroughTransport)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
        benchmark::RegisterBenchmark(("Peer/Download100MiB" + suffix).c_str(), DownloadThroughCurlEasy)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
    }
}

class WebBenchReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            std::string name = run.run_name.str();
            name = name.substr(0, name.find("/round:"));
            m_Times[name].push_back(run.GetAdjustedRealTime());
        }
    }
    void PrintRatios() const
    {
        for (const auto& [name, times] : m_Times)
        {
            if (name.rfind("Nuvex/", 0) != 0)
                continue;
            auto peer = m_Times.find("Peer/" + name.substr(6));
            if (peer == m_Times.end())
                continue;
            double engine = Median(times);
            double other = Median(peer->second);
            printf("%-16s median %.1f ms, peer %.1f ms: throughput engine/peer = %.2f\n", name.substr(6).c_str(), engine,
                   other, engine > 0 ? other / engine : 0.0);
        }
    }

private:
    static double Median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    }
    std::map<std::string, std::vector<double>> m_Times;
};
} // namespace

int main(int argc, char** argv)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Every plain-http request logs its warning line; not for the report.
    SetSystemLogSink([](const char*) {});
    benchmark::Initialize(&argc, argv);
    RegisterWebBenchRounds();
    WebBenchReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    WebBenchServer().Stop();
    return 0;
}
