#pragma once

#include <cstdint>
#include <string>

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional/optional.hpp>

#include "server/backend.h"

namespace server {

/// A request body that keeps no more than one byte above the largest request: an oversized form is
/// still read to its end, so that its sender hears the backend refuse it, but is never held whole.
struct CappedBody {
    using value_type = std::string;
    static constexpr std::size_t kKeptBytes = kMaxRequestBytes + 1;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& error) {
            if (length) body_.reserve(std::min<std::uint64_t>(*length, kKeptBytes));
            error = {};
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, boost::beast::error_code& error) {
            std::size_t count = 0;
            for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
                const auto* bytes = static_cast<const char*>(buffer.data());
                body_.append(bytes, std::min(buffer.size(), kKeptBytes - body_.size()));
                count += buffer.size();
            }
            error = {};
            return count;
        }

        void finish(boost::beast::error_code& error) { error = {}; }

    private:
        value_type& body_;
    };
};

}  // namespace server
