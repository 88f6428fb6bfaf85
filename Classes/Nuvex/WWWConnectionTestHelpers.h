#pragma once
// What the web transport's tests install as the engine's side: a recorder
// per request (the `udata`) that logs every callback in order, serves upload
// chunks from a string and answers certificate checks as told, with a
// condition variable to wait for the request's end.
#include "Classes/Nuvex/WWWConnection.h"
#include "Classes/Nuvex/WWWTransportCallbacks.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace WWWConnectionTesting
{
struct Recorder
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> log;  // "status 200", "header Name: value", "length 5", "data", "progress 10", ...
    std::string body;
    int terminalEvents = 0;        // "done" calls
    int dataBlocks = 0;
    bool offQueueCall = false;     // a callback ran off the web operation queue

    // Upload source: chunks served from `upload` at `uploadOffset`.
    std::string upload;
    size_t uploadOffset = 0;
    uint32_t consumed = 0;

    // While set, upload progress reports wait (the queue's side holds still).
    bool holdProgress = false;

    // Certificate checks.
    int32_t certificateAnswer = 0;
    std::vector<std::vector<uint8_t>> certificates;

    void Add(std::string entry)
    {
        if (NSOperationQueue::currentQueue() == nullptr || NSOperationQueue::currentQueue() != GetWebOperationQueue())
            offQueueCall = true;
        log.push_back(std::move(entry));
        changed.notify_all();
    }
    // Waits (on the condition variable, up to a minute) until a "done".
    bool WaitDone()
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::minutes(1), [&] { return terminalEvents > 0; });
    }
    // Waits until the log has an entry starting with `prefix`.
    bool WaitFor(const std::string& prefix)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::minutes(1), [&] {
            for (const std::string& entry : log)
            {
                if (entry.rfind(prefix, 0) == 0)
                    return true;
            }
            return false;
        });
    }
    void ReleaseProgress()
    {
        std::lock_guard<std::mutex> guard(lock);
        holdProgress = false;
        changed.notify_all();
    }
    std::vector<std::string> Log()
    {
        std::lock_guard<std::mutex> guard(lock);
        return log;
    }
    // The log without "data" entries, headers kept only for the named ones.
    std::vector<std::string> Outline(const std::vector<std::string>& keptHeaders = {})
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<std::string> outline;
        for (const std::string& entry : log)
        {
            if (entry == "data")
                continue;
            if (entry.rfind("header ", 0) == 0)
            {
                bool keep = false;
                for (const std::string& name : keptHeaders)
                    keep = keep || entry.rfind("header " + name + ":", 0) == 0;
                if (!keep)
                    continue;
            }
            outline.push_back(entry);
        }
        return outline;
    }
};

inline Recorder& RecorderOf(void* udata)
{
    return *static_cast<Recorder*>(udata);
}

inline const WWWTransportCallbacks& RecorderCallbacks()
{
    static const WWWTransportCallbacks table = {
        [](void* udata, int32_t status) {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            r.Add("status " + std::to_string(status));
        },
        [](void* udata, const char* name, const char* value) {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            r.Add(std::string("header ") + name + ": " + value);
        },
        [](void* udata, uint32_t length) {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            r.Add("length " + std::to_string(length));
        },
        [](void* udata, const uint8_t* bytes, uint32_t length, uint32_t) {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            r.body.append(reinterpret_cast<const char*>(bytes), length);
            ++r.dataBlocks;
            r.Add("data");
        },
        [](void* udata, uint32_t total) {
            Recorder& r = RecorderOf(udata);
            std::unique_lock<std::mutex> guard(r.lock);
            r.changed.wait(guard, [&] { return !r.holdProgress; });
            r.Add("progress " + std::to_string(total));
        },
        [](void* udata, uint32_t* length) -> const uint8_t* {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            uint32_t left = static_cast<uint32_t>(r.upload.size() - r.uploadOffset);
            r.log.push_back("chunk " + std::to_string(*length));
            *length = std::min(*length, left);
            return reinterpret_cast<const uint8_t*>(r.upload.data() + r.uploadOffset);
        },
        [](void* udata, uint32_t count) {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            r.uploadOffset += count;
            r.consumed += count;
            r.log.push_back("consume " + std::to_string(count));
        },
        [](void* udata, const uint8_t* der, uint32_t length) -> int32_t {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            r.certificates.emplace_back(der, der + length);
            r.Add("certificate");
            return r.certificateAnswer;
        },
        [](void* udata, int32_t code) {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            r.Add("error " + std::to_string(code));
        },
        [](void* udata) {
            Recorder& r = RecorderOf(udata);
            std::lock_guard<std::mutex> guard(r.lock);
            ++r.terminalEvents;
            r.Add("done");
        },
    };
    return table;
}
} // namespace WWWConnectionTesting
