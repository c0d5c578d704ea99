#pragma once
// The instruments of Quorp's music and effects.
#include "tools/sounds/synth.h"

namespace quorp::sounds::instruments {

Instrument Bell();           // bright, quickly fading partials over a long sine
Instrument MusicBox();       // high, glassy, short
Instrument ElectricPiano();  // round sine with a soft bark
Instrument Marimba();        // woody knock
Instrument Harp();           // plucked triangle
Instrument Lead();           // soft square with vibrato
Instrument Flute();          // breathy sine with slow attack
Instrument Pad();            // detuned saws behind a low filter
Instrument PluckBass();      // filtered saw, short
Instrument SoftBass();       // sine and triangle, round
Instrument Kick();
Instrument Snare();
Instrument HiHat();
Instrument Buzz();  // the wrong-answer buzz
Instrument Blip();  // the options menu's sample blip

}  // namespace quorp::sounds::instruments
