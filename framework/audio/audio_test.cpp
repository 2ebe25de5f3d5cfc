/*
 * Polls the keyboard in Update and turns key presses into calls on the current audioManager. The
 * music toggle and level live in this component and are pushed to the service; nothing is read
 * back, so the first press starts from these fields, not from what is playing.
 */
#include "framework/audio/audio_test.h"

#include <utility>

#include "framework/audio/audio_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

void audioTest::Update() {
    const platform::Input& input = world().input();
    audioManager* service = audioManager::Instance.get();
    using Key = platform::KeyCode;
    using Fx = audioManager::FxType;

    if (input.GetKeyDown(Key::M) && service) {
        playMusic = !playMusic;
        service->ActivatePlayingMusic(playMusic);
    }
    // Steps are half a decibel: two presses from 0 send -0.5 and then -1.
    if (input.GetKeyDown(Key::DownArrow) && service) {
        muzVolume -= 0.5f;
        service->SetMusicVolume(muzVolume);
    }
    if (input.GetKeyDown(Key::UpArrow) && service) {
        muzVolume += 0.5f;
        service->SetMusicVolume(muzVolume);
    }
    // The branches above test the service themselves; everything below calls it unchecked.
    if (!service) return;

    const std::pair<Key, Fx> plays[] = {
        {Key::H, Fx::arrowHit},       {Key::S, Fx::bowShot},      {Key::F, Fx::bowOverlap},
        {Key::Q, Fx::victory},        {Key::W, Fx::getCoins},     {Key::E, Fx::buySoldier},
        {Key::R, Fx::upgradeSoldier}, {Key::T, Fx::chooseSquare}, {Key::Y, Fx::buttonClick},
    };
    for (const auto& [key, fx] : plays)
        if (input.GetKeyDown(key)) service->PlayFxAudio(fx, false);
    if (input.GetKeyDown(Key::D))
        for (int i = 0; i < 4; ++i) service->PlayFxAudio(Fx::bloodSplash, false);

    if (input.GetKeyDown(Key::Space)) {
        loadBow = true;
        service->ActivateBowLoad(true);
    }
    if (input.GetKeyUp(Key::Space)) {
        loadBow = false;
        service->ActivateBowLoad(false);
    }
}
