// A label's coloured runs drawn on one line, or broken at characters over several lines.
#include <gtest/gtest.h>

#include "platform/device/Controls.h"
#include "platform/device/ViewPicture.h"
#include "platform/engine/PixelImage.h"
#include "support/UIWorld.h"

namespace attributed_label_test {

namespace {

// The rows of the picture holding a red pixel inside the label.
std::vector<int> RedRows(const engine::PixelImage& picture, const device::CGRect& frame) {
    std::vector<int> rows;
    for (int y = static_cast<int>(frame.y); y < static_cast<int>(frame.y + frame.height); ++y)
        for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.x + frame.width); ++x) {
            const uint32_t p = picture.At(x, y);
            if ((p >> 24) > 200 && ((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60) {
                rows.push_back(y);
                break;
            }
        }
    return rows;
}

TEST(AttributedLabel, RunsBreakAtCharactersOverTheLinesThatFit) {
    widgets::testing::UIWorld world;
    world.CreateUIRoot();
    const device::CGRect frame{100, 100, 200, 120};
    auto label = std::make_shared<device::UILabel>(frame);
    const device::UIFont font = device::UIFont::systemFontOfSize(20);
    // Grey text that fills the first line, then a red run that must go to the second.
    label->attributedText = {{"一二三四五六七八九十百", "darkGray", font}, {"红色", "red", font}};
    device::UIApplication::rootViewController()->view->addSubview(label);
    struct Case {
        int lines;
        bool redBelowFirstLine;
    };
    for (const Case& c : {Case{0, true}, Case{3, true}, Case{1, false}}) {
        SCOPED_TRACE(c.lines);
        label->numberOfLines = c.lines;
        world.Step();
        auto picture = world.Render();
        ASSERT_TRUE(picture);
        const std::vector<int> red = RedRows(*picture, frame);
        const double lineHeight = device::TextMeasure::LineHeight(font);
        bool below = false;
        for (int y : red) below = below || y >= frame.y + lineHeight;
        EXPECT_EQ(below, c.redBelowFirstLine);
        if (c.lines != 1) {
            EXPECT_FALSE(red.empty());
        }
    }
    label->removeFromSuperview();
}

}  // namespace

}  // namespace attributed_label_test
