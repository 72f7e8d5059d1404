#include "engine/render/display/MessageBox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "platform/data/Encoding.h"

namespace {

TEST(MessageBox, WrapsBetweenWordsAndBreaksOnlyAWordTooLongForALine) {
    struct Case {
        std::string_view text;
        std::string_view wrapped;
    };
    const Case CASES[] = {
        {"", ""},
        {"fits", "fits"},
        {"exactly ten", "exactly\nten"},
        {"one two three four", "one two\nthree four"},
        {"spaces  between   words", "spaces\nbetween\nwords"},
        {"kept\n\nlines\n", "kept\n\nlines\n"},
        {"/a/very/long/path/name: gone", "/a/very/lo\nng/path/na\nme: gone"},
        {"déjà vu ça", "déjà vu ça"},
        {"déjà vu über ça", "déjà vu\nüber ça"},
        {"ééééééééééé", "éééééééééé\né"},
        {"caf\xe9 is", "caf\\xE9 is"},
        // A wide character takes two columns, as the box draws it.
        {"漢字漢字漢字", "漢字漢字漢\n字"},
        {"漢字 ab 漢字", "漢字 ab\n漢字"},
        {"a漢字漢字漢字", "a漢字漢字\n漢字"},
        {"ｆｕｌｌ wide", "ｆｕｌｌ\nwide"},
    };
    for (const auto& [text, wrapped] : CASES) EXPECT_EQ(Engine::WrapText(text, 10), wrapped) << text;
}

TEST(MessageBox, FitsTheScreenItShowsOnWithItsButton) {
    struct Case {
        int width;
        int height;
        Engine::BoxText text;
    };
    // A box of 60 columns and 30 lines is all the largest screen gets; a small one, what it can show whole.
    const Case CASES[] = {
        {3840, 2160, {60, 30}}, {1920, 1040, {60, 30}}, {800, 600, {60, 22}},
        {640, 480, {56, 16}},   {320, 240, {24, 4}},    {100, 100, {10, 3}},
    };
    for (const auto& [width, height, text] : CASES) {
        const Engine::BoxText fitted = Engine::BoxTextFor(width, height);
        EXPECT_EQ(fitted.columns, text.columns) << width << "x" << height;
        EXPECT_EQ(fitted.lines, text.lines) << width << "x" << height;
    }
}

TEST(MessageBox, CutsAReasonThatTheBoxCannotHoldAndSaysSo) {
    const Engine::BoxText box = {10, 3};
    EXPECT_EQ(Engine::FitToBox("one two three four", box), "one two\nthree four");
    EXPECT_EQ(Engine::FitToBox("a\nb\nc", box), "a\nb\nc");
    EXPECT_EQ(Engine::FitToBox("a\nb\nc\nd", box), "a\nb\n…");
    EXPECT_EQ(Engine::FitToBox(std::string(50, 'k'), box), "kkkkkkkkkk\nkkkkkkkkkk\n…");
}

TEST(MessageBox, CutsTheQuotesInTheirMiddlesSoThatWhatIsSaidOfThemShows) {
    struct Case {
        std::string_view text;
        Engine::BoxText box;
        std::string_view fitted;
    };
    const Case CASES[] = {
        // Cut to the widest that fits, its start and its end kept.
        {"\"/abcdefghijklmnopqrstuvwxyz/file.json\": gone", {20, 2}, "\"/abcdefghijklmno…vw\nxyz/file.json\": gone"},
        {"\"/abcdefghijklmnopqrstuvwxyz/file.json\": gone",
         {20, 3},
         "\"/abcdefghijklmnopqr\nstuvwxyz/file.json\":\ngone"},
        {"\"/漢字漢字漢字漢字漢字漢字漢字/file.json\": gone", {20, 2}, "\"/漢字漢字漢字漢…漢\n字/file.json\": gone"},
        // Every long quote is cut to the same width; a short one is not.
        {"\"/aaaaaaaaaaaaaaaaaaaa\": \"k\" \"/bbbbbbbbbbbbbbbbbbbb\": gone",
         {20, 2},
         "\"/aaaaa…aaaaa\": \"k\"\n\"/bbbbb…bbbbb\": gone"},
        // A quote ends at a mark that ends a word, and what is quoted may hold marks.
        {"\"/say \"hi\"/aaaaaaaaaaaaaaaaaa\": gone", {20, 2}, "\"/say\n\"hi\"…aaaaaaaa\": gone"},
        // Quotes that fit as they are, and marks that quote nothing, are left.
        {"\"a\" b \"c\" d", {10, 3}, "\"a\" b \"c\"\nd"},
        {"a\"bbbbbbbbbbbbbbbbbbbbbbbbbbbbb\" is", {10, 3}, "a\"bbbbbbbb\nbbbbbbbbbb\n…"},
        {"\"bbbbbbbbbbbbbbbbbbbbbbbbbbbbb is", {10, 3}, "\"bbbbbbbbb\nbbbbbbbbbb\n…"},
        // Where quotes of a few columns leave too much still, the box says that it is cut short.
        {"\"/aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\": one two three four five six", {10, 3}, "\"/aaa…aaaa\n\": one two\n…"},
    };
    for (const auto& [text, box, fitted] : CASES) EXPECT_EQ(Engine::FitToBox(text, box), fitted) << text;
}

TEST(MessageBox, TellsWhyEvenOfAPathOfThousandsOfCharacters) {
    // As the game names a configuration deep in folders, or one that names a missing "caFile" there.
    std::string wide;
    for (int count = 0; count < 16; ++count) wide += "漢字";
    for (const std::string& name : {std::string(40, 'k'), wide}) {
        std::string path;
        while (Platform::Utf8Length(path) < 1'600) path += "/" + name;
        path += "/config.json";
        SCOPED_TRACE(path.substr(0, 12));
        const std::string reasons[] = {
            "\"" + path + "\": the file does not exist",
            "Cannot make the data folder \"" + path + "\": No such file or directory",
            "\"" + path + "\": \"caFile\" \"" + path + "/ca.pem\": the file does not exist",
        };
        for (const auto& reason : reasons) {
            // The largest box, the one of an 800 by 600 screen, and one of a very small screen.
            for (const Engine::BoxText box :
                 {Engine::BoxText{60, 30}, Engine::BoxText{60, 22}, Engine::BoxText{24, 4}}) {
                const std::string fitted = Engine::FitToBox(reason, box);
                // As read, with each line end where the box broke between words or within one.
                const std::string spaced = std::regex_replace(fitted, std::regex("\n"), " ");
                const std::string joined = std::regex_replace(fitted, std::regex("\n"), "");
                // Each of its lines fits, and every word of the reason is there.
                EXPECT_LE(std::ranges::count(fitted, '\n'), static_cast<std::ptrdiff_t>(box.lines) - 1) << fitted;
                for (size_t start = 0, end = 0; start <= fitted.size(); start = end + 1) {
                    end = std::min(fitted.find('\n', start), fitted.size());
                    EXPECT_LE(Platform::DisplayWidth(fitted.substr(start, end - start)), box.columns) << fitted;
                }
                EXPECT_THAT(fitted, testing::Not(testing::EndsWith("\n…"))) << fitted;
                const std::string_view words =
                    reason == reasons[1] ? "No such file or directory" : "the file does not exist";
                EXPECT_THAT(spaced, testing::HasSubstr(words)) << fitted;
                if (reason == reasons[1]) {
                    EXPECT_THAT(spaced, testing::StartsWith("Cannot make the data folder \"/"));
                }
                if (reason == reasons[2]) {
                    EXPECT_THAT(spaced, testing::HasSubstr("\": \"caFile\" \"/"));
                }
                // The path keeps its end, where its file's name is, beside the mark of the cut.
                if (box.columns == 60) {
                    if (box.lines == 22) {
                        EXPECT_THAT(fitted, testing::Not(testing::HasSubstr(path)));
                        EXPECT_THAT(joined, testing::ContainsRegex("…[^\"]*config.json\""));
                    }
                    EXPECT_THAT(joined, testing::HasSubstr("config.json\""));
                }
            }
        }
    }
}

}  // namespace
