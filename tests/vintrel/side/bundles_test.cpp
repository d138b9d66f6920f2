/*
 * Follows asset bundles from the backend's list through download and disk cache into memory. The
 * helpers build on each other in a fixed order: List sets what a Gateway offers, NeedsUpdate
 * fetches that list, StartDownload gets the files, and Load brings one bundle into memory.
 * Progress goes to the "other" entry of device.heard, apart from "ok" and "failed". One test runs
 * a real server and the others scripted gateways, except the last, which feeds bytes straight to
 * AssetBundle.
 */
#include <gmock/gmock.h>

#include "archive.h"
#include "device.h"
#include "engine/net/web.h"
#include "engine/storage/files.h"
#include "gateway.h"
#include "server/server.h"

namespace vintrel::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

bool NeedsUpdate(Device& device) {
    device->CheckAssetBundleNeedDownloadOrUpdate(device.Inbox(), "ok", "failed");
    return device.Take<bool>();
}

// Needs a NeedsUpdate before it: without a fetched list it fails with -600, as it does while
// another download runs.
void StartDownload(Device& device) {
    device->LoadAssetBundleToDisk(device.Inbox(), "ok", "failed", "other");
}

/// Takes the progress told so far, which never goes back.
std::vector<float> TakeProgress(Device& device) {
    std::vector<float> told;
    // The exchange empties the list, so the next call sees only what was told since.
    for (const std::any& value : std::exchange(device.heard["other"], {}))
        told.push_back(std::any_cast<float>(value));
    EXPECT_TRUE(std::ranges::is_sorted(told));
    return told;
}

void Update(Device& device) {
    ASSERT_TRUE(NeedsUpdate(device));
    StartDownload(device);
    device.Take();
    const std::vector<float> told = TakeProgress(device);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 1);
}

using HeldRequests = std::shared_ptr<std::vector<std::shared_ptr<engine::WebRequest>>>;

/// Holds every later web request of the device, to be answered by hand.
HeldRequests HoldRequests(Device& device) {
    // The requests are kept unfinished, so the download waits until the test sets their fields.
    // Call this after NeedsUpdate, or the request for the list is held too and gets no answer.
    auto held = std::make_shared<HeldRequests::element_type>();
    device.engine->GetWeb().Divert([held](const std::shared_ptr<engine::WebRequest>& request,
                                          const std::string&, const engine::Form*,
                                          const engine::WebLimits&) { held->push_back(request); });
    return held;
}

void Deliver(engine::WebRequest& request, std::string body) {
    request = {.done = true, .progress = 1, .status = 200, .body = std::move(body)};
}

AssetBundlePtr Load(Device& device, const std::string& key) {
    // The unknown key goes first to show that it does not stop the other from loading.
    device->LoadAssetBundleToMemory({"unknown", key}, device.Inbox(), "ok", "");
    device.Take();
    return device->GetAssetBundleFromMemory(key);
}

std::vector<fs::path> CachedFiles(Device& device) {
    // If the folder does not exist yet, the iterator equals the end one and the result is empty.
    std::error_code ignored;
    return {fs::directory_iterator(device.engine->GetFolders().cache / "bundles", ignored), {}};
}

/// Lists each address under its own name as the key.
void List(Gateway& gateway, const std::vector<std::pair<std::string, std::int64_t>>& bundles) {
    std::string rows;
    for (const auto& [url, version] : bundles) {
        // Field 2 is the comma, written before each row but the first; doubled braces stand for
        // literal ones.
        rows += fmt::format(R"({2}{{"key":"{0}","url":"{0}","version":{1}}})", url, version,
                            rows.empty() ? "" : ",");
    }
    gateway.Answer("game_content", R"({"result":true,"payload":{"data":[)" + rows + "]}}");
}

