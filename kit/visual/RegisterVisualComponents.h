#pragma once
// Content names for the visual components: soldier figures and the first-person gun.
namespace kit {

void RegisterVisualComponents();

}  // namespace kit
