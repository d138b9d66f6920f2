#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/capped_body.h"
#include "server/http/connection_table.h"
#include "server/server.h"

namespace server {

/// Each connection belongs to one context, which one thread runs. A concrete executor rather than a
/// type-erased one spares every operation a copy of a shared one.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;
using HttpRequest = boost::beast::http::request<CappedBody>;
using TextAnswer = boost::beast::http::response<boost::beast::http::string_body>;
using FileAnswer = boost::beast::http::response<boost::beast::http::file_body>;
using HttpAnswer = std::variant<TextAnswer, FileAnswer>;
/// Takes the answer to a request once, from any thread.
using Reply = std::function<void(HttpAnswer)>;

/// The limits, with the number of connections of all made from the process's limit of open files unless
/// they give one.
Limits Sized(Limits limits);

/// The client of a request, as its connection knows it.
struct Peer {
    /// What the bounds of one address count.
    const std::string& address;
    /// The connection's, which stays open until the request has been answered.
    int socket = -1;
};

/// What all connections of one server share.
struct Venue {
    Venue(const Limits& given,
          std::function<void(const HttpRequest&, std::uint64_t, const Peer&, Reply)> respond,
          std::function<void(const std::string&)> reportTrouble)
        : limits(Sized(given)),
          table(limits.connectionsPerAddress, limits.connections, limits.bodyBytes,
                limits.requestsPerAddress),
          respond(std::move(respond)),
          reportTrouble(std::move(reportTrouble)) {}

    const Limits limits;
    ConnectionTable table;
    /// Hands on a whole request, with the number of its arrival among all requests, to be answered later
    /// or at once. The request is kept until it is answered; the thread that serves it never waits.
    const std::function<void(const HttpRequest&, std::uint64_t, const Peer&, Reply)> respond;
    const std::function<void(const std::string&)> reportTrouble;
    std::atomic<bool> stopping = false;
    std::atomic<std::uint64_t> arrivals = 0;
    /// Newcomers being told that the server is full.
    std::atomic<int> turningAway = 0;
};

class Connection;

/// The requests of one context's connections that came before the answers to a few before them, each
/// read only once the context has served what else was ready: a client that sends many at once then
/// takes no other's turn. Used on the context's thread alone.
class Later {
public:
    explicit Later(Executor executor) : executor_(std::move(executor)) {}
    void Add(std::shared_ptr<Connection> connection);

private:
    void Next();

    const Executor executor_;
    std::deque<std::shared_ptr<Connection>> waiting_;
    bool posted_ = false;
};

/// One client's connection, reading requests in whole buffers and answering them one after another for
/// as long as it keeps the connection and its bounds. Everything runs on the thread of its context.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// `address` is the client's, which the bounds of one address count.
    Connection(Socket socket, std::string address, Venue& venue, Later& later);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Each posts itself to the connection's thread.
    void Start();
    /// Refuses a request that is half read, and ends once the one being answered is written, or its grace
    /// has run out.
    void Stop();
    /// Closes at once, for the table that gave it up.
    void Drop();
    /// Hands the request that waited at the door to the backend.
    void Wake();
    /// Reads the request that waited for its turn in `Later`.
    void Resume();

private:
    using Clock = std::chrono::steady_clock;

    void Enter();
    /// Tells a newcomer that the table refused to come back later, unless too many are being told so.
    void TurnAway();
    void Halt();
    void WaitForRequest();
    void ReadHead();
    /// False when what has arrived was faulty, and has been refused.
    bool ParseArrived();
    void HeadArrived();
    void Continue();
    Clock::duration Earned() const;
    /// Tells the table how far the body has come; false when the connection was given up.
    bool ReadingBody();
    void ReadBody();
    /// Refuses a request that could not be read, as the error says.
    void Unread(boost::beast::error_code error);
    /// Stops what the connection waits for at `when`, with the connection left open to answer.
    void Until(Clock::time_point when);
    void Disarm();
    /// Holds more of the body being read, giving up others that hold more; false when it may not.
    bool HoldBody(std::size_t bytes);
    void Respond();
    /// Hands the request to the backend, which answers it.
    void Hand();
    /// Its request has been answered, or failed: the next at the door of its address may come in, while
    /// this one goes on to `writing`. True when this answer is to be its last.
    bool LetNextIn(ConnectionTable::Stage writing);
    void Answered(HttpAnswer answer);
    void Fail(const std::exception& trouble);
    template <class Message>
    void Write(std::shared_ptr<Message> message, bool keepAlive);
    template <class Message, class Serializer>
    void WriteSome(std::shared_ptr<Message> message, std::shared_ptr<Serializer> serializer, bool keepAlive);
    void Refuse(boost::beast::http::status status = boost::beast::http::status::bad_request);
    /// Ends the connection once the client has no more to send, so that it reads its answer before the
    /// close rather than a reset.
    void Linger();
    void Discard();
    /// Closes when the answer being written has not ended within the stop's grace.
    void CloseAfterGrace();
    /// Leaves the table, and goes no further.
    void Close();
    /// Runs a step on the connection's thread, keeping the connection alive until it is done.
    void Post(void (Connection::*step)());

    Venue& venue_;
    Later& later_;
    const std::string address_;
    boost::beast::basic_stream<boost::asio::ip::tcp, Executor> stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<CappedBody>> parser_;
    std::uint64_t id_ = 0;
    std::uint64_t arrival_ = 0;
    Clock::time_point began_;
    Clock::time_point bodyBegan_;
    std::size_t bodyBytes_ = 0;
    /// No answer is written for longer, however steadily its client takes it.
    Clock::time_point answerEnds_;
    boost::asio::steady_timer grace_;
    /// The time of a head or a body, which ends what waits for it; only its latest setting counts.
    boost::asio::steady_timer deadline_;
    std::uint64_t deadlines_ = 0;
    bool writing_ = false;
    bool graceBegun_ = false;
    bool turnedAway_ = false;
    /// While the request waits at the door, on which no step of the connection waits, its context keeps
    /// running so that the request can be handed over, or refused at a stop.
    std::optional<boost::asio::executor_work_guard<Executor>> atDoor_;
    /// Requests in a row whose first bytes had come before the answer to the one before them.
    int pipelined_ = 0;
    /// Since the last head; only one empty line is passed over before a request.
    bool emptyLinePassed_ = false;
};

}  // namespace server
