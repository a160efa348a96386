/*
 * Keeps one cell's occupant, busy flag, highlight and plate animation, and mirrors the occupant
 * into two PlayerPrefs integers, one for level and one for kind. Awake has to run before a save or
 * a read, because it completes both keys with the object name. TakePlace and FreePlace write the
 * save through SavePlace, while LiftPlace and DeleteEmoji change the scene state only. Freeing a
 * cell does not clear _currentObject, so SavePlace also tests _isBusy before it records a piece.
 */
#include "meta_game/single_place.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "meta_game/single_dragable_object.h"
#include "meta_game/spawn_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/time/time.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr float kPressedScale = 0.9f;
constexpr int kMaxLevel = 10000;
}  // namespace

void SinglePlace::Awake() {
    _placeSave = kPlaceSave + gameObject()->name;
    _placeSaveType = kPlaceSaveType + gameObject()->name;
}

void SinglePlace::TakePlace(SingleDragableObject& character) {
    _currentObject = &character;
    // Set before the coroutine starts, since its loop runs only while this flag is true.
    _isAnimKey = true;
    StartCoroutine(KeyAnim());
    // Must come before SavePlace, which writes an empty cell while the flag is false.
    _isBusy = true;
    SavePlace();
}

void SinglePlace::FreePlace(bool isAnim) {
    _isAnimKey = isAnim;
    _isBusy = false;
    SavePlace();
}

void SinglePlace::LiftPlace() {
    _isAnimKey = false;
    _isBusy = false;
}

void SinglePlace::DeleteEmoji() {
    // Deselecting comes first: SelectPlace reaches the piece to stop its shaking only while
    // _isBusy is still true.
    SelectPlace(false);
    if (!_isBusy) return;
    if (SingleDragableObject* piece = _currentObject.get()) GameObject::Destroy(piece->gameObject());
    _isBusy = false;
    _isAnimKey = false;
}

bool SinglePlace::CanMerge(const SingleDragableObject& character) const {
    const SingleDragableObject* mine = _currentObject.get();
    if (!mine || !_spawnController || mine->IsMerging()) return false;
    // The level bound leaves room for the result: with a pack of 8 emojis two 7s can merge, two 8s
    // cannot.
    return mine->EmojiLevel == character.EmojiLevel && mine->Type() == character.Type() &&
           mine->EmojiLevel < _spawnController->EmojiPackLength();
}

void SinglePlace::SelectPlace(bool needToSelect) {
    // A repeated call with the same state ends here, so the shaking is not started again on a cell
    // that stays selected.
    if (needToSelect == _isSelected) return;
    _isSelected = needToSelect;
    if (highlight) highlight->SetEnabled(needToSelect);
    if (!_isBusy) return;
    if (SingleDragableObject* piece = _currentObject.get()) {
        if (needToSelect)
            piece->StartShaking();
        else
            piece->StopShaking();
    }
}

// Level 0 with kind Emoji is the saved form of an empty cell.
void SinglePlace::SavePlace() {
    const SingleDragableObject* piece = _currentObject.get();
    if (_isBusy && piece)
        SaveAs(piece->EmojiLevel, piece->Type());
    else
        SaveAs(0, DragAbleType::Emoji);
}

void SinglePlace::SaveAs(int level, DragAbleType type) {
    PlayerPrefs::SetInt(_placeSave, level);
    PlayerPrefs::SetInt(_placeSaveType, static_cast<int>(type));
}

Vector3 SinglePlace::GetPlaceSitPosition() const {
    return BallPlace ? BallPlace->position() : transform()->position();
}

SingleDragableObject* SinglePlace::GetCurentObject() const { return _currentObject.get(); }

// A cell whose level or kind cannot be read is saved empty, so it is named once and never
// comes back as some other piece.
int SinglePlace::ReadCell(const std::string& key, int limit) const {
    const std::optional<std::string> kind = PlayerPrefs::KindOf(key);
    // A key that was never written is an ordinary empty cell, so it reads as 0 without a warning.
    if (!kind) return 0;
    const int value = PlayerPrefs::GetInt(key, -1);
    if (*kind == "int" && value >= 0 && value < limit) return value;
    Log::Warn(JoinText("save: \"", key, "\" holds ", *kind == "int" ? std::to_string(value) : JoinText("a ", *kind, ", not an int"),
                       "; the cell reads as empty"));
    // Both keys are reset even if only one is bad, so a level is never left paired with a kind it
    // was not saved with.
    PlayerPrefs::SetInt(_placeSave, 0);
    PlayerPrefs::SetInt(_placeSaveType, static_cast<int>(DragAbleType::Emoji));
    return -1;
}

// Turns the -1 of an unreadable level into 0, the empty level; GetSavedObjectType passes its -1 on
// to the caller.
int SinglePlace::GetSavedEmojiLevel() const { return std::max(0, ReadCell(_placeSave, kMaxLevel)); }

int SinglePlace::GetSavedObjectType() const { return ReadCell(_placeSaveType, kDragAbleTypeCount); }

// The plate sinks a little under a landing piece and springs back.
Coroutine SinglePlace::KeyAnim() {
    Transform* plate = keyObj.get();
    if (!plate) co_return;
    const float start = 1;
    bool down = true;
    while (_isAnimKey) {
        if (Time::deltaTime() >= 1) co_return;
        float s = plate->localScale().x;
        if (down && s >= kPressedScale + 0.01f) {
            // Moves a share of the remaining distance each frame, capped at 1 so a slow frame
            // cannot overshoot. With a 0.02 s frame the share is 0.6 and the scale goes 1, 0.94,
            // 0.916, 0.9064; being under 0.91, it then turns upward at a share of 0.3.
            s += (kPressedScale - s) * std::min(1.f, 10 * Time::deltaTime() * 3);
        } else if (s < start - 0.01f) {
            down = false;
            s += (start - s) * std::min(1.f, 5 * Time::deltaTime() * 3);
        } else {
            break;
        }
        plate->SetLocalScale({s, s, 1});
        co_await NextFrame();
    }
    // Removes the last 0.01 the easing leaves, and restores full size when LiftPlace or FreePlace
    // ended the loop early.
    plate->SetLocalScale({start, start, 1});
    _isAnimKey = false;
}

}  // namespace smile::ZindleMetaGame