TEST(Bundles, ComeFromTheRealServerAndLoadAfterARestartWithoutIt) {
    const engine::TemporaryFolder folder;
    const std::string large(8 << 20, 'x');
    // The directory does not show up as an asset, and a leading ./ is dropped from a name, while
    // ../up is kept as written.
    ASSERT_TRUE(engine::WriteFile(
        folder.Path() / "files/cards.tar",
        Archive(Member("./art/", "", '5') + Member("./art/back", large) + Member("../up", "hi"))));
    // Lies beside the served folder, so the request below, which climbs out with an encoded ../,
    // must get 404.
    ASSERT_TRUE(engine::WriteFile(folder.Path() / "private", "secret"));
    server::Options options = BackendOptions();
    options.bundles = {{"../cards", "/bundles/cards.tar", 3}};
    options.bundleFolder = folder.Path() / "files";
    std::optional<server::Server> server(options);
    Device device(server->Url());
    EXPECT_FALSE(device->HasAnyAssetBundle());
    Update(device);
    EXPECT_FALSE(NeedsUpdate(device));

    const auto escape = device.engine->GetWeb().Get(server->Url() + "bundles/%2e%2e%2fprivate");
    ASSERT_TRUE(device.RunUntil([&] { return escape->done; }));
    EXPECT_EQ(escape->status, 404);

    // With the server gone, the bundle has to come from disk.
    server.reset();
    device.Restart();
    EXPECT_TRUE(device->HasAnyAssetBundle());
    EXPECT_THAT(device->GetAssetBundleKeys(), ElementsAre("../cards"));
    const AssetBundlePtr cards = Load(device, "../cards");
    ASSERT_TRUE(cards);
    EXPECT_THAT(cards->GetAllAssetNames(), ElementsAre("../up", "art/back"));
    const AssetBundle::Asset back = cards->LoadAsset("art/back");
    EXPECT_TRUE(*back == large);
    EXPECT_EQ(CachedFiles(device).size(), 1U);

    // The handle taken above stays usable after the unloading, but its text is emptied.
    device->UnloadAssetBundleFromMemory({"../cards"}, true);
    EXPECT_TRUE(back->empty());
    EXPECT_FALSE(device->GetAssetBundleFromMemory("../cards"));
    device->ClearAssetBundle();
    device.Restart();
    EXPECT_TRUE(CachedFiles(device).empty() && device->GetAssetBundleKeys().empty() &&
                !device->HasAnyAssetBundle());
}

TEST(Bundles, ADownloadTellsItsProgressAsItGoes) {
    Gateway gateway;
    Device device(gateway.Url());
    List(gateway, {{"/a", 1}, {"/b", 1}});
    ASSERT_TRUE(NeedsUpdate(device));
    const HeldRequests held = HoldRequests(device);
    StartDownload(device);
    for (std::size_t bundle = 0; bundle < 2; ++bundle) {
        ASSERT_TRUE(device.RunUntil([&] { return held->size() > bundle; }));
        held->at(bundle)->progress = 0.5F;
        ASSERT_TRUE(device.RunUntil([&] { return !device.heard["other"].empty(); }));
        // Each of the two bundles counts for half: halfway through the first the total is 0.25,
        // halfway through the second 0.5 + 0.25 = 0.75.
        EXPECT_EQ(TakeProgress(device).back(), 0.25F + 0.5F * static_cast<float>(bundle));
        Deliver(*held->at(bundle), Archive(""));
    }
    device.Take();
    EXPECT_EQ(TakeProgress(device).back(), 1);
}

TEST(Bundles, EachBackendKeepsItsOwnList) {
    Gateway first;
    Gateway second;
    first.Answer("/a", Archive(Member("text", "first")));
    second.Answer("/b", Archive(Member("text", "second")));
    List(first, {{"/a", 1}});
    List(second, {{"/b", 1}});
    Device device;
    const auto use = [&](const Gateway& backend) {
        device.setup.baseAddress = device.setup.backendName = backend.Url();
        device.Restart();
    };
    use(first);
    Update(device);
    use(second);
    EXPECT_FALSE(device->HasAnyAssetBundle());
    Update(device);
    EXPECT_THAT(device->GetAssetBundleKeys(), ElementsAre("/b"));
    // Clears the second backend's bundles alone: the first one's are still on disk, and /a is not
    // fetched again.
    device->ClearAssetBundle();

    use(first);
    EXPECT_TRUE(device->HasAnyAssetBundle());
    EXPECT_THAT(device->GetAssetBundleKeys(), ElementsAre("/a"));
    EXPECT_EQ(*Load(device, "/a")->LoadAsset("text"), "first");
    EXPECT_EQ(first.Seen("/a").size(), 1U);

    // Written without its last slash, it is the same backend.
    device.setup.backendName.pop_back();
    device.Restart();
    EXPECT_THAT(device->GetAssetBundleKeys(), ElementsAre("/a"));
    EXPECT_EQ(*Load(device, "/a")->LoadAsset("text"), "first");
    EXPECT_EQ(first.Seen("/a").size(), 1U);
}

