#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "vintrel/net/transfer.h"

namespace vintrel {

/// Sends uploads one at a time, so that an older save never overtakes a newer one.
class UploadQueue {
public:
    struct Upload {
        std::string address;
        engine::Form form;
        /// The account it is for and the fields it sets, which tell when a newer upload covers it.
        std::string token;
        std::set<std::string> fields;
        /// Empty when nobody waits for the answer.
        TransferHandler onEnd;
    };

    explicit UploadQueue(Runtime& runtime) : runtime_(runtime) {}

    void Add(Upload upload);
    /// Blocks until everything is sent or `limit` has passed. No result is delivered.
    void Finish(std::chrono::milliseconds limit);

private:
    void SendNext();

    Runtime& runtime_;
    std::deque<Upload> waiting_;
    bool sending_ = false;
    std::weak_ptr<const engine::WebRequest> inFlight_;
};

}  // namespace vintrel
