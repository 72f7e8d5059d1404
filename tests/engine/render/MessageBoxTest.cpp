#include "engine/render/display/MessageBox.h"

#include <gmock/gmock.h>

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

}  // namespace
