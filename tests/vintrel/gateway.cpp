/*
 * Puts a loopback HTTP server before an in-process backend so that tests can disturb the traffic.
 * A posted action is recorded, perhaps held, perhaps turned away as busy, then answered from a
 * prepared body or by the backend, and that answer may still be withheld. Tests change these
 * settings while server threads read them, so one mutex guards them all.
 */
#include "gateway.h"

#include <httplib.h>

#include "device.h"

namespace vintrel::testing {

// The clock stands still, so results that depend on time repeat from run to run.
server::Options BackendOptions() {
    return {.database = ":memory:", .hashKey = kHashKey, .clock = [] {
                return std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
            }};
}

Gateway::Gateway(server::Options options)
    : backend_(std::move(options)), http_(std::make_unique<httplib::Server>()) {
    // A held request blocks its worker, so further threads are needed to serve the others
    // meanwhile.
    http_->new_task_queue = [] { return new httplib::ThreadPool(4); };
    http_->set_keep_alive_max_count(1);
    http_->Post(
        "/pomquill_tw/v[0-9]+/", [this](const auto&, auto& response, const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* data, std::size_t size) { return !body.append(data, size).empty(); });
            const std::optional<std::string> answer = HandlePost(body);
            if (answer) return response.set_content(*answer, "application/json");
            response.status = 503;
            response.set_header("Retry-After", "1");
        });
    http_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Copied before the wait, because `Release` clears the answers and a held download must
        // still get its file.
        const std::string file = answers_[request.target];
        Arrive(lock, request.target, {});
        response.status = file.empty() ? 404 : 200;
        response.set_content(file, "application/octet-stream");
    });
    port_ = http_->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();
}

Gateway::~Gateway() {
    // Held handlers must wake first, or the server thread could not finish and its join would
    // hang.
    Release();
    http_->stop();
}

std::string Gateway::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void Gateway::Answer(const std::string& name, std::string body) {
    const std::scoped_lock lock(mutex_);
    answers_[name] = std::move(body);
}

void Gateway::Refuse(const std::string& action, const std::string& errorText) {
    Answer(action, R"({"result":false,"payload":{"err_code":")" + errorText + R"("}})");
}

void Gateway::Stall(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    stalled_ = name;
}

void Gateway::LoseAnswers(const std::string& action) {
    const std::scoped_lock lock(mutex_);
    lost_ = action;
}

void Gateway::Busy(const std::string& action, int times) {
    const std::scoped_lock lock(mutex_);
    busy_[action] = times;
}

void Gateway::Release() {
    // The record of seen requests survives, so counts run on across a release.
    const std::scoped_lock lock(mutex_);
    busy_.clear();
    stalled_.clear();
    lost_.clear();
    answers_.clear();
    released_.notify_all();
}

std::vector<protocol::Form> Gateway::Seen(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    return seen_[name];
}

bool Gateway::Arrive(std::unique_lock<std::mutex>& lock, const std::string& name, protocol::Form form) {
    // Recorded before the wait, so a test can watch `Seen` to learn that a request is being held.
    seen_[name].push_back(std::move(form));
    if (stalled_ != name) return false;
    released_.wait(lock, [&] { return stalled_ != name; });
    return true;
}

std::optional<std::string> Gateway::HandlePost(const std::string& body) {
    protocol::Form form = protocol::DecodeForm(body).value_or(protocol::Form{});
    const std::string action = form["action"];
    std::unique_lock lock(mutex_);
    if (Arrive(lock, action, std::move(form))) return "";
    if (busy_[action] > 0) {
        --busy_[action];
        return std::nullopt;
    }
    // The backend acts before a lost answer is blanked, so its effects remain though the client
    // sees a failure.
    const std::string answer = answers_.contains(action) ? answers_[action] : backend_.Handle(body);
    return action == lost_ ? "" : answer;
}

}  // namespace vintrel::testing
