/*
 * Keeps two groups of audio sources, music and effects, each at one volume that is also stored in
 * the settings. A source takes its group's volume when it is added and follows each later change.
 * The lobby's two sources belong to these groups and are also held separately, for shared effects
 * and for direct access to the music.
 */
#include "game/hub/sounds.h"

#include <array>

#include "engine/core/geometry.h"
#include "engine/engine.h"
#include "engine/storage/settings.h"

namespace game {
namespace {

constexpr std::array kEffectClips{"click", "card", "reward"};
constexpr float kFadeRate = 3;

}  // namespace

Sounds::Sounds(engine::Settings& settings) : settings_(settings) {
    for (Channel* channel : {&music_, &effects_})
        channel->volume = std::clamp(settings.GetFloat(channel->settingKey, 1), 0.0F, 1.0F);
}

void Sounds::Channel::Add(engine::AudioSource& source) {
    sources.emplace_back(source);
    source.SetVolume(volume);
}

void Sounds::AddMusicSource(engine::AudioSource& source) {
    music_.Add(source);
}

void Sounds::AddEffectSource(engine::AudioSource& source) {
    effects_.Add(source);
}

void Sounds::SetLobbySources(engine::AudioSource& music, engine::AudioSource& effects) {
    lobbyMusic_ = music;
    lobbyEffects_ = effects;
    AddMusicSource(music);
    AddEffectSource(effects);
}

void Sounds::SetMusicVolume(float volume) {
    SetVolume(music_, volume);
}

void Sounds::SetEffectVolume(float volume) {
    SetVolume(effects_, volume);
}

void Sounds::SetVolume(Channel& channel, float volume) {
    channel.volume = volume;
    // Sources may be destroyed before this object, so handles that have become empty are passed
    // over.
    for (const auto& source : channel.sources)
        if (source) source->SetVolume(volume);
    settings_.SetFloat(channel.settingKey, volume);
}

void Sounds::Play(Effect effect) {
    // The enumerator's value is the index, so `kEffectClips` must keep the order of `Effect`:
    // Reward is 2 and plays "reward".
    if (lobbyEffects_) lobbyEffects_->PlayOneShot(kEffectClips.at(static_cast<size_t>(effect)));
}

void Fade(engine::AudioSource& source, float volume) {
    // Each step covers a share of the remaining gap: at 60 frames a second that is 3/60, so a fade
    // from 1 to 0 goes to 0.95, then 0.9025. Only this source changes; the group's volume and the
    // stored setting stay.
    source.SetVolume(engine::Lerp(source.Volume(), volume, kFadeRate * source.GetEngine().DeltaTime()));
}

}  // namespace game
