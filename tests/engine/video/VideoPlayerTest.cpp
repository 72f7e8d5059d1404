/*
 * Plays a short clip whose pictures get steadily lighter, so that the number of the one on show
 * can be read from its grey. The expected values fit ten pictures of a tenth of a second each. The
 * fixture makes one player and counts its Failed events; the tests then cover timing, looping,
 * sound and files that cannot be played.
 */
#include "engine/video/VideoPlayer.h"

#include <fstream>

#include "engine/Modules.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/Folders.h"
#include "support/Sound.h"

namespace Engine {
namespace {

class Video : public Testing::EngineTest, public Tracked {
protected:
    Video() {
        m_player = &SceneObject::Create("Video").AddComponent<VideoPlayer>();
        m_player->SetFile(m_ramp);
        m_player->Failed.Add(this, [this] { ++m_failures; });
    }

    /// The number of the picture in the texture, read from its grey.
    int Picture() const { return (m_player->GetTexture()->At(4, 4).g + 10) / 20; }

    const std::filesystem::path m_ramp = Testing::SourceFolder() / "tests/engine/video/ramp.mp4";
    Handle<VideoPlayer> m_player;
    int m_failures = 0;
};

TEST_F(Video, ShowsEveryPictureForItsTimeWhateverTheTimeScale) {
    // The clip must keep its pace although scaled time stands still.
    Time::SetTimeScale(0);
    m_player->Prepare();
    RunFor(500ms);
    ASSERT_TRUE(m_player->IsPrepared());
    EXPECT_EQ(m_player->FrameCount(), 10);
    EXPECT_EQ(m_player->GetTexture()->Size(), Vec2(50, 32));

    m_player->Play();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_TRUE(m_player->IsPlaying());
        // Sixty steps over ten pictures give six steps each: steps 0 to 5 show picture 0, and 54
        // to 59 show picture 9.
        ASSERT_EQ(Picture(), frame / 6) << "in frame " << frame;
        ASSERT_EQ(m_player->Frame(), frame / 6);
    }
    Step();
    EXPECT_FALSE(m_player->IsPlaying());
    // The last picture stays in the texture once playback is over.
    EXPECT_EQ(Picture(), 9);
}

TEST_F(Video, LoopsStretchedAndSkipsPicturesToKeepUp) {
    m_frameRate = 4;
    m_player->SetTargetSize(101, 101);
    m_player->SetLoop(true);
    m_player->Play();
    // At four steps a second each step covers 2.5 pictures: 0, 2.5, 5 and 7.5 are cut down to
    // whole numbers, and the fifth step begins the next round.
    for (const int picture : {0, 2, 5, 7, 0, 2}) {
        Step();
        EXPECT_EQ(Picture(), picture);
    }
    // The last pixel of the 101 by 101 target shows that the picture is stretched right to the
    // edge. The loose bounds allow for compression.
    const Pixel corner = m_player->GetTexture()->At(100, 100);
    EXPECT_GT(corner.r, 240);
    EXPECT_LT(corner.b, 15);
    EXPECT_EQ(corner.a, 255);
}

TEST_F(Video, SoundsInEveryRoundUntilItStops) {
    AudioOutput::OpenLoopback();
    m_player->SetAudioSource(&m_player->Object().AddComponent<AudioSource>());
    m_player->SetLoop(true);
    m_player->Play();
    Step();
    EXPECT_GT(Testing::MixLevel(), 0.02f);
    // Long enough to be in the third round of the one-second clip.
    RunFor(2500ms);
    EXPECT_GT(Testing::MixLevel(), 0.02f);
    m_player->SetEnabled(false);
    Step();
    EXPECT_LT(Testing::MixLevel(), 0.001f);
}

TEST_F(Video, WithoutItsModuleAGoodFileFailsAsABadOneDoes) {
    const Testing::TemporaryFolder empty;
    // An empty folder in place of the real one leaves the player without the module it needs,
    // although the file is good.
    Engine::Modules::Folder::Get().path = empty.Path();
    m_player->SetFile(m_ramp);
    m_player->Play();
    Step(3);
    EXPECT_EQ(m_failures, 1);
    EXPECT_FALSE(m_player->IsPlaying());
}

TEST_F(Video, ABadFileFailsOnceAndThePlayerCanBeUsedAgain) {
    std::ifstream in(m_ramp, std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(in), {});
    // The position just behind the tag that opens the media data of an MP4 file; the last two
    // cases damage only what follows it.
    const size_t data = whole.find("mdat") + 4;
    // No value means that no file is written, unlike the empty string, which gives an empty file.
    // The playlist points to the good clip and must still be refused. The truncated file ends
    // halfway between the start of the data and the end of the file.
    const std::pair<const char*, std::optional<std::string>> CASES[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"page", "<html>Not found</html>"},
        {"playlist.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + m_ramp.native() + "\n#EXT-X-ENDLIST\n"},
        {"truncated", whole.substr(0, (data + whole.size()) / 2)},
        {"corrupt", whole.substr(0, data) + std::string(whole.size() - data, '\x7f')},
    };
    const Testing::TemporaryFolder folder;
    for (const auto& [name, bytes] : CASES) {
        SCOPED_TRACE(name);
        // The stream is a temporary, so the file is closed, and its bytes written out, before the
        // player opens it.
        if (bytes) std::ofstream(folder.Path() / name, std::ios::binary) << *bytes;
        m_failures = 0;
        m_player->SetFile(folder.Path() / name);
        m_player->Play();
        Step(3);
        EXPECT_EQ(m_failures, 1);
        EXPECT_TRUE(m_player->HasFailed());
        EXPECT_FALSE(m_player->IsPlaying());
    }
    // The same player, straight after its last failure, must play a good file to the end.
    m_player->SetFile(m_ramp);
    m_player->Play();
    RunFor(2s);
    EXPECT_FALSE(m_player->HasFailed());
    EXPECT_EQ(Picture(), 9);
}

}  // namespace
}  // namespace Engine
