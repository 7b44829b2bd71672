#pragma once
// Makes the shooter kit's components known to content by their type names.

namespace kit {

void RegisterShooterComponents();

}  // namespace kit
