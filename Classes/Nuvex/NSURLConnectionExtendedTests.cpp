#include "Classes/Nuvex/NSURLConnectionExtended.h"

#include <gtest/gtest.h>
#include <thread>
#include "Tools/LoopbackHttpServer/LoopbackHttpServer.h"

namespace
{
struct ExtendedRequestResult
{
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    int64_t status = 0;
    std::string body;
    int64_t errorCode = 0;
    bool onQueueThread = false;
};

TEST(NSURLConnectionExtended, TheRequestRunsOnTheQueueAndCallsBackThere)
{
    LoopbackHttp::Server server([](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
        responder.Send(200, {}, "got " + request.target);
    });
    NSStrong<NSOperationQueue> queue = NSStrong<NSOperationQueue>::Adopt(NSOperationQueue::queue());
    NSStrong<NSURL> url = NSStrong<NSURL>::Adopt(NSURL::URLWithString(server.Url("/score")));
    NSStrong<NSMutableURLRequest> request = NSStrong<NSMutableURLRequest>::Adopt(NSMutableURLRequest::requestWithURL(url.Get()));
    ExtendedRequestResult result;
    NSOperationQueue* expectedQueue = queue.Get();
    NSURLConnectionCustomSendAsynchronousRequest(request.Get(), queue.Get(),
                                                 [&result, expectedQueue](NSURLResponse* response, const NSURLConnectionData* data, const NSError* error) {
        std::lock_guard<std::mutex> guard(result.lock);
        result.onQueueThread = NSOperationQueue::currentQueue() == expectedQueue;
        result.status = response != nullptr ? response->statusCode() : 0;
        if (data != nullptr)
            result.body.assign(data->begin(), data->end());
        result.errorCode = error != nullptr ? error->code : 0;
        result.done = true;
        result.changed.notify_all();
    });
    {
        std::unique_lock<std::mutex> guard(result.lock);
        result.changed.wait(guard, [&result] { return result.done; });
    }
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(result.onQueueThread);
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "got /score");
    EXPECT_EQ(result.errorCode, 0);
}

TEST(NSURLConnectionExtended, AFailedRequestReportsItsErrorWithoutData)
{
    NSStrong<NSURL> url = NSStrong<NSURL>::Adopt(NSURL::URLWithString("ftp://127.0.0.1/file"));
    NSStrong<NSMutableURLRequest> request = NSStrong<NSMutableURLRequest>::Adopt(NSMutableURLRequest::requestWithURL(url.Get()));
    NSURLResponse* response = nullptr;
    NSError error;
    std::unique_ptr<NSURLConnectionData> data = NSURLConnectionSendSynchronousRequest(request.Get(), &response, &error);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(response, nullptr);
    EXPECT_EQ(error.code, NSURLErrorUnsupportedURL);
}
} // namespace
