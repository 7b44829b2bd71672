#pragma once
// Makes the shooter kit's components known to content by their type names, and names the
// kit's physics layers.

namespace kit {

void RegisterShooterComponents();

}  // namespace kit
