/*
 * Checks how the texture queue shares downloads, limits how many run at once, reports failures and
 * lets go of its pictures. The gateway serves five identical PNG files. Load queues a request
 * whose answer lands in the device's inbox, and Answers steps the engine until a given number has
 * come, then empties the inbox for the next count.
 */
#include <span>

#include <gmock/gmock.h>

#include "device.h"
#include "engine/scene/world.h"
#include "gateway.h"
#include "vintrel/textures/vintrel_download.h"

namespace vintrel::testing {
namespace {

class TextureQueue : public ::testing::Test {
protected:
    TextureQueue() {
        const engine::Picture clear{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 100)};
        // Paths /0 to /4 get a picture; "missing" is left without one on purpose.
        for (int i = 0; i < 5; ++i) gateway.Answer(fmt::format("/{}", i), engine::EncodePng(clear));
    }

    void Load(const std::string& tag, const std::string& file, int width = -1, int height = -1) {
        queue.LoadTexture(tag, gateway.Url() + file, device.Inbox(), "ok", width, height);
    }

    std::vector<TaggedTexture> Answers(std::size_t count) {
        // Waiting for at least the count and comparing exactly afterwards also catches a surplus
        // answer.
        EXPECT_TRUE(device.RunUntil([&] { return device.heard["ok"].size() >= count; }));
        std::vector<TaggedTexture> answers;
        for (const std::any& answer : std::exchange(device.heard["ok"], {})) {
            answers.push_back(std::any_cast<TaggedTexture>(answer));
        }
        EXPECT_EQ(answers.size(), count);
        return answers;
    }

    Gateway gateway;
    Device device{gateway.Url()};
    VintrelDownload& queue = VintrelDownload::Instance(*device.engine);
};

TEST_F(TextureQueue, DownloadsAnAddressOnceAndAnswersEveryLivingCaller) {
    engine::Object& gone = device.engine->GetWorld().Create("Gone");
    Load("first", "0", 16);
    queue.LoadTexture("lost", gateway.Url() + "0", gone, "ok");
    Load("second", "0");
    // The caller disappears between its request and the answer, so two of the three requests are
    // answered.
    device.engine->GetWorld().DestroyImmediate(gone);
    const auto answers = Answers(2);
    EXPECT_EQ(answers.at(0).tag + answers.at(1).tag, "firstsecond");
    EXPECT_EQ(answers[0].picture, answers[1].picture);
    // The width of 16 was asked for and the height left at -1, so the height stays 32. The second
    // caller named no size and gets the very same picture.
    EXPECT_EQ(answers[0].picture->GetSize(), engine::Size(16, 32));
    // The source has an alpha of 100, but the finished texture is opaque.
    EXPECT_THAT(std::span(answers[0].picture->Pixels().pixels).first(4),
                ::testing::ElementsAre(100, 100, 100, 255));

    Load("third", "0");
    // Even a picture already at hand is not delivered inside the call; it comes with the next
    // step.
    EXPECT_TRUE(device.heard["ok"].empty());
    device.engine.Step();
    EXPECT_EQ(device.heard["ok"].size(), 1U);
    EXPECT_EQ(gateway.Seen("/0").size(), 1U);
}

TEST_F(TextureQueue, RunsThreeAtATimeAndAnswersFailuresWithNoPicture) {
    for (const char* file : {"0", "1", "2", "3", "4", "missing"}) Load(file, file, 512, 512);
    queue.LoadTexture("missing", "file:///etc/passwd", device.Inbox(), "ok");
    device.engine.Step();
    // Seven requests are queued and three are out after one step. The file address ends like the
    // missing one, with no picture.
    EXPECT_EQ(device.engine->GetWeb().PendingCount(), 3);
    for (const TaggedTexture& answer : Answers(7))
        EXPECT_EQ(answer.picture == nullptr, answer.tag == "missing");
}

TEST_F(TextureQueue, ReleasingDropsWorkInHandButKeepsItsRequests) {
    Load("early", "0", 1024, 1024);
    device.engine.Step();
    ASSERT_TRUE(device.engine->GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    device.engine.Step();
    queue.ReleaseTextures();
    // The early request may or may not have been answered by now, depending on timing, so the wait
    // below is for the remainder: two answers, or one.
    const std::size_t answered = std::exchange(device.heard["ok"], {}).size();

    Load("late", "0", 8, 8);
    for (const TaggedTexture& answer : Answers(2 - answered))
        EXPECT_EQ(answer.picture->GetSize(), engine::Size(8, 8));
    // The release dropped the first download, so the address is fetched again.
    EXPECT_EQ(gateway.Seen("/0").size(), 2U);
}

}  // namespace
}  // namespace vintrel::testing
