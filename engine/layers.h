#pragma once
// Draw layers: what is drawn, and tapped, above what. Elements are ordered by layer first and by
// tree order within a layer, so a toast opened before a dialog still shows above it. An element
// without a layer of its own is on its parent's; the canvas is on `kScreensLayer`.
#include "engine/element.h"

namespace quorp {

inline constexpr int kScreensLayer = 0;
inline constexpr int kDialogsLayer = 100;
inline constexpr int kEffectsLayer = 200;  // flying letters and stars
inline constexpr int kAdsLayer = 300;      // the banner and ad overlays
inline constexpr int kToastsLayer = 400;

// The layer `element` is on when its parent is on `parentLayer`.
inline int LayerOf(const Element& element, int parentLayer) {
    return element.layer.value_or(parentLayer);
}

}  // namespace quorp
