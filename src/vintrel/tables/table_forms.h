#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The two forms in which a table is packaged. Both are read into a JSON array of row objects.
namespace vintrel {

/// Says why a table cannot be loaded, or what a lookup did not find.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxTableBytes = std::size_t{4} << 20U;

/// One root element with a child element for each row, whose attributes are its columns.
nlohmann::json parseXMLToJson(std::string_view xml);

/// A binary object whose text "jsonString" holds the rows, as an array or as an object's members.
nlohmann::json ReadSerializedTable(std::string_view bytes);
/// The matching writer.
std::string SerializeTable(std::string_view jsonString);

}  // namespace vintrel
