#include "server/http/connection.h"

#include <exception>
#include <limits>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

namespace server {
namespace {

namespace http = boost::beast::http;
using boost::beast::error_code;

/// Enough for most whole requests at once; a larger one streams through the buffer.
constexpr std::size_t kReadBytes = std::size_t{16} << 10U;
constexpr std::uint32_t kHeadBytes = 16 * 1024;
using Stage = ConnectionTable::Stage;

}  // namespace

Connection::Connection(Socket socket, std::string address, Venue& venue)
    : venue_(venue),
      address_(std::move(address)),
      stream_(std::move(socket)),
      grace_(stream_.get_executor()) {}

Connection::~Connection() {
    venue_.table.Leave(id_);
}

void Connection::Start() {
    Post(&Connection::Enter);
}

void Connection::Stop() {
    Post(&Connection::Halt);
}

void Connection::Drop() {
    Post(&Connection::Close);
}

void Connection::Post(void (Connection::*step)()) {
    boost::asio::post(stream_.get_executor(), [self = shared_from_this(), step] { ((*self).*step)(); });
}

void Connection::Enter() {
    ConnectionTable::Admission admission = venue_.table.Enter(address_, weak_from_this());
    id_ = admission.id;
    for (const auto& connection : admission.givenUp) connection->Drop();
    WaitForRequest();
}

/// An answer being written is left its grace to finish; a read ends, and refuses a request that it had
/// begun.
void Connection::Halt() {
    if (!writing_) return stream_.cancel();
    CloseAfterGrace();
}

void Connection::CloseAfterGrace() {
    if (graceBegun_) return;
    graceBegun_ = true;
    grace_.expires_after(venue_.limits.grace);
    grace_.async_wait([self = shared_from_this()](error_code cancelled) {
        if (!cancelled) self->Close();
    });
}

void Connection::WaitForRequest() {
    if (venue_.stopping) return Close();
    if (buffer_.size() > 0) return ReadHead();
    stream_.expires_after(venue_.limits.idle);
    stream_.async_read_some(buffer_.prepare(kReadBytes),
                            [self = shared_from_this()](error_code error, std::size_t count) {
                                self->buffer_.commit(count);
                                if (count == 0) return self->Close();
                                if (error) return self->Refuse();
                                self->ReadHead();
                            });
}

/// A request counts as arriving with its first bytes, which may have come with the one before.
void Connection::ReadHead() {
    arrival_ = ++venue_.arrivals;
    began_ = std::chrono::steady_clock::now();
    parser_.emplace();
    parser_->header_limit(kHeadBytes);
    // A body above the largest request is not kept, so only its time bounds it. No limit at all would
    // compare as below every length.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    parser_->eager(true);
    parser_->get().body().hold = [this](std::size_t bytes) { return HoldBody(bytes); };
    if (!ParseArrived()) return;
    if (parser_->is_header_done()) return HeadArrived();
    stream_.expires_at(began_ + venue_.limits.head);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](error_code error, std::size_t) {
                                if (error) return self->Refuse();
                                self->HeadArrived();
                            });
}

/// Most requests arrive whole in one read, and are answered without waiting for another.
bool Connection::ParseArrived() {
    while (buffer_.size() > 0 && !parser_->is_done()) {
        error_code error;
        const std::size_t used = parser_->put(buffer_.data(), error);
        buffer_.consume(used);
        if (error == http::error::need_more || (!error && used == 0)) return true;
        if (error) {
            Refuse();
            return false;
        }
    }
    return true;
}

/// A body too large to be kept is refused at once.
void Connection::HeadArrived() {
    venue_.table.SetStage(id_, Stage::kReadingBody);
    if (parser_->is_done() || parser_->get().body().oversized) return Respond();
    ReadBody();
}

void Connection::ReadBody() {
    stream_.expires_at(began_ + venue_.limits.request);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](error_code error, std::size_t) {
        if (error) return self->Refuse();
        self->Respond();
    });
}

