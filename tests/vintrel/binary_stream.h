#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vintrel::testing {

/// Spells out an [MS-NRBF] stream whose root is object 1.
class BinaryStream {
public:
    BinaryStream() { Bytes({0}).Int(1).Int(-1).Int(1).Int(0); }

    BinaryStream& Bytes(std::initializer_list<int> bytes) {
        for (const int byte : bytes) bytes_ += static_cast<char>(byte);
        return *this;
    }

    BinaryStream& Int(int value) { return Bytes({value, value >> 8, value >> 16, value >> 24}); }

    BinaryStream& Text(std::string_view text) {
        int length = static_cast<int>(text.size());
        for (; length >= 0x80; length >>= 7) Bytes({length | 0x80});
        Bytes({length});
        bytes_ += text;
        return *this;
    }

    BinaryStream& String(int id, std::string_view text) { return Bytes({6}).Int(id).Text(text); }
    BinaryStream& Reference(int id) { return Bytes({9}).Int(id); }

    /// The head of a class record; `types` are the members' kinds and then their details.
    BinaryStream& Class(int id, std::initializer_list<std::string_view> members,
                        std::initializer_list<int> types) {
        Bytes({12}).Int(1000 + id).Text("Library");
        Bytes({5}).Int(id).Text("Record").Int(static_cast<int>(members.size()));
        for (const std::string_view member : members) Text(member);
        return Bytes(types).Int(1000 + id);
    }

    std::string End() { return Bytes({11}).bytes_; }

private:
    std::string bytes_;
};

/// An old record file with the token "old-token", no platform id and game data version 3.
inline std::string OldRecordFile(std::string_view gameData) {
    return BinaryStream()
        .Class(1, {"gameToken", "gameID", "gameData", "gameDataVersion", "timeCounters", "gameRate"},
               {1, 1, 1, 0, 1, 0, 8, 1})
        .String(2, "old-token")
        .Bytes({10})
        .String(3, gameData)
        .Int(3)
        .String(4, R"({"signin_next":"-8584016069454775808"})")
        .Bytes({1})
        .End();
}

}  // namespace vintrel::testing
