/*
 * Builds the settings panel and its button, the sounds object, the sound symbol and the garland
 * out of ui nodes, and returns the component or object the caller has to keep. Components are
 * given their sprites, clip names and references here and do their work later. The settings panel
 * must be built before its button, which takes the script as its target. Click handlers hold
 * object references and test them, so a tap after the settings are gone does nothing.
 */
#include "content/decor_prefabs.h"

#include <string>

#include "content/palette.h"
#include "content/ui_kit.h"
#include "game_flow/garland.h"
#include "game_flow/scale_at_start.h"
#include "game_flow/scale_ping_pong.h"
#include "game_flow/setting_script.h"
#include "game_flow/sounds.h"
#include "game_flow/speaker_animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/join_text.h"

namespace smile {
namespace {
using namespace engine;

constexpr Color kSoundTile = Color::FromBytes(220, 236, 255);
constexpr Color kVibroTile = Color::FromBytes(255, 232, 214);
constexpr Color kWire = Color::FromBytes(96, 110, 96);
constexpr Color kBulbCap = Color::FromBytes(150, 150, 160);

// Decoration must not catch taps meant for what lies beneath it, hence the raycast switched off.
// The sprite is made at unit size and the node's size gives the drawn one.
Image* Shape(const std::string& name, GameObject* parent, ShapeKind kind, Vector2 size, Vector2 pos, Color color,
             float radius = 0.2f) {
    GameObject* g = ui::Node(name, parent, size, pos);
    auto* image = g->AddComponent<Image>();
    image->sprite = Sprite::Shape(kind, {1, 1}, radius);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A big square tile showing the switch's state as an emoji, its name underneath.
Image* SwitchTile(const std::string& name, GameObject* panel, const std::string& label, Color tint, Vector2 pos,
                  const std::string& imageName) {
    Image* tile = ui::Panel(name, panel, {300, 300}, pos, tint, 0.24f);
    tile->gameObject()->AddComponent<Button>()->targetGraphic = tile;
    ui::Label("label", panel, label, 52, palette::softInk, {340, 80}, pos + Vector2{0, -205})->bold = true;
    return ui::Picture(imageName, tile->gameObject(), Sprite(), {190, 190});
}

// Clicking `g` calls `op` on the settings, as long as they exist.
void Wire(GameObject* g, SettingScript* settings, const char* method, void (SettingScript::*op)()) {
    ObjectRef<SettingScript> target = settings;
    g->GetComponent<Button>()->onClick.Add({settings, method}, [target, op] {
        if (target) (target.get()->*op)();
    });
}

// Moves the colour 55% of the way to a dark grey: a red channel of 255 falls to about 164 and one
// of 0 rises to about 50, so an unlit bulb keeps a hint of its hue.
Color Dimmed(Color c) { return Color::Lerp(c, Color::FromBytes(90, 90, 100), 0.55f); }

}  // namespace

// The dimming layer is created before the card, so the card is drawn over it and takes the taps on
// its own area.
SettingScript* BuildSettingsPanel(GameObject* canvas) {
    GameObject* black = ui::FullScreen("black", canvas);
    black->SetActive(false);  // wired before anything wakes
    black->AddComponent<Image>()->color = palette::dim;
    black->AddComponent<Button>();

    Image* card = ui::Panel("settings", canvas, {880, 1080}, {0, 40}, palette::plate, 0.1f);
    GameObject* panel = card->gameObject();
    // Switched off before the scripts are added, so that they do not wake while the sprites and
    // references below are still unset.
    panel->SetActive(false);
    panel->AddComponent<ScaleAtStart>();
    auto* settings = panel->AddComponent<SettingScript>();
    ui::OneLine(ui::Label("title", panel, "SETTINGS", 84, palette::ink, {700, 120}, {0, 440}))->bold = true;

    settings->spriteSoundOn = Sprite::Emoji("🔊");
    settings->spriteSoundOff = Sprite::Emoji("🔇");
    settings->spriteVibroOn = Sprite::Emoji("📳");
    settings->spriteVibroOff = Sprite::Emoji("📴");
    // The tiles are 300 wide and centred at -195 and 195, which leaves a gap of 90 between them.
    settings->currentImageSound = SwitchTile("soundButton", panel, "Sound", kSoundTile, {-195, 180}, "currentImageSound");
    settings->currentImageVibro = SwitchTile("vibroButton", panel, "Vibration", kVibroTile, {195, 180}, "currentImageVibro");
    settings->black = black;

    Button* privacy = ui::BigButton("privacyButton", panel, "Privacy Policy", palette::blue, {660, 130}, {0, -190}, "🔒");
    Button* data = ui::BigButton("dataSettingsButton", panel, "Data Settings", palette::orange, {660, 130}, {0, -350}, "🛡️");
    settings->dataSettingsButton = data->gameObject();
    Button* close = ui::RoundIconButton("closeButton", panel, "✖️", 110, {-75, -75}, {1, 1});

    // currentImageSound is the picture inside the tile; the button to wire is on its parent.
    Wire(settings->currentImageSound->gameObject()->parent(), settings, "SwitchSound", &SettingScript::SwitchSound);
    Wire(settings->currentImageVibro->gameObject()->parent(), settings, "SwitchVibro", &SettingScript::SwitchVibro);
    Wire(privacy->gameObject(), settings, "OpenPrivacyPolicy", &SettingScript::OpenPrivacyPolicy);
    Wire(data->gameObject(), settings, "DataSettingsClickHandler", &SettingScript::DataSettingsClickHandler);
    Wire(close->gameObject(), settings, "CloseSettings", &SettingScript::CloseSettings);
    Wire(black, settings, "CloseSettings", &SettingScript::CloseSettings);  // a tap beside the panel closes it too
    return settings;
}

// Anchored to the top centre and shifted by half the column width, so the button stays 115 inside
// the column's left edge however wide the canvas is.
GameObject* BuildSettingsButton(GameObject* canvas, SettingScript* settings) {
    Button* button = ui::RoundIconButton("settingsButton", canvas, "⚙️", 130, {115 - ui::kColumnHalfWidth, -140},
                                         {0.5f, 1});
    ObjectRef<SettingScript> target = settings;
    button->onClick.Add({button, "OpenSettings"}, [target] {
        if (target) target->gameObject()->SetActive(true);
    });
    return button->gameObject();
}

// The audio source is added first, so it is already on the object when Sounds arrives. The clips
// are named win_0 to win_2 and fail_0 to fail_2.
Sounds* BuildSounds(GameObject* parent) {
    GameObject* g = GameObject::Create("Sounds", parent);
    g->AddComponent<AudioSource>();
    auto* sounds = g->AddComponent<Sounds>();
    for (int i = 0; i < 3; ++i) {
        sounds->winSounds.push_back(JoinText("win_", std::to_string(i)));
        sounds->failSounds.push_back(JoinText("fail_", std::to_string(i)));
    }
    return sounds;
}

// Returned inactive; the caller decides when it is shown.
GameObject* BuildSoundSymbol(GameObject* parent, Vector2 pos, Vector2 anchor) {
    GameObject* symbol = ui::Node("SoundSymbol", parent, {140, 140}, pos, anchor);
    symbol->SetActive(false);
    symbol->AddComponent<ScalePingPong>();
    // Child 0 bounces with each sound; the symbol itself breathes, so the two never fight.
    Image* bubble = ui::Panel("speaker", symbol, {140, 140}, {}, palette::plate, 0.5f);
    bubble->raycastTarget = false;
    bubble->gameObject()->AddComponent<SpeakerAnimator>();
    ui::Picture("icon", bubble->gameObject(), Sprite::Emoji("🔊"), {84, 84});
    return symbol;
}

Garland* BuildGarland(GameObject* parent, int bulbs, float width, Vector2 pos, Vector2 anchor) {
    constexpr float kSag = 30, kDrop = 34;  // a shallow sag: the middle bulbs stay clear of the title under it
    constexpr int kWireDots = 64;
    const Color colours[] = {palette::red, palette::gold, palette::green, palette::blue, Color::FromBytes(255, 122, 196)};
    GameObject* root = ui::Node("Garland", parent, {width, 2 * kSag + 120}, pos, anchor);
    auto* garland = root->AddComponent<Garland>();
    // Height of the wire across the garland, u from 0 to 1: highest at the ends.
    auto wireY = [&](float u) { return kSag - 2 * kSag * (1 - (2 * u - 1) * (2 * u - 1)); };

    GameObject* wire = ui::Node("wire", root, {width, 2 * kSag});
    // The <= puts a dot at both ends, 65 in all for 64 steps.
    for (int i = 0; i <= kWireDots; ++i) {
        const float u = static_cast<float>(i) / kWireDots;
        Shape("dot", wire, ShapeKind::Circle, {9, 9}, {(u - 0.5f) * width, wireY(u)}, kWire);
    }
    for (int i = 0; i < bulbs; ++i) {
        // Bulbs sit in the middle of equal shares of the width: five of them stand at 0.1, 0.3,
        // 0.5, 0.7 and 0.9, none at the very end. With no bulbs the loop does not run, so there is
        // no division by zero.
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(bulbs);
        // The 5 is the length of `colours` and must follow it; the sixth bulb is red again.
        const Color c = colours[i % 5];
        // Hung kDrop = 34 below the wire. The cap's top is 36 above the bulb's centre, so it just
        // overlaps the wire.
        GameObject* bulb = ui::Node("bulb" + std::to_string(i), root, {60, 80}, {(u - 0.5f) * width, wireY(u) - kDrop});
        Shape("cap", bulb, ShapeKind::RoundedRect, {24, 20}, {0, 26}, kBulbCap, 0.3f);
        // Stays in place under the light, whose bright circle has the same size and covers it when
        // lit.
        Shape("glass", bulb, ShapeKind::Circle, {42, 42}, {0, 0}, Dimmed(c));
        // The lit part: a soft glow behind a bright bulb, switched by the garland.
        GameObject* light = ui::Node("light", bulb, {42, 42});
        Color glow = c;
        glow.a = 0.55f;
        Shape("glow", light, ShapeKind::SoftShadow, {96, 96}, {}, glow, 0.5f);
        Shape("bright", light, ShapeKind::Circle, {42, 42}, {}, c);
        Shape("shine", light, ShapeKind::Circle, {12, 12}, {-8, 8}, Color(1, 1, 1, 0.8f));
        // Pushed from left to right, so an index in `lights` is also the bulb's number.
        garland->lights.push_back(light->transform());
    }
    return garland;
}

}  // namespace smile
