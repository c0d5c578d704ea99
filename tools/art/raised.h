#pragma once
// The raised look shared by buttons, chips and mode buttons: a face with a gloss over a darker lip
// that shows below it, on a soft shadow. Pressed, the face sinks onto the lip.
#include "tools/art/canvas.h"

namespace quorp::art {

struct RaisedColors {
    Rgba faceTop, faceBottom, lip;
};

struct RaisedShape {
    Rect body;      // face and lip together; the lip is the bottom `lipDepth` pixels
    double radius;  // of the corners
    double lipDepth;
};

// How far a pressed face sinks, in pixels.
inline constexpr double kPressDepth = 4;

// Paints `shape` up, or pressed: the face `kPressDepth` lower (the lip as much thinner), darker,
// over a smaller shadow.
void PaintRaised(const Canvas& canvas, const RaisedShape& shape, const RaisedColors& colors, bool pressed);

// The rectangle of the face of `shape`, up or pressed.
Rect FaceOf(const RaisedShape& shape, bool pressed);

// A colour `amount` (0..1) of the way to black.
Rgba Darken(const Rgba& color, double amount);

// The shadow colour of the whole set: a deep navy, so shadows tint rather than grey the blue.
inline constexpr Rgba kShadow = Hex(0x07112A, 0.45);

}  // namespace quorp::art
