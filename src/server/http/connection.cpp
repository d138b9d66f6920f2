#include "server/http/connection.h"

#include <exception>
#include <string_view>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

namespace server {
namespace {

namespace http = boost::beast::http;
using boost::beast::error_code;

/// Enough for most whole requests at once; a larger one streams through the buffer.
constexpr std::size_t kReadBytes = std::size_t{16} << 10U;
constexpr std::uint32_t kHeadBytes = 16 * 1024;
using Stage = ConnectionTable::Stage;

/// Newcomers that are told to come back later at once, each for at most a second; beyond them a newcomer
/// is closed without a word, so that a flood of them holds no more files.
constexpr int kMostTurnedAway = 256;
constexpr auto kTurnedAwayLinger = std::chrono::seconds(1);
constexpr char kRetryAfterSeconds[] = "1";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
/// What a table sized from the limit of open files holds at most: at 6 KiB a connection that waits, and
/// 18 KiB one with a head near its bound, 200 and 600 MB.
constexpr rlim_t kMostConnections = 32'768;
/// Requests in a row that may come before the answer to the one before them, as a client that pipelines a
/// few does; beyond them the connection goes before others when the table is full.
constexpr int kFewPipelined = 4;

}  // namespace

Limits Sized(Limits limits) {
    if (limits.connections > 0) return limits;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    limits.connections = static_cast<int>(std::clamp<rlim_t>(files.rlim_cur / 2, 1, kMostConnections));
    return limits;
}

void Later::Add(std::shared_ptr<Connection> connection) {
    waiting_.push_back(std::move(connection));
    if (posted_) return;
    posted_ = true;
    boost::asio::post(executor_, [this] { Next(); });
}

/// One at a time, each behind what became ready meanwhile.
void Later::Next() {
    const std::shared_ptr<Connection> next = std::move(waiting_.front());
    waiting_.pop_front();
    posted_ = !waiting_.empty();
    if (posted_) boost::asio::post(executor_, [this] { Next(); });
    next->Resume();
}

Connection::Connection(Socket socket, std::string address, Venue& venue, Later& later)
    : venue_(venue),
      later_(later),
      address_(std::move(address)),
      stream_(std::move(socket)),
      grace_(stream_.get_executor()),
      deadline_(stream_.get_executor()) {}

Connection::~Connection() {
    venue_.table.Leave(id_);
    if (turnedAway_) --venue_.turningAway;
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

void Connection::Wake() {
    Post(&Connection::Hand);
}

void Connection::Resume() {
    if (venue_.stopping) return Close();
    ReadHead();
}

void Connection::Post(void (Connection::*step)()) {
    boost::asio::post(stream_.get_executor(), [self = shared_from_this(), step] { ((*self).*step)(); });
}

void Connection::Enter() {
    ConnectionTable::Admission admission = venue_.table.Enter(address_, weak_from_this(), Clock::now());
    id_ = admission.id;
    for (const auto& connection : admission.givenUp) connection->Drop();
    if (admission.refused) return TurnAway();
    WaitForRequest();
}

void Connection::TurnAway() {
    if (++venue_.turningAway > kMostTurnedAway) {
        --venue_.turningAway;
        return Close();
    }
    turnedAway_ = true;
    Refuse(http::status::service_unavailable);
}

/// An answer being written is left its grace to finish; a read ends, and refuses a request that it had
/// begun.
void Connection::Halt() {
    if (venue_.table.LeaveDoor(id_)) {
        atDoor_.reset();
        return Refuse(http::status::service_unavailable);
    }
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
    // What came with the last request was sent before its answer.
    if (buffer_.size() > 0) {
        if (++pipelined_ > kFewPipelined) return later_.Add(shared_from_this());
        return ReadHead();
    }
    pipelined_ = 0;
    stream_.expires_after(venue_.limits.idle);
    stream_.async_read_some(buffer_.prepare(kReadBytes),
                            [self = shared_from_this()](error_code error, std::size_t count) {
                                self->buffer_.commit(count);
                                if (count == 0) return self->Close();
                                if (error) return self->Refuse();
                                self->ReadHead();
                            });
}

/// A request counts as arriving with its first bytes, which may have come with the one before. One empty
/// line before it is passed over, since some clients end a body with one that its length does not count.
void Connection::ReadHead() {
    const std::string_view arrived(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    if (!emptyLinePassed_ && arrived.starts_with("\r\n")) {
        emptyLinePassed_ = true;
        buffer_.consume(2);
        return WaitForRequest();
    }
    arrival_ = ++venue_.arrivals;
    began_ = std::chrono::steady_clock::now();
    parser_.emplace();
    parser_->header_limit(kHeadBytes);
    // The parser finds a body too large as soon as its length, or a chunk's, says so.
    parser_->body_limit(kMaxRequestBytes);
    parser_->eager(true);
    parser_->get().body().hold = [this](std::size_t bytes) { return HoldBody(bytes); };
    if (!ParseArrived()) return;
    if (parser_->is_header_done()) return HeadArrived();
    if (!venue_.table.SetStage(id_, Stage::kReadingHead, began_ + venue_.limits.slow)) return Close();
    Until(began_ + venue_.limits.head);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](error_code error, std::size_t) {
                                self->Disarm();
                                if (error) return self->Unread(error);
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
            Unread(error);
            return false;
        }
    }
    return true;
}

void Connection::HeadArrived() {
    emptyLinePassed_ = false;
    // A coding that does not end in chunked leaves the body's end unknown, and what follows would be taken
    // for the next request.
    if (parser_->get().count(http::field::transfer_encoding) > 0 && !parser_->chunked()) return Refuse();
    if (parser_->is_done()) return Respond();
    bodyBegan_ = Clock::now();
    bodyBytes_ = 0;
    const HttpRequest& request = parser_->get();
    if (request.version() == 11 && boost::beast::iequals(request[http::field::expect], "100-continue"))
        return Continue();
    ReadBody();
}

/// A client that asks leave to send its body is given it; one whose body is too large has been refused
/// without it.
void Connection::Continue() {
    if (!ReadingBody()) return Close();
    Until(bodyBegan_ + venue_.limits.body);
    boost::asio::async_write(stream_, boost::asio::buffer(kContinue),
                             [self = shared_from_this()](error_code error, std::size_t) {
                                 self->Disarm();
                                 if (error) return self->Unread(error);
                                 self->ReadBody();
                             });
}

/// Each byte that comes earns the body the time that it takes at the least rate.
Connection::Clock::duration Connection::Earned() const {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        static_cast<double>(bodyBytes_) / static_cast<double>(venue_.limits.bodyBytesPerSecond)));
}

