/*
 * Turns UTF-8 text into glyphs placed around the centre of a box, and single glyphs into white
 * bitmaps. Text is cut into words in reading order, each is shaped once, and lines are wrapped and
 * shrunk on those widths; only then are right-to-left words put in screen order. Word and line
 * lengths are shares of the text size until the end, so trying another size needs no new shaping.
 * Both tasks use the same font faces, which keep the size last set, so each sets its own before it
 * starts.
 */
#include "platform/engine/draw/Typesetter.h"

#include <ft2build.h>
#include <raqm.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>

#include "platform/engine/Unicode.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

enum Font { latin, arabic };
constexpr std::array kFontFiles = {"fonts/latin.otf", "fonts/arabic.ttf"};
/// The Arabic letters are smaller for their size than the Latin ones.
constexpr std::array kFontScales = {1.0f, 1.12f};

// Words are shaped once, large, and measured in sizes.
constexpr float kShapingSize = 256;
// Shares of the text size: at size 40 a space is 10.8 wide and lines stand 52.8 apart.
constexpr float kSpace = 0.27f, kLinePitch = 1.32f, kSingleLine = 1.05f, kBaselineDrop = 0.33f;
constexpr float kShrinkStep = 0.95f, kSmallestShare = 0.3f, kSnugShare = 0.84f, kSmallestSnugSize = 20;

// The joiners 0x200c and 0x200d count as Arabic, so that they are shaped in the same font as the
// letters they stand between.
bool IsArabic(char32_t c) {
    return (c >= 0x600 && c <= 0x6ff) || (c >= 0xfb50 && c <= 0xfeff) || c == 0x200c || c == 0x200d;
}

/// Letters between spaces, or one space, or a line's end.
struct Word {
    std::u32string text;
    int run = 0;  ///< right-to-left words of one run are read together; 0 for left-to-right
    float width = 0;
    std::vector<TextLayout::Placed> glyphs;

    bool IsSpace() const { return text == U" "; }
    bool IsBreak() const { return text == U"\n"; }
};

// Unmarked text with any Arabic letter is one right-to-left run as a whole. In marked text each
// outermost isolate opens a run and nested ones stay in it: a word, an isolate of two words and a
// word get runs 0, 1, 1, 0.
std::vector<Word> WordsOf(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    const bool isMarked = characters.find(kRightToLeftIsolate) != std::u32string::npos;
    int runs = !isMarked && std::any_of(characters.begin(), characters.end(), IsArabic) ? 1 : 0;
    int depth = runs;
    std::vector<Word> words;
    for (const char32_t character : characters) {
        if (character == kRightToLeftIsolate) {
            if (depth++ == 0) ++runs;
        } else if (character == kEndOfIsolate) {
            // A stray end must not take the depth below 0, or the next isolate would not open a
            // run.
            depth = std::max(depth - 1, 0);
        } else {
            const int run = depth > 0 ? runs : 0;
            const bool joins = !words.empty() && words.back().run == run && !words.back().IsSpace() &&
                               !words.back().IsBreak() && character != ' ' && character != '\n';
            if (!joins) words.push_back({.run = run});
            words.back().text += character;
        }
    }
    return words;
}

// Points into the vector of words, which must therefore outlive the line and keep its size.
struct Line {
    std::vector<const Word*> words;
    float width = 0;

    void Trim() {
        for (; !words.empty() && words.back()->IsSpace(); words.pop_back()) width -= kSpace;
    }
};

// Fills each line as far as it goes: at width 5, three words of width 2 make a line of 4.27, its
// trailing space trimmed, and one of 2. Empty text still gives one line, which `WidthOf` relies
// on.
std::vector<Line> Wrap(const std::vector<Word>& words, float width) {
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        float unbreakable = 0;
        const bool mayBreak = i > 0 && words[i - 1].IsSpace() && !word.IsSpace();
        // A word split at a change of run must not be torn apart, so its pieces are measured
        // together up to the next space.
        for (std::size_t j = i; mayBreak && j < words.size() && !words[j].IsSpace() && !words[j].IsBreak(); ++j) {
            unbreakable += words[j].width;
        }
        if (word.IsBreak() || (mayBreak && lines.back().width + unbreakable > width)) {
            lines.back().Trim();
            lines.emplace_back();
        }
        if (word.IsBreak()) continue;
        lines.back().words.push_back(&word);
        lines.back().width += word.width;
    }
    return lines;
}

