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
#include "game/screens/puzzle/puzzle_win.h"
#include "services/services.h"

namespace quorp {

namespace {
constexpr int kWrongSound = 0;
constexpr int kSolvedSound = 1;
constexpr float kShakeOffset = 850;
}  // namespace

bool GamePlay::CheckWinState() {
    const bool right = RowIsRight();
    // Every judgement saves the board as the player left it; a right one is saved with its win
    // (PuzzleWin::ApplyWin), in one write, so that no save holds a right row without the win.
    if (!right) SavGame->SaveGame(false);
    return right;
}

bool GamePlay::RowIsRight() const {
    return AnswerRowIsRight(Reptab(), Data->ActualWord, AnswerLength());
}

void GamePlay::CheckWinSequence() {
    if (CheckWinState()) {
        LockTouch = true;
        if (RepBlinkin) return;
        win().Win = true;
        StartSequence(Blinkin(3));
        PlaySfx(kSolvedSound);
        win().ApplyWin();
        return;
    }
    if (CheckGoodLetters()) {
        if (MsgDisplay || LaunchMessage) return;
        MsgDisplay = true;
        LaunchMessage = true;
        // Closing it clears MsgDisplay and, 0.7 s later, the feedback guards.
        OpenInfo(GoodLettersText(), readXml->ReadXmlText("Retour", Data->Lang))
            .OnClose(std::string(closing::kGoodLetters), WhileAlive([this] { InvokingReset(); }));
        return;
    }
    if (!RepVibs) {
        StartSequence(ShakeIt());
        PlaySfx(kWrongSound);
    }
}

int GamePlay::NumberOfGoodLetter() const {
    return GoodLetterCount(Reptab(), Data->ActualWord, AnswerLength());
}

std::string GamePlay::GoodLettersText() const {
    const std::string key = Data->Lang == 1 ? "NumberGoodLetters" : "NumberGoodLettersPlusAccent";
    return ReplaceToken(readXml->ReadXmlText(key, Data->Lang), "%1$s", NumberOfGoodLetter());
}

bool GamePlay::CheckGoodLetters() const {
    return GoodLettersWorthTelling(AnswerLength(), NumberOfGoodLetter());
}

bool GamePlay::ShakeRepLength() const {
    return AnswerRowIsFull(Reptab(), AnswerLength());
}

Sequence GamePlay::ShakeIt() {
    if (Data->progress.OptionVibs && !Vibrating) {
        Vibrating = true;
        services().audio.Vibrate();
    }
    RepVibs = true;
    ShakeDuration = 2;
    const Vec2 rest = Rep->localPosition;
    float offset = kShakeOffset;
    while (ShakeDuration > 0) {
        // Two jolts, left then right, each as long as the frame it falls in.
        offset = -offset;
        Rep->localPosition.x += offset * engine().deltaTime();
        ShakeDuration -= decreaseFactor;
        co_await WaitForSeconds{0.1f};
    }
    Invoke(&GamePlay::Reset, 1);
    Rep->localPosition = rest;
}

Sequence GamePlay::Blinkin(int How) {
    if (Imagelevel* picture = LvlImg ? LvlImg->GetComponent<Imagelevel>() : nullptr) picture->Reveal = true;
    RepBlinkin = true;
    for (int pass = 1; pass <= How; ++pass) {
        Rep->SetActive(pass % 2 == 0);
        co_await WaitForSeconds{0.3f};
    }
    RepBlinkin = false;
    Rep->SetActive(true);
    // From the banner on, the win sequence leads to the next level; no second banner while the
    // stars of one are still being given.
    if (!win().GivinStars) win().WinStrip();
}

void GamePlay::Reset() {
    Vibrating = false;
    RepVibs = false;
    LaunchMessage = false;
}

void GamePlay::InvokingReset() {
    Invoke(&GamePlay::Reset, 0.7f);
}

void GamePlay::ResetAllClav() {
    Reptab().assign(10, u'*');
    Clavtab().assign(12, u'*');
    PlaceReptab().assign(DataGame::kAnswerSlots, DataGame::kNoLink);
}

}  // namespace quorp
