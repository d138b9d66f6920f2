/*
 * Shows placeholder panels that count down a configured time and tells the game how they ended.
 * The show methods open the same panel, each with a text key and a callback that gets true once
 * the full time has been counted and false on an earlier dismissal. The older form needs Load()
 * before ShowLoaded(), and `whenClosed_` carries the closing reply from one to the other.
 */
#include "host/services/advertisements.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"

namespace host {
namespace {

class AdvertisementPanel final : public Panel {
public:
    /// `countdown` is the key of the text that says what waiting brings.
    AdvertisementPanel(const Desk& desk, const char* countdown, std::function<void(bool watched)> ended)
        : Panel("advertisement"),
          words_(desk.words),
          countdown_(countdown),
          length_(desk.config.advertisementSeconds),
          ended_(std::move(ended)) {}

    void Dismiss() override { End(false); }

    void Update(float seconds) override {
        // Time in which no frame ran was not watched.
        watched_ = std::min(length_, watched_ + std::min(seconds, engine::FrameTime::kMaxDelta));
        ShowProgress();
        // The exact comparison holds because std::min returns `length_` itself at the end: with a
        // length of 5, 4.99 + 0.02 becomes 5.
        if (watched_ == length_) End(true);
    }

private:
    void Fill() override {
        SetText("Ribbon/Title", words_.Get("Advertisement.Title"));
        SetText("Screen/Text", words_.Get("Advertisement.Text"));
        ShowProgress();
    }

    void ShowProgress() {
        Part("Track/Bar").Require<engine::SpriteRenderer>().SetClipRect({0, 0, watched_ / length_, 1});
        // Rounded up, so 4.2 seconds left reads 5, and held at 1 so that the last frame does not
        // read 0.
        const int left = std::max(1, static_cast<int>(std::ceil(length_ - watched_)));
        SetText("Countdown", words_.Get(countdown_, std::to_string(left)));
    }

    void End(bool watched) {
        Close();
        ended_(watched);
    }

    const Words& words_;
    const char* countdown_;
    float length_;
    float watched_ = 0;
    std::function<void(bool)> ended_;
};

}  // namespace

void Advertisements::ShowRewarded(const vintrel::HostReply& reward) {
    if (desk_.outbox.conduct.failing) return;
    // The reply is captured by copy, since the panel ends long after this call has returned.
    desk_.panels.Show<AdvertisementPanel>(desk_, "Advertisement.RewardIn", [this, reward](bool watched) {
        if (watched) desk_.outbox.Pay(reward, "rewarded");
    });
}

void Advertisements::ShowInterstitial() {
    if (desk_.config.interstitials)
        desk_.panels.Show<AdvertisementPanel>(desk_, "Advertisement.EndsIn", [](bool) {});
}

void Advertisements::Load(const vintrel::HostReply& loaded, const vintrel::HostReply& failed,
                          const vintrel::HostReply& closed) {
    const bool available = desk_.config.interstitials && !desk_.outbox.conduct.failing;
    // A failed load also drops the reply of an earlier one, so ShowLoaded() then does nothing.
    whenClosed_ = available ? std::optional(closed) : std::nullopt;
    desk_.outbox.Post(available ? loaded : failed);
}

void Advertisements::ShowLoaded() {
    // Taking the reply out lets one load show one panel; a second call finds nothing and returns.
    const auto closed = std::exchange(whenClosed_, std::nullopt);
    if (!closed) return;
    desk_.panels.Show<AdvertisementPanel>(desk_, "Advertisement.EndsIn",
                                          [this, closed](bool) { desk_.outbox.Post(*closed); });
}

}  // namespace host
