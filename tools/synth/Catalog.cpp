/*
 * Lists the game's clips as recipes, renders them in memory on several threads and then writes
 * them out as WAV files. A recipe holds only a folder, a name and a function, so building the list
 * makes no sound; the work starts when SynthesiseAll calls the functions. Threads take recipes by
 * index from a shared counter and store each clip under the same index, which is how the writing
 * loop matches clips to file names. Writing begins only after every thread has been joined.
 */
#include "tools/synth/Catalog.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "tools/synth/ClipOut.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Music.h"

namespace tools::synth {
namespace {

// Peak levels set the mix between clips: guns and explosions loudest, feet and clicks well
// below them, so the game can play everything at volume 1 and sound balanced.
Recipe Effect(const char* folder, const char* name, float peak, std::function<Buffer()> make) {
  // The closure keeps its own copy of the name, because callers may pass c_str() of a string that
  // is gone by the time the recipe runs. Nothing is rendered here: make() is called inside the
  // closure, and MonoClip then scales the result to the peak.
  return {folder, name, [name = std::string(name), peak, make = std::move(make)] {
            return MonoClip(name, make(), peak);
          }};
}

std::vector<Recipe> Build() {
  std::vector<Recipe> r;
  // The two themes return finished clips, so they skip Effect and its peak setting.
  r.push_back({"Music", "Music_MainInterface", MenuTheme});
  r.push_back({"Music", "Music_InGame", BattleTheme});
  r.push_back(Effect("Music", "Sound_Button", 0.6f, ButtonClick));
  r.push_back(Effect("Music", "Sound_HeadShoot", 0.85f, HeadshotDing));
  r.push_back(Effect("Music", "Sound_GetCoin", 0.7f, CoinChime));

  r.push_back(Effect("Sounds", "Shot_Pistol", 0.9f, ShotPistol));
  r.push_back(Effect("Sounds", "Shot_SMG", 0.85f, ShotSmg));
  r.push_back(Effect("Sounds", "Shot_Rifle", 0.93f, ShotRifle));
  r.push_back(Effect("Sounds", "Shot_Shotgun", 0.95f, ShotShotgun));
  r.push_back(Effect("Sounds", "Shot_Sniper", 0.95f, ShotSniper));
  r.push_back(Effect("Sounds", "Shot_MachineGun", 0.9f, ShotMachineGun));
  r.push_back(Effect("Sounds", "Shot_GrenadeLauncher", 0.9f, ShotGrenadeLauncher));
  r.push_back(Effect("Sounds", "Reload", 0.6f, Reload));
  r.push_back(Effect("Sounds", "Empty_Click", 0.55f, EmptyClick));
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "Footstep_" + std::to_string(i);
    // The variant number is captured by value, since the loop variable no longer exists when the
    // recipe is run. It also forms the file name, so Footstep_1 comes from Footstep(1).
    r.push_back(Effect("Sounds", name.c_str(), 0.45f, [i] { return Footstep(i); }));
  }
  for (int i = 1; i <= 2; ++i) {
    const std::string name = "Explosion_" + std::to_string(i);
    r.push_back(Effect("Sounds", name.c_str(), 0.97f, [i] { return Explosion(i); }));
  }
  r.push_back(Effect("Sounds", "Grenade_Pin", 0.55f, GrenadePin));
  r.push_back(Effect("Sounds", "Bomb_Beep", 0.5f, BombBeep));
  r.push_back(Effect("Sounds", "Keypad_Click", 0.5f, KeypadClick));
  r.push_back(Effect("Sounds", "Bomb_Defused", 0.6f, BombDefused));
  r.push_back(Effect("Sounds", "Zombie_Growl_1", 0.75f, [] { return ZombieGrowl(1); }));
  r.push_back(Effect("Sounds", "Zombie_Growl_2", 0.75f, [] { return ZombieGrowl(2); }));
  r.push_back(Effect("Sounds", "Zombie_Attack", 0.85f, ZombieAttack));
  r.push_back(Effect("Sounds", "Zombie_Death", 0.8f, ZombieDeath));
  r.push_back(Effect("Sounds", "Soldier_Hurt", 0.75f, SoldierHurt));
  r.push_back(Effect("Sounds", "Soldier_Death", 0.8f, SoldierDeath));
  r.push_back(Effect("Sounds", "Bullet_Impact", 0.6f, BulletImpact));
  r.push_back(Effect("Sounds", "Wheel_Tick", 0.45f, WheelTick));
  r.push_back(Effect("Sounds", "Wheel_Prize", 0.7f, WheelPrize));
  r.push_back(Effect("Sounds", "Coin", 0.55f, Coin));
  r.push_back(Effect("Sounds", "Win_Sting", 0.8f, WinSting));
  r.push_back(Effect("Sounds", "Lose_Sting", 0.8f, LoseSting));
  r.push_back(Effect("Sounds", "Heal", 0.6f, Heal));
  r.push_back(Effect("Sounds", "Pickup", 0.6f, Pickup));
  r.push_back(Effect("Sounds", "Round_Start", 0.6f, RoundStart));
  r.push_back(Effect("Sounds", "Ambient_Wind", 0.45f, AmbientWind));
  r.push_back(Effect("Sounds", "Ambient_Gunfire", 0.5f, AmbientGunfire));
  r.push_back(Effect("Sounds", "Ambient_Radio", 0.45f, AmbientRadio));
  r.push_back(Effect("Sounds", "Ambient_Sea", 0.45f, AmbientSea));
  r.push_back(Effect("Sounds", "Ambient_Birds", 0.45f, AmbientBirds));
  return r;
}

}  // namespace

const std::vector<Recipe>& Recipes() {
  // Built on the first call and shared from then on, so an index means the same recipe throughout
  // the run.
  static const std::vector<Recipe> recipes = Build();
  return recipes;
}

bool SynthesiseAll(const std::string& outDir) {
  bool ok = true;
  std::error_code ec;
  for (const char* folder : {"Music", "Sounds"}) {
    // A folder that already exists is not an error. Both folders are made before any rendering, so
    // an unusable output path fails early instead of after all the work.
    std::filesystem::create_directories(std::filesystem::path(outDir) / folder, ec);
    if (ec) {
      engine::Log::Error("synth: cannot create '" + outDir + "/" + folder + "': " + ec.message());
      return false;
    }
  }
  // Recipes share nothing, so they render side by side; each still gives the same samples.
  const std::vector<Recipe>& recipes = Recipes();
  // Sized in full beforehand, so the vector never reallocates while threads write to it. Each slot
  // is written by one thread only and needs no lock.
  std::vector<engine::AudioClip> clips(recipes.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment gives every index to exactly one thread, and a thread that finishes a
    // short clip simply takes the next. Each thread stops at its first index past the end.
    for (std::size_t i = next++; i < recipes.size(); i = next++) clips[i] = recipes[i].make();
  };
  // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound of 1. The
  // calling thread counts as a worker: a result of 4 starts three helpers.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  try {
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer helpers only makes it slower.
  }
  // The calling thread works too, so all clips get rendered even if no helper could be started.
  work();
  // Must come before clips is read, as helpers may still be rendering when work() returns here. A
  // thread destroyed without being joined would also end the program.
  for (std::thread& t : threads) t.join();

  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const auto path =
        std::filesystem::path(outDir) / recipes[i].folder / (recipes[i].name + ".wav");
    // A failed write is remembered but does not stop the loop, so the remaining clips are still
    // saved.
    if (!engine::SaveWav(path.string(), clips[i])) ok = false;
  }
  return ok;
}

}  // namespace tools::synth
