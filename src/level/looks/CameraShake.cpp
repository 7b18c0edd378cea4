/*
 * Answers shake events by raising the amplitude of the camera's noise, and drops it to zero when a
 * timer runs out. OnStart finds the camera, its noise and the target from which events are
 * measured; the player serves as target when the camera follows nothing.
 */
#include "level/looks/CameraShake.h"

#include "engine/render/VirtualCamera.h"
#include "game/events/GameEvents.h"
#include "level/CurrentPlayer.h"

namespace hop {

void CameraShake::OnEnable() {
    Listen(&CameraShake::OnShake);
}

void CameraShake::OnStart() {
    virtualCamera = Get<VirtualCamera>();
    if (!virtualCamera) return;
    _target = virtualCamera->Follow ? virtualCamera->Follow.Get() : CurrentPlayerObject();
    noise = Get<CameraNoise>();
    if (noise) noise->AmplitudeGain = 0;
}

void CameraShake::OnShake(const EventCameraShake& event) {
    const bool isNear = _target && Distance(_target->Position(), event.Position) < event.Distance;
    // A negative distance means everywhere, even without a target. Otherwise the target must be
    // strictly nearer than the distance, so 0 reaches nobody.
    if (event.Distance < 0 || isNear) ShakeCamera(event.Intensity, event.Duration);
}

void CameraShake::ShakeCamera(float intensity, float duration) {
    Log::Info("Shake cam {}", !noise);
    if (!noise) return;
    // One that lasts no time would never be counted down.
    noise->AmplitudeGain = duration > 0 ? intensity : 0;
    shakeTimer = duration;
}

void CameraShake::OnFrame() {
    // An idle timer is at or below zero, so the amplitude is cleared once, in the frame that
    // crosses it.
    if (shakeTimer <= 0) return;
    shakeTimer -= Time::Delta();
    if (shakeTimer <= 0 && noise) noise->AmplitudeGain = 0;
}

}  // namespace hop