bool Connection::ReadingBody() {
    return venue_.table.SetStage(id_, Stage::kReadingBody, bodyBegan_ + venue_.limits.slow + Earned());
}

void Connection::ReadBody() {
    if (!ReadingBody()) return Close();
    Until(bodyBegan_ + venue_.limits.body + Earned());
    http::async_read_some(stream_, buffer_, *parser_,
                          [self = shared_from_this()](error_code error, std::size_t count) {
                              self->Disarm();
                              if (error) return self->Unread(error);
                              self->bodyBytes_ += count;
                              if (!self->parser_->is_done()) return self->ReadBody();
                              self->Respond();
                          });
}

/// A body too large to be kept is refused by the backend at once, and one that cannot be held now as
/// busy. Whatever else went wrong, a time that ran out too, is a bad request.
void Connection::Unread(error_code error) {
    if (error == http::error::body_limit) {
        parser_->get().body().oversized = true;
        return Respond();
    }
    Refuse(error == CappedBody::kNoRoom ? http::status::service_unavailable : http::status::bad_request);
}

void Connection::Until(Clock::time_point when) {
    stream_.expires_never();
    deadline_.expires_at(when);
    deadline_.async_wait([self = shared_from_this(), armed = ++deadlines_](error_code cancelled) {
        if (!cancelled && armed == self->deadlines_) self->stream_.cancel();
    });
}

void Connection::Disarm() {
    ++deadlines_;
    deadline_.cancel();
}

