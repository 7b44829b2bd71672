#pragma once
// Every sound effect, as mono float at kRate before levelling.
#include "tools/synth/Dsp.h"

namespace tools::synth {

// Weapons.
Buffer ShotPistol();
Buffer ShotSmg();
Buffer ShotRifle();
Buffer ShotShotgun();
Buffer ShotSniper();
Buffer ShotMachineGun();
Buffer ShotGrenadeLauncher();
Buffer Reload();
Buffer EmptyClick();
Buffer BulletImpact();

// The world: feet, explosives, the bomb.
Buffer Footstep(int variant);   // 1..4
Buffer Explosion(int variant);  // 1..2
Buffer GrenadePin();
Buffer BombBeep();
Buffer KeypadClick();
Buffer BombDefused();

// Voices.
Buffer ZombieGrowl(int variant);  // 1..2
Buffer ZombieAttack();
Buffer ZombieDeath();
Buffer SoldierHurt();
Buffer SoldierDeath();

// Interface and rewards.
Buffer ButtonClick();
Buffer HeadshotDing();
Buffer CoinChime();  // the menu's coin reward
Buffer Coin();       // a coin picked up in play
Buffer WheelTick();
Buffer WheelPrize();  // the lucky draw's win
Buffer WinSting();
Buffer LoseSting();
Buffer Heal();
Buffer Pickup();

// Level ambience and the start-of-mission radio call.
Buffer RoundStart();
Buffer AmbientWind();
Buffer AmbientGunfire();
Buffer AmbientRadio();
Buffer AmbientSea();
Buffer AmbientBirds();

}  // namespace tools::synth