bool Connection::HoldBody(std::size_t bytes) {
    std::vector<std::shared_ptr<Connection>> givenUp;
    const bool held = venue_.table.Hold(id_, bytes, givenUp);
    for (const auto& connection : givenUp) connection->Drop();
    return held;
}

void Connection::Respond() try {
    venue_.table.SetStage(id_, Stage::kAnswering);
    // The context keeps running while an answer is on its way, even when the server is stopping.
    venue_.respond(parser_->get(), arrival_,
                   [self = shared_from_this(),
                    work = boost::asio::make_work_guard(stream_.get_executor())](HttpAnswer answer) {
                       boost::asio::dispatch(work.get_executor(),
                                             [self, answer = std::move(answer)]() mutable {
                                                 self->Answered(std::move(answer));
                                             });
                   });
} catch (const std::exception& trouble) {
    Fail(trouble);
}

void Connection::Answered(HttpAnswer answer) try {
    // A client may take a large file as slowly as it likes, but not while it keeps others out.
    if (std::holds_alternative<FileAnswer>(answer)) venue_.table.SetStage(id_, Stage::kWaiting);
    const bool keepAlive = parser_->is_done() && parser_->get().keep_alive() && !venue_.stopping;
    parser_.reset();
    venue_.table.Release(id_);
    std::visit(
        [&](auto& message) {
            Write(std::make_shared<std::decay_t<decltype(message)>>(std::move(message)), keepAlive);
        },
        answer);
} catch (const std::exception& trouble) {
    Fail(trouble);
}

void Connection::Fail(const std::exception& trouble) {
    venue_.table.SetStage(id_, Stage::kWaiting);
    venue_.reportTrouble(fmt::format("a connection failed: {}", trouble.what()));
    Close();
}

template <class Message>
void Connection::Write(std::shared_ptr<Message> message, bool keepAlive) {
    message->keep_alive(keepAlive);
    message->prepare_payload();
    writing_ = true;
    answerEnds_ = std::chrono::steady_clock::now() + venue_.limits.answer;
    if (venue_.stopping) CloseAfterGrace();
    auto serializer = std::make_shared<http::serializer<false, typename Message::body_type>>(*message);
    WriteSome(std::move(message), std::move(serializer), keepAlive);
}

/// Each part of an answer has its own time, so that a large file reaches a slow client in the end, within
/// the time of the whole.
template <class Message, class Serializer>
void Connection::WriteSome(std::shared_ptr<Message> message, std::shared_ptr<Serializer> serializer,
                           bool keepAlive) {
    stream_.expires_at(std::min(std::chrono::steady_clock::now() + venue_.limits.idle, answerEnds_));
    http::async_write_some(
        stream_, *serializer,
        [self = shared_from_this(), message, serializer, keepAlive](error_code error, std::size_t) {
            if (!error && !serializer->is_done()) return self->WriteSome(message, serializer, keepAlive);
            self->writing_ = false;
            self->venue_.table.SetStage(self->id_, Stage::kWaiting);
            if (error) return self->Close();
            if (keepAlive) return self->WaitForRequest();
            self->Linger();
        });
}

/// A request that cannot be read whole is refused, unless its connection is already closed, as one is
/// when its time runs out.
void Connection::Refuse() {
    if (!stream_.socket().is_open()) return;
    Write(std::make_shared<TextAnswer>(http::status::bad_request, 11), false);
}

void Connection::Linger() {
    if (venue_.stopping) return Close();
    error_code ignored;
    stream_.socket().shutdown(Socket::shutdown_send, ignored);
    stream_.expires_after(venue_.limits.idle);
    Discard();
}

void Connection::Discard() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kReadBytes),
                            [self = shared_from_this()](error_code error, std::size_t) {
                                if (error) return self->Close();
                                self->Discard();
                            });
}

void Connection::Close() {
    grace_.cancel();
    error_code ignored;
    stream_.socket().shutdown(Socket::shutdown_both, ignored);
    stream_.close();
}

}  // namespace server
