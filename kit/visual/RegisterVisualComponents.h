#pragma once
// Content names for the visual components: soldier figures and the first-person gun; the
// gun models and the uniforms' surfaces.
namespace kit {

void RegisterVisualComponents();

}  // namespace kit
