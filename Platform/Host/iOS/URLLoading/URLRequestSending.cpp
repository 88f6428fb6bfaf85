#include "Platform/Host/iOS/URLLoading/URLRequestSending.h"

#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/URLLoading/URLConnection.h"

#include <condition_variable>
#include <mutex>

namespace
{
// Collects one connection's response, bytes and end; the end is handed to
// `finished` on the connection's queue thread.
class URLRequestSendingDelegate : public NSURLConnectionDataDelegate
{
public:
    explicit URLRequestSendingDelegate(std::function<void(URLRequestOutcome&)> finished) : m_Finished(std::move(finished)) {}

    void connectionDidReceiveResponse(NSURLConnection*, NSURLResponse* response) override
    {
        m_Outcome.response = NSStrong<NSURLResponse>::Retaining(response);
        m_Outcome.data.clear();
    }
    void connectionDidReceiveData(NSURLConnection*, const uint8_t* bytes, size_t length) override
    {
        m_Outcome.data.insert(m_Outcome.data.end(), bytes, bytes + length);
    }
    void connectionDidFinishLoading(NSURLConnection*) override { m_Finished(m_Outcome); }
    void connectionDidFailWithError(NSURLConnection*, const NSError& error) override
    {
        m_Outcome.failed = true;
        m_Outcome.errorCode = error.code;
        m_Outcome.errorDescription = error.localizedDescription;
        m_Outcome.data.clear();
        m_Finished(m_Outcome);
    }

private:
    URLRequestOutcome m_Outcome;
    std::function<void(URLRequestOutcome&)> m_Finished;
};

void URLRequestSendingStart(NSMutableURLRequest* request, NSOperationQueue* queue, NSURLConnectionDataDelegate* delegate)
{
    NSStrong<NSURLConnection> connection = NSStrong<NSURLConnection>::Adopt(NSURLConnection::connectionWithRequest(request, delegate, false));
    connection->setDelegateQueue(queue);
    connection->start();
}
} // namespace

void SendURLRequestToMainQueue(NSMutableURLRequest* request, std::function<void(const URLRequestOutcome&)> completion)
{
    // One queue per request, kept alive by the connection's operation until
    // it ends.
    NSStrong<NSOperationQueue> queue = NSStrong<NSOperationQueue>::Adopt(NSOperationQueue::queue());
    auto shared = std::make_shared<std::function<void(const URLRequestOutcome&)>>(std::move(completion));
    NSStrong<URLRequestSendingDelegate> delegate = NSStrong<URLRequestSendingDelegate>::Adopt(
        new URLRequestSendingDelegate([shared, queue](URLRequestOutcome& outcome) {
            auto delivered = std::make_shared<URLRequestOutcome>(std::move(outcome));
            QueueMainBlock([shared, delivered] {
                if (*shared)
                    (*shared)(*delivered);
            });
        }));
    URLRequestSendingStart(request, queue.Get(), delegate.Get());
}

URLRequestOutcome SendURLRequestSynchronously(NSMutableURLRequest* request)
{
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    URLRequestOutcome result;
    NSStrong<NSOperationQueue> queue = NSStrong<NSOperationQueue>::Adopt(NSOperationQueue::queue());
    NSStrong<URLRequestSendingDelegate> delegate =
        NSStrong<URLRequestSendingDelegate>::Adopt(new URLRequestSendingDelegate([&](URLRequestOutcome& outcome) {
            std::lock_guard<std::mutex> guard(lock);
            result = std::move(outcome);
            done = true;
            ended.notify_all();
        }));
    URLRequestSendingStart(request, queue.Get(), delegate.Get());
    {
        std::unique_lock<std::mutex> guard(lock);
        ended.wait(guard, [&] { return done; });
    }
    queue->waitUntilAllOperationsAreFinished();
    return result;
}
