#pragma once
// The sticker album: a page of twelve stickers opened one by one with stars, in a fixed
// order and at rising prices. The album object's children 2k and 2k + 1 are the picture and
// the cover of sticker k; the open button, the video button and the opening's pieces follow.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/ui/image.h"

namespace smile {
using namespace engine;

inline constexpr const char* kAlbom = "ALBOM";  // "1" at k: sticker k is open

class AlbomScript : public ComponentOf<AlbomScript, Behaviour> {
public:
    ENGINE_COMPONENT(AlbomScript)

    static constexpr int kStickers = 12;
    static constexpr std::int64_t kOpenByItselfMillis = 2500;
    static ObjectRef<AlbomScript> _instance;
    static int currentSkin;  // stickers opened so far, from "CurrentSkin" at the game start
    static std::array<int, kStickers> costs;  // stars of each opening; the ad front may lower the first three
    static const std::array<int, kStickers> order;  // the sticker each opening reveals

    ObjectRef<GameObject> openButton;  // its child 1's child 1 is the price text
    ObjectRef<GameObject> buttonShow;  // 100 stars for a video
    ObjectRef<GameObject> particle;    // copied onto each sticker as it opens
    bool jumping = false;              // the video button pulses
    std::string free;                  // the "ALBOM" string in memory
    bool firstTime = false;            // no sticker open yet: the open button pulses
    ObjectRef<Image> tmpSticker;       // the sticker flying to its place
    ObjectRef<Image> blackP2;          // the dimmer behind the opening
    ObjectRef<GameObject> stickerSleep, stickerHit;
    std::int64_t openStickTimeBegin = 0;
    bool hitTime = false;              // the sleeping sticker waits for its tap
    ObjectRef<GameObject> black;       // the dimmer behind the album
    ObjectRef<GameObject> fullAlbom;   // takes the buttons' place once every sticker is open

    // Puts the first three prices at 300, 310 and 320.
    static void SetCheapStartCosts();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ClickOpen();
    void GetStars();
    void GetStarsRevarded();
    void CloseAlbom();
    void ActiveButtons();
    void ClickToBoom();
    void Open();
    void Open(int x);
    void Fill();

private:
    Image* Picture(int k) const;
    GameObject* Cover(int k) const;
    // Reads "ALBOM" and makes it agree with "CurrentSkin": a damaged save must not point
    // the next opening past the tables.
    void ReadAlbom();
    void Land(int k);
    void Jump(Transform* t);
    void JumpB(ObjectRef<Transform> t);
    void JumpG(ObjectRef<Transform> t);
};

}  // namespace smile
