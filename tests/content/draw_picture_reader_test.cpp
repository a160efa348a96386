/*
 * Checks pictures on their way from SVG text to tappable regions. The shipped pictures are loaded,
 * each region is drawn, and its outline is compared with the drawn pixels. Small made-up SVGs then
 * have to be refused with a telling reason, and level data that names a picture has to load it or
 * point at the wrong field.
 */
#include "content/draw_picture_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content_error.h"
#include "content/content_loader.h"
#include "platform/physics/shape_2d.h"
#include "platform/render/pictures.h"

using namespace smile;
using engine::Vector2;

namespace {

std::string Svg(const std::string& body) { return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>"; }

// Lays squares of 30 out three to a row, 33 apart, so they do not touch: number 3 starts at (0,
// 33).
std::string Squares(int n) {
    std::string body;
    for (int i = 0; i < n; ++i)
        body += "<rect x=\"" + std::to_string(i % 3 * 33) + "\" y=\"" + std::to_string(i / 3 * 33) +
                "\" width=\"30\" height=\"30\" fill=\"#ff0000\"/>";
    return body;
}

// The region's pixels at a texel of its box: 0..255.
int AlphaAt(const SDL_Surface& s, int x, int y) {
    // Rows are pitch bytes apart, which can be more than four times the width. Alpha is the fourth
    // byte of a pixel.
    return static_cast<const std::uint8_t*>(s.pixels)[y * s.pitch + x * 4 + 3];
}

}  // namespace

// A tap hits a region exactly where its own paint shows: holes left by shapes drawn over
// it (the house's door and windows) included, the picture's background excluded.
TEST(DrawPictureReaderTest, EveryShippedPictureHitsWhereItsRegionsShow) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SMILE_DATA_DIR "/pictures")) {
        const std::string key = "test/" + entry.path().stem().string();
        const auto picture = DrawPictureReader::Load(entry.path().string(), key);
        SCOPED_TRACE(entry.path().string());
        ++pictures;
        EXPECT_GE(picture->regions.size(), 4u);
        EXPECT_LE(picture->regions.size(), 9u);
        for (const auto& region : picture->regions) {
            engine::SurfacePtr pixels = engine::Pictures::Render(region.sprite);
            ASSERT_TRUE(pixels);
            const engine::Shape2D shape = engine::Shape2D::Polygon(region.outline);
            const float texel = region.size.x / pixels->w;
            int wrong = 0, solid = 0;
            // Every third pixel in both directions, about a ninth of them, keeps the test quick.
            // The outermost pixels are left out.
            for (int y = 1; y < pixels->h - 1; y += 3)
                for (int x = 1; x < pixels->w - 1; x += 3) {
                    const int a = AlphaAt(*pixels, x, y);
                    if (a > 20 && a < 235) continue;  // the soft edge
                    // Turns a pixel's centre into the outline's coordinates, with the origin in
                    // the middle and y upwards. For a region of 2 by 2 drawn at 100 by 100, pixel
                    // (0, 0) becomes (-0.99, 0.99).
                    const Vector2 p{(x + 0.5f) * texel - region.size.x / 2, region.size.y / 2 - (y + 0.5f) * texel};
                    solid += a >= 235;
                    // Counts both kinds of mismatch: a hit where nothing is painted and a miss on
                    // paint.
                    wrong += shape.Contains(p) != (a >= 235);
                }
            EXPECT_GT(solid, 0);
            // Integer division: 250 solid samples allow 2 mismatches, and fewer than 100 allow
            // none.
            EXPECT_LE(wrong, solid / 100) << region.sprite;
        }
    }
    // Without a least count an empty folder would pass.
    EXPECT_GE(pictures, 10);
}

TEST(DrawPictureReaderTest, BadPicturesAreRefusedWithTheReason) {
    // The counts 3 and 10 lie just outside the 4 to 9 regions accepted above. In the fifth case
    // the blue square covers the first one exactly and leaves nothing of it to tap. In the last
    // the fourth region exists but is only 5 by 5.
    struct Case {
        std::string svg;
        const char* reason;
    } cases[] = {
        {"plain text", "no <svg> element"},
        {"<html><svg></svg></html>", "must start with an <svg>"},
        {Svg(Squares(3)), "has 3 regions"},
        {Svg(Squares(10)), "has 10 regions"},
        {Svg(Squares(4) + R"(<rect x="0" y="0" width="30" height="30" fill="#00f"/>)"), "too little to tap"},
        {Svg(Squares(4) + "<rect x=\"1\""), "not closed"},
        {Svg(Squares(3) + R"(<rect x="0" y="90" width="5" height="5"/>)"), "too little to tap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        try {
            DrawPictureReader::Parse(c.svg, "pictures/bad.svg", "test/bad");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "pictures/bad.svg");
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}

TEST(DrawPictureReaderTest, DrawLevelsNameAPictureThatLoads) {
    using nlohmann::json;
    const json pair = {{"type", "LevelManager"}, {"columns", {{"🐶", "🐝", "🔑"}, {"🦴", "🍯", "🔒"}}}};
    // The level under test goes first in bonusLevelsOld, hence the [0] in the expected paths. The
    // other lists get valid levels, so that only this one can be refused.
    auto doc = [&](json draw) {
        return json{{"levels", {pair}}, {"bonusLevelsOld", {draw}}, {"bonusLevelsNew", {pair}},
                    {"familyLevels", {pair, pair, pair}}, {"TemporaryLevels", {pair}}}
            .dump();
    };
    const std::string file = SMILE_DATA_DIR "/levels.json";
    // Accepts every string, so this check cannot be the cause of a refusal.
    auto any = [](const std::string&) { return true; };
    const LevelLists lists = ContentLoader::ParseLevels(doc({{"type", "DrawScript"}, {"picture", "house"}, {"tutor", true}}), file, any);
    const LevelContent& house = lists.at("bonusLevelsOld")[0];
    ASSERT_TRUE(house.drawing);
    EXPECT_TRUE(house.tutor);
    EXPECT_EQ(house.drawing->Get()->regions.size(), 6u);

    // Each level breaks one rule, and the path must name the field at fault, also when that field
    // is missing.
    struct Case {
        json level;
        const char* path;
        const char* reason;
    } cases[] = {
        {{{"type", "DrawScript"}}, "bonusLevelsOld[0].picture", "missing field"},
        {{{"type", "DrawScript"}, {"picture", "../house"}}, "bonusLevelsOld[0].picture", "picture name"},
        {{{"type", "DrawScript"}, {"picture", "house"}, {"colour", 1}}, "bonusLevelsOld[0].colour", "unknown field"},
        {{{"type", "DrawScript"}, {"picture", "house"}, {"tutor", 1}}, "bonusLevelsOld[0].tutor", "true or false"},
    };
    for (const Case& c : cases) {
        try {
            ContentLoader::ParseLevels(doc(c.level), file, any);
            ADD_FAILURE() << c.level.dump();
        } catch (const ContentError& e) {
            EXPECT_EQ(e.jsonPath(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
    try {
        ContentLoader::ParseLevels(doc({{"type", "DrawScript"}, {"picture", "unicorn"}}), file, any);
        ADD_FAILURE() << "a missing picture file was accepted";
    } catch (const ContentError& e) {
        // The error has to name the picture's own file, not the level file that asked for it.
        EXPECT_NE(e.file().find("pictures/unicorn.svg"), std::string::npos) << e.what();
    }
}