/// As many lines as `Wrap` gives, but of about equal length, so that no word is left alone on the last.
std::vector<Line> WrapEvenly(const std::vector<Word>& words, float width) {
    const std::size_t count = Wrap(words, width).size();
    float tooNarrow = 0;
    // Halves the gap between a width that gives too many lines and one that does not. Four words
    // of width 1 at width 4 would fall as three and one; the search tries 2, 3, 2.5 and 2.25,
    // settles on 2.5, and they fall as two and two.
    while (count > 1 && width - tooNarrow > kSpace) {
        const float middle = (tooNarrow + width) / 2;
        (Wrap(words, middle).size() > count ? tooNarrow : width) = middle;
    }
    return Wrap(words, width);
}

float WidthOf(const std::vector<Line>& lines) { return std::ranges::max(lines, {}, &Line::width).width; }

/// Turns each right-to-left run round; the runs themselves stay in the order in which they were joined.
void PutInScreenOrder(std::vector<const Word*>& words) {
    const auto isLatin = [](const Word* word) {
        return !word->IsSpace() && std::none_of(word->text.begin(), word->text.end(), IsArabic) &&
               std::any_of(word->text.begin(), word->text.end(), [](char32_t c) { return c < 128 && std::isalpha(c); });
    };
    for (auto first = words.begin(); first != words.end();) {
        const int run = (*first)->run;
        const auto last = std::find_if(first, words.end(), [run](const Word* word) { return word->run != run; });
        if (run != 0) {
            std::reverse(first, last);
            // A Latin phrase inside the run still reads from the left.
            for (auto from = first; (from = std::find_if(from, last, isLatin)) != last;) {
                // Steps over a space and a word at a time, so the phrase ends on a word and the
                // space after it stays put.
                auto to = from + 1;
                while (last - to >= 2 && (*to)->IsSpace() && isLatin(*(to + 1))) to += 2;
                std::reverse(std::exchange(from, to), to);
            }
        }
        first = last;
    }
}

float HeightOf(std::size_t lines) { return kSingleLine + kLinePitch * static_cast<float>(lines - 1); }

}  // namespace

struct Typesetter::Fonts {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    // The faces read from these bytes without copying them, so they must stay unchanged as long as
    // the faces live.
    std::array<std::string, 2> files;
    std::array<FT_Face, 2> faces{};

    void SetSize(int font, float pixels) const {
        FT_Set_Char_Size(faces[font], 0, std::lround(pixels * kFontScales[font] * 64), 72, 72);
    }

    // Needs the faces at `kShapingSize`. A word that cannot be laid out keeps no glyphs and a
    // width of 0.
    void Shape(Word& word) const {
        if (word.IsSpace()) word.width = kSpace;
        if (word.IsSpace() || word.IsBreak()) return;
        const std::vector<std::uint32_t> text(word.text.begin(), word.text.end());
        const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
        raqm_set_text(shaper.get(), text.data(), text.size());
        raqm_set_par_direction(shaper.get(), word.run ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
        for (std::size_t i = 0; i < text.size(); ++i) {
            raqm_set_freetype_face_range(shaper.get(), faces[IsArabic(text[i]) ? arabic : latin], i, 1);
        }
        if (!raqm_layout(shaper.get())) return;

        // Positions come in 64ths of a pixel at size 256, so an advance of 8192 becomes 0.5.
        constexpr float kUnit = 1 / (kShapingSize * 64);
        std::size_t count = 0;
        const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
        for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
            const Vec2 pen = Vec2{word.width, 0} + Vec2{glyph.x_offset, glyph.y_offset} * kUnit;
            word.glyphs.push_back({{glyph.ftface == faces[arabic] ? arabic : latin, glyph.index}, pen});
            word.width += static_cast<float>(glyph.x_advance) * kUnit;
        }
    }
};

Typesetter::Typesetter(Assets& assets, Log& log) : fonts(std::make_unique<Fonts>()) {
    FT_Init_FreeType(&fonts->library);
    FT_Stroker_New(fonts->library, &fonts->stroker);
    for (const Font font : {latin, arabic}) {
        const std::string& file = fonts->files[font] = assets.Read(kFontFiles[font]).value_or("");
        if (FT_New_Memory_Face(fonts->library, reinterpret_cast<const FT_Byte*>(file.data()),
                               static_cast<FT_Long>(file.size()), 0, &fonts->faces[font]) != 0) {
            log.Error(std::string(kFontFiles[font]) + " is missing or is not a font, so no text can be shown");
            fonts->faces[font] = nullptr;
        }
    }
}

