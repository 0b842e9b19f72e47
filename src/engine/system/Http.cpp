/*
 * Runs GET requests through libcurl, a little at each Update and without blocking. Get makes a
 * Request with a transfer and a driver of its own; Update lets each one do what it can, then
 * either hands its response to the callback and drops it or keeps it for the next round.
 * Transfers, time-outs included, move on only inside Update, so it has to be called regularly.
 */
#include "engine/system/Http.h"

#include <curl/curl.h>

#include <optional>
#include <utility>

namespace qalam {

namespace {

constexpr std::size_t longestBody = 64 * 1024;

/// Taking less than was offered fails the transfer.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Checked before appending, so the body never grows past the limit, though it may reach it
    // exactly. The failed transfer then ends as a response with status 0.
    if (body.size() + count > longestBody) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

/// One transfer. libcurl is not even initialised until the first is made.
struct Http::Request {
    Request(const std::string& url, std::chrono::milliseconds timeout, Callback callback) : onEnd(std::move(callback)) {
        // libcurl keeps its own copy of the URL, so the caller's string need not outlive this
        // call.
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name look-up that hangs.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
        // libcurl keeps this address, so a Request must stay where it was made. Http holds it by
        // unique_ptr, and moving that pointer between lists does not move the body.
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(driver, transfer);
    }

    ~Request() {
        // libcurl wants the transfer taken out of the driver before either is cleaned up.
        curl_multi_remove_handle(driver, transfer);
        curl_easy_cleanup(transfer);
        curl_multi_cleanup(driver);
    }

    /// Does what can be done without waiting. Nothing while the transfer goes on.
    std::optional<HttpResponse> Advance() {
        int count = 0;
        curl_multi_perform(driver, &count);
        // `count` is the number of transfers still running, here 1 or 0.
        if (count > 0) return std::nullopt;
        const CURLMsg* ending = curl_multi_info_read(driver, &count);
        // No message means that the transfer never ran, for instance because a handle could not be
        // made. That is reported as a failure so that the callback still runs.
        const CURLcode result = ending ? ending->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK) return HttpResponse{.text = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        // An answer such as 404 arrives here too, with its status and body, since HTTP errors do
        // not fail the transfer. The body is moved out, so a finished request must not be advanced
        // again.
        return HttpResponse{static_cast<int>(status), std::move(body)};
    }

    CURL* transfer = curl_easy_init();
    CURLM* driver = curl_multi_init();
    std::string body;
    Callback onEnd;
};

// Defined here and not in the header, because destroying the list of requests needs the whole type
// of Request.
Http::Http() = default;
Http::~Http() = default;

void Http::Get(const std::string& url, std::chrono::milliseconds timeout, Callback onEnd) {
    requests.push_back(std::make_unique<Request>(url, timeout, std::move(onEnd)));
}

void Http::Update() {
    // Empties the list before any callback runs. A callback may then call Get without disturbing
    // the loop, and its request first advances in the next Update.
    for (auto& request : std::exchange(requests, {})) {
        if (const std::optional response = request->Advance()) {
            // The response lives only until the callback returns, so a callback that needs the
            // text later must copy it.
            request->onEnd(*response);
        } else {
            requests.push_back(std::move(request));
        }
    }
}

}  // namespace qalam
