#pragma once
// The minigame itself: for a few seconds emojis fall from the top of the screen, one more
// every 400 ms, copied from the templates of the field "FallField"; then the result panel.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite.h"

namespace smile {
using namespace engine;

class EmojiFall : public ComponentOf<EmojiFall, Behaviour> {
public:
    ENGINE_COMPONENT(EmojiFall)

    static constexpr const char* kFieldName = "FallField";
    static constexpr std::int64_t kSpawnMillis = 400, kGameMillis = 7001;
    static constexpr float kSpawnHalfWidth = 1.5f;

    ObjectRef<GameObject> currentField;
    ObjectRef<GameObject> grabCloseSetting;
    std::vector<Sprite> emojis;
    std::vector<ObjectRef<GameObject>> emojisTr;
    std::vector<ObjectRef<GameObject>> toDels;
    std::int64_t lastTime = 0, startTime = 0;

    // Asks for each emoji at the size the falling template draws it, so that none is made in
    // the frame it first falls in.
    void PrepareAhead(RenderDevice& device, float pixelsPerUnit) const;
    void OnEnable() override;
    void Update() override;

private:
    static GameObject* Field();
    void TakeTemplates();
    void Spawn(std::int64_t now);
    void End();
};

}  // namespace smile
