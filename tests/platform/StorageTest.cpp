/*
 * Checks that saved state outlives a run and withstands failed writes, damaged files and
 * tampering, and that a data folder admits one user at a time. Each test works in its own
 * temporary folder and plays a new run of the program by building a fresh Preferences or
 * ProtectedStorage on it, so what that object reports has come from the files. A successful save
 * leaves the one before it as preferences.previous.json, which is why the damage tests save twice
 * before they spoil a file. Reading matters as much as saving here: it is the read that sets a
 * damaged file aside.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedStorage.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class Storage : public testing::Test {
protected:
    void SaveGems(int gems) {
        Preferences preferences(m_folder);
        preferences.SetInt("gems", gems);
        ASSERT_TRUE(preferences.Save());
    }
    // Builds a new object for each call, so the answer comes from disk and not from the memory of
    // the object that saved. It also triggers the recovery of damaged files, which the tests below
    // rely on.
    int SavedGems() { return Preferences(m_folder).GetInt("gems"); }

    Testing::LogCapture m_log;
    Testing::TemporaryFolder m_temporary;
    // Initialised from m_temporary, so it has to stay declared after it: members are initialised
    // in the order of their declaration.
    const fs::path m_folder = m_temporary.Path();
};

TEST_F(Storage, PreferencesKeepTheirKindsAcrossRuns) {
    Preferences first(m_folder);
    first.SetInt("int", 3);
    // A float without a fraction could lose its kind in the file. It must still be a float
    // afterwards, so GetInt("whole", -1) below gives the fallback -1 and not 3.
    first.SetFloat("whole", 3);
    first.SetFloat("tenth", 0.1f);
    // JSON has no number for infinity or NaN, so these two show that such floats survive the file
    // all the same.
    first.SetFloat("infinite", -INFINITY);
    first.SetFloat("nan", NAN);
    first.SetString("text", "é\"\n");
    first.SetInt("deleted", 1);
    first.Save();
    // The key has reached the file by now, so the second save has to take it out again, not merely
    // leave it unwritten.
    first.DeleteKey("deleted");
    first.Save();

    const Preferences second(m_folder);
    EXPECT_EQ(second.GetInt("int"), 3);
    EXPECT_EQ(second.GetFloat("whole"), 3);
    EXPECT_EQ(second.GetInt("whole", -1), -1);
    EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(second.GetFloat("infinite"), -INFINITY);
    // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(second.GetFloat("nan")));
    EXPECT_EQ(second.GetString("text"), "é\"\n");
    EXPECT_FALSE(second.HasKey("deleted"));
}

TEST_F(Storage, AWriteThatFailsAtAnyStepKeepsTheOldFileAndIsTriedAgain) {
    using enum WriteStep;
    for (const WriteStep failing : {Create, Write, Sync, KeepPrevious, Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Puts 1 back on disk, since the pass before ended with 2 saved.
        SaveGems(1);
        const auto before = ReadFile(m_folder / "preferences.json");
        Preferences preferences(m_folder);
        preferences.SetInt("gems", 2);
        // The hook throws at the one chosen step. Save has to turn that into false; an exception
        // that got out would fail the test.
        preferences.SetWriteHook([failing](WriteStep step) {
            if (step == failing) throw FileError("disk full");
        });

        EXPECT_FALSE(preferences.Save());
        EXPECT_EQ(ReadFile(m_folder / "preferences.json"), before);
        EXPECT_FALSE(fs::exists(m_folder / "preferences.json.tmp"));

        // With the hook gone the same object saves again without another SetInt, so the 2 must
        // have stayed pending through the failure.
        preferences.SetWriteHook({});
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(SavedGems(), 2);
    }
    EXPECT_THAT(m_log.Text(), HasSubstr("disk full"));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndThePreviousOnesUsed) {
    // Text that is cut off, an empty file, and sound JSON whose top level is a list instead of an
    // object. The suffixes count up because the copies of earlier passes stay in the folder.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"gems\": 9", ".damaged"}, {"", ".damaged2"}, {R"([{"gems": 9}])", ".damaged3"}};
    for (const auto& [damage, suffix] : cases) {
        // After these two saves 2 is current and 1 is the previous save, so a 1 read after the
        // damage can only come from the previous file.
        SaveGems(1);
        SaveGems(2);
        WriteFileAtomically(m_folder / "preferences.json", damage);
        EXPECT_EQ(SavedGems(), 1);
        EXPECT_EQ(SavedGems(), 1) << "also when that run saved nothing";
    }
    // Looked at after all passes, so a later copy that overwrote an earlier one would show.
    for (const auto& [damage, suffix] : cases) {
        EXPECT_EQ(ReadFile(m_folder / (std::string("preferences.json") + suffix)), damage);
    }
}

TEST_F(Storage, ADamagedPreviousSaveIsSetAsideAndLoggedAsTheLastSaveWouldBe) {
    SaveGems(1);
    SaveGems(2);
    // Here the current file is sound and the older one is cut off: the value stays 2, yet the
    // older file is set aside too.
    WriteFileAtomically(m_folder / "preferences.previous.json", "{\"gems\": 1");
    EXPECT_EQ(SavedGems(), 2);
    EXPECT_EQ(ReadFile(m_folder / "preferences.previous.json.damaged"), "{\"gems\": 1");
    EXPECT_THAT(m_log.Text(), HasSubstr("preferences.previous.json\" is damaged and is set aside"));
    // The place of the file set aside is filled again: 2, current until now, becomes the previous
    // save.
    SaveGems(3);
    EXPECT_THAT(ReadFile(m_folder / "preferences.previous.json").value_or(""), HasSubstr(R"("gems": 2)"));
}

TEST_F(Storage, DamageThatIsKeptAsideAlreadyIsNotKeptAgain) {
    const fs::path file = m_folder / "preferences.json";
    // "{" and "[" take .damaged and .damaged2. Their repeats find an equal copy, so they report
    // success without adding a file.
    for (const char* damage : {"{", "[", "{", "["}) EXPECT_TRUE(KeepAside(file, damage));
    // SetAside also has to remove the file itself, even for "{", whose copy exists already. "]" is
    // new and takes .damaged3.
    for (const char* damage : {"{", "]"}) {
        WriteFileAtomically(file, damage);
        EXPECT_TRUE(SetAside(file));
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(ReadFile(m_folder / "preferences.json.damaged"), "{");
    EXPECT_EQ(ReadFile(m_folder / "preferences.json.damaged2"), "[");
    EXPECT_EQ(ReadFile(m_folder / "preferences.json.damaged3"), "]");
    EXPECT_FALSE(fs::exists(m_folder / "preferences.json.damaged4"));
}

TEST_F(Storage, AValueOfAnotherKindIsKeptAsItIsAndReadsAsTheFallback) {
    const std::string held = R"({"gems": 9, "list": [true, {"a": null}]})";
    WriteFileAtomically(m_folder / "preferences.json", held);
    Preferences preferences(m_folder);
    EXPECT_EQ(preferences.GetInt("gems"), 9);
    EXPECT_TRUE(preferences.HasKey("list"));
    EXPECT_EQ(preferences.GetString("list", "none"), "none");
    // The text is the held value written compactly, without the spaces that the file had.
    EXPECT_EQ(preferences.GetSavedText("list")->held, R"([true,{"a":null}])");
    preferences.SetInt("gems", 10);
    ASSERT_TRUE(preferences.Save());
    // Both sides are parsed, so spacing does not count; what counts is that the unreadable kind
    // "list" came through the save unchanged.
    EXPECT_EQ(ParseJson(*ReadFile(m_folder / "preferences.json")),
              ParseJson(R"({"gems": 10, "list": [true, {"a": null}]})"));
}

TEST_F(Storage, SecretsAreKeptButNeverInTheClear) {
    // The object is gone at the end of the statement, so Set alone must bring the secret to disk.
    ProtectedStorage(m_folder).Set("key", "open sesame");
    EXPECT_EQ(ProtectedStorage(m_folder).Get("key"), "open sesame");
    for (const auto& file : fs::directory_iterator(m_folder)) {
        EXPECT_THAT(*ReadFile(file), Not(HasSubstr("sesame")));
        // An exact match: the owner may read and write, and nobody else has any permission.
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    ProtectedStorage(m_folder).Delete("key");
    EXPECT_EQ(ProtectedStorage(m_folder).Get("key"), std::nullopt);
}

TEST_F(Storage, SecretsThatWereTamperedWithAreNotUsed) {
    for (const char* name : {"protected.dat", "protected.key"}) {
        ASSERT_TRUE(ProtectedStorage(m_folder).Set("key", "open sesame"));
        std::string bytes = *ReadFile(m_folder / name);
        // Flips the lowest bit of the last byte, once in the data and once in the key; either must
        // make the secret unreadable.
        bytes.back() ^= 1;
        WriteFileAtomically(m_folder / name, bytes);
        EXPECT_EQ(ProtectedStorage(m_folder).Get("key"), std::nullopt) << name;
    }
    // A second copy shows that the data file was set aside in both passes, so also when it was the
    // key that had changed.
    EXPECT_TRUE(fs::exists(m_folder / "protected.dat.damaged2"));
}

TEST_F(Storage, ADataFolderHasOneUserAtATime) {
    // Held in an optional so that reset() can end the first use in mid-test, which has to free the
    // folder for the next user.
    std::optional<DataFolder> first(m_folder / "new");
    EXPECT_THAT([&] { DataFolder second(m_folder / "new"); }, testing::ThrowsMessage<FileError>(HasSubstr("in use")));
    first.reset();
    EXPECT_NO_THROW(DataFolder(m_folder / "new"));
}

TEST_F(Storage, AFolderOrFileThatCannotServeIsNamedQuoted) {
    // As --data-dir gave it: whole, on one line, and with nothing in it that a terminal acts on.
    const std::optional<DataFolder> first(m_folder / "in\x1b[2Juse\xE2\x80\xAE");
    // The bytes E2 80 AE are UTF-8 for U+202E, which turns the direction of the text after it, so
    // it is escaped like the control character 1B. Printable characters such as "[2J" stay as they
    // are.
    EXPECT_THAT([&] { DataFolder second(m_folder / "in\x1b[2Juse\xE2\x80\xAE"); },
                testing::ThrowsMessage<FileError>("the data folder \"" + m_folder.native() +
                                                  "/in\\u001B[2Juse\\u202E\" is in use by another running copy; close "
                                                  "that one, or choose another folder with --data-dir"));
    // A plain file stands where the paths below need a folder, which makes the system refuse them
    // with "Not a directory".
    WriteFileAtomically(m_folder / "file", "");
    EXPECT_THAT([&] { DataFolder(m_folder / "file" / "a\nb"); },
                testing::ThrowsMessage<FileError>("cannot make the data folder \"" + m_folder.native() +
                                                  "/file/a\\u000Ab\": Not a directory"));
    // Named once, where the system's own words would name it again as it is.
    EXPECT_THAT([&] { WriteFileAtomically(m_folder / "file" / "\x1b[2J" / "saved.json", "{}"); },
                testing::ThrowsMessage<FileError>("cannot write \"" + m_folder.native() +
                                                  "/file/\\u001B[2J/saved.json\": Not a directory"));
}

}  // namespace
}  // namespace Platform
