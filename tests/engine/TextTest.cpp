/*
 * Checks text handling from plain functions up to labels. The Text tests need no engine and run
 * tables of input and expected output through the line breaker, the codecs and format(). The
 * Labels tests use the fixture, whose letters are half as wide as the font size, so that sizes can
 * be worked out in the head.
 */
#include "engine/EngineTest.h"
#include "engine/core/Text.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

using Labels = EngineTest;

TEST(Text, LinesBreakByEachLanguagesRules) {
    // Each bar closes a line of at most five letters. A space at a break belongs to neither line,
    // and an empty line stays. The Japanese full stop may not begin a line, so the letter before
    // it moves down as well.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one|two|three|"},
        {"a b c d", "a b c|d|"},
        {"abcdefgh", "abcde|fgh|"},
        {"a\n\nb", "a||b|"},
        {"あいうえおかき", "あいうえお|かき|"},
        {"あいうえお。か", "あいうえ|お。か|"},
        {"あいうえおをか", "あいうえ|おをか|"},
        // A path breaks after a slash, not inside a name, and a count not at all.
        {"abc/defg", "abc/|defg|"},
        {"ab/cd/ef", "ab/|cd/ef|"},
        {"a/.bcd", "a/|.bcd|"},
        {"v/2024", "v/|2024|"},
        {"a 12/34", "a|12/34|"},
        {"12/abcd", "12/|abcd|"},
    };
    for (const auto& [text, expected] : cases) {
        const std::u32string letters = *decodeUtf8(text);
        std::string broken;
        for (const Line& line : breakLines(letters, std::vector(letters.size(), 1.0f), 5)) {
            // `end` is one past the last letter: "one two three" gives 0 to 3, 4 to 7 and 8 to 13.
            broken += encodeUtf8(letters.substr(line.begin, line.end - line.begin)) + '|';
        }
        EXPECT_EQ(broken, expected);
    }
}

TEST(Text, Base64AndUtf8GoBothWaysAndRefuseRubbish) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    EXPECT_FALSE(decodeBase64("Zm 8"));
    // Letters of one, two, three and four bytes.
    EXPECT_EQ(encodeUtf8(*decodeUtf8("aé万𠀋")), "aé万𠀋");
    // In turn: a continuation byte alone, a letter cut short, an overlong zero, half of a
    // surrogate pair, and a byte that UTF-8 does not use.
    for (const char* rubbish : {"\x80", "\xe4\xb8", "\xc0\x80", "\xed\xa0\x80", "\xff"})
        EXPECT_FALSE(decodeUtf8(rubbish));
}

TEST(Text, FormatFillsInOnlyConversionsThatSuitTheirArguments) {
    // A conversion that does not suit its argument stays as text but still uses it up: in "%d of
    // %s" the %d takes "Mira", which leaves 2 for the %s. A star without a value after it uses up
    // nothing, so "%*d|%d" still prints its 5. Widths and precisions count up to 500.
    const std::pair<std::string, std::string> cases[] = {
        {format("Day %d", 3), "Day 3"},
        {format("Day %s", 3), "Day %s"},
        {format("Day %n", 3), "Day %n"},
        {format("%hhn%d", 3), "%hhn%d"},
        {format("Day %d"), "Day %d"},
        {format("%s has %d", "Mira", 2), "Mira has 2"},
        {format("%d of %s", "Mira", 2), "%d of %s"},
        {format("%*d|%d", 5), "%*d|5"},
        {format("%0*d|%.*s|%*d", 3, 7, 2, "abc", "wide", 1), "007|ab|%*d"},
        {format("%5.1f%%, 50% off, %d%", 2.5, 1), "  2.5%, 50% off, 1%"},
        {format("%ld and %d", 7, 8LL << 40), "7 and 8796093022208"},
        {format("%x %u %d", -1, std::int8_t{-1}, 4'000'000'000U), "ffffffff 4294967295 4000000000"},
        {format("%-3s|%.2s|%c", std::string("ab"), "abc", 'A'), "ab |ab|A"},
        // A field wider than any line is no conversion to fill in, however it is asked for.
        {format("%500d|%-*d|%.*d", 1, -500, 2, -7, 3), std::string(499, ' ') + "1|2" + std::string(499, ' ') + "|3"},
        {format("%1000000d|%501s|%.501f|%99999999999999999999d", 1, "a", 2.5, 4),
         "%1000000d|%501s|%.501f|%99999999999999999999d"},
        {format("%*d|%-*d|%.*d|%.*d", 501, 1, -501, 2, 4'000'000'000U, 3, 1LL << 40, 4), "%*d|%-*d|%.*d|%.*d"},
    };
    for (const auto& [formatted, expected] : cases) {
        EXPECT_EQ(formatted, expected);
    }
    // To printf, "% o" and "% l" could begin conversions with a space flag. Here a percent sign
    // before a space is plain text, while %n is listed although format() does not fill it in.
    EXPECT_EQ(conversionsOf("%d%% off %s, 50% le %n"), (std::vector<std::string_view>{"%d", "%s", "%n"}));
}

TEST_F(Labels, KnowTheirSizeAtOnceAlsoInAnUnknownFont) {
    Label* label = make<Label>("abcd\nab", "no such font", 20);
    label->setLineHeight(25);
    // Four letters of 10 and two lines of 25, known without any drawing.
    EXPECT_EQ(label->getContentSize(), Size(40, 50));

    auto* rich = make<RichText>();
    rich->pushNode(label);
    rich->pushNode(Sprite::fromFrame("whole"));
    rich->pushNewLine();
    rich->pushNode(Sprite::fromFrame("trimmed"));
    // The first line is 40 + 100 wide and 50 high; the second adds the trimmed picture's full
    // height of 80.
    EXPECT_EQ(rich->getContentSize(), Size(140, 130));
}

TEST_F(Labels, ALetterShowsInItsOwnColourWhileItsLabelIsAtZeroAndShrinks) {
    Label* label = add(make<Label>("a\nb cdefghij", "", 20), {100, 100});
    EXPECT_EQ(label->getLetter(1), nullptr);
    // The text has 12 characters, so 11 is the last index. Index 1 is the line break, which has no
    // letter.
    EXPECT_EQ(label->getLetter(12), nullptr);
    label->getLetter(2)->setColor(Color::Red);
    label->setOpacity(0);
    label->getLetter(2)->setOpacity(255);
    // The letter's own colour and opacity were set first and must survive the new layout.
    label->setDimensions({50, 30});
    label->setOverflow(Overflow::Shrink);

    const Batch& batch = draw().batches()[0];
    // Four vertices are one quad: letters at opacity zero are left out.
    ASSERT_EQ(batch.vertices.size(), 4u);
    EXPECT_EQ(batch.vertices[0].color, Color::Red);
    // At size 10 the ten characters of the second line take 5 each and just fill the width of 50.
    EXPECT_EQ(batch.bounds.size.height, 10);
}

}  // namespace
}  // namespace engine
