/*
 * Turns a text into placed glyphs, has their images rendered and draws them in layers. Changes to
 * the text or layout clear settled_, and the next call of setting() typesets once for all of them.
 * Images are made later, in draw, and again whenever the fonts' generation changes. Colours take
 * no part in either step, as draw reads them afresh.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

// In ems. A line is an em square with a little air above and below, whatever the font file asks for.
constexpr float naturalLineHeight = 1.2f;
constexpr float ascent = 0.88f;
constexpr float glowReach = 0.15f;

constexpr float smallestFontSize = 6;

float widest(const std::vector<Line>& lines) {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return width;
}

/// How much of the spare room goes before the text: 0, a half or all of it.
float share(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

// What typeset works out, together with the images that renderGlyphs adds. Pens are in the label's
// units, with y growing upwards from its lower edge.
struct Label::Setting {
    struct Glyph {
        std::size_t index;
        Vec2 pen;
        GlyphImage face, effect, shadow;
    };

    FontId font = 0;
    /// Less than the label's when it had to shrink.
    float fontSize = 0;
    Size size;
    std::vector<Glyph> glyphs;
    // The generation of the fonts that the images belong to. typeset replaces the whole Setting
    // and so empties this, which makes the next draw render the new glyphs.
    std::optional<unsigned> renderedFor;
};

Label::Label(const std::string& text, std::string fontName, float fontSize)
    : fontName_(std::move(fontName)), fontSize_(fontSize), setting_(std::make_unique<Setting>()) {
    setAnchorPoint(Anchor::Middle);
    setString(text);
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
    if (text == text_) return;
    auto decoded = decodeUtf8(text);
    // A text that is not valid UTF-8 is refused, and the label keeps the one it had.
    if (!decoded) return;
    text_ = text;
    codePoints_ = std::move(*decoded);
    letters_.clear();
    settled_ = false;
    // A missing glyph is reported by the asking, also for a text that is never drawn.
    if (!fontName_.empty()) measureLetters();
}

Node* Label::getLetter(int index) {
    if (index < 0 || index >= getStringLength() || isBlank(codePoints_[index])) return nullptr;
    // The list stays empty until a letter is first asked for, so most of its readers must check
    // its size or its nulls.
    letters_.resize(codePoints_.size());
    Ref<Node>& letter = letters_[index];
    if (!letter) {
        letter = new Node;
        letter->setColor(textColor_);
        letter->setOpacity(getOpacity());
    }
    return letter;
}

void Label::setTextColor(Color color) {
    textColor_ = color;
    // This also replaces colours that were given to single letters.
    for (Node* letter : letters_) {
        if (letter) letter->setColor(color);
    }
}

void Label::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* letter : letters_) {
        if (letter) letter->setOpacity(opacity);
    }
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

float Label::getLineHeight() const {
    return lineHeight_ > 0 ? lineHeight_ : fontSize_ * naturalLineHeight;
}

Size Label::getContentSize() const {
    return setting().size;
}

void Label::enableOutline(Color color, int size) {
    effectColor_ = color;
    change(outlineSize_, size);
    // A size of 0 ends a glow as well, since both effects share effect_.
    change(effect_, size > 0 ? LabelEffect::Outline : LabelEffect::Normal);
}

void Label::enableGlow(Color color) {
    effectColor_ = color;
    change(effect_, LabelEffect::Glow);
}

void Label::enableShadow(Color color, Size offset, int blurRadius) {
    // Colour and offset are set directly, as draw reads them each time. Blur goes through change,
    // because it alters the rendered image.
    shadowColor_ = color;
    shadowOffset_ = offset;
    change(shadowBlur_, blurRadius);
    change(shadow_, true);
}

void Label::disableEffect(LabelEffect effect) {
    const bool all = effect == LabelEffect::All;
    if (all || effect == effect_) change(effect_, LabelEffect::Normal);
    if (all || effect == LabelEffect::Shadow) change(shadow_, false);
    if (all || effect == LabelEffect::Bold) change(bold_, false);
}

std::vector<float> Label::measureLetters() const {
    std::vector<float> advances(codePoints_.size());
    const auto font = fontLibrary().find(fontName_);
    for (std::size_t i = 0; font && i < advances.size(); ++i) {
        // Control characters such as a line break keep a width of 0, and the font is not asked for
        // them, so they are not reported as missing.
        if (codePoints_[i] >= U' ') advances[i] = fontLibrary().advance(*font, codePoints_[i]).value_or(0);
    }
    return advances;
}

Label::Setting& Label::setting() const {
    if (!std::exchange(settled_, true)) typeset();
    return *setting_;
}

void Label::typeset() const {
    const std::vector<float> advances = measureLetters();
    const float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    const float lineEms = getLineHeight() / fontSize_;
    const float pitchEms = lineEms + lineSpacing_ / fontSize_;

    // Lines are broken in ems, so shrinking only makes them longer.
    float em = fontSize_;
    std::vector<Line> lines;
    const auto stackEms = [&] { return pitchEms * static_cast<float>(lines.size() - 1); };
    // Shrinking goes in steps of one unit and breaks the lines anew at each. Three lines at size
    // 24 with the usual height need (2 * 1.2 + 1) * 24 = 81.6, so in a height of 60 they come down
    // to 17, if they stay three.
    for (;; --em) {
        lines = breakLines(codePoints_, advances, wrapWidth / em);
        const bool tooHigh = dimensions_.height > 0 && (stackEms() + 1) * em > dimensions_.height;
        const bool torn =
            !breaksInWords_ && std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.splitsWord; });
        // The limit is tested after a step, so 8.5 can end at 5.5, and the text may still be too
        // high there.
        if (overflow_ != Overflow::Shrink || em <= smallestFontSize || !(tooHigh || torn)) break;
    }

    const auto rim = static_cast<float>(getOutlineSize());
    const Size text = codePoints_.empty() ? Size{} : Size{widest(lines) * em, (stackEms() + lineEms) * em};
    // A side that follows the text is rounded up. A width of 50.3 with an outline of 2 becomes 55;
    // the height gets no room for the outline.
    const Size size{dimensions_.width > 0 ? dimensions_.width : std::ceil(text.width + 2 * rim),
                    dimensions_.height > 0 ? dimensions_.height : std::ceil(text.height)};
    const auto font = fontLibrary().find(fontName_);
    *setting_ = {font.value_or(0), em, size};
    // Without a font the label still has its size, but no glyphs.
    if (!font) return;

    // In a height of 100, a text 40 high that is centred has its top at 100 - 60 / 2 = 70.
    const float top = size.height - (size.height - text.height) * share(vAlign_);
    // The em square sits in the middle of its line. At size 20 with the usual height, the baseline
    // is (0.1 + 0.88) * 20 = 19.6 below the top.
    float baseline = top - ((lineEms - 1) / 2 + ascent) * em;
    for (const Line& line : lines) {
        float x = rim + (size.width - 2 * rim - line.width * em) * share(hAlign_);
        for (std::size_t i = line.begin; i < line.end; x += advances[i++] * em) {
            // Blanks move the pen but get no glyph, so the index is kept to find the letter's node
            // in draw.
            if (!isBlank(codePoints_[i])) setting_->glyphs.push_back({i, {x, baseline}});
        }
        baseline -= pitchEms * em;
    }
}

void Label::renderGlyphs() {
    Fonts& fonts = Engine::get().host.fonts;
    Setting& set = setting();
    if (std::exchange(set.renderedFor, fonts.generation()) == fonts.generation()) return;

    const auto rim = static_cast<float>(getOutlineSize());
    for (Setting::Glyph& glyph : set.glyphs) {
        const auto render = [&](float spread, float blur) {
            return fonts.render({set.font, codePoints_[glyph.index], set.fontSize, bold_, spread, blur});
        };
        glyph.face = render(0, 0);
        if (effect_ == LabelEffect::Outline) glyph.effect = render(rim, 0);
        if (effect_ == LabelEffect::Glow) glyph.effect = render(1, set.fontSize * glowReach);
        // The shadow spreads by the outline's size, so that it matches the outlined letter;
        // without an outline that is 0.
        if (shadow_) glyph.shadow = render(rim, static_cast<float>(shadowBlur_));
    }
}

void Label::draw(DrawList& list, const DrawState& state) {
    // Must come first: it brings setting_ up to date, which the code below reads directly.
    renderGlyphs();

    // The layers from the back, each with its colour and its shift from the pen.
    const auto eachLayer = [this](const auto& use) {
        if (shadow_) use(&Setting::Glyph::shadow, shadowColor_, Vec2{shadowOffset_.width, shadowOffset_.height});
        if (effect_ != LabelEffect::Normal) use(&Setting::Glyph::effect, effectColor_, Vec2{});
        use(&Setting::Glyph::face, textColor_, Vec2{});
    };
    // The text stays whole under a ceiling, with its outline, shadow and glow: it is lowered as one, and by as much
    // while some of its letters are hidden, so that it stands still as they show.
    const Transform toScreen = state.underCeiling(state.toScreen, [&] {
        std::optional<Rect> shown;
        eachLayer([&](GlyphImage Setting::Glyph::*layer, Color, Vec2 shift) {
            for (const Setting::Glyph& glyph : setting_->glyphs) {
                const Rect& bounds = (glyph.*layer).bounds;
                const Rect placed{bounds.origin + glyph.pen + shift, bounds.size};
                if (bounds.size.width > 0) shown = shown ? shown->united(placed) : placed;
            }
        });
        return shown.value_or(Rect{});
    });

    // Unscaled letters are sharp only on whole pixels.
    const bool snaps = toScreen.xAxis == Vec2{1, 0} && toScreen.yAxis == Vec2{0, 1};
    // At 2 pixels per unit, 10.3 becomes 10.5.
    const auto snap = [pixels = list.pixelsPerUnit()](float units) { return std::round(units * pixels) / pixels; };

    // A layer is drawn for all glyphs before the next begins, so no outline or shadow covers a
    // neighbour's face.
    eachLayer([&](GlyphImage Setting::Glyph::*layer, Color color, Vec2 shift) {
        for (const Setting::Glyph& glyph : setting_->glyphs) {
            const Node* letter = glyph.index < letters_.size() ? letters_[glyph.index].get() : nullptr;
            const GlyphImage& image = glyph.*layer;
            if (image.bounds.size.width <= 0 || (letter && !letter->isVisible())) continue;

            // A letter's own colour goes to its face alone; outline, glow and shadow keep theirs.
            const Color ink = letter && layer == &Setting::Glyph::face ? letter->getColor().withAlpha(color.a) : color;
            // The letter's opacity replaces the label's instead of multiplying it, since
            // setOpacity has already copied the label's to each node.
            const Color tint = getColor().withAlpha(letter ? letter->getOpacity() : getOpacity());
            const Vec2 pen = toScreen(glyph.pen + shift);
            const Transform atPen{toScreen.xAxis, toScreen.yAxis, snaps ? Vec2{snap(pen.x), snap(pen.y)} : pen};
            list.addPicture(atPen, image.bounds, image.texture, image.area, ink * tint * state.inherited);
        }
    });
}

}  // namespace engine
