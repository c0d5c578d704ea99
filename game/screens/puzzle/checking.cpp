// Judging a full answer row: a right one locks the screen, counts the level and starts the win
// feedback; a wrong one shows how many letters are right (when enough are) or shakes the row. The
// flags keep a second judgement of the same row, or one soon after, silent.
#include "engine/engine.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/model/row_judgement.h"
#include "game/model/text_table.h"
#include "game/save/data_game.h"
#include "game/save/load_sav.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "services/services.h"

namespace quorp {

namespace {
constexpr int kWrongSound = 0;
constexpr int kSolvedSound = 1;
constexpr float kShakeOffset = 850;
}  // namespace

bool PuzzleInput::CheckWinState() {
    const bool right = RowIsRight();
    // Every judgement saves the board as the player left it; a right one is saved with its win
    // (PuzzleWin::ApplyWin), in one write, so that no save holds a right row without the win.
    if (!right) game().save.SaveGame(false);
    return right;
}

bool PuzzleInput::RowIsRight() const {
    return AnswerRowIsRight(play().Reptab(), game().ActualWord, play().AnswerLength());
}

void PuzzleInput::CheckWinSequence() {
    if (CheckWinState()) {
        play().LockTouch = true;
        if (RepBlinkin) return;
        play().win().Win = true;
        StartSequence(Blinkin(3));
        play().PlaySfx(kSolvedSound);
        play().win().ApplyWin();
        return;
    }
    if (CheckGoodLetters()) {
        if (play().MsgDisplay || LaunchMessage) return;
        play().MsgDisplay = true;
        LaunchMessage = true;
        // Closing it clears play().MsgDisplay and, 0.7 s later, the feedback guards.
        play()
            .OpenInfo(GoodLettersText(), game().texts.ReadXmlText("Retour", game().Lang))
            .OnClose(std::string(closing::kGoodLetters), WhileAlive([this] { InvokingReset(); }));
        return;
    }
    if (!RepVibs) {
        StartSequence(ShakeIt());
        play().PlaySfx(kWrongSound);
    }
}

int PuzzleInput::NumberOfGoodLetter() const {
    return GoodLetterCount(play().Reptab(), game().ActualWord, play().AnswerLength());
}

std::string PuzzleInput::GoodLettersText() const {
    const std::string key = game().Lang == 1 ? "NumberGoodLetters" : "NumberGoodLettersPlusAccent";
    return ReplaceToken(game().texts.ReadXmlText(key, game().Lang), "%1$s", NumberOfGoodLetter());
}

bool PuzzleInput::CheckGoodLetters() const {
    return GoodLettersWorthTelling(play().AnswerLength(), NumberOfGoodLetter());
}

bool PuzzleInput::ShakeRepLength() const {
    return AnswerRowIsFull(play().Reptab(), play().AnswerLength());
}

Sequence PuzzleInput::ShakeIt() {
    if (game().progress.OptionVibs && !Vibrating) {
        Vibrating = true;
        services().audio.Vibrate();
    }
    RepVibs = true;
    ShakeDuration = 2;
    const Vec2 rest = play().Rep->localPosition;
    float offset = kShakeOffset;
    while (ShakeDuration > 0) {
        // Two jolts, left then right, each as long as the frame it falls in.
        offset = -offset;
        play().Rep->localPosition.x += offset * engine().deltaTime();
        ShakeDuration -= decreaseFactor;
        co_await WaitForSeconds{0.1f};
    }
    Invoke(&PuzzleInput::Reset, 1);
    play().Rep->localPosition = rest;
}

Sequence PuzzleInput::Blinkin(int How) {
    Element* levelPicture = play().LvlImg;
    if (Imagelevel* picture = levelPicture ? levelPicture->GetComponent<Imagelevel>() : nullptr)
        picture->Reveal = true;
    RepBlinkin = true;
    for (int pass = 1; pass <= How; ++pass) {
        play().Rep->SetActive(pass % 2 == 0);
        co_await WaitForSeconds{0.3f};
    }
    RepBlinkin = false;
    play().Rep->SetActive(true);
    // From the banner on, the win sequence leads to the next level; no second banner while the
    // stars of one are still being given.
    if (!play().win().GivinStars) play().win().WinStrip();
}

void PuzzleInput::Reset() {
    Vibrating = false;
    RepVibs = false;
    LaunchMessage = false;
}

void PuzzleInput::InvokingReset() {
    Invoke(&PuzzleInput::Reset, 0.7f);
}

}  // namespace quorp
