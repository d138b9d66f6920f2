#include <string>
#include <vector>

#include <fmt/core.h>

#include "pack/packer.h"
#include "pack/sheet.h"

namespace {

constexpr const char* kUsage = R"(Usage:
  pomquill-pack CONTENT OUTPUT STATE.json
      Brings the packaged resources in OUTPUT up to date.
  pomquill-pack CONTENT --sheet SET SHEET.png [PREFIX]
      Draws the sprites of a set, or those whose names start with PREFIX, on one picture.
)";

int Run(const std::vector<std::string>& arguments) {
    const std::size_t count = arguments.size();
    const bool wantsSheet = count > 1 && arguments[1] == "--sheet";
    if (wantsSheet && (count == 4 || count == 5)) {
        pack::WriteSheet(arguments[0], arguments[2], count == 5 ? arguments[4] : "", arguments[3]);
    } else if (!wantsSheet && count == 3) {
        pack::Pack(arguments[0], arguments[1], arguments[2]);
    } else {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "pomquill-pack: {}\n", error.what());
        return 1;
    }
}
