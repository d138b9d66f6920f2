/*
 * Hands addresses to the display, text to the clipboard and pictures to a folder of the game's
 * data, and tells the player the outcome in a message panel. OpenOutside() speaks up only when
 * something went wrong, while the other two functions end in a message every time. Both of those
 * replace what the clipboard held.
 */
#include "host/services/outside.h"

#include <fmt/core.h>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "host/panels/message_panel.h"

namespace host {
namespace {

namespace fs = std::filesystem;

void Tell(Desk& desk, const char* titleKey, const char* icon, const char* textKey, std::string detail = "") {
    desk.panels.Show<MessagePanel>(
        desk.words, Message{desk.words.Get(titleKey), icon, desk.words.Get(textKey), std::move(detail)});
}

std::optional<fs::path> KeepPicture(const fs::path& dataFolder, const fs::path& picture) {
    const auto bytes = engine::ReadFile(picture);
    const fs::path kept = engine::UnusedPath(dataFolder / "shared" / "pomquill.png");
    // The read is checked first, so an unreadable picture leaves no empty file behind.
    if (!bytes || !engine::WriteFile(kept, *bytes)) return std::nullopt;
    // Made absolute because the player is shown this path and has to find the file from another
    // program.
    return fs::absolute(kept);
}

}  // namespace

void OpenOutside(Desk& desk, const std::string& address) {
    // "market:" followed by anything gives the configured store page; other addresses pass
    // unchanged.
    const std::string& target = address.starts_with("market:") ? desk.config.storeAddress : address;
    if (target.empty()) {
        desk.engine.GetLog().Warning(desk.words.Get("Address.NoStore"));
        Tell(desk, "Address.Title", "icon_store", "Address.NoStore");
    } else if (!desk.engine.GetDisplay().OpenAddress(target)) {
        Tell(desk, "Address.Title", "icon_information", "Address.Failed", target);
    }
}

void ContactSupport(Desk& desk, const std::string& name, const std::string& coins,
                    const std::string& diamonds) {
    const Words& words = desk.words;
    const std::string details = fmt::format("{} · {} · {}", name, words.Get("Support.Coins", coins),
                                            words.Get("Support.Diamonds", diamonds));
    // Copied before the address is tried, so the player has the details whichever message follows.
    desk.engine.GetDisplay().SetClipboard(details);

    const std::string& address = desk.config.supportAddress;
    if (address.empty()) {
        Tell(desk, "Support.Title", "icon_support", "Support.NoAddress", details);
    } else if (desk.engine.GetDisplay().OpenAddress(address)) {
        Tell(desk, "Support.Title", "icon_support", "Support.Opened", details);
    } else {
        // The message shows the address that would not open, as the details are already on the
        // clipboard.
        Tell(desk, "Support.Title", "icon_support", "Address.Failed", address);
    }
}

void ShareOutside(Desk& desk, const std::string& title, const std::string& text,
                  const std::string& picturePath) {
    // Without a title the text stands alone, with no blank line before it.
    desk.engine.GetDisplay().SetClipboard(title.empty() ? text : title + "\n" + text);
    if (picturePath.empty()) {
        Tell(desk, "Share.Title", "icon_friends", "Share.Copied");
    } else if (const auto kept = KeepPicture(desk.engine.GetFolders().data, picturePath)) {
        Tell(desk, "Share.Title", "icon_friends", "Share.Saved", kept->string());
    } else {
        Tell(desk, "Share.Title", "icon_friends", "Share.NotSaved");
    }
}

}  // namespace host