Typesetter::~Typesetter() {
    FT_Stroker_Done(fonts->stroker);
    FT_Done_FreeType(fonts->library);
}

TextLayout Typesetter::Set(std::string_view text, const TextRequest& request) {
    TextLayout layout{.request = request, .size = request.size};
    if (!fonts->faces[latin] || !fonts->faces[arabic] || request.size <= 0) return layout;
    for (const Font font : {latin, arabic}) fonts->SetSize(font, kShapingSize);
    std::vector<Word> words = WordsOf(text);
    for (Word& word : words) fonts->Shape(word);

    const auto limit = [](float side) { return side > 0 ? side : 1e9f; };
    const Vec2 room{limit(request.box.x), limit(request.box.y)};
    // In a low box, or among lines broken by hand, one that is a little too long looks better smaller than wrapped.
    std::vector<Line> lines = Wrap(words, 1e9f);
    // The 0.01 keeps empty text from dividing by 0 and leaves a little slack, so that the line
    // does not wrap after all at this size.
    const float unbrokenSize = room.x / (WidthOf(lines) + 0.01f);
    const bool shunsWrapping = lines.size() > 1 || room.y < HeightOf(3) * request.size;
    // At size 40 in a box of 300 by 100, a text of width 8 could stand at 37.5, above the limit of
    // 33.6, and is shrunk to one line; one of width 10 would need 30 and is wrapped instead.
    if (shunsWrapping && unbrokenSize >= std::max(request.size * kSnugShare, kSmallestSnugSize)) {
        layout.size = std::min(request.size, unbrokenSize);
    }
    for (;; layout.size *= kShrinkStep) {
        lines = Wrap(words, room.x / layout.size);
        const bool fits = HeightOf(lines.size()) * layout.size <= room.y &&
                          std::all_of(lines.begin(), lines.end(),
                                      [&](const Line& line) { return line.width * layout.size <= room.x; });
        // Below 30 percent of the wanted size the search gives up, and the text may then reach
        // beyond the box.
        if (fits || layout.size < request.size * kSmallestShare) break;
    }

    // Keeps the number of lines the search ended with, so the height it tested still holds.
    lines = WrapEvenly(words, room.x / layout.size);

    layout.lines = static_cast<int>(lines.size());
    const float side = request.align == Align::left ? -0.5f : request.align == Align::right ? 0.5f : 0;
    const float width = WidthOf(lines) * layout.size;
    layout.extent = Rect::Around({side * (request.box.x - width), 0}, {width, HeightOf(lines.size()) * layout.size});
    // The lines are centred as a block, y up: one baseline at -0.33, or two at 0.33 and -0.99.
    float baseline = kLinePitch * static_cast<float>(lines.size() - 1) / 2 - kBaselineDrop;
    for (Line& line : lines) {
        // Only after wrapping, which needs the reading order to decide what goes on the first
        // line.
        PutInScreenOrder(line.words);
        float x = side * request.box.x / layout.size - (side + 0.5f) * line.width;
        for (const Word* word : line.words) {
            for (const auto& [glyph, pen] : word->glyphs) {
                layout.glyphs.push_back({glyph, (pen + Vec2{x, baseline}) * layout.size});
            }
            x += word->width;
        }
        baseline -= kLinePitch;
    }
    return layout;
}

GlyphImage Typesetter::Rasterize(Glyph glyph, int pixelSize, bool outlined) {
    const FT_Face face = fonts->faces[glyph.font];
    fonts->SetSize(glyph.font, static_cast<float>(pixelSize));
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (outlined) {
        FT_Stroker_Set(fonts->stroker, std::lround(static_cast<float>(pixelSize) * kOutlineShare * 64),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, which fills to a fattened letter and not to a ring; the
        // old shape is freed.
        FT_Glyph_StrokeBorder(&shape, fonts->stroker, false, true);
    }
    GlyphImage image;
    // On success the bitmap replaces the outline in `shape`, so the one `FT_Done_Glyph` below
    // frees whichever is left.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        image.corner = {drawn->left, drawn->top};
        image.bitmap.width = static_cast<int>(drawn->bitmap.width);
        image.bitmap.height = static_cast<int>(drawn->bitmap.rows);
        for (int y = 0; y < image.bitmap.height; ++y) {
            for (int x = 0; x < image.bitmap.width; ++x) {
                const std::uint32_t coverage = drawn->bitmap.buffer[y * drawn->bitmap.pitch + x];
                image.bitmap.pixels.push_back(coverage << 24 | 0xffffff);
            }
        }
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace brisk
