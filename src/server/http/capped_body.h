#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional/optional.hpp>

#include "server/backend.h"

namespace server {

/// A request body that is kept only while the server may hold its bytes beside all other bodies. The
/// parser's bound of the largest request stops a larger one before it comes.
struct CappedBody {
    /// The error of a body that may not be held now.
    static constexpr auto kNoRoom = boost::beast::http::error::buffer_overflow;

    struct value_type {
        std::string text;
        /// Above the largest request, which the backend refuses unread.
        bool oversized = false;
        /// Asks to hold so many more bytes, and is false when they may not be held. None holds any.
        std::function<bool(std::size_t)> hold = [](std::size_t) { return true; };
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& error) {
            error = {};
            if (length && !Reserve(*length)) error = kNoRoom;
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, boost::beast::error_code& error) {
            error = {};
            std::size_t count = 0;
            for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
                // Room grows as a string's would, but within the largest request.
                const std::size_t needed = body_.text.size() + buffer.size();
                if (needed > body_.text.capacity() &&
                    !Reserve(std::min(std::max(needed, 2 * body_.text.capacity()), kMaxRequestBytes))) {
                    error = kNoRoom;
                    return count;
                }
                body_.text.append(static_cast<const char*>(buffer.data()), buffer.size());
                count += buffer.size();
            }
            return count;
        }

        void finish(boost::beast::error_code& error) { error = {}; }

    private:
        bool Reserve(std::size_t bytes) {
            if (bytes <= body_.text.capacity()) return true;
            if (!body_.hold(bytes - body_.text.capacity())) return false;
            body_.text.reserve(bytes);
            return true;
        }

        value_type& body_;
    };
};

}  // namespace server
