#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qalam {

/// How a request ended.
struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;

    /// The body, or else what went wrong.
    std::string text;
};

/// Sends GET requests without ever making the caller wait. Destroying it abandons those under way.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// `onEnd` runs from a later `Update`, whatever the outcome.
    void Get(const std::string& url, std::chrono::milliseconds timeout, Callback onEnd);
    void Update();
    bool IsBusy() const { return !requests.empty(); }

private:
    struct Request;

    std::vector<std::unique_ptr<Request>> requests;
};

}  // namespace qalam
