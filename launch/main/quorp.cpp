// quorp: the game, in a window or on the headless backend (--headless --script FILE).
#include "launch/game/game_app.h"

int main(int argc, char** argv) {
    return quorp::RunQuorp(argc, argv, quorp::GameApp());
}
