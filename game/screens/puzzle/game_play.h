#pragma once
// The puzzle screen's coordinator: the board of the current mode and its elements, the level start,
// the lifecycle and the keys. Split by concern: game_play.cpp (screen start, lifecycle, keys),
// level_start.cpp, audio.cpp, game_play_zoom.cpp, back_button.cpp, rating_milestones.cpp,
// reminder_gift.cpp. The header, the tutorial, the letter input, the hints and the win are
// components of their own beside it (puzzle_header.h, tutorial.h, puzzle_input.h, puzzle_hints.h,
// puzzle_win.h).
#include <array>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace quorp {

class Game;
class LoadSav;
class LoadXml;
class Message;
class PuzzleHeader;
class PuzzleHints;
class PuzzleInput;
class PuzzleTutorial;
class PuzzleWin;

class GamePlay : public Component {
  public:
    static void Describe(Describer<GamePlay>& d);

    Game* Data = nullptr;
    LoadXml* readXml = nullptr;
    LoadSav* SavGame = nullptr;

    // Coordination between taps and running sequences.
    bool LockTouch = false;
    bool MsgDisplay = false;
    // Folder of each mode's pictures in the level pack.
    std::array<std::string, 4> Difficulty{"easy/", "medium/", "hard/", "spe/"};
    int MusicSlot = 0;
    Element* LvlImg = nullptr;

    // Screen elements.
    Element* Rep = nullptr;   // the answer row, shaken and blinked as a whole
    Element* Rep0 = nullptr;  // carries the row's grid
    std::vector<Element*> RepButton;
    std::vector<Element*> ClavButton;
    Element* Clav0 = nullptr;
    std::vector<Element*> ButtonUp;  // the header's buttons
    Element* RiddleOne = nullptr;
    Element* HintCenter = nullptr;
    Element* HintBottom = nullptr;
    Element* Explaination = nullptr;
    Element* NextLevel = nullptr;         // the next-level panel; its first child is the next-level control
    Element* RiddleFour = nullptr;        // the picture's area, shown again for the next level
    const Template* info = nullptr;       // the message dialog
    const Template* Title = nullptr;      // the title screen, after the end of a mode
    const Template* Blue = nullptr;       // the flying letter
    const Template* ZoomImage = nullptr;  // the picture-zoom view
    // Buttons of the level's pictures, named PictureButtons[i] in a layout that has them; the
    // puzzle layout has none, since the whole picture would give the answer away.
    std::vector<Element*> PictureButtons;
    int CurrentZoomed = 0;
    std::vector<AudioClip> Music;
    std::vector<AudioClip> Bruitages;  // 0 wrong answer, 1 solved level
    AudioSource* PlayinMusic = nullptr;
    AudioSource* SoundBruitage = nullptr;

    // Screen start and lifecycle (game_play.cpp).
    void Start() override;
    void OnApplicationPause(bool paused) override;
    bool OnKey(const KeyPress& key) override;

    // Level start (level_start.cpp).
    void UpdateUI();
    void StartLevel();
    void UpdateRep();
    void UpdateClav();
    void ColorChange();
    void WhatToDo();
    void NextLevelSpe();

    // Music and effects (audio.cpp).
    void randomiseSound();
    void StartAudio();
    void PlaySfx(int What);

    // Letter input, flips and the judgement of a full row beside this component (puzzle_input.h).
    PuzzleInput& input() const;
    // Shows a letter or a star flying from one place to another (MovinOn's kinds).
    void AnimateObject(int What, Vec2 StartPos, Vec2 EndPos, float Speed);
    // Empties the current mode's board.
    void ResetAllClav();

    // The header beside this component on the screen's root (puzzle_header.h).
    PuzzleHeader& header() const;

    // The win beside this component on the screen's root (puzzle_win.h).
    PuzzleWin& win() const;

    // The picture-zoom view (game_play_zoom.cpp).
    void ZoomIn(int Img);
    Sequence TurnZoom(Element* Zoomed);
    void ZoomLockUnlock(bool UnLock);

    // The back button and its quit dialog (back_button.cpp).
    const Template* Back = nullptr;  // the quit dialog
    void LaunchBackBtn();
    void OpenQuitDialog();
    // The rating dialog at the milestones and the rate-for-bonus offer (rating_milestones.cpp).
    Element* RateMeBonus = nullptr;  // the rate-for-bonus offer under the next-level panel
    const Template* Rate = nullptr;  // the rating dialog
    static void DescribeRating(Describer<GamePlay>& d);
    void ActivateRateMeBonus();
    void NextlevelWithrateBonus();
    void CheckLaunchRate();
    void Launchrate();
    // The hints beside this component on the screen's root (puzzle_hints.h).
    PuzzleHints& hints() const;

    // Stars for opening the app from a reminder (reminder_gift.cpp).
    std::string BonusCode = "NAN";  // callback data of the last reminder paid
    void CheckBonusReminder();

    // The tutorial beside this component on the screen's root (tutorial.h).
    PuzzleTutorial& tutorial() const;

    // The current mode's board.
    std::u16string& Reptab() const;
    std::u16string& Clavtab() const;
    std::vector<int>& PlaceReptab() const;
    // Letters in the current answer.
    int AnswerLength() const;

    // A message of the puzzle's own: closing it lets the puzzle show a message again.
    Message& OpenInfo(const std::string& text, const std::string& button);
    // Buttons the tutorial locks stay untappable, whatever a flip ends with.
    void SetTappable(Element& element, bool tappable) const;

  private:
    Sequence DisplayArea();
    // Opens the message dialog with a text and a button label; while one shows, that one takes them.
    Message& ShowMessage(const std::string& text, const std::string& button);
    // The reminder gift's message, in a dialog of its own (reminder_gift.cpp).
    void ShowGift(const std::string& text, const std::string& button);
};

}  // namespace quorp
