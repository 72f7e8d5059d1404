/*
 * Feeds randomly damaged samples to the readers and checks that an input is either accepted or
 * refused, without an exception or a logged error. The test picks a sample, damages it with
 * Mutate(), hands it to Feed() and counts the refusals. Afterwards it feeds the undamaged samples,
 * because the readers keep state between inputs and must still work after bad ones.
 */
#include <gmock/gmock.h>

#include "robustness/Dice.h"
#include "robustness/Effort.h"
#include "robustness/readers/Readers.h"
#include "support/LogCapture.h"

namespace {

using Testing::Dice;
using Testing::Reader;

/// Each takes the place of a value, so that the text stays well-formed and the damage reaches what lies behind.
constexpr std::string_view ODD_VALUES[] = {"null",
                                           "true",
                                           "[]",
                                           "{}",
                                           "[null]",
                                           "\"\"",
                                           "-1",
                                           "2147483647",
                                           "-2147483648",
                                           "9223372036854775807",
                                           "-9223372036854775808",
                                           "1.0e38",
                                           "1.0e999",
                                           "0.5",
                                           "\"\\ud800\"",
                                           "\"\\u0000\"",
                                           "\"../..\""};

void Mutate(std::string& bytes, Dice& dice) {
    // Below() needs a range to draw from, and an earlier cut at position 0 may have left nothing.
    if (bytes.empty()) return;
    const size_t at = dice.Below(bytes.size());
    const size_t length = 1 + dice.Below(16);
    switch (dice.Below(10)) {
        case 0: return bytes.resize(at);
        case 1: bytes.erase(at, length); return;
        case 2: bytes.insert(at, bytes.substr(dice.Below(bytes.size()), length)); return;
        // A thousand more copies of one byte: a '[' hit here nests as many arrays.
        case 3: bytes.insert(at, 1000, bytes[at]); return;
        case 4: bytes[at] = static_cast<char>(dice.Below(256)); return;
        case 5: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Below(8))); return;
    }
    // The numbers 6 to 9 have no case and come here, so four throws in ten aim at a value. In
    // {"a": 5} the colon is at 4 and the brace at 7, so the two characters between them give way.
    // With neither a comma nor a brace ahead, the count is huge and replace() stops at the end of
    // the text.
    if (const size_t colon = bytes.find(':', at); colon != std::string::npos) {
        bytes.replace(colon + 1, bytes.find_first_of(",}", colon) - colon - 1, dice.Pick(ODD_VALUES));
    }
}

class MutatedInput : public ::testing::Test {
protected:
    /// Whether the reader accepted it.
    bool Feed(const Reader& reader, const std::string& input) {
        // An exact copy, so that a read past its end is one that the sanitizer sees.
        const std::vector<char> bytes(input.begin(), input.end());
        bool accepted = false;
        EXPECT_NO_THROW(accepted = reader.read({bytes.data(), bytes.size()})) << ::testing::PrintToString(input);
        EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty()) << ::testing::PrintToString(input);
        return accepted;
    }

    Testing::LogCapture m_log;
    Testing::Readers m_readers;
};

TEST_F(MutatedInput, IsAcceptedOrCleanlyRefusedByEveryReader) {
    const int rounds = Testing::Effort("TRACKMIRE_MUTATIONS", 400);
    for (const Reader& reader : m_readers.All()) {
        SCOPED_TRACE(reader.name);
        // Starting anew for each reader keeps its inputs independent of the readers before it.
        Dice dice(1);
        int refused = 0;
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            std::string input = dice.Pick(reader.samples);
            for (size_t count = 1 + dice.Below(3); count > 0; --count) Mutate(input, dice);
            refused += !Feed(reader, input);
        }
        // With no refusal at all, the damage would not be reaching what the reader checks.
        EXPECT_GT(refused, 0);
        for (const std::string& sample : reader.samples) EXPECT_TRUE(Feed(reader, sample)) << sample.substr(0, 200);
    }
}

}  // namespace
