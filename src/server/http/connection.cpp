#include "server/http/connection.h"

#include <exception>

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
/// Above the largest request, so that a client which overshoots can still read its refusal.
constexpr std::uint64_t kBodyBytes = 4 * kMaxRequestBytes;

}  // namespace

Connection::Connection(Socket socket, std::string address, Venue& venue)
    : venue_(venue), address_(std::move(address)), stream_(std::move(socket)) {}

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

/// An answer being written is left to finish; a read ends, and refuses a request that it had begun.
void Connection::Halt() {
    if (!writing_) stream_.cancel();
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
    parser_->body_limit(kBodyBytes);
    parser_->eager(true);
    if (ParseArrived()) return;
    if (parser_->is_header_done()) return ReadBody();
    stream_.expires_at(began_ + venue_.limits.head);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](error_code error, std::size_t) {
                                if (error) return self->Refuse();
                                self->ReadBody();
                            });
}

/// Most requests arrive whole in one read, and are answered without waiting for another.
bool Connection::ParseArrived() {
    while (buffer_.size() > 0 && !parser_->is_done()) {
        error_code error;
        const std::size_t used = parser_->put(buffer_.data(), error);
        buffer_.consume(used);
        if (error == http::error::need_more || (!error && used == 0)) return false;
        if (error) {
            Refuse();
            return true;
        }
    }
    if (!parser_->is_done()) return false;
    Respond();
    return true;
}

void Connection::ReadBody() {
    stream_.expires_at(began_ + venue_.limits.request);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](error_code error, std::size_t) {
        if (error) return self->Refuse();
        self->Respond();
    });
}

void Connection::Respond() try {
    venue_.table.SetAnswering(id_, true);
    HttpAnswer answer = venue_.respond(parser_->get(), arrival_);
    // A client may take a large file as slowly as it likes, but not while it keeps others out.
    if (std::holds_alternative<FileAnswer>(answer)) venue_.table.SetAnswering(id_, false);
    const bool keepAlive = parser_->get().keep_alive() && !venue_.stopping;
    parser_.reset();
    std::visit(
        [&](auto& message) {
            Write(std::make_shared<std::decay_t<decltype(message)>>(std::move(message)), keepAlive);
        },
        answer);
} catch (const std::exception& trouble) {
    venue_.table.SetAnswering(id_, false);
    venue_.reportTrouble(fmt::format("a connection failed: {}", trouble.what()));
    Close();
}

template <class Message>
void Connection::Write(std::shared_ptr<Message> message, bool keepAlive) {
    message->keep_alive(keepAlive);
    message->prepare_payload();
    writing_ = true;
    auto serializer = std::make_shared<http::serializer<false, typename Message::body_type>>(*message);
    WriteSome(std::move(message), std::move(serializer), keepAlive);
}

/// Each part of an answer has its own time, so that a large file reaches a slow client in the end.
template <class Message, class Serializer>
void Connection::WriteSome(std::shared_ptr<Message> message, std::shared_ptr<Serializer> serializer,
                           bool keepAlive) {
    stream_.expires_after(venue_.limits.idle);
    http::async_write_some(
        stream_, *serializer,
        [self = shared_from_this(), message, serializer, keepAlive](error_code error, std::size_t) {
            if (!error && !serializer->is_done()) return self->WriteSome(message, serializer, keepAlive);
            self->writing_ = false;
            self->venue_.table.SetAnswering(self->id_, false);
            if (error) return self->Close();
            if (keepAlive) return self->WaitForRequest();
            self->Close();
        });
}

/// A request that cannot be read whole is refused, unless its connection is already closed, as one is
/// when its time runs out.
void Connection::Refuse() {
    if (!stream_.socket().is_open()) return;
    Write(std::make_shared<TextAnswer>(http::status::bad_request, 11), false);
}

void Connection::Close() {
    error_code ignored;
    stream_.socket().shutdown(Socket::shutdown_both, ignored);
    stream_.close();
}

}  // namespace server
