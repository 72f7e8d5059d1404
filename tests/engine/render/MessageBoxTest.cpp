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
    };
    for (const auto& [text, wrapped] : CASES) EXPECT_EQ(Engine::WrapText(text, 10), wrapped) << text;
}

}  // namespace
