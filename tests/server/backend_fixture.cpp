#include "backend_fixture.h"

#include <fstream>
#include <sstream>

#include "protocol/digest.h"

namespace server {

std::string RequestBody(const std::string& token, const std::string& action, const json& fields) {
    protocol::Form form{{"action", action}, {"token", token}, {"version", "7"}, {"type", "google"}};
    if (!fields.is_null()) form["payload"] = fields.dump();
    return protocol::EncodeForm(protocol::Signed(form, kHashKey));
}

std::string Outcome(const std::string& answer) {
    const json envelope = json::parse(answer);
    return envelope.at("result") ? "ok" : envelope.at("payload").at("err_code");
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8))) {
    std::filesystem::create_directory(path);
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::remove_all(path);
}

BackendTest::BackendTest()
    : options{.database = ":memory:", .hashKey = kHashKey, .clock = [this] { return now; }} {
    options.reportTrouble = [](const std::string& trouble) { ADD_FAILURE() << trouble; };
    Restart();
    ann = Register();
    bob = Register();
}

void BackendTest::Restart() {
    backend.emplace(options);
}

Player BackendTest::Register() {
    const json answer = Call({}, "user_register");
    return {answer.at("token"), answer.at("uid").dump()};
}

json BackendTest::Call(const Player& player, const std::string& action, const json& fields) {
    const json answer = json::parse(backend->Handle(RequestBody(player.token, action, fields)));
    EXPECT_EQ(answer.at("result"), true) << action << ": " << answer;
    return answer.at("payload");
}

std::string BackendTest::Try(const Player& player, const std::string& action, const json& fields) {
    return Outcome(backend->Handle(RequestBody(player.token, action, fields)));
}

void BackendTest::Upload(const Player& player, json fields) {
    fields.emplace("data", "{}");
    Call(player, "user_update", fields);
}

}  // namespace server