bool Connection::HoldBody(std::size_t bytes) {
    std::vector<std::shared_ptr<Connection>> givenUp;
    const bool held = venue_.table.Hold(id_, bytes, givenUp);
    for (const auto& connection : givenUp) connection->Drop();
    return held;
}

void Connection::Respond() {
    switch (venue_.table.ToBackend(id_, shared_from_this(), pipelined_ > kFewPipelined)) {
        case ConnectionTable::Turn::kHandOver: return Hand();
        case ConnectionTable::Turn::kAtDoor: atDoor_.emplace(stream_.get_executor()); return;
        case ConnectionTable::Turn::kGivenUp: return Close();
    }
}

void Connection::Hand() try {
    atDoor_.reset();
    // The context keeps running while an answer is on its way, even when the server is stopping. The
    // connection and that hold on its context go with the answer: a backend thread lets go of the reply
    // only after it has called it, by when the server may have stopped and freed both.
    venue_.respond(parser_->get(), arrival_, {address_, stream_.socket().native_handle()},
                   [self = shared_from_this(),
                    work = boost::asio::make_work_guard(stream_.get_executor())](HttpAnswer answer) mutable {
                       const Executor executor = work.get_executor();
                       boost::asio::dispatch(executor, [self = std::move(self), work = std::move(work),
                                                        answer = std::move(answer)]() mutable {
                           self->Answered(std::move(answer));
                       });
                   });
} catch (const std::exception& trouble) {
    Fail(trouble);
}

bool Connection::LetNextIn(Stage writing) {
    const ConnectionTable::FromBackendTurn turn = venue_.table.FromBackend(id_, writing);
    if (turn.next) turn.next->Wake();
    return turn.last;
}

void Connection::Answered(HttpAnswer answer) try {
    // A client may take a large file as slowly as it likes, but not while it keeps others out.
    const bool last =
        LetNextIn(std::holds_alternative<FileAnswer>(answer) ? Stage::kTakingFile : Stage::kWriting);
    // An answer may end its connection itself, as one to a client that has sent too much does.
    const bool ends = std::visit(
        [](const auto& message) { return boost::beast::iequals(message[http::field::connection], "close"); },
        answer);
    const bool keepAlive =
        !last && !ends && parser_->is_done() && parser_->get().keep_alive() && !venue_.stopping;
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
    LetNextIn(Stage::kEnding);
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
            if (error) return self->Close();
            // One that was given up while it wrote ends after this answer.
            if (!keepAlive || !self->venue_.table.Answered(self->id_)) return self->Linger();
            self->WaitForRequest();
        });
}

/// Unless the connection is already closed, as one is when its client is too slow to take an answer.
void Connection::Refuse(http::status status) {
    if (!stream_.socket().is_open()) return;
    // A newcomer that is turned away holds no place in the table.
    if (!turnedAway_ && !venue_.table.SetStage(id_, Stage::kEnding)) return Close();
    auto answer = std::make_shared<TextAnswer>(status, 11);
    if (status == http::status::service_unavailable)
        answer->set(http::field::retry_after, kRetryAfterSeconds);
    Write(std::move(answer), false);
}

/// One that was given up while it wrote lingers too: the table no longer counts it, but bounds how many
/// do so at once, and its client may have sent its next request, which a close would answer with a reset.
void Connection::Linger() {
    if (venue_.stopping) return Close();
    // One given up for a newcomer lingers, like one turned away, only as long as its client takes to send
    // what it had piped after the last answer, since it counts among those leaving the table and so keeps
    // the next one given up, a stranger's, from making room.
    const bool givenUp = !turnedAway_ && !venue_.table.SetStage(id_, Stage::kEnding);
    error_code ignored;
    stream_.socket().shutdown(Socket::shutdown_send, ignored);
    stream_.expires_after(turnedAway_ || givenUp ? kTurnedAwayLinger : venue_.limits.idle);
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
    venue_.table.Leave(id_);
    atDoor_.reset();
    grace_.cancel();
    error_code ignored;
    stream_.socket().shutdown(Socket::shutdown_both, ignored);
    stream_.close();
}

}  // namespace server
