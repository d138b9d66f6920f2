#include "engine/net/transfer.h"

#include <algorithm>
#include <cstdint>

#include <arpa/inet.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStatusBusy = 503;
constexpr long kStatusTooMany = 429;
/// A busy server, or one that has been sent too much from this address, has not begun on the request, so
/// sending it again cannot do anything twice.
constexpr int kBusyTries = 3;
constexpr curl_off_t kLongestBusyWait = 5;

/// Takes over a text that libcurl allocated.
std::string Take(char* text) {
    std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

std::string Escape(const std::string& text) {
    return Take(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
}

std::string PartOf(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(address, part, &text, 0);
    return Take(text);
}

bool IsBusy(long status) {
    return status == kStatusBusy || status == kStatusTooMany;
}

bool IsLoopback(const std::string& host) {
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24U == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

Transfer::Transfer(CURLM* multi, const std::shared_ptr<WebRequest>& request, const std::string& url,
                   const Form* form, const WebLimits& limits)
    : multi_(multi),
      request_(request),
      maxBytes_(limits.maxBytes),
      deadline_(Clock::now() + limits.timeout),
      busyTriesLeft_(kBusyTries) {
    if (!SetAddress(url)) {
        Finish(CURLE_URL_MALFORMAT);
        return;
    }
    if (form != nullptr) SetForm(*form);
    Set(CURLOPT_TIMEOUT, static_cast<long>(limits.timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without it, cancelling waits for a name look-up that is still running.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(multi_, handle_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
    curl_multi_remove_handle(multi_, handle_.get());
}

bool Transfer::Over() const {
    const auto request = request_.lock();
    return !request || request->done;
}

void Transfer::Finish(CURLcode result) {
    const auto request = request_.lock();
    if (!request) return;

    if (result == CURLE_OK && IsBusy(Status()) && WaitForBusyServer(*request)) return;
    request->done = true;
    request->status = Status();
    if (result != CURLE_OK) {
        request->body.clear();
        request->error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        return;
    }
    request->progress = 1;
    if (request->status >= 400) request->error = fmt::format("HTTP status {}", request->status);
}

void Transfer::Resume(Clock::time_point now) {
    if (!resumeAt_ || now < *resumeAt_) return;
    resumeAt_.reset();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - now);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(left.count(), 1)));
    if (curl_multi_add_handle(multi_, handle_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

/// Takes the request out of the multi handle for as long as the server asks, when the tries and the
/// time allow it; without a readable wait it waits a second.
bool Transfer::WaitForBusyServer(WebRequest& request) {
    curl_off_t seconds = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RETRY_AFTER, &seconds);
    const auto resumeAt =
        Clock::now() + std::chrono::seconds(std::clamp<curl_off_t>(seconds, 1, kLongestBusyWait));
    if (busyTriesLeft_ == 0 || resumeAt >= deadline_) return false;

    --busyTriesLeft_;
    curl_multi_remove_handle(multi_, handle_.get());
    request.body.clear();
    resumeAt_ = resumeAt;
    return true;
}

long Transfer::Status() const {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

bool Transfer::SetAddress(const std::string& url) {
    const std::unique_ptr<CURLU, Deleter<curl_url_cleanup>> address(curl_url());
    if (url.find('\0') != std::string::npos) return false;
    if (curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;

    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    if (PartOf(address.get(), CURLUPART_SCHEME) == "https") Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");

    // No proxy can reach this machine's own server.
    if (IsLoopback(PartOf(address.get(), CURLUPART_HOST))) Set(CURLOPT_PROXY, "");
    return true;
}

void Transfer::SetForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));

    // Asking leave to send a large body would cost a round trip.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    Set(CURLOPT_HTTPHEADER, headers_.get());
}

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    const auto& transfer = *static_cast<Transfer*>(self);
    const auto request = transfer.request_.lock();
    if (!request || request->body.size() + count > transfer.maxBytes_) return CURL_WRITEFUNC_ERROR;
    request->body.append(bytes, count);

    // A refusal to be asked again must not look like the answer's progress.
    if (IsBusy(transfer.Status())) return count;
    curl_off_t total = 0;
    curl_easy_getinfo(transfer.handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total > 0) {
        request->progress =
            std::min(1.0F, static_cast<float>(request->body.size()) / static_cast<float>(total));
    }
    return count;
}

}  // namespace engine
