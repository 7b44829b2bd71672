#pragma once
// The layout pass, once a frame before painting: layout groups place their children,
// content size fitters size their rects (deepest first), and the groups place again with
// the new sizes.
namespace engine {

class GameObject;

// Every tree under a root canvas.
void UpdateLayouts();
// One tree.
void UpdateLayouts(GameObject& root);

}  // namespace engine
