/*
 * Fires at a fixed point in timed bursts. Update counts up to insettime, then runs FireStep for
 * three frames before the count restarts. FireStep lets a shot through only once fireRate seconds
 * have passed since the last one, and Shot traces, pushes, draws and sounds it. LateUpdate times
 * the muzzle flash from the same shootStartTime.
 */
#include "game/mission/FireOnMain.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Effects.h"
#include "game/mission/MaskField.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"

namespace game {

void FireOnMain::Read(engine::FieldReader& r) {
  NF_FIELDS(r, fireRate, muzzleFlash, targetPos, eyeHeight, force, firesnd, fireFxRandPitch,
            aSource);
  mission::ReadMask(r, "searchMask", searchMask);
  NF_FIELDS(r, insettime);
}

// Two intervals before time zero, so the first shot is not held back and no flash is due yet.
void FireOnMain::OnEnable() { shootStartTime = -2.0 * fireRate; }

void FireOnMain::Update() {
  time += engine::Time::deltaTime();
  if (time <= insettime) return;
  const double now = engine::Time::time();
  if (now - shootStartTime > fireRate) shooting = false;
  FireStep();
  // A step counts whether or not it fired: three frames at 60 per second span about 0.033 s, less
  // than a fireRate of 0.097.
  if (--index <= 0) {
    time = 0.0f;
    index = 3;
  }
}

void FireOnMain::FireStep() {
  const double now = engine::Time::time();
  if (!shooting) {
    Shot();
    shootStartTime = now;
    shooting = true;
  } else if (now - shootStartTime > fireRate) {
    shooting = false;
  }
}

void FireOnMain::Shot() {
  ++shotsFired;
  if (auto* anim = gameObject()->GetComponentInChildren<engine::Animator>())
    anim->SetTrigger("Attack");
  const glm::vec3 origin = transform()->position() + glm::vec3(0.0f, eyeHeight, 0.0f);
  const glm::vec3 toTarget = targetPos - origin;
  const float dist = glm::length(toTarget);
  // Dividing by a length near zero would give a useless direction; the ray is skipped in that case
  // too.
  const glm::vec3 dir = dist < 0.00001f ? glm::vec3(0.0f) : toTarget / dist;
  glm::vec3 end = targetPos;

  if (dist >= 0.00001f) {
    auto hits = engine::Physics::Instance().RaycastAll(origin, dir, dist, searchMask);
    for (const auto& h : hits) {
      if (!h.gameObject) continue;
      // The ray starts at the shooter's own position, so its own colliders must not stop it.
      if (h.gameObject == gameObject() || h.gameObject->transform()->IsChildOf(transform()))
        continue;
      hitObject = true;
      end = h.point;
      if (h.rigidbody) {
        const float step =
            engine::Time::fixedDeltaTime() > 0 ? engine::Time::fixedDeltaTime() : 0.02f;
        // Dividing by the physics step keeps the push the same at any step length: force 2 at 0.02
        // s gives 2 / (0.02 * 100) = 1.
        h.rigidbody->AddForceAtPosition(dir * force / (step * 100.0f), h.point);
      }
      break;
    }
  }
  if (muzzleFlash)
    engine::Effects::Instance().Line(muzzleFlash->transform()->position(), end, 0.03f,
                                     glm::vec4(1.0f, 0.85f, 0.4f, 0.9f), 0.06f);

  auto* am = AudioManager::Instance();
  const float volume = am && am->isSoundVolumeOn() ? 0.5f : 0.0f;
  const auto& clip = _clip.Get(firesnd);
  if (clip && volume > 0.0f) {
    // Played on the device: the pitch varies per shot, which a sound player cannot do.
    engine::PlayParams p;
    p.volume = volume;
    p.pitch = engine::Random::Range(fireFxRandPitch, 1.0f);
    engine::AudioDevice::Current().Play(clip, p);
  }
  mFlashState = true;
  SetEnabled(true);
}

void FireOnMain::LateUpdate() {
  if (!muzzleFlash) return;
  const double since = engine::Time::time() - shootStartTime;
  // The flash stays on for a third of the interval, about 0.032 s at 0.097. mFlashState is a
  // request from Shot, cleared once the flash is shown.
  if (since < 0.33 * fireRate) {
    if (mFlashState) {
      muzzleFlash->SetActive(true);
      mFlashState = false;
    }
  } else if (!mFlashState) {
    muzzleFlash->SetActive(false);
  }
}

}  // namespace game
