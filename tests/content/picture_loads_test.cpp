/*
 * Checks that queued pictures can be taken by file path and that asking one for its drawing gives
 * the same outcome each time. Both tests add files, start the loads, take pending pictures and
 * only then call Get. The first uses the shipped pictures, the second writes one that cannot be
 * drawn.
 */
#include "content/picture_loads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/content_error.h"

using namespace smile;
namespace fs = std::filesystem;

namespace {

// Directory order is unspecified, so tests may compare results only with this same list, not with
// fixed names.
std::vector<std::string> ShippedPictures() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(SMILE_DATA_DIR) / "pictures")) files.push_back(entry.path().string());
    return files;
}

}  // namespace

// Taken before the threads get to them, the pictures are drawn where they are wanted, each
// once; loads dropped with pictures never asked for end without waiting for them.
TEST(PictureLoadsTest, TakenPicturesComeOutOnceAndUntakenOnesAreDropped) {
    const std::vector<std::string> files = ShippedPictures();
    ASSERT_GE(files.size(), 4u);
    std::vector<std::shared_ptr<const PendingPicture>> taken;
    {
        // The test's own pointer to the loads ends with this block, before the first Get.
        auto loads = std::make_shared<PictureLoads>();
        for (const std::string& file : files) loads->Add(file, "test/" + fs::path(file).stem().string());
        loads->Start();
        for (const std::string& file : files) taken.push_back(loads->Take(file));
        // A path that was never added gives null, not an exception.
        EXPECT_EQ(loads->Take("no/such.svg"), nullptr);
    }
    const auto last = taken.back()->Get();
    ASSERT_TRUE(last);
    EXPECT_EQ(taken.back()->Get(), last);
    EXPECT_GE(last->regions.size(), 4u);
    EXPECT_EQ(last->file, files.back());
    taken.resize(1);  // the rest dropped unread, some maybe mid-drawing
    EXPECT_EQ(taken[0]->Get()->file, files.front());
}

TEST(PictureLoadsTest, APictureThatCannotBeDrawnThrowsEachTimeItIsAsked) {
    const fs::path file = fs::temp_directory_path() / "smile_picture_loads_small_region.svg";
    // The last rectangle covers the first exactly, leaving none of it visible, and the error is
    // expected to name region 0. The temporary stream closes at the end of the statement, so the
    // file is complete before it is added.
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect width="50" height="50" fill="#f00"/><rect x="50" width="50" height="50" fill="#0f0"/>
      <rect y="50" width="50" height="50" fill="#00f"/><rect x="50" y="50" width="50" height="50" fill="#ff0"/>
      <rect width="50" height="50" fill="#0ff"/></svg>)";
    auto loads = std::make_shared<PictureLoads>();
    loads->Add(file.string(), "test/small");
    loads->Start();
    const auto picture = loads->Take(file.string());
    for (int ask = 0; ask < 2; ++ask) {
        try {
            picture->Get();
            ADD_FAILURE() << "drawn";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), file.string());
            EXPECT_NE(e.reason().find("region 0"), std::string::npos) << e.reason();
        }
    }
    // Still reached after a failed check, since none of the checks above ends the test.
    fs::remove(file);
}
