#include "Classes/Nuvex/NSURLConnectionExtended.h"
#include <condition_variable>
#include <mutex>
#include <vector>

namespace
{
// Collects one connection's response, body and end.
class SynchronousRequestDelegate : public NSURLConnectionDataDelegate
{
public:
    void connectionDidReceiveResponse(NSURLConnection*, NSURLResponse* response) override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Response = NSStrong<NSURLResponse>::Retaining(response);
        m_Body.clear();
    }
    void connectionDidReceiveData(NSURLConnection*, const uint8_t* bytes, size_t length) override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Body.insert(m_Body.end(), bytes, bytes + length);
    }
    void connectionDidFinishLoading(NSURLConnection*) override { Finish(nullptr); }
    void connectionDidFailWithError(NSURLConnection*, const NSError& error) override { Finish(&error); }

    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [this] { return m_Finished; });
    }

    bool m_Failed = false;
    NSError m_Error;
    NSStrong<NSURLResponse> m_Response;
    std::vector<uint8_t> m_Body;

private:
    void Finish(const NSError* error)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (error != nullptr)
        {
            m_Failed = true;
            m_Error = *error;
        }
        m_Finished = true;
        m_Changed.notify_all();
    }

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Finished = false;
};
} // namespace

std::unique_ptr<NSURLConnectionData> NSURLConnectionSendSynchronousRequest(NSMutableURLRequest* request, NSURLResponse** response, NSError* error)
{
    if (response != nullptr)
        *response = nullptr;
    NSStrong<SynchronousRequestDelegate> delegate = NSStrong<SynchronousRequestDelegate>::Adopt(new SynchronousRequestDelegate());
    NSStrong<NSOperationQueue> queue = NSStrong<NSOperationQueue>::Adopt(NSOperationQueue::queue());
    NSStrong<NSURLConnection> connection =
        NSStrong<NSURLConnection>::Adopt(NSURLConnection::connectionWithRequest(request, delegate.Get(), false));
    connection->setDelegateQueue(queue.Get());
    connection->start();
    delegate->Wait();
    queue->waitUntilAllOperationsAreFinished();
    if (response != nullptr && delegate->m_Response)
    {
        delegate->m_Response->Retain();
        *response = delegate->m_Response.Get();
    }
    if (delegate->m_Failed)
    {
        if (error != nullptr)
            *error = delegate->m_Error;
        return nullptr;
    }
    return std::make_unique<NSURLConnectionData>(std::move(delegate->m_Body));
}

void NSURLConnectionCustomSendAsynchronousRequest(NSMutableURLRequest* request, NSOperationQueue* queue,
                                                  NSURLConnectionCompletion completion)
{
    if (queue == nullptr)
        return;
    NSStrong<NSMutableURLRequest> held = NSStrong<NSMutableURLRequest>::Retaining(request);
    queue->addOperationWithBlock([held, completion = std::move(completion)] {
        NSURLResponse* response = nullptr;
        NSError error;
        std::unique_ptr<NSURLConnectionData> data = NSURLConnectionSendSynchronousRequest(held.Get(), &response, &error);
        NSRef<NSURLResponse> responseRef(response);
        if (completion)
            completion(response, data.get(), data ? nullptr : &error);
    });
}
