#include "platform/engine/draw/PageFile.h"

#include <gmock/gmock.h>

namespace brisk {
namespace {

using testing::ElementsAre;

std::uint32_t Rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

/// Four by two pixels, with each kind of step once and a small one that wraps around.
std::string SmallPage(std::string_view body =
                          "\xff\x10\x20\x30\x40"  // whole
                          "\xc1"                  // twice more
                          "\x76"                  // a small step
                          "\xaa\xa3"              // a step led by green
                          "\x20"                  // the first pixel, seen before
                          "\xfe\x01\x02\x03"      // whole but for its alpha
                          "\x40") {               // down by two, across zero
    return std::string("qoif\0\0\0\4\0\0\0\2\4\0", 14) + std::string(body) + std::string("\0\0\0\0\0\0\0\1", 8);
}

TEST(PageFile, DecodesEveryKindOfStep) {
    const std::optional<Bitmap> page = DecodePage(SmallPage());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width, 4);
    EXPECT_EQ(page->height, 2);
    const std::uint32_t first = Rgba(0x10, 0x20, 0x30, 0x40);
    EXPECT_THAT(page->pixels,
                ElementsAre(first, first, first, Rgba(0x11, 0x1f, 0x30, 0x40), Rgba(0x1d, 0x29, 0x35, 0x40), first,
                            Rgba(1, 2, 3, 0x40), Rgba(0xff, 0, 1, 0x40)));
}

TEST(PageFile, RefusesWhatIsNotAWholePage) {
    const std::string whole = SmallPage();
    std::string wrongKind = whole, noWidth = whole, vast = whole;
    wrongKind[3] = 'F';
    noWidth[7] = 0;
    vast.replace(4, 8, "\0\1\0\0\0\1\0\0", 8);
    for (const std::string& bytes : {whole.substr(0, whole.size() - 1), SmallPage("\xff\x10\x20\x30\x40\xc1"),
                                     SmallPage("\xff\x10\x20"), wrongKind, noWidth, vast, std::string()}) {
        EXPECT_FALSE(DecodePage(bytes)) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace brisk
