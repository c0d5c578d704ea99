#pragma once
// Quorp's music and sound effects, written as notes for the sequencer.
#include "tools/sounds/song.h"

namespace quorp::sounds {

Song TitleMusic();    // C major, bright, loops without a seam
Song PuzzleMusic1();  // F major, electric piano and flute, slow
Song PuzzleMusic2();  // D dorian, marimba ostinato
Song PuzzleMusic3();  // G major waltz, music box and harp

Song WrongAnswerSound();  // a short low buzz
Song SolvedLevelSound();  // a bright rising arpeggio
Song SampleSound();       // the options menu's blip

}  // namespace quorp::sounds