TEST(Bundles, OnlyWhatIsNewOrDamagedIsDownloadedAgain) {
    // A version may be a time in milliseconds.
    constexpr std::int64_t kStamp = 1'800'000'000'000;
    Gateway gateway;
    Device device(gateway.Url());
    EXPECT_FALSE(NeedsUpdate(device));
    gateway.Answer("/a", Archive(Member("text", "first")));
    gateway.Answer("/b", Archive(""));
    List(gateway, {{"/a", kStamp}});
    Update(device);
    List(gateway, {{"/a", kStamp}, {"/b", 1}});
    Update(device);
    // The list changed, but /a kept its version, so it was not fetched again.
    EXPECT_EQ(gateway.Seen("/a").size(), 1U);

    gateway.Answer("/a", Archive(Member("text", "second")));
    List(gateway, {{"/a", kStamp + 1}, {"/b", 1}});
    Update(device);
    // Two files, not three: the older version of /a is gone.
    EXPECT_EQ(CachedFiles(device).size(), 2U);
    // Cutting each file to 100 bytes damages it, and Load then downloads /a by itself. The first
    // version, the second and this repair make 3 requests.
    for (const fs::path& file : CachedFiles(device)) fs::resize_file(file, 100);
    EXPECT_EQ(*Load(device, "/a")->LoadAsset("text"), "second");
    EXPECT_EQ(gateway.Seen("/a").size(), 3U);
}

TEST(Bundles, ARunFailsAfterFourTriesAndStoresNothing) {
    Gateway gateway;
    Device device(gateway.Url());
    StartDownload(device);
    EXPECT_EQ(device.Take<int>("failed"), -600);

    const fs::path local = device.engine->GetFolders().data / "local.tar";
    ASSERT_TRUE(engine::WriteFile(local, Archive("")));
    gateway.Answer("/good", Archive(""));
    // This archive lacks its two end blocks. The file address below fails although the archive
    // behind it is whole.
    gateway.Answer("/cut", Member("text", "no end"));
    for (const std::string& url :
         {std::string("/missing"), std::string("/cut"), "file://" + local.string()}) {
        List(gateway, {{"/good", 1}, {url, 1}});
        ASSERT_TRUE(NeedsUpdate(device));
        StartDownload(device);
        // The second start is refused at once with -600, while the first goes on and ends later
        // with -500.
        StartDownload(device);
        EXPECT_EQ(std::any_cast<int>(std::exchange(device.heard["failed"], {}).at(0)), -600);
        EXPECT_EQ(device.Take<int>("failed"), -500) << url;
    }
    EXPECT_EQ(gateway.Seen("/missing").size(), 4U);
    // The good bundle's file stays in the cache, but a failed run does not put its list into use,
    // so the device has no bundles after the restart.
    EXPECT_EQ(CachedFiles(device).size(), 1U);
    device.Restart();
    EXPECT_TRUE(!device->HasAnyAssetBundle() && device->GetAssetBundleKeys().empty());
}

TEST(Bundles, ABadArchiveSaysWhatIsWrong) {
    // A header of 512, 600 bytes padded to 1024 and an end of 1024 make 2560. Cutting at 700 falls
    // inside the text, and at 1536 just before the end blocks.
    const std::string good = Archive(Member("text", std::string(600, 'x')));
    // The T alters one byte of the name, so the header no longer matches its checksum.
    const std::pair<std::string, const char*> cases[] = {
        {"", "truncated"},
        {good.substr(0, 700), "truncated"},
        {good.substr(0, 1536), "truncated"},
        {std::string(600, '<'), "not a tar archive"},
        {"T" + good.substr(1), "damaged"},
        {good + good, "after its end"},
        {Archive(Member("link", "", '2')), "other than files"},
        {std::string(AssetBundle::kMaxBytes + 1, '\0'), "too large"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { AssetBundle{test.first}; },
                    ::testing::ThrowsMessage<BundleError>(HasSubstr(test.second)));
    }
}

}  // namespace
}  // namespace vintrel::testing
