// Input: a file, which is read as an old record, as a table in both forms and as a bundle.

#include <numeric>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "fuzzer.h"
#include "vintrel/bundles/asset_bundle.h"
#include "vintrel/storage/binary_object.h"
#include "vintrel/storage/stored_forms.h"
#include "vintrel/tables/xml_data_base.h"

namespace {

template <typename Refusal>
void Allowing(const auto& read) try {
    read();
} catch (const Refusal&) {
}

/// Mends the checksum of every block that looks like a tar header, so that changed ones are read too.
std::string WithChecksums(std::string archive) {
    constexpr std::size_t kBlock = 512;
    constexpr std::size_t kChecksumAt = 148;
    constexpr std::size_t kMagicAt = 257;
    for (std::size_t at = 0; at + kBlock <= archive.size(); at += kBlock) {
        if (archive[at + kMagicAt] != 'u') continue;
        archive.replace(at + kChecksumAt, 8, 8, ' ');
        const auto* block = reinterpret_cast<const unsigned char*>(&archive[at]);
        archive.replace(at + kChecksumAt, 6,
                        fmt::format("{:06o}", std::accumulate(block, block + kBlock, 0)));
    }
    return archive;
}

}  // namespace

void fuzz::Try(std::string_view input) {
    using namespace vintrel;
    Allowing<BinaryObjectError>([&] { ReadOldRecord(input); });
    Allowing<TableError>([&] { XmlDataBase().LoadDataWithSerialize("table", input, "id"); });
    Allowing<TableError>([&] { XmlDataBase().LoadDataWithSerialize("table", SerializeTable(input), "id"); });
    Allowing<TableError>([&] { XmlDataBase().LoadDataWithXML("table", input, "id"); });
    Allowing<BundleError>([&] {
        const AssetBundle bundle(WithChecksums(std::string(input)));
        for (const std::string& name : bundle.GetAllAssetNames())
            Check(bundle.LoadAsset(name) != nullptr, "a listed asset is missing");
    });
}
