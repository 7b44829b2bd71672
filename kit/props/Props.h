#pragma once
// Damageable level objects. Each reacts to plain damage: breakables shatter, falling fruit
// drops, explosives blow up (with blast radius, damage fall-off and push), mines go off.
#include "kit/props/Blast.h"
#include "kit/props/BreakableObject.h"
#include "kit/props/ExplosiveObject.h"
#include "kit/props/FallingFruit.h"
#include "kit/props/MineExplosion.h"
#include "kit/props/PropDamage.h"
