#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace engine {
class Settings;
}

namespace game {

/// The short sounds that every screen shares.
enum class Effect { Click, Card, Reward };

/// The player's two volumes, and the audio sources that follow them.
class Sounds {
public:
    /// Starts with the stored volumes.
    explicit Sounds(engine::Settings& settings);

    /// From now on the source is kept at the music volume, or at the effect volume.
    void AddMusicSource(engine::AudioSource& source);
    void AddEffectSource(engine::AudioSource& source);
    /// The hub's own two sources.
    void SetLobbySources(engine::AudioSource& music, engine::AudioSource& effects);

    float MusicVolume() const { return music_.volume; }
    float EffectVolume() const { return effects_.volume; }
    /// Gives every source of its sort the volume, and stores it.
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

    void Play(Effect effect);
    engine::AudioSource& LobbyMusic() const { return *lobbyMusic_; }

private:
    struct Channel {
        const char* settingKey;
        float volume = 1;
        std::vector<engine::Handle<engine::AudioSource>> sources;

        void Add(engine::AudioSource& source);
    };

    void SetVolume(Channel& channel, float volume);

    engine::Settings& settings_;
    Channel music_{"MusicVolume"};
    Channel effects_{"EffectVolume"};
    engine::Handle<engine::AudioSource> lobbyMusic_;
    engine::Handle<engine::AudioSource> lobbyEffects_;
};

/// One frame's step of a fade toward `volume` that takes about a third of a second.
void Fade(engine::AudioSource& source, float volume);

}  // namespace game
