// Input: a JSON list of requests [player, seconds later, action, fields], which are signed and sent to a
// new backend with two accounts. Any other input is posted as it is, and once more with a signature.

#include <array>

#include <nlohmann/json.hpp>

#include "fuzzer.h"
#include "protocol/action_names.h"
#include "protocol/json_text.h"
#include "protocol/receipt.h"
#include "server/backend.h"

namespace {

using nlohmann::json;

constexpr char kHashKey[] = "key";

class Session {
public:
    Session() {
        for (std::string& token : tokens_)
            token = Send({{"action", protocol::action::kUserRegister}}).at("token");
    }

    json Post(std::string_view body) {
        const json answer = json::parse(backend_.Handle(body));
        fuzz::Check(answer.at("result").is_boolean(), "the answer has no result");
        return answer.at("payload");
    }

    json Send(protocol::Form form, std::size_t player = 0) {
        form.emplace("token", tokens_[player % tokens_.size()]);
        return Post(protocol::EncodeForm(protocol::Signed(std::move(form), kHashKey)));
    }

    void Perform(json request) {
        if (!request.is_array() || !request[2].is_string()) return;
        if (request[1].is_number_unsigned())
            now_ += std::chrono::seconds(request[1].get<unsigned>() % 1'000'000);
        json& fields = request[3];
        if (fields.contains("google_signature") && fields["google_payload"].is_string())
            fields["google_signature"] =
                protocol::ReceiptSignature(fields["google_payload"].get<std::string>(), kHashKey);
        Send({{"action", request[2]}, {"payload", protocol::WriteJson(fields)}}, request[0] == 0 ? 0 : 1);
    }

private:
    std::chrono::system_clock::time_point now_{std::chrono::seconds(1'800'000'000)};
    std::array<std::string, 2> tokens_;
    server::Backend backend_{{
        .database = ":memory:",
        .hashKey = kHashKey,
        .offers = {{.id = "survey", .prize = 20}},
        .bundles = {{.key = "cards"}},
        .clock = [this] { return now_; },
        // With no disk to fail, any trouble is the request's doing.
        .reportTrouble = [](const std::string& trouble) { fuzz::Check(false, trouble); },
    }};
};

}  // namespace

void fuzz::Try(std::string_view input) {
    Session session;
    if (const json requests = protocol::ParseJson(input); requests.is_array()) {
        for (const json& request : requests) session.Perform(request);
        return;
    }
    session.Post(input);
    if (auto form = protocol::DecodeForm(input)) session.Send(std::move(*form));
}
