#pragma once

namespace kit {
// Registers the soldiers' and the damageable props' component types with the content loader.
void RegisterNpcComponents();
}  // namespace kit
